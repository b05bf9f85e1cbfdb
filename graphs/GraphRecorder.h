#pragma once
// The points of the four time graphs, recorded at each painting step in plain arrays and handed
// to the charts only when the graphs are formatted. Memory stays bounded: when the series reach
// the cap, every other point is dropped and from then on only every other painting step (of the
// steps recorded so far) is recorded, so the kept points stay evenly spaced in steps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SimulationState.h"

namespace kelvara {

/// The twelve series of the Graphs page.
enum class GraphSeries : int {
  r1,     ///< distance 1–2 [km]
  r2,     ///< distance 1–3 [km] (three bodies only)
  r3,     ///< distance 2–3 [km] (three bodies only)
  v1,     ///< speed of body 1 [m/s]
  v2,     ///< speed of body 2 [m/s]
  v3,     ///< speed of body 3 [m/s] (three bodies only)
  a1,     ///< acceleration of body 1 [m/s²]
  a2,     ///< acceleration of body 2 [m/s²]
  a3,     ///< acceleration of body 3 [m/s²] (three bodies only)
  Ek,     ///< total kinetic energy [J]
  Ep,     ///< potential energy [J]
  xAxis,  ///< the zero line [J]
  Count_
};

inline constexpr int kGraphSeriesCount = static_cast<int>(GraphSeries::Count_);

class GraphRecorder {
 public:
  /// Default cap of points per series (about 13.6 MB for all arrays of one window).
  static constexpr std::size_t kDefaultCap = std::size_t{1} << 17;

  /// `cap` is rounded up to an even number of at least 2.
  explicit GraphRecorder(std::size_t cap = kDefaultCap);

  /// Empties every series and starts recording every painting step again (set-up).
  void Clear();

  /// Records one painting step: a point at x = `time` [s] in each series in use (the three-body
  /// series only when bodyCount is 3), or nothing when the step falls between recorded strides.
  /// Returns false when memory ran out; the series are then empty and recording goes on.
  bool AddGraphPoints(const SimulationState& s);

  /// x values [s] of the recorded points, ascending.
  const std::vector<double>& Times() const { return times_; }
  /// y values of one series; empty when the series is not in use.
  const std::vector<double>& Values(GraphSeries series) const {
    return values_[static_cast<std::size_t>(series)];
  }
  /// Number of painting steps between two recorded points (1, 2, 4, ...).
  std::uint64_t Stride() const { return stride_; }
  /// Largest number of points one series holds.
  std::size_t Cap() const { return cap_; }
  /// Changes whenever the recorded points change (the charts compare it to skip a refill).
  std::uint64_t Revision() const { return revision_; }

 private:
  void Record(const SimulationState& s);
  void Thin();

  std::size_t cap_;
  std::uint64_t stride_ = 1;
  std::uint64_t stepIndex_ = 0;  ///< painting steps seen since Clear
  std::uint64_t revision_ = 0;
  std::vector<double> times_;
  std::array<std::vector<double>, kGraphSeriesCount> values_;
};

/// Indices of the points a chart needs to draw `values` as faithfully as `buckets` columns
/// allow: all of them when there are at most 2·buckets, else the first, the last, and the
/// smallest and largest of each of `buckets` equal runs of points; ascending, without repeats.
std::vector<std::size_t> EnvelopeIndices(const std::vector<double>& values, std::size_t buckets);

/// Column titles of the CSV text, in the order of GraphSeries (the zero line has none) after the
/// time column.
using GraphCsvHeaders = std::array<std::string, kGraphSeriesCount>;

/// English column titles: "Time /s", "Distance 1-2 /km", ... ("Time /s" first).
GraphCsvHeaders DefaultGraphCsvHeaders();

/// The recorded points as CSV: a header row, then one row per recorded step with the time and
/// each series in use (the zero line left out), ',' between fields, '.' as decimal point, the
/// shortest text that reads back as the same double, rows ended by "\r\n". Headers: entry 0 is
/// the time column, entries 1..11 the series r1 .. Ep.
std::string GraphCsv(const GraphRecorder& recorder,
                     const GraphCsvHeaders& headers = DefaultGraphCsvHeaders());

}  // namespace kelvara
