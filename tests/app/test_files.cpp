// Simulation files in the windows: Open fills a new window, Save and Save As write the window's
// record, and every failure gives its message without a half-made window or a lost file.

#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ScopedFifo.h"
#include "SimFiles.h"
#include "app/FileCommands.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimFileDialogs.h"
#include "setup/SimFile.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;
using kelvara::test::SampleRecord;
using kelvara::test::ScratchFolder;

namespace {

// Reads the std::string as UTF-8 into a QString, so that QCOMPARE on page texts and paths prints
// both values when they differ.
QString Q(const std::string& path) {
  return QString::fromStdString(path);
}

// Counts the entries directly inside `folder`, each subfolder as one entry and its contents not at
// all; used to show that a save left no extra file beside the one it wrote.
int FilesIn(const std::string& folder) {
  return int(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// A copy of the form's parameter page as ReadPage fills it; tests change the copy and hand it back
// with WritePage.
ParameterPage PageOf(const TSimDataForm& form) {
  ParameterPage page;
  form.Parameters()->ReadPage(page);
  return page;
}

/// Fails the test at the first field in which the two pages differ.
void ComparePages(const ParameterPage& a, const ParameterPage& b) {
  // A failing QCOMPARE returns from this helper only, so the calling test goes on after the first
  // difference, which is still recorded as a failure. Grid rows run from 1 to bodyCount and
  // columns from kColName to kColVz.
  QCOMPARE(a.bodyCount, b.bodyCount);
  for (int row = 1; row <= a.bodyCount; ++row)
    for (int col = kColName; col <= kColVz; ++col)
      QCOMPARE(Q(a.grid[row][col]), Q(b.grid[row][col]));
  QCOMPARE(a.scaleItem, b.scaleItem);
  QCOMPARE(Q(a.scaleText), Q(b.scaleText));
  QCOMPARE(a.projectionItem, b.projectionItem);
  QCOMPARE(a.positionItem, b.positionItem);
  QCOMPARE(a.referenceBody, b.referenceBody);
  QCOMPARE(a.anchorCentreOfMassItem, b.anchorCentreOfMassItem);
  QCOMPARE(a.anchorBodyItem, b.anchorBodyItem);
  QCOMPARE(Q(a.viewDistanceText), Q(b.viewDistanceText));
  QCOMPARE(Q(a.viewAngleText), Q(b.viewAngleText));
  QCOMPARE(a.scaledSize, b.scaledSize);
  QCOMPARE(a.graphs, b.graphs);
  QCOMPARE(a.coordinateSystem, b.coordinateSystem);
  QCOMPARE(a.stellarBackground, b.stellarBackground);
  for (size_t i = 0; i < 3; ++i)
    QCOMPARE(Q(a.cmVelText[i]), Q(b.cmVelText[i]));
  QCOMPARE(a.blackBackground, b.blackBackground);
}

/// The record's bytes with the window size, which reading ignores, set to zero.
std::array<uint8_t, kSimFileSize> BytesWithoutWindowSize(SimFileRecord record) {
  // The record comes by value, so the caller keeps its window size; zeroing the size on both sides
  // lets two records be compared byte for byte.
  record.windowWidth = 0;
  record.windowHeight = 0;
  return EncodeSimFile(record);
}

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each test starts with new message and dialog recorders, an empty scratch folder and a shown
  // main window whose file commands are connected; the recorders are made before the window and
  // are released after it.
  void init() {
    recorder_ = std::make_unique<MessageRecorder>();
    dialogs_ = std::make_unique<DialogRecorder>();
    scratch_ = std::make_unique<ScratchFolder>();
    w_ = std::make_unique<THovedVindu>();
    ConnectFileCommands(*w_);
    ConnectFileCommands(*w_);  // a second call adds nothing: one question per command
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
  }

  // The window is destroyed first, while the recorders it may still ask exist; the folder and the
  // recorders then follow in the reverse order of their making.
  void cleanup() {
    w_.reset();
    // Permissions taken away by a test come back so that the folder can be removed.
    std::error_code ignored;
    // Errors land in `ignored`, so a scratch folder that a test has removed just gives no entries;
    // owner rights are only added, never taken away.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(scratch_->File("")), ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    scratch_.reset();
    dialogs_.reset();
    recorder_.reset();
  }

  // Round trip: open a sample file, check what the window shows, Save As a copy, compare the
  // copy's bytes and reopen it in a second window.
  void openFillsTheWindowAndSaveWritesItBack() {
    const SimFileRecord sample = SampleRecord();
    const QString path = Q(scratch_->Write("Three bodies.sim", sample));
    // AnswerOpen queues the file that the next Open dialog returns, so no real dialog is shown.
    dialogs_->AnswerOpen(path);
    w_->FileOpenSim1()->trigger();
    QCOMPARE(dialogs_->Asked(DialogKind::OpenFile), 1);
    QVERIFY(recorder_->Messages().empty());
    QCOMPARE(w_->Windows().windowCount, 1);
    TSimDataForm* opened = w_->ActiveSimWindow();
    QVERIFY(opened != nullptr);

    // Caption without folder, extension or suffix; the Window-menu entry follows it.
    QCOMPARE(opened->windowTitle(), QStringLiteral("Three bodies"));
    QCOMPARE(w_->Simulering(1)->text(), QStringLiteral("Three bodies"));
    // A writable file opens without the read-only mark, and the window keeps its absolute path.
    QVERIFY(!opened->openedReadOnly);
    QCOMPARE(FindFileState(*opened)->FileName(), QFileInfo(path).absoluteFilePath());

    // The page, the view and the main window's switches take the file's values.
    const ParameterPage page = PageOf(*opened);
    QCOMPARE(page.bodyCount, 3);
    QCOMPARE(page.grid[1][kColName], std::string("Sun"));
    QCOMPARE(page.grid[2][kColMass], std::string("5.97e24"));
    QCOMPARE(page.grid[3][kColRadius], std::string("1737"));
    QCOMPARE(page.grid[3][kColX], std::string("P+384400"));
    QCOMPARE(page.grid[2][kColVz], std::string("-2"));
    QCOMPARE(page.scaleItem, 1);
    QCOMPARE(page.scaleText, std::string("4e8"));
    QCOMPARE(page.positionItem, 1);
    QCOMPARE(page.referenceBody, 2);
    QCOMPARE(page.projectionItem, 2);
    QCOMPARE(page.anchorCentreOfMassItem, 2);
    QCOMPARE(page.anchorBodyItem, 3);
    QVERIFY(!page.blackBackground);
    QVERIFY(!page.scaledSize);
    QCOMPARE(page.cmVelText[2], std::string("30"));
    QVERIFY(opened->DisplaySettings().showSpeeds && opened->DisplaySettings().showEnergies &&
            !opened->DisplaySettings().showTime);
    QVERIFY(opened->State().variableTimeStep.load());
    QVERIFY(w_->ViewSpeed1()->isChecked());
    QVERIFY(!w_->ViewTime1()->isChecked());
    QVERIFY(w_->OptionsVariabledt1()->isChecked());
    QVERIFY(!w_->OptionsChangedt1()->isEnabled());
    QVERIFY(!w_->FileCopyOrbitData1()->isEnabled());
    QVERIFY(!w_->ViewHints1()->isChecked());  // the sample's hint switch is off

    // Save As: the caption takes the file's plane (yz) as the first set-up would.
    const QString copy = Q(scratch_->File("copy.sim"));
    dialogs_->AnswerSave(copy);
    QVERIFY(FileSaveAs1Execute(*w_));
    // The Save As dialog starts at the window's current file.
    QCOMPARE(dialogs_->Last(DialogKind::SaveFile)->file.start, QFileInfo(path).absoluteFilePath());
    QCOMPARE(opened->windowTitle(), QStringLiteral("copy - yz plane"));
    QCOMPARE(w_->Simulering(1)->text(), QStringLiteral("copy - yz plane"));

    // The written record is the one read, apart from the window size.
    const SimFileReadResult written = ReadSimFile(copy.toStdString());
    QCOMPARE(int(written.error), int(SimFileError::None));
    // The stored size is the window's own, so it is nonzero; it is the one part left out of the
    // byte comparison below.
    QVERIFY(written.record.windowWidth > 0 && written.record.windowHeight > 0);
    // The window holds dtFactor and G as doubles.
    SimFileRecord expected = sample;
    // The sample's dtFactor and G, rounded through double, are what the window writes back, so the
    // comparison does not fail on precision the window never kept.
    expected.dtFactor = static_cast<double>(sample.dtFactor);
    expected.gravConst = static_cast<double>(sample.gravConst);
    // Comparing encoded bytes covers every field, including those no check names.
    QVERIFY(BytesWithoutWindowSize(written.record) == BytesWithoutWindowSize(expected));

    // And opened again it gives the same page in a second window.
    dialogs_->AnswerOpen(copy);
    w_->FileOpenSim1()->trigger();
    QCOMPARE(w_->Windows().windowCount, 2);
    TSimDataForm* reopened = w_->ActiveSimWindow();
    QVERIFY(reopened != opened);
    // This window has had no set-up yet, so unlike the first window's caption it carries no plane.
    QCOMPARE(reopened->windowTitle(), QStringLiteral("copy"));
    ComparePages(PageOf(*reopened), PageOf(*opened));
    QVERIFY(recorder_->Messages().empty());
  }

  void unreadableFilesGiveAMessageAndNoWindow_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no such file
    QTest::addColumn<QString>("message");
    // Every bad file is cut from, or changed in, one good encoded sample record.
    const auto good = EncodeSimFile(SampleRecord());
    const QByteArray record(reinterpret_cast<const char*>(good.data()), int(good.size()));
    const QString unable = QStringLiteral("Unable to read file.");
    const QString invalid = QStringLiteral("Invalid file format.");

    // Files that end early give "Unable to read file.", while full-length records with one wrong
    // byte give "Invalid file format."
    QTest::newRow("missing file") << QByteArray() << unable;
    QTest::newRow("short file") << record.left(100) << unable;
    QTest::newRow("4896-byte record") << record.left(4896) << unable;
    QByteArray badLength = record;
    badLength[0] = 6;
    QTest::newRow("wrong length byte") << badLength << invalid;
    QByteArray badLetters = record;
    badLetters[3] = 'X';
    QTest::newRow("wrong letters") << badLetters << invalid;
    QByteArray elevenBodies = record;
    elevenBodies[8] = 11;
    QTest::newRow("eleven bodies") << elevenBodies << invalid;
  }

  void unreadableFilesGiveAMessageAndNoWindow() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // For the missing-file row nothing is written, so the path names no file in the scratch
    // folder.
    const QString path = bytes.isEmpty() ? Q(scratch_->File("none.sim"))
                                         : Q(scratch_->WriteBytes("bad.sim", bytes.toStdString()));
    dialogs_->AnswerOpen(path);
    w_->FileOpenSim1()->trigger();
    // Exactly one error message, and no window is left behind half made.
    QCOMPARE(recorder_->Messages().size(), size_t(1));
    QCOMPARE(recorder_->Messages()[0].text, message);
    QCOMPARE(int(recorder_->Messages()[0].kind), int(MsgKind::Error));
    QCOMPARE(w_->Windows().windowCount, 0);
    QVERIFY(w_->ActiveSimWindow() == nullptr);
  }

