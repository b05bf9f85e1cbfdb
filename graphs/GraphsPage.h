#pragma once
// The Graphs page of the simulation window (TabSheet5): a scroll box with four line charts of
// distance, acceleration, speed and energy against time. Points are recorded at each painting
// step in a GraphRecorder and handed to the charts only when the graphs are formatted at a stop.
// A click on a chart (or Space on a focused chart) copies it to the clipboard as SVG and PNG; the
// page's context menu saves the recorded points as CSV.

#include <QChartView>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/SimulationState.h"
#include "graphs/GraphFormat.h"
#include "graphs/GraphRecorder.h"
#include "graphs/OrbitData.h"
#include "view/ViewSettings.h"

class QAction;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QScrollArea;

namespace kelvara {

/// A chart view that reports a click of the left button, or Space / Enter while it has focus.
class GraphChartView : public QChartView {
  Q_OBJECT
 public:
  using QChartView::QChartView;

 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class GraphsPage : public QWidget {
  Q_OBJECT
 public:
  /// The four charts, in the order rChart, aChart, vChart, EChart.
  enum Chart { kDistance = 0, kAcceleration = 1, kSpeed = 2, kEnergy = 3 };

  /// Label spacing of the axes [px] (the axes' label separation with the label size).
  static constexpr int kBottomLabelSpacingPx = 80;
  static constexpr int kLeftLabelSpacingPx = 36;
  /// The charts draw at most the first, the last, and the smallest and largest point of this many
  /// equal runs of recorded points per series (the CSV keeps them all).
  static constexpr std::size_t kDisplayColumns = 2000;

  explicit GraphsPage(QWidget* parent = nullptr);

  /// Sizes and places the charts from the main window's client size [px] (window creation):
  /// each chart is (width − 40) div 2 by (height − 110) div 2, in a 2 × 2 arrangement 5 apart.
  void SetChartSizes(int mainClientWidth, int mainClientHeight);

  /// Set-up: empties the recorder and all twelve series, colours them from the body colours
  /// (a colour too light for the white plot area drawn darker) and names them in the legends
  /// after the bodies' short `names` [1..n]; series of a third body stay out of the legend
  /// when `bodyCount` is 2.
  void ClearAndColourSeries(const ViewSettings& view, int bodyCount, const ShortNames& names);

  /// Records one painting step's points; on running out of memory shows "Insufficient memory to
  /// draw the graph.", empties all series and goes on with the next step.
  void AddGraphPoints(const SimulationState& s);

  /// Hands the recorded points to the charts, fits the left axes and sets the number formats of
  /// all axes for a run stopped at `time` [s].
  void FormaterGrafer(double time);

  /// Sets the left-axis range of one chart from its data (3 % margins and the 0.05 rule).
  void FitLeftAxis(Chart chart);

  /// Copy one chart to the clipboard; rChartClick refits the distance axis with 2 % margins first.
  void rChartClick();
  void aChartClick();
  void vChartClick();
  void EChartClick();

  /// The context action: asks for a file and writes the recorded points as CSV. Returns true
  /// when a file was written.
  bool SaveGraphData();

  /// The recorded points as CSV with the column titles of the string table.
  std::string GraphDataCsv() const;

  GraphRecorder& Recorder() { return recorder_; }
  const GraphRecorder& Recorder() const { return recorder_; }
  GraphChartView* ChartView(Chart chart) const { return charts_[chart].view; }
  QLineSeries* Series(GraphSeries series) const {
    return series_[static_cast<std::size_t>(series)];
  }
  /// The left axis range of a chart as last set [axis unit].
  AxisRange LeftRange(Chart chart) const { return charts_[chart].leftRange; }
  AxisRange BottomRange(Chart chart) const { return charts_[chart].bottomRange; }
  /// The format pattern of a chart's left or bottom axis as last set.
  std::string LeftPattern(Chart chart) const { return charts_[chart].leftPattern; }
  std::string BottomPattern(Chart chart) const { return charts_[chart].bottomPattern; }
  /// The label texts shown on a chart's left or bottom axis, lowest value first.
  QStringList LeftLabels(Chart chart) const;
  QStringList BottomLabels(Chart chart) const;
  QAction* SaveGraphDataAction() const { return saveAction_; }

 private:
  struct ChartParts {
    GraphChartView* view = nullptr;
    QChart* chart = nullptr;
    QCategoryAxis* left = nullptr;
    QCategoryAxis* bottom = nullptr;
    std::vector<GraphSeries> series;
    AxisRange leftRange, bottomRange;
    std::string leftPattern, bottomPattern;
  };

  void BuildChart(Chart chart, const char* name, const QString& leftTitle,
                  std::vector<GraphSeries> series, const std::array<const char*, 3>& names);
  void HandPointsToCharts();
  bool LeftData(Chart chart, double& min, double& max) const;
  void SetLeftRange(Chart chart, AxisRange range);
  void LabelLeftAxis(Chart chart);
  void LabelBottomAxis(Chart chart);
  void CopyChart(Chart chart);

  GraphRecorder recorder_;
  std::uint64_t handedRevision_ = ~std::uint64_t{0};
  QScrollArea* scrollBox_ = nullptr;
  QWidget* content_ = nullptr;
  QAction* saveAction_ = nullptr;
  std::array<ChartParts, 4> charts_;
  std::array<QLineSeries*, kGraphSeriesCount> series_{};
};

}  // namespace kelvara
