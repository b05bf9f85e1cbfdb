// The Graphs page: series and colours at set-up, the axes after FormaterGrafer, the copy of a
// clicked chart, the CSV action and the out-of-memory path's neighbours.

#include <sys/stat.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "FailingAllocation.h"
#include "StateFixtures.h"
#include "graphs/GraphsPage.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

// Builds a QColor from a packed Colour: the lowest byte is red, the next is green and the third is
// blue, and any higher bits are dropped. For example, a value with only 0xFF in bits 16 to 23
// gives (0, 0, 255).
QColor FromColour(Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

/// Records `steps` painting steps of a three-body state whose values change with the step.
void RecordThreeBodies(GraphsPage& page, int steps, double dt) {
  SimulationState s;
  // Three bodies on one line. The third starts 4e8 m beyond the second, which gives the 4e5 km to
  // 1.504e8 km distance span that formaterGraferSetsRangesAndFormats checks.
  test::LoadBodies(s, {{2e30, 7e8, 0, 0, 0, 0, 0, 0},
                       {6e24, 6e6, 1.5e11, 0, 0, 0, 3e4, 0},
                       {7e22, 1.7e6, 1.504e11, 0, 0, 0, 3.1e4, 0}});
  // The points have times 0, dt, …, (steps-1)·dt. With steps = 11 and dt = stopTime/10, the last
  // time equals stopTime exactly.
  for (int k = 0; k < steps; ++k) {
    s.time = k * dt;
    // The third body's y velocity rises by 100 m/s per step, so the speed series is not flat and
    // its axis has a real range.
    s.velY[2] = 3e4 + 100.0 * k;
    // Each step is only recorded here; twoBodiesLeaveTheThirdBodySeriesEmpty shows the chart
    // series stay empty until FormaterGrafer runs.
    page.AddGraphPoints(s);
  }
}

/// Four years of a slightly eccentric Earth orbit: the distance swings between 1.492E+8 and
/// 1.495E+8 km, so every chart spans a narrow band far from zero.
void RecordEarthYears(GraphsPage& page) {
  // A year of 365.25 days: 365.25 × 86400 = 3.15576e7 s.
  constexpr double kYear = 3.15576e7;  // [s]
  SimulationState s;
  test::LoadSunEarth(s);
  // The loop is inclusive, so it records 401 points. Time runs from 0 to exactly four years in
  // steps of one hundredth of a year.
  for (int k = 0; k <= 400; ++k) {
    const double t = k * 4 * kYear / 400;
    const double phase = 2 * M_PI * t / kYear;
    // cos(phase) = 1 at each whole year, so the distance is largest (1.495e11 m) at t = 0 and
    // smallest half a year later.
    const double r = 1.4935e11 + 1.5e8 * std::cos(phase);
    s.time = t;
    s.posX[2] = r * std::cos(phase);
    s.posY[2] = r * std::sin(phase);
    // The velocities are not the derivative of the positions; they only need to vary so the speed
    // chart gets a non-trivial range.
    s.velX[2] = -29790 * std::sin(phase);
    s.velY[2] = (29790 + 500 * std::cos(phase)) * std::cos(phase);
    // Called after the positions are set and before AddGraphPoints, so whatever these derive from
    // posX/posY matches this step.
    FinnAvstander(s);
    FinnStartAksel(s);
    page.AddGraphPoints(s);
  }
}

/// The texts drawn in a chart's scene outside its legend (axis labels and titles): each text and
/// the centre of its box.
QList<QPair<QString, QPointF>> DrawnLabels(QChart* chart) {
  QList<QPair<QString, QPointF>> labels;
  // Scans every item in the chart's scene. Only visible, non-empty QGraphicsTextItems survive.
  // Anything under the legend is skipped so legend names are never taken for axis labels.
  for (QGraphicsItem* item : chart->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty() ||
        chart->legend()->isAncestorOf(text))
      continue;
    // The centre is in scene coordinates; everyAxisLabelSitsAtItsValue compares it with
    // QChart::mapToPosition.
    labels.append({text->toPlainText(), text->sceneBoundingRect().center()});
  }
  return labels;
}

}  // namespace

