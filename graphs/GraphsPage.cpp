/*
 * Builds the Graphs page: four charts in a scroll area, each with two category axes and up to
 * three line series, fed from a GraphRecorder. AddGraphPoints only records. HandPointsToCharts
 * copies the recorded points, thinned by EnvelopeIndices, into the lines when the recorder's
 * revision has changed. FormaterGrafer calls it, fits each left axis, chooses the number patterns
 * and writes the labels. A click or key on a chart copies it to the clipboard (the distance chart
 * is refitted first), and the context menu saves the points as CSV.
 */
#include "graphs/GraphsPage.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "resources/GraphStrings.h"
#include "setup/FileAccess.h"
#include "view/LocalPath.h"
#include "view/QtColour.h"
#include "widgets/Msgdlg.h"
#include "widgets/UserDialogs.h"

namespace kelvara {

namespace {

char DecimalPoint() {
  const QString point = QLocale().decimalPoint();
  // Falls back to '.' when the locale's decimal point is not one ASCII character, since
  // FormatDecimal takes a single char.
  return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode())
                                                       : '.';
}

/// Replaces the labels of a category axis by `labels`; each label stands at its value.
void SetLabels(QCategoryAxis* axis, AxisRange range, const std::vector<AxisLabel>& labels) {
  // Every old category goes first. append refuses a label already on the axis and an end value not
  // above the previous one, so labels must come ascending with distinct texts.
  for (const QString& label : axis->categoriesLabels())
    axis->remove(label);
  axis->setStartValue(range.minimum);
  for (const AxisLabel& label : labels)
    axis->append(QString::fromStdString(label.text), label.value);
  axis->setRange(range.minimum, range.maximum);
}

QStringList LabelsOf(QCategoryAxis* axis) {
  QStringList labels = axis->categoriesLabels();
  // Sorting by end value gives the labels in the order they stand on the axis, lowest value first.
  std::sort(labels.begin(), labels.end(), [axis](const QString& a, const QString& b) {
    return axis->endValue(a) < axis->endValue(b);
  });
  return labels;
}

/// Shows or hides the legend entry of a series.
void SetInLegend(QLineSeries* line, bool shown) {
  // A line not yet added to a chart has no chart and no legend marker, so nothing changes.
  if (QChart* chart = line->chart())
    for (QLegendMarker* marker : chart->legend()->markers(line))
      marker->setVisible(shown);
}

/// A usable axis range: an empty or reversed range is widened around its value.
AxisRange Drawable(AxisRange r) {
  // Examples: {5, 5} becomes {4.75, 5.25}, {0, 0} becomes {−1, 1}, a reversed {3, 1} becomes
  // {0.95, 1.05}, and a non-finite maximum centres the range on 0.
  if (!(r.maximum > r.minimum) || !std::isfinite(r.minimum) || !std::isfinite(r.maximum)) {
    const double centre = std::isfinite(r.maximum) ? r.maximum : 0.0;
    const double half = centre == 0.0 ? 1.0 : std::fabs(centre) * 0.05;
    return {centre - half, centre + half};
  }
  return r;
}

}  // namespace

void GraphChartView::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from the base chart view. Taking focus lets the keys handled
  // below reach this chart.
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void GraphChartView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Only a left-button release inside the view counts as a click, so pressing and then dragging
  // off the chart copies nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
}

void GraphChartView::keyPressEvent(QKeyEvent* event) {
  // Space, Return and Enter act as a click for keyboard users; other keys go to the base chart
  // view.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    Q_EMIT clicked();
    event->accept();
    return;
  }
  QChartView::keyPressEvent(event);
}

