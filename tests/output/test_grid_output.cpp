// Printing and copying the body grid: the layout of the printed table as a table of grids and
// page sizes, Copy Grid's exact text, and Print Grid through the print dialog.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include "MainWindowKit.h"
#include "SimFiles.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "output/CopyGrid.h"
#include "output/GridLayout.h"
#include "output/OutputCommands.h"
#include "output/PrintGrid.h"
#include "tests/support/SunAndEarthPage.h"

using namespace kelvara;
using Kind = GridDrawCommand::Kind;

namespace {

/// A grid of the given column widths and `bodyRows` rows below its title row; cell texts name
/// their place ("c2r5").
StringGrid MakeGrid(const QList<int>& widths, int totalWidth, int bodyRows) {
  StringGrid grid;
  grid.columnWidths = widths;
  grid.totalWidth = totalWidth;
  for (int row = 0; row <= bodyRows; ++row) {
    QStringList cells;
    for (int column = 0; column < widths.size(); ++column)
      cells.push_back(QStringLiteral("c%1r%2").arg(column).arg(row));
    grid.cells.push_back(cells);
  }
  return grid;
}

/// The body rows whose texts a page carries, in order.
QList<int> BodyRowsOn(const GridPageCommands& page) {
  QList<int> rows;
  static const QRegularExpression pattern(QStringLiteral("^c0r(\\d+)$"));
  for (const GridDrawCommand& command : page) {
    const auto match = pattern.match(command.text);
    if (command.kind == Kind::Text && !command.bold && match.hasMatch())
      rows.push_back(match.captured(1).toInt());
  }
  return rows;
}

using test::SunAndEarth;

/// The number of pages of a PDF file as Qt writes it (one page object each).
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray bytes = file.readAll();
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

}  // namespace

class GridOutputTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }

  void layout_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("totalWidth");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("bodyRows");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<int>>("columnX");
    QTest::addColumn<QList<int>>("rowsPerPage");
    // Page 1000 high: margin 40, rows of 30 from 100 on; the row that reaches 960 is the last.
    QTest::newRow("one page") << QList<int>{20, 48, 48, 48} << 164 << QSize(1000, 1000) << 3 << 6
                              << QList<int>{40, 160, 448, 736} << QList<int>{3};
    QTest::newRow("integer scale rounds down") << QList<int>{100, 150} << 252 << QSize(600, 1000)
                                               << 1 << 2 << QList<int>{24, 224} << QList<int>{1};
    QTest::newRow("grid wider than the page keeps its screen size")
        << QList<int>{300, 400} << 700 << QSize(600, 1000) << 1 << 1 << QList<int>{24, 324}
        << QList<int>{1};
    QTest::newRow("three pages") << QList<int>{20, 48} << 68 << QSize(1000, 1000) << 60 << 14
                                 << QList<int>{40, 320} << QList<int>{29, 29, 2};
    // Page 1010 high: margin 40, 29 rows end exactly at the bottom reserve (970).
    QTest::newRow("one row short of the reserve")
        << QList<int>{20, 48} << 68 << QSize(1000, 1010) << 28 << 14 << QList<int>{40, 320}
        << QList<int>{28};
    QTest::newRow("exact fill gets a page with only the head")
        << QList<int>{20, 48} << 68 << QSize(1000, 1010) << 29 << 14 << QList<int>{40, 320}
        << QList<int>{29, 0};
    QTest::newRow("one row past the exact fill")
        << QList<int>{20, 48} << 68 << QSize(1000, 1010) << 30 << 14 << QList<int>{40, 320}
        << QList<int>{29, 1};
    QTest::newRow("title row only") << QList<int>{20, 48} << 68 << QSize(1000, 1000) << 0 << 14
                                    << QList<int>{40, 320} << QList<int>{0};
  }

  void layout() {
    QFETCH(QList<int>, widths);
    QFETCH(int, totalWidth);
    QFETCH(QSize, page);
    QFETCH(int, bodyRows);
    QFETCH(int, scale);
    QFETCH(QList<int>, columnX);
    QFETCH(QList<int>, rowsPerPage);
    const StringGrid grid = MakeGrid(widths, totalWidth, bodyRows);
    const GridFontMetrics metrics{20, 150};
    const GridLayout layout =
        LayOutStringGrid(grid, QStringLiteral("Heading"), QStringLiteral("Date"), metrics, page);

    const int mx = page.width() / 25;
    const int my = page.height() / 25;
    const int rh = 30;
    const int right = page.width() - mx;
    QCOMPARE(layout.marginX, mx);
    QCOMPARE(layout.marginY, my);
    QCOMPARE(layout.rowHeight, rh);
    QCOMPARE(layout.scale, scale);
    QCOMPARE(QList<int>(layout.columnX.begin(), layout.columnX.end()), columnX);
    QCOMPARE(static_cast<int>(layout.pages.size()), rowsPerPage.size());

    int nextRow = 1;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
      const GridPageCommands& commands = layout.pages[p];
      // The head: heading and date line in bold on the top line, the date ending at the right
      // edge; the silver band with its top rule; the title row in bold inside it.
      QVERIFY(commands.size() > 4 + static_cast<size_t>(widths.size()));
      QCOMPARE(commands[0], (GridDrawCommand{Kind::Text, {mx, my}, {mx, my}, "Heading", true}));
      QCOMPARE(commands[1],
               (GridDrawCommand{Kind::Text, {right - 150, my}, {right - 150, my}, "Date", true}));
      QCOMPARE(commands[2],
               (GridDrawCommand{Kind::Band, {mx, my + rh}, {right, my + 2 * rh}, {}, false}));
      QCOMPARE(commands[3],
               (GridDrawCommand{Kind::Line, {mx, my + rh}, {right, my + rh}, {}, false}));
      for (int c = 0; c < widths.size(); ++c) {
        const QPoint at(columnX[c] + kGridCellInset, my + rh + kGridCellInset);
        QCOMPARE(commands[4 + static_cast<size_t>(c)],
                 (GridDrawCommand{Kind::Text, at, at, QStringLiteral("c%1r0").arg(c), true}));
      }

      // The body rows follow one another over the pages, one row height apart.
      const QList<int> rows = BodyRowsOn(commands);
      QCOMPARE(rows.size(), rowsPerPage[static_cast<int>(p)]);
      for (int row : rows)
        QCOMPARE(row, nextRow++);
      const int bottom = my + 2 * rh + static_cast<int>(rows.size()) * rh;
      if (p + 1 < layout.pages.size())
        QVERIFY(bottom >= page.height() - my);
      else
        QVERIFY(bottom < page.height() - my);

      // The verticals close the page: one per column and the right edge, down to the last rule.
      const size_t verticals = static_cast<size_t>(widths.size()) + 1;
      for (size_t v = 0; v < verticals; ++v) {
        const int x = v < static_cast<size_t>(widths.size()) ? columnX[static_cast<int>(v)] : right;
        QCOMPARE(commands[commands.size() - verticals + v],
                 (GridDrawCommand{Kind::Line, {x, my + rh}, {x, bottom}, {}, false}));
      }
    }
    QCOMPARE(nextRow, bodyRows + 1);
  }

  void painterDrawsBandRulesAndTexts() {
    const StringGrid grid = MakeGrid({20, 48}, 68, 2);
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    painter.setFont(font);
    const GridFontMetrics metrics{20, 60};
    const GridLayout layout = LayOutStringGrid(grid, QStringLiteral("Heading"),
                                               QStringLiteral("Date"), metrics, image.size());
    PaintGridPage(painter, layout.pages.at(0));
    painter.end();
    // Margins 28 and 16, rows of 30: the band from y 46 to 76, rules at 46, 76, 106, 136.
    const QRgb silver = qRgb(192, 192, 192);
    const QRgb black = qRgb(0, 0, 0);
    QCOMPARE(image.pixel(600, 60), silver);                // inside the band, right of every text
    QCOMPARE(image.pixel(600, 76), black);                 // the rule below the title row
    QCOMPARE(image.pixel(600, 90), qRgb(255, 255, 255));   // a body row stays white
    QCOMPARE(image.pixel(600, 136), black);                // the rule below the last row
    QCOMPARE(image.pixel(layout.columnX[1], 120), black);  // a vertical
    QCOMPARE(image.pixel(672, 120), black);                // the right edge
    QCOMPARE(image.pixel(layout.columnX[1], 140), qRgb(255, 255, 255));  // verticals end there
    // Texts: dark pixels in the first body cell, none left of the table.
    int dark = 0;
    for (int y = 86; y < 104; ++y)
      for (int x = 38; x < 100; ++x)
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY(dark > 10);
    for (int y = 0; y < image.height(); ++y)
      QCOMPARE(image.pixel(10, y), qRgb(255, 255, 255));
  }

  void copyGridGivesTheNamedColumnsAsTabbedLines() {
    QVERIFY(kit_.Open());
    kit_.window->FileNew1Execute();
    TSimDataForm* form = kit_.window->ActiveSimWindow();
    form->Parameters()->WritePage(SunAndEarth());
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    kit_.window->FileCopyGrid1()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Name\tm (kg)\tr (km)\tx (km)\ty (km)\tz (km)\tvx (m/s)\tvy (m/s)\t"
                            "vz (m/s)\r\n"
                            "Sun\t1.989E30\t696000\t0\t0\t0\t0\t0\t0\r\n"
                            "Earth\t5.97E24\t6371\t1.496E8\t0\t0\t0\t29780\t0\r\n"));
    kit_.Close();
  }

  void copyGridTextOfAnyGrid() {
    // Columns 1 .. count − 2 only; an empty cell stays an empty field; a grid of two columns
    // gives empty lines.
    StringGrid grid = MakeGrid({10, 10, 10, 10}, 40, 1);
    grid.cells[1][1].clear();
    QCOMPARE(StringGridText(grid), QStringLiteral("c1r0\tc2r0\r\n\tc2r1\r\n"));
    QCOMPARE(StringGridText(MakeGrid({10, 10}, 20, 1)), QStringLiteral("\r\n\r\n"));
  }

  void printGridAsksAndPrints() {
    QVERIFY(kit_.Open());
    test::ScratchFolder folder;
    kit_.window->FileNew1Execute();
    kit_.window->ActiveSimWindow()->Parameters()->WritePage(SunAndEarth());
    QAction* print = kit_.window->FilePrintGrid1();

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
    QCOMPARE(kit_.dialogs->Asked(DialogKind::Print), 1);
    QVERIFY(!QFile::exists(cancelled));

    // Confirmed: one page, and the normal cursor afterwards.
    const QString printed = QString::fromStdString(folder.File("grid.pdf"));
    kit_.dialogs->AnswerPrint(printed, true);
    print->trigger();
    QCOMPARE(PdfPages(printed), 1);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(kit_.recorder->Messages().size(), size_t(1));
    kit_.Close();
  }

  void waitCursorIsRestoredWhenThePrinterFails() {
    QVERIFY(kit_.Open());
    kit_.window->FileNew1Execute();
    kit_.window->ActiveSimWindow()->Parameters()->WritePage(SunAndEarth());
    kit_.dialogs->AnswerPrint(QStringLiteral("/nonexistent-folder/kelvara/grid.pdf"), true);
    QVERIFY(!FilePrintGrid1Execute(*kit_.window));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    kit_.Close();
  }

 private:
  test::MainWindowKit kit_;
};

QTEST_MAIN(GridOutputTest)
#include "test_grid_output.moc"
