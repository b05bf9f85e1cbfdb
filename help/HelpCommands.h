#pragma once
// The Help menu's commands of the main window: "Kelvara Help" (F1) opens the manual in the help
// window.

#include <QString>

class QWidget;

namespace kelvara {

class THelpWindow;
class THovedVindu;

/// Connects the Help menu's help item to its command.
void ConnectHelpCommands(THovedVindu& main);

/// Opens the help window over the manual whose default topic is the file `helpFile`, at that
/// topic. The window is a child of `owner` and is reused while it lives.
THelpWindow* ShowHelpContents(QWidget* owner, const QString& helpFile);

}  // namespace kelvara