GraphsPage::GraphsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet5"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scrollBox_ = new QScrollArea(this);
  scrollBox_->setObjectName(QStringLiteral("ScrollBox2"));
  scrollBox_->setToolTip(GraphPageText(GraphText::ScrollHint));
  scrollBox_->setAccessibleDescription(GraphPageText(GraphText::ScrollHint));
  // The content widget keeps the size SetChartSizes gives it, and the area scrolls when that size
  // is larger than the page.
  scrollBox_->setWidgetResizable(false);
  scrollBox_->setFocusPolicy(Qt::NoFocus);  // a container: the charts are the tab stops
  layout->addWidget(scrollBox_);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("GraphsContent"));
  scrollBox_->setWidget(content_);

  // The save action and content widget must exist before BuildChart, which adds the action to each
  // view and makes each view a child of the content widget.
  saveAction_ = new QAction(GraphPageText(GraphText::SaveCsv), this);
  saveAction_->setObjectName(QStringLiteral("SaveGraphData1"));
  connect(saveAction_, &QAction::triggered, this, [this] { SaveGraphData(); });
  addAction(saveAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  BuildChart(kDistance, "rChart", GraphPageText(GraphText::DistanceTitle),
             {GraphSeries::r1, GraphSeries::r2, GraphSeries::r3},
             {"rSeries1", "rSeries2", "rSeries3"});
  BuildChart(kAcceleration, "aChart", GraphPageText(GraphText::AccelerationTitle),
             {GraphSeries::a1, GraphSeries::a2, GraphSeries::a3},
             {"aSeries1", "aSeries2", "aSeries3"});
  BuildChart(kSpeed, "vChart", GraphPageText(GraphText::SpeedTitle),
             {GraphSeries::v1, GraphSeries::v2, GraphSeries::v3},
             {"vSeries1", "vSeries2", "vSeries3"});
  BuildChart(kEnergy, "EChart", GraphPageText(GraphText::EnergyTitle),
             {GraphSeries::Ek, GraphSeries::Ep, GraphSeries::xAxis},
             {"EkSeries", "EpSeries", "xAxisSeries"});
  // The zero line is drawn black and two pixels wide and is kept out of the legend.
  // ClearAndColourSeries never touches its pen.
  QPen zeroPen = series_[static_cast<std::size_t>(GraphSeries::xAxis)]->pen();
  zeroPen.setWidth(2);
  zeroPen.setColor(Qt::black);
  series_[static_cast<std::size_t>(GraphSeries::xAxis)]->setPen(zeroPen);
  SetInLegend(series_[static_cast<std::size_t>(GraphSeries::xAxis)], false);  // a reference line

  connect(charts_[kDistance].view, &GraphChartView::clicked, this, &GraphsPage::rChartClick);
  connect(charts_[kAcceleration].view, &GraphChartView::clicked, this, &GraphsPage::aChartClick);
  connect(charts_[kSpeed].view, &GraphChartView::clicked, this, &GraphsPage::vChartClick);
  connect(charts_[kEnergy].view, &GraphChartView::clicked, this, &GraphsPage::EChartClick);
  SetChartSizes(800, 600);
  // Starts with two bodies, default colours and empty names, which show as body numbers.
  ClearAndColourSeries(ViewSettings{}, 2, ShortNames{});
}

void GraphsPage::BuildChart(Chart which, const char* name, const QString& leftTitle,
                            std::vector<GraphSeries> series,
                            const std::array<const char*, 3>& names) {
  // charts_ is indexed by Chart and series_ by GraphSeries, so each line can be found from its
  // series wherever points or colours are set.
  ChartParts& parts = charts_[which];
  parts.series = std::move(series);
  parts.chart = new QChart;
  parts.chart->setObjectName(QString::fromLatin1(name));
  // Each series has its entry in the legend above the plot.
  parts.chart->legend()->setAlignment(Qt::AlignTop);
  parts.chart->legend()->setLabelColor(Qt::black);
  parts.chart->legend()->setBackgroundVisible(false);
  parts.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // a piece of the line
  parts.chart->legend()->show();
  parts.chart->setAnimationOptions(QChart::NoAnimation);
  parts.chart->setBackgroundBrush(QColor(192, 192, 192));
  parts.chart->setBackgroundRoundness(0);
  parts.chart->setPlotAreaBackgroundBrush(Qt::white);
  parts.chart->setPlotAreaBackgroundVisible(true);
  parts.chart->setMargins(QMargins(4, 4, 24, 4));

  // Category axes let the page place each label itself at a tick value. The 0–1 range stands until
  // FormaterGrafer sets the real one.
  parts.left = new QCategoryAxis;
  parts.bottom = new QCategoryAxis;
  for (QCategoryAxis* axis : {parts.left, parts.bottom}) {
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
    axis->setLinePenColor(Qt::black);
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
    axis->setRange(0, 1);
  }
  parts.left->setTitleText(leftTitle);
  parts.bottom->setTitleText(GraphPageText(GraphText::TimeTitle));
  parts.chart->addAxis(parts.bottom, Qt::AlignBottom);
  parts.chart->addAxis(parts.left, Qt::AlignLeft);

  for (std::size_t k = 0; k < parts.series.size(); ++k) {
    auto* line = new QLineSeries(parts.chart);
    line->setObjectName(QString::fromLatin1(names[k]));
    line->setPointsVisible(false);
    line->setPointLabelsVisible(false);
    parts.chart->addSeries(line);
    line->attachAxis(parts.bottom);
    line->attachAxis(parts.left);
    series_[static_cast<std::size_t>(parts.series[k])] = line;
  }

  // The view's position and size come from SetChartSizes.
  parts.view = new GraphChartView(parts.chart, content_);
  parts.view->setObjectName(QString::fromLatin1(name));
  parts.view->setAccessibleName(leftTitle.simplified());
  parts.view->setToolTip(GraphPageText(GraphText::ScrollHint));
  parts.view->setFocusPolicy(Qt::StrongFocus);
  parts.view->setRubberBand(QChartView::NoRubberBand);
  parts.view->setRenderHint(QPainter::Antialiasing);
  parts.view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  parts.view->setLineWidth(2);
  parts.view->setContextMenuPolicy(Qt::ActionsContextMenu);
  parts.view->addAction(saveAction_);
}

