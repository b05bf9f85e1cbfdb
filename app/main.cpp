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
#include "widgets/Translations.h"

namespace {

/// The program's names, which --help, --version and the settings use.
void NameProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Brellum"));
  QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
  QCoreApplication::setApplicationVersion(kelvara::ProgramVersion());
}

/// The options the program takes. --smoke-test is for the tests and is left out of --help.
struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption smokeTest{QStringLiteral("smoke-test")};

  CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
    parser.setApplicationDescription(kelvara::ProgramDescriptionText());
    smokeTest.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(smokeTest);
    parser.addPositionalArgument(QStringLiteral("file"), kelvara::FileArgumentText(),
                                 QStringLiteral("[file.sim]"));
  }
};

/// --help and --version answer before any window system is asked for, so that they also work
/// without a display. Qt's own options (-platform, -style, ...) are left for QApplication.
void AnswerHelpAndVersion(int argc, char* argv[]) {
  QCoreApplication early(argc, argv);
  NameProgram();
  CommandLine line;
  line.parser.parse(QCoreApplication::arguments());
  if (line.parser.isSet(line.help))
    line.parser.showHelp(0);
  if (line.parser.isSet(line.version))
    line.parser.showVersion();
}

}  // namespace

int main(int argc, char* argv[]) {
  AnswerHelpAndVersion(argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(new kelvara::HintStyle);
  NameProgram();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  // The texts in the language of the system's locale, where Kelvara has a translation.
  kelvara::InitProcessValues();
  kelvara::InstallTranslators(QLocale(),
                              kelvara::Process().programFolder + QStringLiteral("translations"));

  CommandLine line;
  QCommandLineParser& parser = line.parser;
  parser.process(app);
  const bool smoke = parser.isSet(line.smokeTest);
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
