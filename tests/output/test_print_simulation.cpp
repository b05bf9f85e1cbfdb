// Print Simulation: where the captured picture goes on the paper, what is captured (a window, or
// the whole frame while windows are tiled), and the command's printer test and print dialog.
// Printing on a real printer is tested in test_real_printing.cpp.

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QtTest>

#include "MainWindowKit.h"
#include "SimFiles.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "output/OutputCommands.h"
#include "output/PrintPicture.h"
#include "tests/support/SunAndEarthPage.h"

using namespace kelvara;

namespace {

using test::SunAndEarth;

/// The page boxes of a PDF file: one (width, height) in points per page.
QList<QSize> PdfPageSizes(const QString& path) {
  QFile file(path);
  QList<QSize> sizes;
  if (!file.open(QIODevice::ReadOnly))
    return sizes;
  static const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  auto matches = box.globalMatch(QString::fromLatin1(file.readAll()));
  while (matches.hasNext()) {
    const auto match = matches.next();
    sizes.append(QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble())));
  }
  return sizes;
}

}  // namespace

class PrintSimulationTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }

  // A4 at 600 dpi is 4960 × 7016 px; with a quarter-inch printer margin the 1-inch margins
  // leave the area (600, 600) – (4359, 6415), 3760 × 5816 px.
  void fitPictureOnPage_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("paper");
    QTest::addColumn<QRect>("printable");
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRect>("expected");
    const QRect a4(0, 0, 4960, 7016);
    const QRect a4Printable = a4.adjusted(150, 150, -150, -150);
    const QRect landscape(0, 0, 7016, 4960);
    // A wide picture fills the width; its height is 800 × 3760 / 1200 = 2506.7.
    QTest::newRow("wide, centred") << QSize(1200, 800) << a4 << a4Printable << 600 << 600 << true
                                   << QRect(600, 600, 3760, 2507);
    QTest::newRow("wide, left") << QSize(1200, 800) << a4 << a4Printable << 600 << 600 << false
                                << QRect(600, 600, 3760, 2507);
    // A tall picture fills the height (scale 5816 / 800 = 7.27): 2908 wide, centred in 3760.
    QTest::newRow("tall, centred") << QSize(400, 800) << a4 << a4Printable << 600 << 600 << true
                                   << QRect(1026, 600, 2908, 5816);
    QTest::newRow("tall, left") << QSize(400, 800) << a4 << a4Printable << 600 << 600 << false
                                << QRect(600, 600, 2908, 5816);
    // Landscape paper: the height limits (scale 3760 / 800 = 4.7, 5640 wide of 5816).
    QTest::newRow("landscape, centred")
        << QSize(1200, 800) << landscape << landscape.adjusted(150, 150, -150, -150) << 600 << 600
        << true << QRect(688, 600, 5640, 3760);
    QTest::newRow("landscape, left")
        << QSize(1200, 800) << landscape << landscape.adjusted(150, 150, -150, -150) << 600 << 600
        << false << QRect(600, 600, 5640, 3760);
    // A small picture is enlarged.
    QTest::newRow("small picture grows")
        << QSize(10, 10) << a4 << a4Printable << 600 << 600 << true << QRect(600, 600, 3760, 3760);
    // The printer's own margins are wider than an inch on the left and at the bottom: the
    // printable area limits.
    QTest::newRow("wide printer margins") << QSize(1200, 800) << a4 << QRect(900, 0, 4060, 6616)
                                          << 600 << 600 << false << QRect(900, 600, 3460, 2307);
    // Different resolutions across and down: the margins follow each.
    QTest::newRow("300 × 600 dpi")
        << QSize(100, 100) << QRect(0, 0, 2480, 7016) << QRect(0, 0, 2480, 7016) << 300 << 600
        << true << QRect(300, 600, 1880, 1880);
    QTest::newRow("empty picture")
        << QSize(0, 0) << a4 << a4Printable << 600 << 600 << true << QRect();
    QTest::newRow("paper within the margins")
        << QSize(100, 100) << QRect(0, 0, 1000, 1000) << QRect(0, 0, 1000, 1000) << 600 << 600
        << true << QRect();
  }

  void fitPictureOnPage() {
    QFETCH(QSize, picture);
    QFETCH(QRect, paper);
    QFETCH(QRect, printable);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(bool, centred);
    QFETCH(QRect, expected);
    QCOMPARE(FitPictureOnPage(picture, paper, printable, dpiX, dpiY,
                              centred ? PictureAlignment::Centre : PictureAlignment::Left),
             expected);
  }

  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void aWindowIsCapturedAsShown() {
    TSimDataForm* form = OpenWindow();
    QCOMPARE(PrintScreenSourceOf(*kit_.window), PrintScreenSource::Window);
    const QImage capture = CapturePrintScreen(*kit_.window, PrintScreenSource::Window);
    QCOMPARE(capture.size(), form->size() * form->devicePixelRatio());
    // The simulation page's picture is part of it, where the paint box shows it.
    const QImage frame = form->Page().frameBitmap().convertToFormat(QImage::Format_RGB32);
    const QPoint at = form->PaintBox()->mapTo(form, QPoint(0, 0));
    // The read-outs over the picture are widgets of their own: compare below them.
    int below = 0;
    for (const QWidget* child : form->PaintBox()->findChildren<QWidget*>()) {
      if (child->isVisible())
        below = std::max(below, child->geometry().bottom() + 1);
    }
    QVERIFY(below < frame.height() / 2);
    const QRect compared(0, below, frame.width(), frame.height() - below);
    QCOMPARE(capture.copy(compared.translated(at)).convertToFormat(QImage::Format_RGB32),
             frame.copy(compared));
  }

  void printsTheWindowOnAPortraitPage() {
    TSimDataForm* form = OpenWindow();
    test::ScratchFolder folder;
    QAction* print = kit_.window->FilePrintScreen1();

    // No printer: the message, no dialog.
    kit_.dialogs->SetPrinterExists(false);
    print->trigger();
    QCOMPARE(kit_.dialogs->Asked(DialogKind::Print), 0);
    QCOMPARE(kit_.recorder->Messages().size(), size_t(1));
    QCOMPARE(kit_.recorder->Messages()[0].text, QStringLiteral("Could not find a default printer"));
    QCOMPARE(kit_.recorder->Messages()[0].kind, MsgKind::Information);

    // Cancelled: nothing printed.
    kit_.dialogs->SetPrinterExists(true);
    const QString cancelled = QString::fromStdString(folder.File("cancelled.pdf"));
    kit_.dialogs->AnswerPrint(cancelled, false);
    print->trigger();
    QVERIFY(!QFile::exists(cancelled));

    // Confirmed: one page, portrait, the window's caption as the job's name.
    const QString printed = QString::fromStdString(folder.File("window.pdf"));
    kit_.dialogs->AnswerPrint(printed, true);
    print->trigger();
    const AskedQuestion* asked = kit_.dialogs->Last(DialogKind::Print);
    QCOMPARE(asked->print.firstPage, 1);
    QCOMPARE(asked->print.lastPage, 1);
    QCOMPARE(asked->printerDocument, form->windowTitle());
    QCOMPARE(asked->printerOrientation, QPageLayout::Portrait);
    const QList<QSize> pages = PdfPageSizes(printed);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].height() > pages[0].width());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(kit_.recorder->Messages().size(), size_t(1));
  }

  void tiledWindowsPrintTheFrameUntilTheTilingEnds() {
    for (int k = 0; k < 3; ++k)
      OpenWindow();
    kit_.window->TileWindows1()->trigger();
    QVERIFY(kit_.window->Windows().windowsTiled);
    QCOMPARE(PrintScreenSourceOf(*kit_.window), PrintScreenSource::Frame);
    const QImage frame = CapturePrintScreen(*kit_.window, PrintScreenSource::Frame);
    QCOMPARE(frame.size(), kit_.window->MdiArea()->size() * kit_.window->devicePixelRatio());

    test::ScratchFolder folder;
    kit_.dialogs->AnswerPrint(QString::fromStdString(folder.File("frame.pdf")), true);
    QVERIFY(FilePrintScreen1Execute(*kit_.window));
    QCOMPARE(kit_.dialogs->Last(DialogKind::Print)->printerDocument, kit_.window->windowTitle());
    QCOMPARE(PdfPageSizes(QString::fromStdString(folder.File("frame.pdf"))).size(), 1);

    // Maximize does not end the tiled mode; closing down to one window does.
    kit_.window->Maksimeraktivtvindu1()->trigger();
    QCOMPARE(PrintScreenSourceOf(*kit_.window), PrintScreenSource::Frame);
    kit_.recorder->SetAnswer(MsgDiscard);  // the windows' work is not saved
    kit_.window->FileClose1Execute();
    kit_.window->FileClose1Execute();
    QCOMPARE(kit_.window->Windows().windowCount, 1);
    QCOMPARE(PrintScreenSourceOf(*kit_.window), PrintScreenSource::Window);
    kit_.dialogs->AnswerPrint(QString::fromStdString(folder.File("window.pdf")), true);
    QVERIFY(FilePrintScreen1Execute(*kit_.window));
    QCOMPARE(kit_.dialogs->Last(DialogKind::Print)->printerDocument,
             kit_.window->ActiveSimWindow()->windowTitle());
  }

 private:
  /// A new window set up with the Sun and the Earth, showing its simulation page.
  TSimDataForm* OpenWindow() {
    kit_.window->FileNew1Execute();
    TSimDataForm* form = kit_.window->ActiveSimWindow();
    form->Parameters()->WritePage(SunAndEarth());
    if (!form->OKBtnClick())
      return nullptr;
    return form;
  }

  test::MainWindowKit kit_;
};

QTEST_MAIN(PrintSimulationTest)
#include "test_print_simulation.moc"