void GraphsPage::SetChartSizes(int mainClientWidth, int mainClientHeight) {
  // Each chart gets half the client area less fixed borders. For 800 × 600, w = 380 and h = 245,
  // and the content becomes 775 × 505. The minimum of 1 keeps tiny windows valid.
  const int w = std::max(1, (mainClientWidth - 40) / 2);
  const int h = std::max(1, (mainClientHeight - 110) / 2);
  constexpr int kEdge = 5, kGap = 5;
  charts_[kDistance].view->setGeometry(kEdge, kEdge, w, h);
  charts_[kAcceleration].view->setGeometry(kEdge + w + kGap, kEdge, w, h);
  charts_[kSpeed].view->setGeometry(kEdge, kEdge + h + kGap, w, h);
  charts_[kEnergy].view->setGeometry(kEdge + w + kGap, kEdge + h + kGap, w, h);
  content_->resize(2 * kEdge + 2 * w + kGap, 2 * kEdge + 2 * h + kGap);
}

void GraphsPage::ClearAndColourSeries(const ViewSettings& view, int bodyCount,
                                      const ShortNames& names) {
  recorder_.Clear();
  for (QLineSeries* line : series_)
    line->clear();
  // Clear bumps the revision. Marking it as handed treats the already emptied lines as current, so
  // HandPointsToCharts skips a pointless refill.
  handedRevision_ = recorder_.Revision();
  auto name = [&names](int body) {
    const std::string& text = names[static_cast<std::size_t>(body)];
    // Names are indexed by body number 1 to 3; an empty name shows the number itself.
    return text.empty() ? QString::number(body) : QString::fromStdString(text);
  };
  auto pair = [&name](int i, int j) {
    return GraphPageText(GraphText::LegendPair).arg(name(i), name(j));
  };
  const auto& body = view.bodyColour;
  const bool third = bodyCount == 3;
  // Distance 1–2 takes body 2's colour and 1–3 takes body 3's, while 2–3 and both energies are
  // black. With two bodies, third-body series leave the legend; their lines stay empty because the
  // recorder fills them only with three bodies.
  const struct {
    GraphSeries series;
    Colour colour;
    QString legend;
    bool inUse;
  } looks[] = {
      {GraphSeries::r1, body[2], pair(1, 2), true},
      {GraphSeries::r2, body[3], pair(1, 3), third},
      {GraphSeries::r3, RgbColour(0, 0, 0), pair(2, 3), third},
      {GraphSeries::v1, body[1], name(1), true},
      {GraphSeries::v2, body[2], name(2), true},
      {GraphSeries::v3, body[3], name(3), third},
      {GraphSeries::a1, body[1], name(1), true},
      {GraphSeries::a2, body[2], name(2), true},
      {GraphSeries::a3, body[3], name(3), third},
      {GraphSeries::Ek, RgbColour(0, 0, 0), GraphPageText(GraphText::LegendKinetic), true},
      {GraphSeries::Ep, RgbColour(0, 0, 0), GraphPageText(GraphText::LegendPotential), true},
  };
  for (const auto& look : looks) {
    QLineSeries* line = series_[static_cast<std::size_t>(look.series)];
    // Each colour passes through ReadableLineColour, so a light body colour still shows on the
    // white plot area.
    line->setColor(ToQColor(ReadableLineColour(look.colour)));
    line->setName(look.legend);
    SetInLegend(line, look.inUse);
  }
  // Kinetic and potential energy are both black: the potential energy is dashed.
  QPen dashed = series_[static_cast<std::size_t>(GraphSeries::Ep)]->pen();
  // The pen is read after setColor above, so the dashed pen keeps its black colour.
  dashed.setStyle(Qt::DashLine);
  series_[static_cast<std::size_t>(GraphSeries::Ep)]->setPen(dashed);
}