// QTEST_MAIN runs each private slot as one test case. formaterGraferSetsRangesAndFormats_data
// supplies the rows for the slot of the same name without the suffix.
class GraphsPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void namesTitlesAndPlaces();
  void setUpColoursAndEmptiesTheSeries();
  void twoBodiesLeaveTheThirdBodySeriesEmpty();
  void outOfMemoryShowsTheMessageAndEmptiesTheSeries();
  void formaterGraferSetsRangesAndFormats_data();
  void formaterGraferSetsRangesAndFormats();
  void energyAxisFromNegativePotentialToKinetic();
  void nothingRecordedStillGivesUsableAxes();
  void everyAxisLabelSitsAtItsValue();
  void clickCopiesSvgAndPng();
  void clickOnDistanceChartRefitsFirst();
  void saveGraphDataWritesTheCsv();
  void saveGraphDataCancelledWritesNothing();
};

void GraphsPageTest::namesTitlesAndPlaces() {
  GraphsPage page;
  // Asks for 1040×710. The checks below expect 500×300 charts in a two-by-two grid with a 5 px
  // gap, so the second column starts at +505 and the second row at +305.
  page.SetChartSizes(1040, 710);
  QCOMPARE(page.objectName(), QStringLiteral("TabSheet5"));
  auto* box = page.findChild<QWidget*>(QStringLiteral("ScrollBox2"));
  QVERIFY(box);
  QCOMPARE(box->toolTip(), QStringLiteral("Click on a graph to copy it to the clipboard"));
  const QRect r = page.ChartView(GraphsPage::kDistance)->geometry();
  QCOMPARE(r.size(), QSize(500, 300));
  QCOMPARE(page.ChartView(GraphsPage::kAcceleration)->geometry().topLeft(),
           r.topLeft() + QPoint(505, 0));
  QCOMPARE(page.ChartView(GraphsPage::kSpeed)->geometry().topLeft(), r.topLeft() + QPoint(0, 305));
  QCOMPARE(page.ChartView(GraphsPage::kEnergy)->geometry().topLeft(),
           r.topLeft() + QPoint(505, 305));

  // The expected object name and vertical-axis title of each chart. The titles are compared
  // exactly, spacing included.
  const struct {
    GraphsPage::Chart chart;
    const char* name;
    const char* title;
  } charts[] = {{GraphsPage::kDistance, "rChart", "Distance /  km"},
                {GraphsPage::kAcceleration, "aChart", "Acceleration /  m/s/s"},
                {GraphsPage::kSpeed, "vChart", "Speed/  m/s"},
                {GraphsPage::kEnergy, "EChart", "Energy /  J"}};
  for (const auto& c : charts) {
    QChartView* view = page.ChartView(c.chart);
    QCOMPARE(view->objectName(), QString::fromLatin1(c.name));
    QCOMPARE(view->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!view->accessibleName().isEmpty());
    QChart* chart = view->chart();
    QVERIFY(chart->legend()->isVisible());
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QString::fromLatin1(c.title));
    QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("Time /s"));
    // Every chart holds exactly three line series.
    QCOMPARE(chart->series().size(), 3);
  }
  QCOMPARE(page.Series(GraphSeries::xAxis)->objectName(), QStringLiteral("xAxisSeries"));
  QCOMPARE(page.Series(GraphSeries::xAxis)->pen().width(), 2);
  QCOMPARE(page.SaveGraphDataAction()->text(), QStringLiteral("Save Graph Data as CSV..."));
  QVERIFY(page.ChartView(GraphsPage::kEnergy)->actions().contains(page.SaveGraphDataAction()));

  // Tab stops only at the four named charts: the scroll box is a container.
  int stops = 0;
  // A widget counts as a tab stop only if it takes Tab focus itself and has no focus proxy. Each
  // one must be a GraphChartView with an accessible name, and there must be exactly four.
  for (QWidget* w : page.findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr) {
      QVERIFY2(qobject_cast<GraphChartView*>(w) != nullptr, qPrintable(w->objectName()));
      QVERIFY(!w->accessibleName().isEmpty());
      ++stops;
    }
  }
  QCOMPARE(stops, 4);
}

