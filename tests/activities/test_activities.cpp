// The lessons: the per-user copy of the activity files and its refresh, the page of an opened
// simulation file, the viewer's links and back arrow, and Print Activities into a PDF printer.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <filesystem>

#include "MainWindowKit.h"
#include "SimFiles.h"
#include "activities/ActivityCommands.h"
#include "activities/ActivityPage.h"
#include "activities/File_Routines.h"
#include "app/FileCommands.h"
#include "app/Gravit.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"
#include "widgets/Settings.h"

using namespace kelvara;
namespace fs = std::filesystem;

namespace {

const QString kFixture = QStringLiteral(KELVARA_ACTIVITY_FIXTURE);

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

/// Writes `bytes` to `path`, creating its folder.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A copy of the lesson fixture in `folder`/Activities; returns that folder.
QString CopyFixture(const test::ScratchFolder& folder) {
  const fs::path target = fs::path(folder.File("Activities"));
  fs::copy(fs::path(kFixture.toStdString()), target, fs::copy_options::recursive);
  return Q(target.string());
}

/// The user's lesson folder of the tests, emptied.
QString FreshUserDataFolder() {
  const QString folder = UserDataFolder();
  QDir(folder).removeRecursively();
  return folder;
}

/// The number of pages of a PDF file as Qt writes it (one page object each).
int PdfPages(const QString& path) {
  const QByteArray bytes = ReadFile(path);
  if (bytes.isEmpty())
    return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

/// The middle of the first piece of text that links to `target`, in viewport coordinates.
QPoint LinkPoint(const ActivityViewer& viewer, const QString& target) {
  for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() != target)
        continue;
      QTextCursor start(viewer.document());
      start.setPosition(fragment.position());
      QTextCursor end(viewer.document());
      end.setPosition(fragment.position() + 1);
      return QRect(viewer.cursorRect(start).topLeft(), viewer.cursorRect(end).bottomLeft())
          .center();
    }
  }
  return {-1, -1};
}

/// The middle of the first picture whose source is `source`, in viewport coordinates.
QPoint ImagePoint(const ActivityViewer& viewer, const QString& source) {
  for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isImageFormat() || format.toImageFormat().name() != source)
        continue;
      QTextCursor before(viewer.document());
      before.setPosition(fragment.position());
      QTextCursor after(viewer.document());
      after.setPosition(fragment.position() + 1);
      const QRect left = viewer.cursorRect(before);
      const QRect right = viewer.cursorRect(after);
      return QPoint((left.left() + right.left()) / 2, left.center().y());
    }
  }
  return {-1, -1};
}

QString PageName(const ActivityViewer& viewer) {
  return QFileInfo(viewer.source().toLocalFile()).fileName();
}

}  // namespace

class ActivitiesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() {
    test::UseTestSettings();
    QVERIFY(QFileInfo(kFixture).isDir());
  }
  void cleanup() {
    kit_.Close();
    StartUpActivityHooks() = ActivityHooks{};
    ActivityPageLookup() = nullptr;
    WebLinkOpener() = nullptr;
  }

  // --- The file routines ---

  void fileSizeOf() {
    test::ScratchFolder folder;
    WriteFile(Q(folder.File("five.txt")), "12345");
    WriteFile(Q(folder.File("empty.txt")), "");
    QCOMPARE(FileSizeOf(Q(folder.File("five.txt"))), qint64(5));
    QCOMPARE(FileSizeOf(Q(folder.File("empty.txt"))), qint64(0));
    QCOMPARE(FileSizeOf(Q(folder.File("missing.txt"))), qint64(0));
    QCOMPARE(FileSizeOf(Q(folder.File(""))), qint64(0));  // a folder is no file
  }

  void listFilesRecursiveGoesDepthFirstAndSkipsDotFolders() {
    test::ScratchFolder folder;
    const QString root = Q(folder.File("tree"));
    for (const char* name : {"b.sim", "a.htm", ".hidden.htm", "sub/deeper/d.htm", "sub/c.sim",
                             "sub/c.htm", "z/e.htm", ".git/skipped.htm"})
      WriteFile(root + QLatin1Char('/') + QLatin1String(name), "x");

    QStringList all{QStringLiteral("kept")};
    ListFilesRecursive(all, root, QStringLiteral("*"));
    const QString r = root + QLatin1Char('/');
    QCOMPARE(all, (QStringList{QStringLiteral("kept"), r + ".hidden.htm", r + "a.htm", r + "b.sim",
                               r + "sub/c.htm", r + "sub/c.sim", r + "sub/deeper/d.htm",
                               r + "z/e.htm"}));

    QStringList pages;
    ListFilesRecursive(pages, r, QStringLiteral("*.htm"));
    QCOMPARE(pages, (QStringList{r + ".hidden.htm", r + "a.htm", r + "sub/c.htm",
                                 r + "sub/deeper/d.htm", r + "z/e.htm"}));
  }

  void syncFolderFilesFlattensAndComparesSizes() {
    test::ScratchFolder folder;
    const QString source = CopyFixture(folder);
    const QString target = Q(folder.File("user")) + QLatin1Char('/');
    const QByteArray orbit = ReadFile(source + "/Orbit.htm");
    // Same size, other content: kept. Other size: replaced.
    QByteArray sameSize(orbit.size(), 'x');
    WriteFile(target + "Orbit.htm", sameSize);
    WriteFile(target + "Notes.htm", "short");

    MessageRecorder recorder;
    SyncFolderFiles(source, target);
    QCOMPARE(ReadFile(target + "Orbit.htm"), sameSize);
    QCOMPARE(ReadFile(target + "Notes.htm"), ReadFile(source + "/Notes.htm"));
    // Every level lands in the target folder itself.
    QCOMPARE(ReadFile(target + "Moon.htm"), ReadFile(source + "/Intermediate/Moon.htm"));
    QCOMPARE(ReadFile(target + "Binary.sim"), ReadFile(source + "/Advanced/Binary.sim"));
    QVERIFY(!QFileInfo::exists(target + "Intermediate"));

    // A missing target folder is not created, and nothing is said.
    const QString missing = Q(folder.File("missing")) + QLatin1Char('/');
    SyncFolderFiles(source, missing);
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(recorder.Messages().empty());
  }

  void copyFolderContentsKeepsSubFoldersOrReportsTheFailure() {
    test::ScratchFolder folder;
    const QString source = CopyFixture(folder);
    const QString target = Q(folder.File("copy/of/it"));
    WriteFile(target + "/Orbit.htm", "old");
    MessageRecorder recorder;
    QVERIFY(CopyFolderContents(source, target));
    QCOMPARE(ReadFile(target + "/Orbit.htm"), ReadFile(source + "/Orbit.htm"));
    QCOMPARE(ReadFile(target + "/Advanced/Binary.htm"), ReadFile(source + "/Advanced/Binary.htm"));
    QVERIFY(recorder.Messages().empty());

    QVERIFY(!CopyFolderContents(Q(folder.File("no-such-folder")), target));
    QCOMPARE(recorder.Messages().size(), size_t(1));
    QCOMPARE(recorder.Messages()[0].text, QStringLiteral("Could not copy Activities files"));
    QCOMPARE(recorder.Messages()[0].kind, MsgKind::Error);
  }

  void ensureUserDataFolderFillsOnlyANewFolder() {
    test::ScratchFolder folder;
    const QString source = CopyFixture(folder);
    MessageRecorder recorder;

    // No folder named: nothing happens.
    QVERIFY(!EnsureUserDataFolder(QString(), source));

    // A new folder is made with its parents and filled with every level.
    const QString user = Q(folder.File("data/Kelvara")) + QLatin1Char('/');
    QVERIFY(EnsureUserDataFolder(user, source));
    QCOMPARE(ReadFile(user + "Intermediate/Moon.htm"), ReadFile(source + "/Intermediate/Moon.htm"));
    QVERIFY(QFileInfo::exists(user + "arrow.gif"));

    // An existing folder is left as it is.
    QFile::remove(user + "Orbit.htm");
    QVERIFY(!EnsureUserDataFolder(user, source));
    QVERIFY(!QFileInfo::exists(user + "Orbit.htm"));
    QVERIFY(recorder.Messages().empty());
  }

  // --- Start-up and the page of an opened file ---

  void firstStartKeepsTheLevelsAndTheirPagesAreFound() {
    // The program's hooks, with the fixture in place of the program's Activities folder.
    InstallActivityHooks();
    ActivityHooks& hooks = StartUpActivityHooks();
    hooks.ensureUserDataFolder = [] { EnsureUserDataFolder(UserDataFolder(), kFixture); };
    hooks.syncFolderFiles = [](const QString& from, const QString& to) {
      const QString installed = Process().programFolder + QStringLiteral("Activities");
      QVERIFY(from.startsWith(installed));
      SyncFolderFiles(kFixture + from.mid(installed.size()), to);
    };
    const QString user = FreshUserDataFolder();
    QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).clear();

    // First start: the copy keeps the levels, and no refresh puts their files at the top.
    QVERIFY(kit_.Open());
    QVERIFY(kit_.recorder->Messages().empty());
    QVERIFY(QFileInfo::exists(user + "Intermediate/Moon.htm"));
    QVERIFY(!QFileInfo::exists(user + "Moon.htm"));

    // A lesson of a level shows the page beside it.
    TSimDataForm* moon = OpenSimFile(*kit_.window, user + "Intermediate/Moon.sim");
    QVERIFY(moon != nullptr);
    QVERIFY(moon->hasActivityPage);
    QVERIFY(moon->PageControl()->isTabVisible(TSimDataForm::kActivitiesPage));
    QCOMPARE(moon->OppgaveHTM()->source(), QUrl::fromLocalFile(user + "Intermediate/Moon.htm"));
    kit_.Close();

    // A start after a version change refreshes: the levels' files come to the top as well.
    WriteRegistryString(QString::fromLatin1(kVersionKey), QString::fromLatin1(kVersionValueName),
                        QStringLiteral("0.0.1-old"));
    QVERIFY(kit_.Open());
    QCOMPARE(ReadFile(user + "Moon.htm"), ReadFile(kFixture + "/Intermediate/Moon.htm"));
    QCOMPARE(ReadFile(user + "Binary.htm"), ReadFile(kFixture + "/Advanced/Binary.htm"));
    QVERIFY(kit_.recorder->Messages().empty());
  }

  void findActivityPage_data() {
    QTest::addColumn<QStringList>("pages");  // the pages that exist
    QTest::addColumn<QString>("found");
    QTest::newRow("beside the file") << QStringList{"lessons/Orbit.htm"} << "lessons/Orbit.htm";
    QTest::newRow("top of the user folder") << QStringList{"user/Orbit.htm"} << "user/Orbit.htm";
    QTest::newRow("beside the file first")
        << QStringList{"lessons/Orbit.htm", "user/Orbit.htm"} << "lessons/Orbit.htm";
    QTest::newRow("not in a level of the user folder")
        << QStringList{"user/Intermediate/Orbit.htm"} << "";
    QTest::newRow("none") << QStringList{} << "";
  }
  void findActivityPage() {
    QFETCH(QStringList, pages);
    QFETCH(QString, found);
    test::ScratchFolder folder;
    const QString root = Q(folder.File(""));
    for (const QString& page : pages)
      WriteFile(root + page, "<p>page</p>");
    const QString result =
        FindActivityPage(root + "lessons/Orbit.sim", QStringLiteral("Orbit"), root + "user/");
    QCOMPARE(result, found.isEmpty() ? QString() : root + found);
  }

  void openShowsThePageOfEachWindow() {
    InstallActivityHooks();
    const QString user = FreshUserDataFolder();
    QVERIFY(CopyFolderContents(kFixture, user));
    test::ScratchFolder elsewhere;
    QFile::copy(kFixture + "/Orbit.sim", Q(elsewhere.File("Orbit.sim")));
    QFile::copy(kFixture + "/Orbit.sim", Q(elsewhere.File("Unknown.sim")));
    QVERIFY(kit_.Open());
    QAction* print = kit_.window->FilePrintActivity1();

    // A file from any folder finds its page at the top of the user folder.
    TSimDataForm* first = OpenSimFile(*kit_.window, Q(elsewhere.File("Orbit.sim")));
    QVERIFY(first != nullptr && first->hasActivityPage);
    QCOMPARE(PageName(*first->OppgaveHTM()), QStringLiteral("Orbit.htm"));
    QVERIFY(!print->isEnabled());
    first->PageControl()->setCurrentIndex(TSimDataForm::kActivitiesPage);
    QVERIFY(first->activitiesSheetVisible);
    QVERIFY(print->isEnabled());

    // A file without a page: the tab stays hidden, and the first window keeps its page.
    TSimDataForm* second = OpenSimFile(*kit_.window, Q(elsewhere.File("Unknown.sim")));
    QVERIFY(second != nullptr);
    QVERIFY(!second->hasActivityPage);
    QVERIFY(!second->PageControl()->isTabVisible(TSimDataForm::kActivitiesPage));
    QVERIFY(!print->isEnabled());
    QCOMPARE(PageName(*first->OppgaveHTM()), QStringLiteral("Orbit.htm"));
    QVERIFY(first->PageControl()->isTabVisible(TSimDataForm::kActivitiesPage));
    QVERIFY(kit_.recorder->Messages().empty());
  }

  // --- The viewer ---

  void linksGoToTheBrowserOrAreFollowed_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("web");
    QTest::addColumn<QString>("page");  // the page shown afterwards
    QTest::newRow("secure web") << "https://example.org/orbit" << true << "Orbit.htm";
    QTest::newRow("capital scheme") << "HTTP://example.org/upper" << false << "";
    QTest::newRow("another page") << "Notes.htm" << false << "Notes.htm";
    QTest::newRow("an anchor") << "#questions" << false << "Orbit.htm";
  }
  void linksGoToTheBrowserOrAreFollowed() {
    QFETCH(QString, target);
    QFETCH(bool, web);
    QFETCH(QString, page);
    QList<QUrl> opened;
    WebLinkOpener() = [&opened](const QUrl& url) { opened.push_back(url); };
    ActivityViewer viewer;
    viewer.resize(600, 400);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.LoadPage(kFixture + "/Orbit.htm"));

    // A real click on the link.
    const QPoint at = LinkPoint(viewer, target);
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, at);
    if (web) {
      QCOMPARE(opened, QList<QUrl>{QUrl(target)});
      QCOMPARE(viewer.backwardHistoryCount(), 0);
    } else {
      QVERIFY(opened.isEmpty());
      QCOMPARE(viewer.backwardHistoryCount(), 1);
      if (!page.isEmpty())
        QCOMPARE(PageName(viewer), page);
    }
  }

  void backArrowGoesBackOnePage() {
    ActivityViewer viewer;
    viewer.resize(600, 400);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.LoadPage(kFixture + "/Orbit.htm"));

    // On the first page the arrow changes nothing.
    QPoint arrow = ImagePoint(viewer, QStringLiteral("arrow.gif"));
    QVERIFY(arrow.x() >= 0);
    QCOMPARE(viewer.ImageAt(arrow), QStringLiteral("arrow.gif"));
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, arrow);
    QCOMPARE(PageName(viewer), QStringLiteral("Orbit.htm"));

    // After a link, the arrow of the next page shows the first one again.
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {},
                      LinkPoint(viewer, QStringLiteral("Notes.htm")));
    QCOMPARE(PageName(viewer), QStringLiteral("Notes.htm"));
    arrow = ImagePoint(viewer, QStringLiteral("arrow.gif"));
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, arrow);
    QCOMPARE(PageName(viewer), QStringLiteral("Orbit.htm"));

    // Another picture does nothing; the arrow counts in any folder.
    viewer.forward();
    viewer.OppgaveHTMImageClick(QStringLiteral("pictures/Arrow.gif"));
    QCOMPARE(PageName(viewer), QStringLiteral("Notes.htm"));
    viewer.OppgaveHTMImageClick(QStringLiteral("../pictures/arrow.gif"));
    QCOMPARE(PageName(viewer), QStringLiteral("Orbit.htm"));
  }

  // --- Print Activities ---

  void printLayout_data() {
    // Pictures of a given height in millimetres, each in a paragraph of its own, on A4: 297 mm
    // less 2 cm at top and bottom leaves 257 mm.
    QTest::addColumn<int>("pictures");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("pages");
    QTest::newRow("nine of 60 mm: four a page") << 9 << 60.0 << 3;
    QTest::newRow("two of 120 mm share a page") << 4 << 120.0 << 2;
    QTest::newRow("two of 135 mm do not") << 3 << 135.0 << 3;
    QTest::newRow("one small") << 1 << 10.0 << 1;
  }
  void printLayout() {
    QFETCH(int, pictures);
    QFETCH(double, heightMm);
    QFETCH(int, pages);
    // On the screen a picture of 96 pixels is an inch tall.
    const int pixels = qRound(heightMm / 25.4 * 96.0);
    QTextDocument page;
    QImage picture(40, pixels, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    page.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("block.png")), picture);
    QString html;
    for (int i = 0; i < pictures; ++i)
      html += QStringLiteral(
                  "<p style=\"margin:0\"><img src=\"block.png\" width=\"40\" height=\"%1\"></p>")
                  .arg(pixels);
    page.setHtml(html);

    test::ScratchFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(folder.File("page.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    // A page range chosen in the dialog does not limit the printout.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
    PrintActivityPage(page, printer);
    QCOMPARE(PdfPages(Q(folder.File("page.pdf"))), pages);
  }

  void printActivitiesAsksAndPrints() {
    InstallActivityHooks();
    const QString user = FreshUserDataFolder();
    QVERIFY(CopyFolderContents(kFixture, user));
    QVERIFY(kit_.Open());
    test::ScratchFolder folder;
    QAction* print = kit_.window->FilePrintActivity1();

    // A window without a page prints nothing.
    kit_.window->FileNew1Execute();
    QVERIFY(!FilePrintActivity1Execute(*kit_.window));
    QCOMPARE(kit_.dialogs->Asked(DialogKind::Print), 0);

    TSimDataForm* form = OpenSimFile(*kit_.window, user + "Orbit.sim");
    QVERIFY(form != nullptr);
    form->PageControl()->setCurrentIndex(TSimDataForm::kActivitiesPage);
    QVERIFY(print->isEnabled());

    // Cancelled: nothing printed.
    const QString cancelled = Q(folder.File("cancelled.pdf"));
    kit_.dialogs->AnswerPrint(cancelled, false);
    print->trigger();
    QCOMPARE(kit_.dialogs->Asked(DialogKind::Print), 1);
    QVERIFY(!QFile::exists(cancelled));

    // Confirmed: the page on paper.
    const QString printed = Q(folder.File("orbit.pdf"));
    kit_.dialogs->AnswerPrint(printed, true);
    print->trigger();
    QCOMPARE(PdfPages(printed), 1);
    QVERIFY(kit_.recorder->Messages().empty());
  }

 private:
  test::MainWindowKit kit_;
};

QTEST_MAIN(ActivitiesTest)
#include "test_activities.moc"
