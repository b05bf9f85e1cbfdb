// Kelvara: the program's main block. Creates the main window and runs the message loop until it
// closes. A simulation file named on the command line opens once the main window shows. With
// --smoke-test the program opens one simulation window, lets the message loop run,
// reports what it saw on standard output and exits through Exit.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMdiArea>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "activities/ActivityCommands.h"
#include "app/FileCommands.h"
#include "app/Gravit.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"
#include "resources/FileStrings.h"
#include "widgets/HintStyle.h"
#include "widgets/Msgdlg.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new kelvara::HintStyle);
  QCoreApplication::setOrganizationName(QStringLiteral("Brellum"));
  QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
  QCoreApplication::setApplicationVersion(kelvara::ProgramVersion());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption smokeTest(
      QStringLiteral("smoke-test"),
      QStringLiteral("Open one simulation window, let the program run briefly, then exit."));
  parser.addOption(smokeTest);
  parser.addPositionalArgument(QStringLiteral("file"), kelvara::FileArgumentText(),
                               QStringLiteral("[file.sim]"));
  parser.process(app);
  const bool smoke = parser.isSet(smokeTest);
  const QStringList files = parser.positionalArguments();

  // In the smoke test no box may wait for a click: messages are noted and printed instead.
  std::unique_ptr<kelvara::MessageRecorder> recorder;
  if (smoke)
    recorder = std::make_unique<kelvara::MessageRecorder>();

  // The per-user lessons and the page look-up of Open.
  kelvara::InstallActivityHooks();
  kelvara::THovedVindu mainWindow;
  mainWindow.show();
  mainWindow.activateWindow();

  if (!files.isEmpty()) {
    // The name's bytes as given: a name that is not valid text still names its file.
    const std::filesystem::path path = kelvara::ArgumentPath(files.front(), argc, argv);
    QTimer::singleShot(0, &mainWindow,
                       [&mainWindow, path] { kelvara::OpenSimFile(mainWindow, path); });
  }

  if (smoke) {
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
      mainWindow.FileNew1Execute();
      QTimer::singleShot(500, &mainWindow, [&mainWindow] {
        const kelvara::TSimDataForm* form = mainWindow.ActiveSimWindow();
        std::printf("windows: %d\n", mainWindow.Windows().windowCount);
        std::printf("active: %s\n", form != nullptr ? qPrintable(form->windowTitle()) : "(none)");
        std::printf("caption: %s\n", qPrintable(mainWindow.windowTitle()));
        std::printf("program folder: %s\n", qPrintable(kelvara::Process().programFolder));
        std::fflush(stdout);
        mainWindow.FileExit1Execute();
      });
    });
  }
  const int result = QApplication::exec();
  if (recorder) {
    for (const kelvara::RecordedMessage& message : recorder->Messages())
      std::printf("message: %s\n", qPrintable(message.text));
  }
  return result;
}