void GraphsPageTest::setUpColoursAndEmptiesTheSeries() {
  GraphsPage page;
  page.show();  // legend entries count as visible only on a shown chart
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  // Times 0, 10 and 20 are recorded and then formatted, so r2 has three points for
  // ClearAndColourSeries to remove.
  RecordThreeBodies(page, 3, 10);
  page.FormaterGrafer(20);
  QCOMPARE(page.Series(GraphSeries::r2)->count(), 3);
  ViewSettings view;
  view.bodyColour[1] = RgbColour(255, 255, 0);  // the Sun's yellow: too light on white
  view.bodyColour[2] = RgbColour(0, 0, 255);
  view.bodyColour[3] = RgbColour(10, 20, 30);
  // ReadableLineColour must change pure yellow. The Sun's speed and acceleration lines then use
  // this darker colour rather than the raw body colour.
  const QColor darkYellow = FromColour(ReadableLineColour(view.bodyColour[1]));
  QVERIFY(darkYellow != QColor(255, 255, 0));
  ShortNames names;
  names[1] = "Sun";
  names[2] = "Earth";
  names[3] = "Moon";
  // Clearing empties every series, including xAxis, and also the recorder's times, so stale steps
  // cannot reappear at the next FormaterGrafer.
  page.ClearAndColourSeries(view, 3, names);
  for (int k = 0; k < kGraphSeriesCount; ++k)
    QCOMPARE(page.Series(static_cast<GraphSeries>(k))->count(), 0);
  QVERIFY(page.Recorder().Times().empty());
  const auto& c = view.bodyColour;
  const struct {
    GraphSeries series;
    QColor colour;
    const char* legend;
  } expected[] = {{GraphSeries::r1, FromColour(c[2]), "Sun - Earth"},
                  {GraphSeries::r2, FromColour(c[3]), "Sun - Moon"},
                  {GraphSeries::r3, Qt::black, "Earth - Moon"},
                  {GraphSeries::v1, darkYellow, "Sun"},
                  {GraphSeries::v2, FromColour(c[2]), "Earth"},
                  {GraphSeries::v3, FromColour(c[3]), "Moon"},
                  {GraphSeries::a1, darkYellow, "Sun"},
                  {GraphSeries::a2, FromColour(c[2]), "Earth"},
                  {GraphSeries::a3, FromColour(c[3]), "Moon"},
                  {GraphSeries::Ek, Qt::black, "Kinetic energy"},
                  {GraphSeries::Ep, Qt::black, "Potential energy"}};
  for (const auto& e : expected) {
    QLineSeries* line = page.Series(e.series);
    QCOMPARE(line->color(), e.colour);
    QCOMPARE(line->name(), QString::fromLatin1(e.legend));
    const QList<QLegendMarker*> markers = line->chart()->legend()->markers(line);
    // Each series has exactly one legend marker, and it must be visible for three bodies.
    QCOMPARE(markers.size(), 1);
    QVERIFY2(markers.first()->isVisible(), e.legend);
  }
  // The two black energy curves differ in their line; the zero line has no legend entry.
  QVERIFY(page.Series(GraphSeries::Ek)->pen().style() !=
          page.Series(GraphSeries::Ep)->pen().style());
  QLineSeries* zero = page.Series(GraphSeries::xAxis);
  QVERIFY(!zero->chart()->legend()->markers(zero).first()->isVisible());

  // Two bodies: the third body's series leave the legends; an unnamed body goes by its number.
  names[2].clear();
  page.ClearAndColourSeries(view, 2, names);
  QCOMPARE(page.Series(GraphSeries::r1)->name(), QStringLiteral("Sun - 2"));
  for (GraphSeries k : {GraphSeries::r2, GraphSeries::r3, GraphSeries::v3, GraphSeries::a3}) {
    QLineSeries* line = page.Series(k);
    // With two bodies, every series that involves body 3 keeps its marker but hides it.
    QVERIFY(!line->chart()->legend()->markers(line).first()->isVisible());
  }
}

void GraphsPageTest::twoBodiesLeaveTheThirdBodySeriesEmpty() {
  GraphsPage page;
  SimulationState s;
  test::LoadSunEarth(s);
  for (int k = 0; k < 4; ++k) {
    s.time = k;
    page.AddGraphPoints(s);
  }
  // Nothing reaches the charts before the graphs are formatted.
  QCOMPARE(page.Series(GraphSeries::r1)->count(), 0);
  // Formatting moves all four recorded steps into the series. The series for pairs or bodies
  // involving a third body stay at zero because only two bodies were loaded.
  page.FormaterGrafer(3);
  for (GraphSeries k : {GraphSeries::r1, GraphSeries::v1, GraphSeries::v2, GraphSeries::a1,
                        GraphSeries::a2, GraphSeries::Ek, GraphSeries::Ep, GraphSeries::xAxis})
    QCOMPARE(page.Series(k)->count(), 4);
  for (GraphSeries k : {GraphSeries::r2, GraphSeries::r3, GraphSeries::a3, GraphSeries::v3})
    QCOMPARE(page.Series(k)->count(), 0);
}