void GraphsPage::AddGraphPoints(const SimulationState& s) {
  if (recorder_.AddGraphPoints(s))
    return;
  // After a memory failure the recorder's series are already empty. The lines are emptied to
  // match, and the revision is marked as handed before the message.
  for (QLineSeries* line : series_)
    line->clear();
  handedRevision_ = recorder_.Revision();
  ShowMessageBox(GraphPageText(GraphText::OutOfMemory), MsgKind::Error, MsgOk, 0, this);
}

void GraphsPage::HandPointsToCharts() {
  if (handedRevision_ == recorder_.Revision())
    return;
  const std::vector<double>& times = recorder_.Times();
  for (int k = 0; k < kGraphSeriesCount; ++k) {
    const std::vector<double>& values = recorder_.Values(static_cast<GraphSeries>(k));
    QList<QPointF> points;
    // A series not in use is empty while the times are not, so its line gets no points. Otherwise,
    // EnvelopeIndices keeps at most 2·kDisplayColumns + 2 points, or all of them when there are
    // few.
    if (values.size() == times.size()) {
      const std::vector<std::size_t> kept = EnvelopeIndices(values, kDisplayColumns);
      points.reserve(static_cast<qsizetype>(kept.size()));
      for (std::size_t i : kept)
        points.append(QPointF(times[i], values[i]));
    }
    series_[static_cast<std::size_t>(k)]->replace(points);
  }
  handedRevision_ = recorder_.Revision();
}

bool GraphsPage::LeftData(Chart chart, double& min, double& max) const {
  bool any = false;
  // Every series of the chart counts, so the energy chart's zero line pulls its range to include
  // 0. Empty series add nothing, and with no values at all, both ends are 0 and false is returned.
  for (GraphSeries s : charts_[chart].series)
    for (double v : recorder_.Values(s)) {
      if (!any || v < min)
        min = v;
      if (!any || v > max)
        max = v;
      any = true;
    }
  if (!any)
    min = max = 0.0;
  return any;
}

void GraphsPage::SetLeftRange(Chart chart, AxisRange range) {
  // The unwidened range is stored because FormaterGrafer chooses patterns from its maximum. The
  // labels are laid out on the Drawable version.
  charts_[chart].leftRange = range;
  const AxisRange shown = Drawable(range);
  charts_[chart].left->setRange(shown.minimum, shown.maximum);
}

void GraphsPage::FitLeftAxis(Chart chart) {
  double min = 0.0, max = 0.0;
  // An empty chart passes 0 and 0. SetLeftRange widens any empty or non-finite result for display.
  LeftData(chart, min, max);
  SetLeftRange(chart, FitLeftAxisRange(min, max));
}

void GraphsPage::LabelLeftAxis(Chart chart) {
  ChartParts& parts = charts_[chart];
  const AxisRange shown = Drawable(parts.leftRange);
  // The acceleration axis has no minimum step. The others keep labels at least 2 axis units apart,
  // going lower only so that a non-empty range still gets three labels.
  const double minStep = chart == kAcceleration ? 0.0 : 2.0;
  // The length leaves room outside the plot area (60 px here, 80 px for the bottom axis) and never
  // drops below 40, so small views still get labels.
  const int length = std::max(parts.view->height() - 60, 40);
  SetLabels(
      parts.left, shown,
      AxisLabels(shown, length, kLeftLabelSpacingPx, minStep, parts.leftPattern, DecimalPoint()));
}

void GraphsPage::LabelBottomAxis(Chart chart) {
  ChartParts& parts = charts_[chart];
  const AxisRange shown = Drawable(parts.bottomRange);
  const int length = std::max(parts.view->width() - 80, 40);
  SetLabels(
      parts.bottom, shown,
      AxisLabels(shown, length, kBottomLabelSpacingPx, 2.0, parts.bottomPattern, DecimalPoint()));
}

