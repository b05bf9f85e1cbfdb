#pragma once
// Where the data installed with the programs lives (body pictures, background photographs,
// activities, help): one rule for the program and for kelvara-cli, in standard C++ only. The
// program passes its own list of data locations (Qt's); kelvara-cli walks the XDG variables.

#include <string>
#include <vector>

namespace kelvara {

/// The folder of the running executable, ending in '/'; empty when the system does not tell.
std::string ExecutableFolder();

/// The data locations of the XDG base-directory rules, in the order they are searched:
/// $XDG_DATA_HOME (else $HOME/.local/share), then each folder of $XDG_DATA_DIRS (else
/// /usr/local/share, then /usr/share). Empty and relative entries are left out.
std::vector<std::string> XdgDataLocations();

/// The program folder, ending in '/': the first of these folders that holds "Pictures/":
/// 1. `executableFolder` itself (a build tree or a portable copy);
/// 2. the installed data folder seen from it (../share/kelvara/ in the usual layout);
/// 3. "kelvara/" in each of `dataLocations`, in their order.
/// When none does, `executableFolder` (ending in '/'; pictures and photographs are then not
/// found, which the program bears silently).
std::string FindProgramFolder(const std::string& executableFolder,
                              const std::vector<std::string>& dataLocations);

}  // namespace kelvara