void GraphsPageTest::outOfMemoryShowsTheMessageAndEmptiesTheSeries() {
  GraphsPage page;
  // 1024 steps at dt = 1 end at time 1023, which is why FormaterGrafer is given 1023.
  RecordThreeBodies(page, 1024, 1);
  page.FormaterGrafer(1023);
  QCOMPARE(page.Series(GraphSeries::r3)->count(), 1024);
  MessageRecorder messages;
  SimulationState s;
  test::LoadSunEarth(s);
  // Arms a failure for the next allocation of at least 1024 × sizeof(double) × 2 bytes, so the
  // growth triggered by the 1025th step fails.
  test::FailNextLargeAllocation(1024 * sizeof(double) * 2);
  page.AddGraphPoints(s);
  // The armed failure has been used up, which shows AddGraphPoints really made an allocation that
  // large.
  QVERIFY(!test::LargeAllocationFailurePending());
  QCOMPARE(messages.Messages().size(), std::size_t{1});
  QCOMPARE(messages.Messages()[0].text, QStringLiteral("Insufficient memory to draw the graph."));
  QCOMPARE(messages.Messages()[0].kind, MsgKind::Error);
  // After the failure every series is empty, not just the one whose buffer failed.
  for (int k = 0; k < kGraphSeriesCount; ++k)
    QCOMPARE(page.Series(static_cast<GraphSeries>(k))->count(), 0);
  // Recording goes on with the next painting step.
  page.AddGraphPoints(s);
  // The step recorded after the failure appears as a single point, and no second message is shown.
  page.FormaterGrafer(0);
  QCOMPARE(page.Series(GraphSeries::r1)->count(), 1);
  QCOMPARE(messages.Messages().size(), std::size_t{1});
}

void GraphsPageTest::formaterGraferSetsRangesAndFormats_data() {
  QTest::addColumn<double>("stopTime");
  QTest::addColumn<QString>("timePattern");
  QTest::addColumn<QString>("firstTimeLabel");
  // Each row gives a stop time, the pattern expected on the time axis and the first time label.
  // The row names show the 1e5 s and 1e10 s thresholds between the three patterns.
  QTest::newRow("below 1e5 s: whole numbers") << 9.0e4 << "###0"
                                              << "0";
  QTest::newRow("2e5 s: one-digit exponent") << 2.0e5 << "0.0E+0"
                                             << "0.0E+0";
  QTest::newRow("above 1e10 s: two-digit exponent") << 2.0e10 << "0.0E+00"
                                                    << "0.0E+00";
}