void GraphsPage::FormaterGrafer(double time) {
  HandPointsToCharts();
  for (Chart c : {kDistance, kSpeed, kAcceleration, kEnergy})
    FitLeftAxis(c);
  const std::vector<double>& times = recorder_.Times();
  // The time axis spans the first to last recorded time, or 0 to `time` before any point. Its
  // pattern comes from `time` either way.
  const AxisRange timeRange =
      times.empty() ? AxisRange{0.0, time} : AxisRange{times.front(), times.back()};
  for (ChartParts& parts : charts_) {
    parts.bottomRange = timeRange;
    parts.bottomPattern = std::string(TimeAxisPattern(time));
  }
  charts_[kEnergy].leftPattern = std::string(EnergyAxisPattern());
  // Patterns are chosen after the left axes are fitted, since they depend on the fitted maximum.
  charts_[kDistance].leftPattern =
      std::string(DistanceAxisPattern(charts_[kDistance].leftRange.maximum));
  charts_[kSpeed].leftPattern = std::string(SpeedAxisPattern(charts_[kSpeed].leftRange.maximum));
  charts_[kAcceleration].leftPattern =
      std::string(AccelerationAxisPattern(charts_[kAcceleration].leftRange.maximum));
  for (Chart c : {kDistance, kAcceleration, kSpeed, kEnergy}) {
    LabelBottomAxis(c);
    LabelLeftAxis(c);
  }
}

void GraphsPage::CopyChart(Chart chart) {
  GraphChartView* view = charts_[chart].view;
  const QSize size = view->size();
  QByteArray svg;
  {
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setResolution(96);  // logical pixels: the image is as wide as the chart on screen
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(view->accessibleName());
    // The painter is declared after the buffer, so it is destroyed first and finishes the SVG
    // while the buffer is still open.
    QPainter painter(&generator);
    view->render(&painter);
  }
  const QImage image = view->grab().toImage();
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  auto* mime = new QMimeData;
  mime->setImageData(image);
  mime->setData(QStringLiteral("image/svg+xml"), svg);
  mime->setData(QStringLiteral("image/png"), png);
  // The clipboard takes ownership of the mime data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(mime);
}

void GraphsPage::rChartClick() {
  double min = 0.0, max = 0.0;
  LeftData(kDistance, min, max);
  // The refit uses 2 % margins and no 0.05 rule, and it stays until the next FormaterGrafer.
  // leftPattern is empty until FormaterGrafer has run, so labels are rewritten only when a pattern
  // exists.
  SetLeftRange(kDistance, CopyRefitRange(min, max));
  if (!charts_[kDistance].leftPattern.empty())
    LabelLeftAxis(kDistance);
  CopyChart(kDistance);
}

void GraphsPage::aChartClick() {
  CopyChart(kAcceleration);
}
void GraphsPage::vChartClick() {
  CopyChart(kSpeed);
}
void GraphsPage::EChartClick() {
  CopyChart(kEnergy);
}

std::string GraphsPage::GraphDataCsv() const {
  GraphCsvHeaders headers;
  // Reads the twelve titles as consecutive GraphText values: entry k comes from CsvTime + k.
  for (std::size_t k = 0; k < headers.size(); ++k)
    headers[k] = GraphPageText(static_cast<GraphText>(static_cast<int>(GraphText::CsvTime) +
                                                      static_cast<int>(k)))
                     .toStdString();
  return GraphCsv(recorder_, headers);
}

bool GraphsPage::SaveGraphData() {
  FileQuestion question;
  question.title = GraphPageText(GraphText::SaveCsvCaption);
  question.filters = QStringList{GraphPageText(GraphText::CsvFilter)};
  QString path = Dialogs().AskSaveFileName(this, question);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty())
    return false;
  // A name without a suffix gets ".csv": "run" becomes "run.csv", while "run.txt" stays as it is.
  if (QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".csv");
  // A result of 0 counts as success; any other result shows the error message.
  if (ReplaceFileContents(LocalPath(path), GraphDataCsv()) == 0)
    return true;
  ShowMessageBox(GraphPageText(GraphText::CsvWriteFailed), MsgKind::Error, MsgOk, 0, this);
  return false;
}

QStringList GraphsPage::LeftLabels(Chart chart) const {
  // Labels come in axis order, lowest value first, as LabelsOf sorts them.
  return LabelsOf(charts_[chart].left);
}
QStringList GraphsPage::BottomLabels(Chart chart) const {
  return LabelsOf(charts_[chart].bottom);
}

}  // namespace kelvara
