/*
 * Keeps the graph points in one time array and twelve value arrays of equal length; series not in
 * use stay empty. AddGraphPoints counts painting steps and records only those on the current
 * stride. When the arrays reach the cap, it calls Thin, which halves every array and doubles the
 * stride. Record reserves room in every array before any push. EnvelopeIndices picks the points a
 * chart draws, and GraphCsv writes each column whose length matches the time array.
 */
#include "graphs/GraphRecorder.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "core/Physics.h"

namespace kelvara {

namespace {

std::vector<double>& At(std::array<std::vector<double>, kGraphSeriesCount>& v, GraphSeries s) {
  return v[static_cast<std::size_t>(s)];
}

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace

// Odd caps go up by one (5 becomes 6), and anything below 2 becomes 2. With an even cap c and
// stride s, the step that finds the arrays full is c·s, a multiple of the new stride 2s, so that
// step is still recorded after thinning.
GraphRecorder::GraphRecorder(std::size_t cap) : cap_(cap < 2 ? 2 : cap + (cap & 1)) {}

void GraphRecorder::Clear() {
  times_.clear();
  // shrink_to_fit hands the memory back instead of only emptying the arrays.
  times_.shrink_to_fit();
  for (auto& v : values_) {
    v.clear();
    v.shrink_to_fit();
  }
  stride_ = 1;
  stepIndex_ = 0;
  ++revision_;
}

bool GraphRecorder::AddGraphPoints(const SimulationState& s) {
  // Example with cap 4: steps 0 to 3 are recorded. Step 4 finds four points, so Thin keeps steps 0
  // and 2, sets stride 2, and step 4 is recorded; steps 5 and 7 are then skipped.
  const std::uint64_t step = stepIndex_++;
  if (step % stride_ != 0)
    return true;
  try {
    if (times_.size() >= cap_) {
      Thin();
      if (step % stride_ != 0)
        return true;
    }
    Record(s);
  } catch (const std::bad_alloc&) {
    // Clear also resets the stride and step count, so recording starts over as after a set-up.
    Clear();
    return false;
  }
  ++revision_;
  return true;
}

void GraphRecorder::Record(const SimulationState& s) {
  // Reserve first so that a failure leaves every array as long as the time array.
  const std::size_t n = times_.size() + 1;
  auto grow = [n, this](std::vector<double>& v) {
    if (v.capacity() < n)
      v.reserve(std::min(cap_, std::max(n, 2 * v.capacity())));
  };
  grow(times_);
  for (auto& v : values_)
    if (!v.empty() || n == 1)
      grow(v);
  const bool three = s.bodyCount == 3;
  times_.push_back(s.time);
  // Dividing by 1000 gives the km of the distance axis.
  At(values_, GraphSeries::r1).push_back(s.distance[1][2] / 1000);
  At(values_, GraphSeries::a1).push_back(AccelerationMagnitude(s, 1));
  At(values_, GraphSeries::a2).push_back(AccelerationMagnitude(s, 2));
  At(values_, GraphSeries::v1).push_back(Speed(s, 1));
  At(values_, GraphSeries::v2).push_back(Speed(s, 2));
  At(values_, GraphSeries::Ek).push_back(KineticEnergy(s));
  At(values_, GraphSeries::Ep).push_back(PotentialEnergy(s));
  // A 0 at every recorded step draws the zero line of the energy chart.
  At(values_, GraphSeries::xAxis).push_back(0.0);
  if (three) {
    At(values_, GraphSeries::r2).push_back(s.distance[1][3] / 1000);
    At(values_, GraphSeries::r3).push_back(s.distance[2][3] / 1000);
    At(values_, GraphSeries::a3).push_back(AccelerationMagnitude(s, 3));
    At(values_, GraphSeries::v3).push_back(Speed(s, 3));
  }
}

void GraphRecorder::Thin() {
  auto keepEven = [](std::vector<double>& v) {
    std::size_t kept = 0;
    // Compacts in place, keeping indices 0, 2, 4, ...: [t0, t1, t2, t3] becomes [t0, t2].
    for (std::size_t i = 0; i < v.size(); i += 2)
      v[kept++] = v[i];
    v.resize(kept);
  };
  keepEven(times_);
  for (auto& v : values_)
    keepEven(v);
  stride_ *= 2;
}

std::vector<std::size_t> EnvelopeIndices(const std::vector<double>& values, std::size_t buckets) {
  const std::size_t n = values.size();
  std::vector<std::size_t> kept;
  if (buckets == 0 || n <= 2 * buckets) {
    kept.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      kept[i] = i;
    return kept;
  }
  kept.reserve(2 * buckets + 2);
  kept.push_back(0);
  auto add = [&kept](std::size_t i) {
    if (i != kept.back())
      kept.push_back(i);
  };
  for (std::size_t b = 0; b < buckets; ++b) {
    // With n = 10 and 3 buckets, the runs are indices 0–2, 3–5 and 6–9.
    const std::size_t begin = b * n / buckets, end = (b + 1) * n / buckets;
    std::size_t lo = begin, hi = begin;
    for (std::size_t i = begin + 1; i < end; ++i) {
      // Strict comparisons keep the first index of equal extremes.
      if (values[i] < values[lo])
        lo = i;
      if (values[i] > values[hi])
        hi = i;
    }
    // Pushing the smaller index first keeps the list ascending. So add need only compare with the
    // last entry to drop repeats, such as index 0 or a bucket whose minimum and maximum are the
    // same point.
    add(std::min(lo, hi));
    add(std::max(lo, hi));
  }
  add(n - 1);
  return kept;
}

GraphCsvHeaders DefaultGraphCsvHeaders() {
  return {"Time /s",
          "Distance 1-2 /km",
          "Distance 1-3 /km",
          "Distance 2-3 /km",
          "Speed 1 /m/s",
          "Speed 2 /m/s",
          "Speed 3 /m/s",
          "Acceleration 1 /m/s2",
          "Acceleration 2 /m/s2",
          "Acceleration 3 /m/s2",
          "Kinetic energy /J",
          "Potential energy /J"};
}

std::string GraphCsv(const GraphRecorder& recorder, const GraphCsvHeaders& headers) {
  const std::size_t rows = recorder.Times().size();
  std::vector<const std::vector<double>*> columns;
  std::string out = headers[0];
  for (int k = 0; k < kGraphSeriesCount; ++k) {
    const auto series = static_cast<GraphSeries>(k);
    if (series == GraphSeries::xAxis)
      continue;
    const std::vector<double>& v = recorder.Values(series);
    // Empty series get no column, and with no rows only the time header is written.
    if (v.size() != rows || rows == 0)
      continue;
    columns.push_back(&v);
    out += ',';
    // Series k takes header k + 1, since entry 0 is the time column.
    out += headers[static_cast<std::size_t>(k) + 1];
  }
  out += "\r\n";
  for (std::size_t i = 0; i < rows; ++i) {
    AppendNumber(out, recorder.Times()[i]);
    for (const std::vector<double>* column : columns) {
      out += ',';
      AppendNumber(out, (*column)[i]);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace kelvara