void GraphsPageTest::formaterGraferSetsRangesAndFormats() {
  QFETCH(double, stopTime);
  QFETCH(QString, timePattern);
  QFETCH(QString, firstTimeLabel);
  GraphsPage page;
  page.SetChartSizes(1040, 710);
  // Eleven steps at stopTime/10 make the last recorded time equal the stop time passed below.
  RecordThreeBodies(page, 11, stopTime / 10);
  page.FormaterGrafer(stopTime);

  for (auto chart : {GraphsPage::kDistance, GraphsPage::kAcceleration, GraphsPage::kSpeed,
                     GraphsPage::kEnergy}) {
    QCOMPARE(QString::fromStdString(page.BottomPattern(chart)), timePattern);
    QCOMPARE(page.BottomRange(chart).minimum, 0.0);
    QCOMPARE(page.BottomRange(chart).maximum, stopTime);
    const QStringList labels = page.BottomLabels(chart);
    QVERIFY(labels.size() >= 2);
    QCOMPARE(labels.first(), firstTimeLabel);
  }
  // Distances 4e5 km .. 1.504e8 km: min/max < 0.05 lowers the minimum to min - 0.05 max.
  const AxisRange r = page.LeftRange(GraphsPage::kDistance);
  // The maximum is 3% above the largest distance: 1.504e8 × 1.03 = 1.54912e8 km.
  QCOMPARE(r.maximum, 1.504e8 * 1.03);
  // Here 4e5/1.504e8 ≈ 0.0027 < 0.05, so the minimum is 4e5 − 7.52e6 = −7.12e6 km. A tolerance is
  // used because the product is floating point.
  QVERIFY(std::fabs(r.minimum - (4e5 - 0.05 * 1.504e8)) < 1e-3);
  QCOMPARE(page.LeftPattern(GraphsPage::kDistance), std::string("0.0E+0"));
  QCOMPARE(page.LeftPattern(GraphsPage::kEnergy), std::string("0.0E+00"));
  QCOMPARE(page.LeftPattern(GraphsPage::kSpeed), std::string("###0"));
  // The left axis shows the range and its labels in the chosen format.
  auto* left = qobject_cast<QCategoryAxis*>(
      page.ChartView(GraphsPage::kDistance)->chart()->axes(Qt::Vertical).first());
  QVERIFY(left);
  // The QCategoryAxis shown on screen carries the same maximum as the stored range.
  QCOMPARE(left->max(), r.maximum);
  for (const QString& label : page.LeftLabels(GraphsPage::kDistance))
    QVERIFY2(label.contains(QLatin1String("E+")) || label == QLatin1String("0.0E+0"),
             qPrintable(label));
  for (const QString& label : page.LeftLabels(GraphsPage::kSpeed))
    QVERIFY2(!label.contains(QLatin1Char('E')), qPrintable(label));
}

void GraphsPageTest::energyAxisFromNegativePotentialToKinetic() {
  GraphsPage page;
  SimulationState s;
  test::LoadSunEarth(s);
  page.AddGraphPoints(s);
  page.FormaterGrafer(0);
  const double ek = KineticEnergy(s), ep = PotentialEnergy(s);
  // Example of the rule checked below: with ek = 100 and ep = −300, the axis runs from −305 to
  // 103.
  QVERIFY(ep < 0 && ek > 0);
  const AxisRange e = page.LeftRange(GraphsPage::kEnergy);
  QCOMPARE(e.maximum, ek * 1.03);
  QCOMPARE(e.minimum, ep - 0.05 * ek);
}

void GraphsPageTest::nothingRecordedStillGivesUsableAxes() {
  // Stopped before the first painting step: empty series, zero ranges widened for drawing.
  GraphsPage page;
  // With no recorded step, FormaterGrafer(0) must still build all four charts without failing.
  page.FormaterGrafer(0);
  for (auto chart : {GraphsPage::kDistance, GraphsPage::kAcceleration, GraphsPage::kSpeed,
                     GraphsPage::kEnergy}) {
    QCOMPARE(page.LeftRange(chart).minimum, 0.0);
    QCOMPARE(page.LeftRange(chart).maximum, 0.0);
    auto* left =
        qobject_cast<QCategoryAxis*>(page.ChartView(chart)->chart()->axes(Qt::Vertical).first());
    // The stored range stays 0..0, but the drawn axis must have max > min.
    QVERIFY(left->max() > left->min());
  }
  // An empty recorder still yields the header's time column, ended by CRLF, and no data rows.
  QCOMPARE(page.GraphDataCsv(), std::string("Time /s\r\n"));
}

