#pragma once
// The Help menu's commands of the main window: "Kelvara Help" (F1) opens the manual in the help
// window, "Check for New Release..." asks the update server whether a newer release exists and
// offers to install it.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace kelvara {

class THelpWindow;
class THovedVindu;
class TUpdateWizard;

/// Connects the Help menu's help and release-check items to their commands.
void ConnectHelpCommands(THovedVindu& main);

/// Opens the help window over the manual whose default topic is the file `helpFile`, at that
/// topic. The window is a child of `owner` and is reused while it lives.
THelpWindow* ShowHelpContents(QWidget* owner, const QString& helpFile);

/// What the release check works with; the defaults are the running program's.
struct UpdateEnvironment {
  QString programFolder;   ///< the folder that holds the program
  QString executableName;  ///< the program's file name in it
  QString runningVersion;
  QUrl address;             ///< the release description
  bool mayReplace = false;  ///< whether the user may replace the program folder
  /// Runs the wizard and returns when it has closed (the default: modally).
  std::function<void(TUpdateWizard& wizard)> runWizard;
  /// Starts the program at the path given and ends this one.
  std::function<void(const QString& executable)> restart;
};

/// The running program's environment; restarting closes `main` first.
UpdateEnvironment RunningProgramEnvironment(THovedVindu& main);

/// Check for New Release: `anyRunning` when a simulation window runs.
void CheckForNewRelease(bool anyRunning, const UpdateEnvironment& environment,
                        QWidget* parent = nullptr);

}  // namespace kelvara
