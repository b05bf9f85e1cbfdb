#pragma once
// The activities' part of the program: the start-up steps of the activity folder, the page
// look-up of Open, and the main window's Print Activities command.

namespace kelvara {

class THovedVindu;

/// Hands start-up its two activity-folder steps (EnsureUserDataFolder with the user's folder and
/// the program's Activities folder, SyncFolderFiles after a version change) and hands Open its
/// page look-up. The program calls it once before it creates the main window.
void InstallActivityHooks();

/// Print Activities: the print dialog, then every page of the active window's activity page.
/// Returns whether it printed.
bool FilePrintActivity1Execute(THovedVindu& main);

/// Connects the action FilePrintActivity1 to the command above.
void ConnectActivityCommands(THovedVindu& main);

}  // namespace kelvara