void GraphsPageTest::everyAxisLabelSitsAtItsValue() {
  // Each label, read as a number, is drawn where the chart maps that number; every axis shows
  // at least three of them.
  GraphsPage page;
  page.SetChartSizes(1040, 710);
  page.resize(1040, 710);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  RecordEarthYears(page);
  // Formats up to the last recorded time, so the time axis ends at exactly four years.
  page.FormaterGrafer(page.Recorder().Times().back());
  // Lets the pending layout run, so label positions and mapToPosition reflect the final geometry.
  QCoreApplication::processEvents();
  const QString point = QLocale().decimalPoint();
  for (auto which : {GraphsPage::kDistance, GraphsPage::kAcceleration, GraphsPage::kSpeed,
                     GraphsPage::kEnergy}) {
    QChart* chart = page.ChartView(which)->chart();
    QAbstractSeries* series = chart->series().first();
    const QStringList left = page.LeftLabels(which);
    const QStringList bottom = page.BottomLabels(which);
    QVERIFY2(left.size() >= 3, qPrintable(chart->objectName() + ": " + left.join(u' ')));
    QVERIFY2(bottom.size() >= 3, qPrintable(chart->objectName() + ": " + bottom.join(u' ')));
    // The midpoints fill the coordinate that is not being tested in mapToPosition. Only the
    // label's own axis coordinate affects its offset.
    const double midTime = (page.BottomRange(which).minimum + page.BottomRange(which).maximum) / 2;
    const double midValue = (page.LeftRange(which).minimum + page.LeftRange(which).maximum) / 2;
    int checked = 0;
    for (const auto& [text, centre] : DrawnLabels(chart)) {
      const bool isLeft = left.contains(text), isBottom = bottom.contains(text);
      if (!isLeft && !isBottom)
        continue;  // an axis title
      bool ok = false;
      const double value = QString(text).replace(point, QStringLiteral(".")).toDouble(&ok);
      QVERIFY2(ok, qPrintable(text));
      // The distance from the place of the value along the label's axis [px].
      const double leftOffset = centre.y() - chart->mapToPosition({midTime, value}, series).y();
      const double bottomOffset = centre.x() - chart->mapToPosition({value, midValue}, series).x();
      // A text found in both label lists is judged against whichever axis places it closer.
      const double offset = isLeft && (!isBottom || std::fabs(leftOffset) < std::fabs(bottomOffset))
                                ? leftOffset
                                : bottomOffset;
      // A label may sit at most 3 px from the position of its value along its own axis.
      QVERIFY2(std::fabs(offset) <= 3.0,
               qPrintable(QStringLiteral("%1: label %2 drawn %3 px from its value")
                              .arg(chart->objectName(), text)
                              .arg(offset)));
      ++checked;
    }
    // Every listed label must have been found drawn. A text drawn more than once counts each time,
    // hence ≥ rather than ==.
    QVERIFY2(checked >= left.size() + bottom.size(), qPrintable(chart->objectName()));
  }
}

void GraphsPageTest::clickCopiesSvgAndPng() {
  GraphsPage page;
  page.SetChartSizes(840, 510);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  RecordThreeBodies(page, 5, 1000);
  page.FormaterGrafer(4000);
  // The distance chart is left out because clicking it refits first;
  // clickOnDistanceChartRefitsFirst covers it.
  for (auto chart : {GraphsPage::kAcceleration, GraphsPage::kSpeed, GraphsPage::kEnergy}) {
    QApplication::clipboard()->clear();
    QChartView* view = page.ChartView(chart);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY2(mime->hasFormat(QStringLiteral("image/svg+xml")), qPrintable(view->objectName()));
    QVERIFY(mime->hasFormat(QStringLiteral("image/png")));
    QSvgRenderer svg(mime->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.isValid());
    // The SVG's viewBox is in logical pixels, equal to the view's size.
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), view->size()));
    QImage png;
    QVERIFY(png.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
    // The PNG is rendered at the device pixel ratio, so its pixel size is the view size scaled by
    // that ratio.
    QCOMPARE(png.size(), view->size() * png.devicePixelRatio());
  }
  // Space on a focused chart copies as well.
  QApplication::clipboard()->clear();
  page.ChartView(GraphsPage::kEnergy)->setFocus();
  QTest::keyClick(page.ChartView(GraphsPage::kEnergy), Qt::Key_Space);
  QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
}