  void cancelledDialogsDoNothing() {
    w_->FileOpenSim1()->trigger();  // no answer queued: Cancel
    QCOMPARE(w_->Windows().windowCount, 0);
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    // A new window has no file, so both Save As and Save must ask; with no answer queued each
    // dialog is cancelled and the command returns false.
    QVERIFY(!FileSaveAs1Execute(*w_));
    QVERIFY(!FileSaveSim1Execute(*w_));
    // One dialog for Save As and one for Save.
    QCOMPARE(dialogs_->Asked(DialogKind::SaveFile), 2);
    // Cancelling leaves the caption at Untitled and shows no message.
    QCOMPARE(form->windowTitle(), QStringLiteral("Untitled"));
    QVERIFY(recorder_->Messages().empty());
  }

  void saveOfANamedWindowWritesWithoutAsking() {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    ParameterPage page = PageOf(*form);
    page.grid[1][kColName] = "Sun";
    page.grid[2][kColName] = "Earth";
    form->Parameters()->WritePage(page);

    // Without a file, Save asks once; the name gets the default extension; no set-up yet, so
    // the caption has no plane.
    dialogs_->AnswerSave(Q(scratch_->File("orbit")));
    QVERIFY(FileSaveSim1Execute(*w_));
    QCOMPARE(dialogs_->Asked(DialogKind::SaveFile), 1);
    // With no file yet, the save dialog starts in the main window's open-dialog folder.
    QCOMPARE(dialogs_->Last(DialogKind::SaveFile)->file.start, w_->OpenDialogFolder());
    QCOMPARE(form->windowTitle(), QStringLiteral("orbit"));
    const std::string file = scratch_->File("orbit.sim");
    // Record names count from 0 and grid rows from 1, so grid row 2 (Earth) is name[1].
    QCOMPARE(Q(ReadSimFile(file).record.name[1]), QStringLiteral("Earth"));

    // Now Save writes to that file and asks no more.
    page.grid[2][kColName] = "Mars";
    form->Parameters()->WritePage(page);
    QVERIFY(FileSaveSim1Execute(*w_));
    // Still one dialog: the second Save writes to the file chosen the first time.
    QCOMPARE(dialogs_->Asked(DialogKind::SaveFile), 1);
    QCOMPARE(Q(ReadSimFile(file).record.name[1]), QStringLiteral("Mars"));
    QVERIFY(recorder_->Messages().empty());

    // A Save whose write fails shows the write error, and the old file stays.
    std::filesystem::remove(file);
    std::filesystem::remove(scratch_->File(""));
    QVERIFY(!FileSaveSim1Execute(*w_));
    QCOMPARE(recorder_->Messages().size(), size_t(1));
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Invalid filename."));
    // A failing Save still asks for no new name.
    QCOMPARE(dialogs_->Asked(DialogKind::SaveFile), 1);
  }

