/*
 * Carries out the Help menu's two commands. ShowHelpContents opens or reuses a help window at the
 * manual's topic. CheckForNewRelease first refuses while simulations run or rights are missing.
 * Otherwise it fetches and parses the release description with a wait cursor, then either reports
 * the result or runs the update wizard. RunningProgramEnvironment describes the running program;
 * its restart closes the main window through Exit before starting the new program.
 */
#include "help/HelpCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>

#include "app/Gravit.h"
#include "app/ProcessValues.h"
#include "help/HelpWindow.h"
#include "help/ReleaseCheck.h"
#include "help/Transfer.h"
#include "help/UpdateWizard.h"
#include "resources/DataFolder.h"
#include "resources/HelpStrings.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

void ConnectHelpCommands(THovedVindu& main) {
  // Both handlers capture `main` by reference. The connections use `main` as their context, so
  // they end with it.
  QObject::connect(main.Contents1(), &QAction::triggered, &main,
                   [&main] { ShowHelpContents(&main, main.HelpFile()); });
  QObject::connect(main.Checkforupdates1(), &QAction::triggered, &main, [&main] {
    CheckForNewRelease(main.AnyWindowRunning(), RunningProgramEnvironment(main), &main);
  });
}

THelpWindow* ShowHelpContents(QWidget* owner, const QString& helpFile) {
  const QFileInfo file(helpFile);
  // Only a direct child of `owner` is reused; with no owner, each call makes a new window.
  auto* window = owner != nullptr
                     ? owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
  if (window == nullptr)
    window = new THelpWindow(file.absolutePath(), owner);
  window->ShowTopic(file.fileName());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

UpdateEnvironment RunningProgramEnvironment(THovedVindu& main) {
  UpdateEnvironment environment;
  const QFileInfo executable(QCoreApplication::applicationFilePath());
  environment.programFolder = executable.absolutePath();
  environment.executableName = executable.fileName();
  environment.runningVersion = ProgramVersion();
  environment.address = ReleaseDescriptionAddress();
  environment.mayReplace = MayReplaceProgram(environment.programFolder);
  environment.runWizard = [](TUpdateWizard& wizard) { wizard.exec(); };
  // Through the QPointer, the restart does nothing once the main window is gone.
  QPointer<THovedVindu> window(&main);
  environment.restart = [window](const QString& program) {
    // The new program starts only once this one is leaving as Exit leaves (which a Cancel over
    // unsaved work stops).
    if (window && window->FileExit1Execute())
      QProcess::startDetached(program, {});
  };
  return environment;
}

void CheckForNewRelease(bool anyRunning, const UpdateEnvironment& environment, QWidget* parent) {
  const bool packaged = InstalledByPackageManager(environment.programFolder);
  const UpdateStart start = DecideUpdateStart(anyRunning, packaged, environment.mayReplace);
  // Both refusals end before any network request.
  if (start == UpdateStart::StopFirst) {
    ShowMessageBox(HelpString(HelpText::StopSimulations), MsgKind::Information, MsgOk, 0, parent);
    return;
  }
  if (start == UpdateStart::NeedRights) {
    ShowMessageBox(HelpString(HelpText::NeedRights), MsgKind::Information, MsgOk, 0, parent);
    return;
  }

  // Declared before the wizard that is given it, so it outlives the wizard.
  QNetworkAccessManager network;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::unique_ptr<TTransfer> description =
      TTransfer::FetchAndWait(network, environment.address);
  // The cursor is restored before any message box below.
  QGuiApplication::restoreOverrideCursor();
  if (!description->Succeeded()) {
    ShowMessageBox(HelpString(HelpText::ServerUnreachable).arg(description->Error()),
                   MsgKind::Error, MsgOk, 0, parent);
    return;
  }
  const std::optional<ReleaseInfo> release =
      ParseReleaseInfo(description->Data(), environment.address);
  if (!release) {
    ShowMessageBox(HelpString(HelpText::ControlFileInvalid), MsgKind::Error, MsgOk, 0, parent);
    return;
  }
  // Only OfferWizard goes on to the wizard; Latest and TellNewer end with a message.
  switch (DecideUpdateOffer(start, environment.runningVersion, *release)) {
    case UpdateOffer::Latest:
      ShowMessageBox(HelpString(HelpText::LatestRelease), MsgKind::Information, MsgOk, 0, parent);
      return;
    case UpdateOffer::TellNewer:
      ShowMessageBox(
          HelpString(HelpText::PackageManaged).arg(release->version, environment.runningVersion),
          MsgKind::Information, MsgOk, 0, parent);
      return;
    case UpdateOffer::OfferWizard:
      break;
  }
  UpdateTarget target{environment.programFolder, environment.executableName,
                      environment.runningVersion, environment.restart};
  TUpdateWizard wizard(network, *release, std::move(target), parent);
  // With no runWizard, the wizard is built but never shown.
  if (environment.runWizard)
    environment.runWizard(wizard);
}

}  // namespace kelvara