void GraphsPageTest::clickOnDistanceChartRefitsFirst() {
  GraphsPage page;
  SimulationState s;
  test::LoadSunEarth(s);
  // Each step moves body 2 a further 1e9 m along x and recomputes distances. r1 then grows, so its
  // first value is the minimum and its last the maximum.
  for (int k = 0; k < 3; ++k) {
    s.time = k;
    s.posX[2] += 1e9;
    FinnAvstander(s);
    page.AddGraphPoints(s);
  }
  page.FormaterGrafer(2);
  const double min = page.Recorder().Values(GraphSeries::r1).front();
  const double max = page.Recorder().Values(GraphSeries::r1).back();
  // After FormaterGrafer the margins are 3% beyond each end. min/max is near 1 here, so the min ×
  // 0.97 rule applies, not the min − 0.05 max one.
  QCOMPARE(page.LeftRange(GraphsPage::kDistance).maximum, max * 1.03);
  QCOMPARE(page.LeftRange(GraphsPage::kDistance).minimum, min * 0.97);
  QApplication::clipboard()->clear();
  // The click refits the distance range to 2% margins before copying, e.g. max × 1.02, then puts
  // an SVG on the clipboard.
  page.rChartClick();
  QCOMPARE(page.LeftRange(GraphsPage::kDistance).maximum, max * 1.02);
  QCOMPARE(page.LeftRange(GraphsPage::kDistance).minimum, min * 0.98);
  QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
  // The other charts keep their ranges.
  const AxisRange v = page.LeftRange(GraphsPage::kSpeed);
  // Clicking the speed chart copies without refitting, so its range is unchanged.
  page.vChartClick();
  QCOMPARE(page.LeftRange(GraphsPage::kSpeed).maximum, v.maximum);
}

void GraphsPageTest::saveGraphDataWritesTheCsv() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  DialogRecorder dialogs;
  // The answer has no extension; the file is expected at run.csv, so the page adds ".csv".
  dialogs.AnswerSave(dir.filePath(QStringLiteral("run")));
  GraphsPage page;
  SimulationState s;
  test::LoadSunEarth(s);
  page.AddGraphPoints(s);
  MessageRecorder messages;
  page.SaveGraphDataAction()->trigger();
  QCOMPARE(dialogs.Asked(DialogKind::SaveFile), 1);
  const FileQuestion& asked = dialogs.Last(DialogKind::SaveFile)->file;
  QCOMPARE(asked.title, QStringLiteral("Save Graph Data"));
  QCOMPARE(asked.filters, QStringList{QStringLiteral("CSV files (*.csv)")});
  QVERIFY(messages.Messages().empty());
  QFile file(dir.filePath(QStringLiteral("run.csv")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The file holds exactly the text GraphDataCsv returns.
  QCOMPARE(file.readAll(), QByteArray::fromStdString(page.GraphDataCsv()));
  // rfind(…, 0) == 0 is a starts-with check on the header.
  QVERIFY(page.GraphDataCsv().rfind("Time /s,Distance 1-2 /km,Speed 1 /m/s", 0) == 0);
}

void GraphsPageTest::saveGraphDataCancelledWritesNothing() {
  QTemporaryDir dir;
  DialogRecorder dialogs;  // no answer: cancelled
  GraphsPage page;
  // Cancelling the dialog makes SaveGraphData return false, and the dialog was still asked once.
  QVERIFY(!page.SaveGraphData());
  QCOMPARE(dialogs.Asked(DialogKind::SaveFile), 1);
  // A folder that does not exist, a FIFO, a loop of links: the write fails with a message, and
  // what stands at the name stays as it was.
  const std::string fifo = dir.filePath(QStringLiteral("pipe.csv")).toStdString();
  // mkfifo returns 0 on success and leaves a named pipe at pipe.csv.
  QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string loop = dir.filePath(QStringLiteral("loop.csv")).toStdString();
  // The link's target is its own relative name in the same folder, so resolving it loops.
  std::filesystem::create_symlink("loop.csv", loop);
  for (const QString& name : {QStringLiteral("missing/run.csv"), QStringLiteral("pipe.csv"),
                              QStringLiteral("loop.csv")}) {
    const std::filesystem::path path = dir.filePath(name).toStdString();
    // symlink_status does not follow links. It records the link, the FIFO, or not_found for the
    // missing folder as they stand.
    const std::filesystem::file_type before = std::filesystem::symlink_status(path).type();
    dialogs.AnswerSave(dir.filePath(name));
    MessageRecorder messages;
    QVERIFY(!page.SaveGraphData());
    QCOMPARE(messages.Messages().size(), std::size_t{1});
    QCOMPARE(messages.Messages()[0].text, QStringLiteral("Could not write the file."));
    QCOMPARE(messages.Messages()[0].kind, MsgKind::Error);
    // After the failed save, the entry at the name has the same type as before.
    QCOMPARE(std::filesystem::symlink_status(path).type(), before);
  }
}

// The .moc include supplies the Q_OBJECT meta code for a class defined in this .cpp file.
QTEST_MAIN(GraphsPageTest)
#include "test_graphs_page.moc"