  // Each target is a keyword that the test turns into a path; the message is the one error
  // expected for it.
  void saveAsWriteErrors_data() {
    QTest::addColumn<QString>("target");  // what stands where the file is to go
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Invalid filename.");
    const QString noAccess = QStringLiteral("No write access.\rTry another file name.");
    QTest::newRow("missing folder") << QStringLiteral("missing folder") << invalid;
    QTest::newRow("read-only folder") << QStringLiteral("read-only folder") << noAccess;
    QTest::newRow("under a regular file") << QStringLiteral("under a file") << invalid;
    QTest::newRow("loop of links") << QStringLiteral("loop") << invalid;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << noAccess;
  }

  void saveAsWriteErrors() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    if (target == QStringLiteral("read-only folder") && ::geteuid() == 0)
      QSKIP("the superuser writes into read-only folders");

    // A window that has a file already, so that a failure must keep both file and caption.
    const std::string old = scratch_->Write("old.sim", SampleRecord());
    dialogs_->AnswerOpen(Q(old));
    w_->FileOpenSim1()->trigger();
    TSimDataForm* form = w_->ActiveSimWindow();
    QVERIFY(form != nullptr);

    namespace fs = std::filesystem;
    fs::path path;
    if (target == QStringLiteral("read-only folder")) {
      // A kept file inside a folder left with only the owner's read and search rights; its size
      // must survive the failed write.
      const fs::path folder = scratch_->File("locked");
      fs::create_directory(folder);
      path = scratch_->Write("locked/kept.sim", SampleRecord());
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    } else if (target == QStringLiteral("under a file")) {
      // old.sim is a regular file, so this path has a file where a folder should be.
      path = scratch_->File("old.sim/new.sim");
    } else if (target == QStringLiteral("loop")) {
      path = scratch_->File("loop.sim");
      // The link's relative target is its own name, so resolving it loops.
      fs::create_symlink("loop.sim", path);
    } else if (target == QStringLiteral("fifo")) {
      path = scratch_->File("fifo.sim");
      // mkfifo returns 0 on success; the FIFO is readable and writable by its owner only.
      QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    } else {
      path = scratch_->File("no such folder/new.sim");
    }
    // symlink_status does not follow links, so the loop is seen as a link and the missing path as
    // not found; only a regular file has a size to compare afterwards.
    const fs::file_status before = fs::symlink_status(path);
    const auto size = fs::is_regular_file(before) ? fs::file_size(path) : 0;

    dialogs_->AnswerSave(Q(path.string()));
    // The failed Save As must return false, give one error, keep the caption and the file name,
    // and leave whatever stands at the path of the same type and, for a regular file, the same
    // size.
    QVERIFY(!FileSaveAs1Execute(*w_));
    QCOMPARE(recorder_->Messages().size(), size_t(1));
    QCOMPARE(recorder_->Messages()[0].text, message);
    QCOMPARE(int(recorder_->Messages()[0].kind), int(MsgKind::Error));
    QCOMPARE(form->windowTitle(), QStringLiteral("old"));
    QCOMPARE(FindFileState(*form)->FileName(), QFileInfo(Q(old)).absoluteFilePath());
    QCOMPARE(int(fs::symlink_status(path).type()), int(before.type()));
    if (fs::is_regular_file(before))
      QCOMPARE(fs::file_size(path), size);
  }

  // A FIFO chosen with Open is refused at once, whether or not something writes to it.
  void specialFilesOpenAtOnceWithAMessage_data() {
    QTest::addColumn<bool>("writerStaysOpen");
    QTest::newRow("no writer") << false;
    QTest::newRow("writer stays open") << true;
  }

  void specialFilesOpenAtOnceWithAMessage() {
    QFETCH(bool, writerStaysOpen);
    test::ScopedFifo fifo(scratch_->File("pipe.sim"), writerStaysOpen);
    QVERIFY(fifo.Made());
    dialogs_->AnswerOpen(Q(fifo.Path()));
    w_->FileOpenSim1()->trigger();
    // Rescued() is taken as the sign that Open waited for a writer, as the failure text says; the
    // open must fail with the read error and make no window.
    QVERIFY2(!fifo.Rescued(), "Open waited for the FIFO's writer");
    QCOMPARE(recorder_->Messages().size(), size_t(1));
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Unable to read file."));
    QCOMPARE(w_->Windows().windowCount, 0);
  }

  // A name whose bytes are not valid UTF-8 opens, from Open and from the command line, and Save
  // writes back to that same file.
  void aNameThatIsNotTextOpensAndSavesBack() {
    const std::string name = "Bane \xFF\xFE.sim";
    const std::filesystem::path path = scratch_->Write(name, SampleRecord());
    // Counted before the save, so that the same count afterwards shows the save wrote over this
    // file rather than beside it.
    const int files = FilesIn(scratch_->File(""));

    // The path goes in as raw bytes, and the window must keep exactly that path.
    TSimDataForm* form = OpenSimFile(*w_, path);
    QVERIFY(form != nullptr);
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(form->windowTitle().startsWith(QStringLiteral("Bane ")));
    QCOMPARE(FindFileState(*form)->path, path);

    ParameterPage page = PageOf(*form);
    page.grid[1][kColName] = "Saved";
    form->Parameters()->WritePage(page);
    QVERIFY(FileSaveSim1Execute(*w_));
    QVERIFY(recorder_->Messages().empty());
    // name[0] is the first body, grid row 1.
    QCOMPARE(Q(ReadSimFile(path).record.name[0]), QStringLiteral("Saved"));
    QCOMPARE(FilesIn(scratch_->File("")), files);

    // The program's argument: Qt's text of it leads back to the bytes given.
    const std::string program = "kelvara", option = "--smoke-test", file = path.string();
    const char* argv[] = {program.c_str(), option.c_str(), file.c_str()};
    const QString argument = QFile::decodeName(QByteArray::fromStdString(file));
    QCOMPARE(ArgumentPath(argument, 3, argv), path);
  }

  void aReadOnlyFileOpensMarkedReadOnly() {
    const std::string path = scratch_->Write("fixed.sim", SampleRecord());
    // Only the owner's read right is left; the form and its current situation both carry the
    // read-only mark, while the writable file opened next carries none.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::string writable = scratch_->Write("open.sim", SampleRecord());

    TSimDataForm* fixed = OpenSimFile(*w_, Q(path));
    QVERIFY(fixed != nullptr);
    QVERIFY(fixed->openedReadOnly);
    QVERIFY(fixed->CurrentSituation().openedReadOnly);
    TSimDataForm* open = OpenSimFile(*w_, Q(writable));
    QVERIFY(open != nullptr);
    QVERIFY(!open->openedReadOnly);
    QVERIFY(recorder_->Messages().empty());
  }

  // From here the program's real file dialogs are used: each question is looked at from a
  // zero-delay timer and cancelled.
  void theProgramsDialogsAreSetUpForSimulationFiles() {
    struct Seen {
      QString title, suffix;
      QStringList filters;
      int fileMode = -1, acceptMode = -1;
    };
    // The timer runs inside the modal dialog's event loop, copies its title, default suffix,
    // filters and modes into `seen` and rejects it; if the active modal widget is no QFileDialog,
    // `seen` keeps its defaults and the checks below fail.
    auto lookAndCancel = [](Seen& seen) {
      QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
          return;
        seen = {dialog->windowTitle(), dialog->defaultSuffix(), dialog->nameFilters(),
                int(dialog->fileMode()), int(dialog->acceptMode())};
        dialog->reject();
      });
    };
    dialogs_.reset();  // the program's own dialogs from here on
    Seen open;
    lookAndCancel(open);
    // A rejected dialog gives an empty name.
    QVERIFY(
        Dialogs().AskOpenFileName(w_.get(), OpenSimFileQuestion(Q(scratch_->File("")))).isEmpty());
    QCOMPARE(open.title, QStringLiteral("Open simulation parameters file"));
    QCOMPARE(open.filters, QStringList{QStringLiteral("Simulation file (*.sim)")});
    QCOMPARE(open.suffix, QStringLiteral("sim"));
    QCOMPARE(open.fileMode, int(QFileDialog::ExistingFile));
    QCOMPARE(open.acceptMode, int(QFileDialog::AcceptOpen));

    Seen save;
    lookAndCancel(save);
    QVERIFY(
        Dialogs().AskSaveFileName(w_.get(), SaveSimFileQuestion(Q(scratch_->File("")))).isEmpty());
    QCOMPARE(save.filters, QStringList{QStringLiteral("Simulation file (*.sim)")});
    QCOMPARE(save.suffix, QStringLiteral("sim"));
    QCOMPARE(save.acceptMode, int(QFileDialog::AcceptSave));
  }

  void openLooksUpTheActivityPage() {
    QStringList seen;
    // ActivityPageLookup() hands back the hook itself; the lambda notes each call as caption|path,
    // and the hook is cleared again before the checks so that nothing later calls into this test's
    // `seen`.
    ActivityPageLookup() = [&seen](TSimDataForm& form, const QString& path) {
      seen << form.windowTitle() + QLatin1Char('|') + path;
    };
    const QString path = Q(scratch_->Write("Lesson.sim", SampleRecord()));
    OpenSimFile(*w_, path);
    OpenSimFile(*w_, Q(scratch_->File("missing.sim")));
    ActivityPageLookup() = nullptr;
    // Only the file that opened looks up its page, with its caption and absolute path; the missing
    // file made no window and no lookup.
    QCOMPARE(seen, QStringList{QStringLiteral("Lesson|") + QFileInfo(path).absoluteFilePath()});
  }

  void intermediatePositionsAndScaleTravelWithTheFile() {
    // The file's intermediate-position settings are the window's, and OK keeps them.
    SimFileRecord sample =
        test::MakeRecord({{"Sun", "1.989E30", "696000", "0", "0", "0", "0", "0", "0"},
                          {"Earth", "5.97E24", "6371", "1.496E8", "0", "0", "0", "29780", "0"}});
    // The record counts bodies from 0 and the page from 1: record index 1 is page index 2, so
    // after OK body 1 shows intermediate positions and body 2 does not.
    sample.intermediateInterval = 12345.0L;
    sample.connectingLines = true;
    sample.showIntermediateFor[1] = false;  // body 2
    dialogs_->AnswerOpen(Q(scratch_->Write("marked.sim", sample)));
    w_->FileOpenSim1()->trigger();
    TSimDataForm* form = w_->ActiveSimWindow();
    QVERIFY(form != nullptr);
    QVERIFY(form->OKBtnClick());
    QCOMPARE(form->Page().intermediateInterval, 12345.0);
    QVERIFY(form->Page().connectingLines);
    QVERIFY(form->Page().showIntermediateFor[1]);
    QVERIFY(!form->Page().showIntermediateFor[2]);

    // A new window saved after an automatic-scale set-up stores the scale and the interval in
    // use.
    w_->FileNew1Execute();
    TSimDataForm* fresh = w_->ActiveSimWindow();
    // The fresh window takes the first window's page; its own OK set-up then picks an interval,
    // which must be positive.
    ParameterPage page = PageOf(*form);
    fresh->Parameters()->WritePage(page);
    QVERIFY(fresh->OKBtnClick());
    const double interval = fresh->Page().intermediateInterval;
    QVERIFY(interval > 0.0);
    const std::string path = scratch_->File("fresh.sim");
    dialogs_->AnswerSave(Q(path));
    QVERIFY(FileSaveSim1Execute(*w_));
    const SimFileReadResult written = ReadSimFile(path);
    QCOMPARE(int(written.error), int(SimFileError::None));
    // The file records that the scale was automatic, the scale text in use and the same interval
    // the set-up chose.
    QVERIFY(written.record.autoScale);
    QCOMPARE(Q(written.record.scaleText), QStringLiteral("6E8"));
    QCOMPARE(static_cast<double>(written.record.intermediateInterval), interval);
    QVERIFY(recorder_->Messages().empty());
  }

  // Five ways of closing times three answers: Save closes and writes, Discard closes and writes
  // nothing, Cancel keeps the window and the typed text.
  void closingAsksAboutUnsavedWork_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    for (const char* how : {"Close", "Esc", "Ctrl+W", "Exit", "close box"}) {
      const QByteArray name(how);
      QTest::newRow(name + ", Save") << QString::fromLatin1(how) << int(MsgSave) << true << true;
      QTest::newRow(name + ", Discard")
          << QString::fromLatin1(how) << int(MsgDiscard) << true << false;
      QTest::newRow(name + ", Cancel")
          << QString::fromLatin1(how) << int(MsgCancel) << false << false;
    }
  }
  void closingAsksAboutUnsavedWork() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    const std::string path = scratch_->Write("work.sim", SampleRecord());
    dialogs_->AnswerOpen(Q(path));
    w_->FileOpenSim1()->trigger();
    TSimDataForm* form = w_->ActiveSimWindow();
    QVERIFY(form != nullptr);
    // A window just opened from its file holds no unsaved work.
    QVERIFY(!HasUnsavedChanges(*w_, *form));
    // A typed cell is work that the file does not hold.
    ParameterPage page = PageOf(*form);
    page.grid[2][kColName] = "Mars";
    form->Parameters()->WritePage(page);
    QVERIFY(HasUnsavedChanges(*w_, *form));

    // The recorder answers the next message with this button.
    recorder_->SetAnswer(static_cast<MsgButton>(answer));
    if (how == QLatin1String("Close")) {
      w_->FileClose1()->trigger();
    } else if (how == QLatin1String("Esc")) {
      QTest::keyClick(form->Parameters(), Qt::Key_Escape);
    } else if (how == QLatin1String("Ctrl+W")) {
      QTest::keyClick(w_.get(), Qt::Key_W, Qt::ControlModifier);
    } else if (how == QLatin1String("Exit")) {
      w_->FileExit1()->trigger();
    } else {
      w_->close();
    }
    // Whichever way was taken, exactly one question is asked, named after the file's base name,
    // with Save, Discard and Cancel.
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Save changes to work?"));
    QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Confirmation);
    QCOMPARE(recorder_->Messages()[0].buttons, unsigned{MsgSave | MsgDiscard | MsgCancel});
    QCOMPARE(w_->Windows().windowCount, closes ? 0 : 1);
    // The file's second body reads Mars only if Save was chosen; otherwise it is still the
    // sample's Earth.
    const QString stored = Q(ReadSimFile(path).record.name[1]);
    QCOMPARE(stored, written ? QStringLiteral("Mars") : QStringLiteral("Earth"));
    // After Cancel the main window stays shown, the form stays active and the typed name is still
    // on the page.
    if (!closes) {
      QVERIFY(w_->isVisible());
      QCOMPARE(w_->ActiveSimWindow(), form);
      QCOMPARE(PageOf(*form).grid[2][kColName], std::string("Mars"));
    }
  }

  void closingWithoutUnsavedWorkAsksNothing() {
    // A new window, an opened file, a file just saved: nothing to lose.
    w_->FileNew1Execute();
    dialogs_->AnswerOpen(Q(scratch_->Write("kept.sim", SampleRecord())));
    w_->FileOpenSim1()->trigger();
    TSimDataForm* opened = w_->ActiveSimWindow();
    ParameterPage page = PageOf(*opened);
    page.grid[1][kColMass] = "2E30";
    opened->Parameters()->WritePage(page);
    QVERIFY(FileSaveSim1Execute(*w_));
    QVERIFY(!HasUnsavedChanges(*w_, *opened));
    // The program-wide hint switch is no work of a window's.
    w_->ViewHints1()->trigger();
    QVERIFY(!HasUnsavedChanges(*w_, *opened));
    // One Close for each of the two windows.
    w_->FileClose1()->trigger();
    w_->FileClose1()->trigger();
    QCOMPARE(w_->Windows().windowCount, 0);
    QVERIFY(recorder_->Messages().empty());
  }

  // While a simulation runs, the close box is refused without any question.
  void closeBoxIsRefusedWhileTheActiveWindowRuns() {
    dialogs_->AnswerOpen(Q(scratch_->Write(
        "run.sim",
        test::MakeRecord({{"Sun", "1.989E30", "696000", "0", "0", "0", "0", "0", "0"},
                          {"Earth", "5.97E24", "6371", "1.496E8", "0", "0", "0", "29780", "0"}}))));
    w_->FileOpenSim1()->trigger();
    TSimDataForm* form = w_->ActiveSimWindow();
    QVERIFY(form->OKBtnClick());
    // OK has set up the run; SimulationStart1Execute starts it here and, called again below, stops
    // it.
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QVERIFY(!w_->close());
    QVERIFY(w_->isVisible());
    QCOMPARE(w_->Windows().windowCount, 1);
    QVERIFY(recorder_->Messages().empty());
    // Stopped, the close box stops nothing more and asks about the run.
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
    // With Discard, the one question after the stop lets the window close.
    recorder_->SetAnswer(MsgDiscard);
    w_->close();
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(w_->Windows().windowCount, 0);
  }

  // Four windows open from the same file; a fifth OpenSimFile returns null and the count stays at
  // four.
  void noFifthWindowFromAFile() {
    const QString path = Q(scratch_->Write("a.sim", SampleRecord()));
    for (int i = 0; i < 4; ++i)
      QVERIFY(OpenSimFile(*w_, path) != nullptr);
    QVERIFY(OpenSimFile(*w_, path) == nullptr);
    QCOMPARE(w_->Windows().windowCount, 4);
  }

 private:
  // Made anew in init and released in cleanup, in the order cleanup gives.
  std::unique_ptr<MessageRecorder> recorder_;
  std::unique_ptr<DialogRecorder> dialogs_;
  std::unique_ptr<ScratchFolder> scratch_;
  std::unique_ptr<THovedVindu> w_;
};

QTEST_MAIN(FilesTest)
#include "test_files.moc"
