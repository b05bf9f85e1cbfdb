// The graph recorder with its bounded memory, the CSV text, and the axis formats and ranges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "StateFixtures.h"
#include "graphs/GraphFormat.h"
#include "graphs/GraphRecorder.h"

namespace kelvara {
namespace {

// --- Decimal format patterns -------------------------------------------------------------------

struct FormatCase {
  // The value to format, the pattern, and the exact text expected.
  double value;
  const char* pattern;
  const char* text;
};

class FormatDecimalTest : public ::testing::TestWithParam<FormatCase> {};

/// The case's name: its value and pattern, with points, signs and '#' spelt out
/// ("2p5eplus06_in_0p0Eplus0").
std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase>& info) {
  // gtest case names may hold only letters, digits and '_'. %g prints the value, '.', '+', '-' and
  // '#' are spelt out, and anything else is dropped. Spelling the signs keeps apart cases such as
  // 1.5e-3 in "0.0E+0" and in "0.0E-0".
  char value[32];
  std::snprintf(value, sizeof value, "%g", info.param.value);
  std::string name;
  for (const char c : std::string(value) + "_in_" + info.param.pattern) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
      name += c;
    else if (c == '.')
      name += "p";
    else if (c == '+')
      name += "plus";
    else if (c == '-')
      name += "minus";
    else if (c == '#')
      name += "hash";
  }
  return name;
}

TEST_P(FormatDecimalTest, FormatsAsThePatternSays) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatDecimal(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
}

// In these rows "E+" always writes the exponent sign while "E-" writes only a minus, and the zeros
// after E set the least exponent width. '#' is an optional digit and '0' a required one. -0.4 in
// "###0" gives "0" without a sign, and 9.96e4 rounds to 10.0 and carries into 1.0E+5.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDecimalTest,
    ::testing::Values(FormatCase{2.5e6, "0.0E+0", "2.5E+6"},
                      FormatCase{2.5e6, "0.0E+00", "2.5E+06"}, FormatCase{2e5, "0.0E+0", "2.0E+5"},
                      FormatCase{1.5e-3, "0.0E+0", "1.5E-3"},
                      FormatCase{1.5e-3, "0.0E-0", "1.5E-3"}, FormatCase{1.5e3, "0.0E-0", "1.5E3"},
                      FormatCase{-3.26e33, "0.0E+00", "-3.3E+33"},
                      FormatCase{9.96e4, "0.0E+0", "1.0E+5"},  // rounding carries into the exponent
                      FormatCase{0.0, "0.0E+00", "0.0E+00"}, FormatCase{12345.6, "###0", "12346"},
                      FormatCase{0.4, "###0", "0"}, FormatCase{-0.4, "###0", "0"},
                      FormatCase{-17.0, "###0", "-17"}, FormatCase{3.14159, "#0.0", "3.1"},
                      FormatCase{0.25, "#0.00", "0.25"}, FormatCase{7.0, "#0.00", "7.00"},
                      FormatCase{0.06, "#0", "0"}, FormatCase{12.0, "#0.##", "12"},
                      FormatCase{12.5, "#0.##", "12.5"}, FormatCase{5.0, "0000", "0005"}),
    FormatCaseName);

// The third argument replaces only the decimal point; the exponent is written as before.
TEST(FormatDecimal, UsesTheGivenDecimalPoint) {
  EXPECT_EQ(FormatDecimal(2.5e6, "0.0E+0", ','), "2,5E+6");
  EXPECT_EQ(FormatDecimal(3.14, "#0.0", ','), "3,1");
}

// --- Pattern rules of the four charts ----------------------------------------------------------

struct PatternCase {
  double value;
  const char* time;
  const char* distance;
  const char* speed;
  const char* acceleration;
};

TEST(GraphPatterns, ChosenByTheAxisMaximumAndTheStopTime) {
  const std::vector<PatternCase> cases = {
      // value    time       distance   speed      acceleration
      {2e11, "0.0E+00", "0.0E+00", "0.0E+0", "0.0E+0"},
      {1e10, "0.0E+0", "0.0E+00", "0.0E+0", "0.0E+0"},
      {1.1e10, "0.0E+00", "0.0E+00", "0.0E+0", "0.0E+0"},
      {1e5, "0.0E+0", "0.0E+0", "0.0E+0", "0.0E+0"},
      {99999, "###0", "###0", "###0", "#0"},
      {100, "###0", "###0", "###0", "#0"},
      {99, "###0", "#0.0", "###0", "#0.0"},
      {9.9, "###0", "#0.0", "###0", "#0.00"},
      {0.5, "###0", "#0.0", "###0", "#0.00"},
      {0.1, "###0", "#0.0", "###0", "#0.00"},
      {0.09, "###0", "#0.0", "###0", "0.0E-0"},
  };
  // Each column is its own rule, and the rows sit on both sides of the switch points. For example,
  // the time axis uses two exponent digits at 1.1e10 but one at 1e10, and acceleration goes from
  // "#0.00" at 0.1 to scientific at 0.09.
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TimeAxisPattern(c.value), c.time);
    EXPECT_EQ(DistanceAxisPattern(c.value), c.distance);
    EXPECT_EQ(SpeedAxisPattern(c.value), c.speed);
    EXPECT_EQ(AccelerationAxisPattern(c.value), c.acceleration);
  }
  // Energy has a single pattern, whatever the maximum.
  EXPECT_EQ(EnergyAxisPattern(), "0.0E+00");
}

// --- Left-axis ranges --------------------------------------------------------------------------

struct RangeCase {
  const char* what;
  double min, max;
  double fitMin, fitMax;
  double copyMin, copyMax;
};

TEST(GraphRanges, FitAndCopyRefitAsATable) {
  const std::vector<RangeCase> cases = {
      {"positive, well above zero", 100, 200, 97, 206, 98, 204},
      {"positive, min/max below 0.05", 1, 100, 1 - 5, 103, 0.98, 102},
      {"negative potential, positive kinetic", -400, 100, -400 - 5, 103, -408, 102},
      {"all negative", -400, -100, -412, -97, -408, -98},
      {"min zero", 0, 50, -2.5, 51.5, 0, 51},
  };
  // The rows agree with fit moving each end 3% away from zero (100 → 97, 200 → 206) and copy
  // moving them 2% (98, 204). The exception is when min/max is below 0.05: fit then lowers the
  // minimum by 5% of the maximum, so 1..100 gives −4 and 0..50 gives −2.5.
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AxisRange fit = FitLeftAxisRange(c.min, c.max);
    EXPECT_DOUBLE_EQ(fit.minimum, c.fitMin);
    EXPECT_DOUBLE_EQ(fit.maximum, c.fitMax);
    const AxisRange copy = CopyRefitRange(c.min, c.max);
    EXPECT_DOUBLE_EQ(copy.minimum, c.copyMin);
    EXPECT_DOUBLE_EQ(copy.maximum, c.copyMax);
  }
}

TEST(GraphTicks, NiceStepsInsideTheRangeAndTheMinimumStep) {
  // 100 / 20 = 5 intervals over 0..10 give a step of 2. On −0.3..1.3, 100 / 25 = 4 intervals over
  // 1.6 give 0.4, rounded up to 0.5, and only ticks inside the range appear.
  EXPECT_EQ(AxisTicks({0, 10}, 100, 20), (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(AxisTicks({-0.3, 1.3}, 100, 25), (std::vector<double>{0, 0.5, 1}));
  // A minimum step of 2 where the range holds at least two such steps.
  EXPECT_EQ(AxisTicks({0, 5}, 500, 20, 2.0), (std::vector<double>{0, 2, 4}));
  // On 0..3 a step of 2 would leave a single interval, so the step falls back to 1. Equal ends
  // give no ticks at all.
  EXPECT_EQ(AxisTicks({0, 3}, 300, 100, 2.0), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_TRUE(AxisTicks({1, 1}, 100, 20).empty());
  // A short axis or a narrow band still gets three labels, below the minimum step if need be.
  EXPECT_EQ(AxisTicks({1.447e8, 1.540e8}, 140, 36, 2.0),
            (std::vector<double>{1.46e8, 1.48e8, 1.5e8, 1.52e8, 1.54e8}));
  EXPECT_EQ(AxisTicks({0, 9.3}, 40, 36, 2.0), (std::vector<double>{0, 2, 4, 6, 8}));
  EXPECT_EQ(AxisTicks({0.9, 2.2}, 40, 36, 2.0).size(), 3u);
}

TEST(GraphLabels, EachLabelReadsBackAsTheValueItStandsAt) {
  // The axis's own pattern where it can tell the labels apart, more decimals where it cannot.
  const struct {
    AxisRange range;
    int lengthPx;
    double minStep;
    const char* pattern;
    std::vector<std::string> texts;
  } cases[] = {
      // A year of the Earth's distance on the distance axis ("0.0E+0" alone: all 1.5E+8).
      {{1.447e8, 1.540e8},
       140,
       2.0,
       "0.0E+0",
       {"1.46E+8", "1.48E+8", "1.50E+8", "1.52E+8", "1.54E+8"}},
      {{0, 2e5}, 200, 2.0, "0.0E+0", {"0.0E+0", "5.0E+4", "1.0E+5", "1.5E+5", "2.0E+5"}},
      {{0, 9e4}, 150, 2.0, "###0", {"0", "20000", "40000", "60000", "80000"}},
      {{29000, 31000}, 100, 2.0, "###0", {"29000", "30000", "31000"}},
      {{0.9, 2.2}, 40, 2.0, "###0", {"1.0", "1.5", "2.0"}},
      {{5.7e-3, 6.2e-3}, 100, 0.0, "0.0E-0", {"5.7E-3", "5.8E-3", "5.9E-3", "6.0E-3", "6.1E-3"}},
      {{5.95e-3, 6.05e-3},
       100,
       0.0,
       "0.0E-0",
       {"5.96E-3", "5.98E-3", "6.00E-3", "6.02E-3", "6.04E-3"}},
      {{-2.7e33, 2.8e33}, 200, 2.0, "0.0E+00", {"-2.0E+33", "0.0E+00", "2.0E+33"}},
      {{-2.66e33, -2.64e33}, 100, 2.0, "0.0E+00", {"-2.66E+33", "-2.65E+33", "-2.64E+33"}},
      {{55, 61}, 100, 2.0, "#0.0", {"56.0", "58.0", "60.0"}},
  };
  for (const auto& c : cases) {
    // Each row shows a step the pattern alone would blur. On 0.9..2.2, "###0" would print 1, 2, 2
    // for ticks at 1.0, 1.5 and 2.0, so one decimal is added.
    const std::vector<AxisLabel> labels = AxisLabels(c.range, c.lengthPx, 36, c.minStep, c.pattern);
    std::vector<std::string> texts;
    for (const AxisLabel& label : labels) {
      texts.push_back(label.text);
      // Despite its name, step is the whole axis span, so each label must read back within a
      // billionth of it. strtod reads '.', which is why the comma case below is checked by its
      // text alone.
      const double step = c.range.maximum - c.range.minimum;
      EXPECT_NEAR(std::strtod(label.text.c_str(), nullptr), label.value, step * 1e-9)
          << label.text << " in " << c.pattern;
    }
    EXPECT_EQ(texts, c.texts) << c.pattern << " on " << c.range.minimum << " .. "
                              << c.range.maximum;
  }
  // The decimal point of the locale.
  EXPECT_EQ(AxisLabels({0.9, 2.2}, 40, 36, 2.0, "###0", ',').front().text, "1,0");
}

TEST(GraphColours, ALineTooLightForTheWhitePlotIsDrawnDarkerInItsHue) {
  const struct {
    Colour colour;
    bool kept;
  } cases[] = {
      {RgbColour(255, 255, 0), false},    // the Sun
      {RgbColour(255, 255, 255), false},  // Venus, the fourth default body
      {RgbColour(255, 255, 187), false},  // the Moon
      {RgbColour(120, 239, 252), false},  // Uranus
      {RgbColour(0, 255, 0), false},      // lime
      {RgbColour(0, 0, 255), true},       // the Earth
      {RgbColour(255, 0, 0), true},       // Mars
      {RgbColour(0, 128, 128), true},     // teal
      {RgbColour(0, 0, 0), true},
  };
  // A colour whose contrast with white is already at least 3 is kept; others come back darker. The
  // hue check requires la·b ≈ lb·a for every channel pair, with 2·255 of room for 8-bit rounding.
  for (const auto& c : cases) {
    const Colour line = ReadableLineColour(c.colour);
    EXPECT_GE(ContrastWithWhite(line), 3.0) << std::hex << c.colour;
    EXPECT_EQ(line == c.colour, c.kept) << std::hex << c.colour;
    // Darker by one factor for red, green and blue: the hue stays.
    for (int shift : {0, 8, 16})
      for (int other : {0, 8, 16}) {
        // Colour holds one 8-bit channel at each of the bit shifts 0, 8 and 16.
        const double a = (c.colour >> shift) & 0xFF, b = (c.colour >> other) & 0xFF;
        const double la = (line >> shift) & 0xFF, lb = (line >> other) & 0xFF;
        EXPECT_NEAR(la * b, lb * a, 255.0 * 2) << std::hex << c.colour;
      }
  }
  // The contrast runs from 1 for white itself to 21 for black.
  EXPECT_NEAR(ContrastWithWhite(RgbColour(255, 255, 255)), 1.0, 1e-9);
  EXPECT_NEAR(ContrastWithWhite(RgbColour(0, 0, 0)), 21.0, 1e-9);
}

// --- Recorder ----------------------------------------------------------------------------------

/// Three bodies in a row on the x axis, moving along y.
void LoadThree(SimulationState& s) {
  // The recorder gives distances in km, so bodies 1–3 are 1.504e8 apart and bodies 2–3 are 4e5
  // apart.
  test::LoadBodies(s, {{2e30, 7e8, 0, 0, 0, 0, 0, 0},
                       {6e24, 6e6, 1.5e11, 0, 0, 0, 3e4, 0},
                       {7e22, 1.7e6, 1.504e11, 0, 0, 0, 3.1e4, 0}});
}

TEST(GraphRecorder, TwoBodiesFillOnlyTheSeriesInUse) {
  SimulationState s;
  test::LoadSunEarth(s);
  s.time = 42;
  GraphRecorder r;
  ASSERT_TRUE(r.AddGraphPoints(s));
  ASSERT_EQ(r.Times(), std::vector<double>{42});
  // With two bodies, the series for a third body or its distances (r2, r3, a3, v3) stay empty. r1
  // is the 1–2 distance in metres divided by 1000.
  for (GraphSeries k : {GraphSeries::r2, GraphSeries::r3, GraphSeries::a3, GraphSeries::v3})
    EXPECT_TRUE(r.Values(k).empty()) << static_cast<int>(k);
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::r1)[0], s.distance[1][2] / 1000);
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::v2)[0], std::hypot(s.velX[2], s.velY[2]));
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::a1)[0], std::hypot(s.accPrevX[1], s.accPrevY[1]));
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::Ek)[0], KineticEnergy(s));
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::Ep)[0], PotentialEnergy(s));
  EXPECT_LT(r.Values(GraphSeries::Ep)[0], 0);
  EXPECT_EQ(r.Values(GraphSeries::xAxis)[0], 0.0);
}

TEST(GraphRecorder, ThreeBodiesFillAllTwelveSeries) {
  SimulationState s;
  LoadThree(s);
  GraphRecorder r;
  ASSERT_TRUE(r.AddGraphPoints(s));
  for (int k = 0; k < kGraphSeriesCount; ++k)
    EXPECT_EQ(r.Values(static_cast<GraphSeries>(k)).size(), 1u) << k;
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::r2)[0], 1.504e8);
  EXPECT_NEAR(r.Values(GraphSeries::r3)[0], 4e5, 1e-6);
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::v3)[0], 3.1e4);
  EXPECT_DOUBLE_EQ(r.Values(GraphSeries::a3)[0], AccelerationMagnitude(s, 3));
}

TEST(GraphRecorder, AtTheCapKeepsEveryOtherPointAndDoublesTheStride) {
  SimulationState s;
  test::LoadSunEarth(s);
  // With a cap of 8, a ninth point drops every other kept point and doubles the stride. Later
  // steps are then kept only where they fall on the new stride.
  GraphRecorder r(8);
  auto step = [&](int k) {
    s.time = k;
    ASSERT_TRUE(r.AddGraphPoints(s));
  };
  for (int k = 0; k < 8; ++k)
    step(k);
  EXPECT_EQ(r.Stride(), 1u);
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
  step(8);  // the ninth point thins the eight to four, then is kept
  EXPECT_EQ(r.Stride(), 2u);
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 2, 4, 6, 8}));
  step(9);  // between strides: not recorded
  EXPECT_EQ(r.Times().size(), 5u);
  for (int k = 10; k < 16; ++k)
    step(k);
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 2, 4, 6, 8, 10, 12, 14}));
  step(16);
  EXPECT_EQ(r.Stride(), 4u);
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 4, 8, 12, 16}));
  // After about a thousand steps the count stays within the cap, and every gap between kept times
  // equals the stride.
  for (int k = 17; k < 1000; ++k)
    step(k);
  EXPECT_LE(r.Times().size(), r.Cap());
  // Every series stays aligned with the times, and still evenly spaced in steps.
  const std::vector<double>& t = r.Times();
  for (std::size_t i = 1; i < t.size(); ++i)
    EXPECT_DOUBLE_EQ(t[i] - t[i - 1], static_cast<double>(r.Stride()));
  EXPECT_EQ(r.Values(GraphSeries::Ek).size(), t.size());
  EXPECT_EQ(r.Values(GraphSeries::r2).size(), 0u);

  // Clear empties the series and also sets the stride back to 1.
  r.Clear();
  EXPECT_EQ(r.Stride(), 1u);
  EXPECT_TRUE(r.Times().empty());
  step(0);
  step(1);
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 1}));
}

TEST(GraphRecorder, ThinningKeepsTheValuesOfTheKeptSteps) {
  SimulationState s;
  LoadThree(s);
  GraphRecorder r(4);
  for (int k = 0; k < 5; ++k) {
    s.time = k;
    s.velX[3] = 100.0 * k;
    s.velY[3] = 0;
    s.velZ[3] = 0;
    ASSERT_TRUE(r.AddGraphPoints(s));
  }
  // At times 0, 2 and 4, v3 holds 0, 200 and 400, the values set at exactly those steps.
  EXPECT_EQ(r.Times(), (std::vector<double>{0, 2, 4}));
  EXPECT_EQ(r.Values(GraphSeries::v3), (std::vector<double>{0, 200, 400}));
}

TEST(GraphRecorder, RunningOutOfMemoryEmptiesTheSeriesAndRecordingGoesOn) {
  SimulationState s;
  LoadThree(s);
  GraphRecorder r;
  for (int k = 0; k < 1024; ++k) {
    s.time = k;
    ASSERT_TRUE(r.AddGraphPoints(s));
  }
  // 1024 · 8 · 2 = 16384 bytes; smaller requests still succeed.
  test::FailNextLargeAllocation(1024 * sizeof(double) * 2);  // the arrays must grow now
  s.time = 1024;
  // The failed add returns false, consumes the armed failure, and empties every series. The next
  // add starts again from a single point.
  EXPECT_FALSE(r.AddGraphPoints(s));
  EXPECT_FALSE(test::LargeAllocationFailurePending());
  EXPECT_TRUE(r.Times().empty());
  for (int k = 0; k < kGraphSeriesCount; ++k)
    EXPECT_TRUE(r.Values(static_cast<GraphSeries>(k)).empty()) << k;
  s.time = 1025;
  EXPECT_TRUE(r.AddGraphPoints(s));
  EXPECT_EQ(r.Times(), std::vector<double>{1025});
  EXPECT_EQ(r.Values(GraphSeries::v3).size(), 1u);
}

TEST(GraphRecorder, OddCapIsRoundedUpToEven) {
  EXPECT_EQ(GraphRecorder(7).Cap(), 8u);
  EXPECT_EQ(GraphRecorder(1).Cap(), 2u);
}

TEST(EnvelopeIndices, KeepsEveryPointWhenFewAndTheExtremesOfEachRunWhenMany) {
  EXPECT_EQ(EnvelopeIndices({5, 1, 4}, 2), (std::vector<std::size_t>{0, 1, 2}));
  // Twelve points in three runs of four: first, last, and each run's low and high in order.
  const std::vector<double> v = {0, 9, -3, 1, /**/ 2, 2, 2, 2, /**/ 5, -8, 7, 4};
  // Run one has its low at 2 and high at 1. In the flat run both fall on 4, which is kept once,
  // and run three gives 9 and 10. With 0 and 11 that makes seven sorted indices.
  EXPECT_EQ(EnvelopeIndices(v, 3), (std::vector<std::size_t>{0, 1, 2, 4, 9, 10, 11}));
  std::vector<double> saw(100000);
  for (std::size_t i = 0; i < saw.size(); ++i)
    saw[i] = static_cast<double>(i % 97) - (i == 55555 ? 1000.0 : 0.0);
  // 100000 points in 500 runs keep at most two per run plus the first and last, 1002 in all. The
  // dip at 55555 is its run's low.
  const std::vector<std::size_t> kept = EnvelopeIndices(saw, 500);
  EXPECT_LE(kept.size(), 1002u);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
  EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end()) == kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), 55555u), kept.end());  // the lone dip survives
  EXPECT_EQ(kept.back(), saw.size() - 1);
}

// --- CSV ---------------------------------------------------------------------------------------

TEST(GraphCsv, TwoBodiesGiveTheTimeAndTheSeriesInUse) {
  SimulationState s;
  // Two unit masses 1000 m apart with G = 1 give a distance of 1 km and accelerations of 1 / 1000²
  // = 1e-6. Kinetic energy is ½·1·0.5² = 0.125 and potential energy −1·1 / 1000 = −0.001. Rows end
  // in CR LF.
  test::LoadBodies(s, {{1, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 1000, 0, 0, 0.5, 0, 0}});
  s.gravConst = 1.0;
  FinnStartAksel(s);
  GraphRecorder r;
  s.time = 0;
  r.AddGraphPoints(s);
  s.time = 2000.5;
  r.AddGraphPoints(s);
  EXPECT_EQ(GraphCsv(r),
            "Time /s,Distance 1-2 /km,Speed 1 /m/s,Speed 2 /m/s,Acceleration 1 /m/s2,"
            "Acceleration 2 /m/s2,Kinetic energy /J,Potential energy /J\r\n"
            "0,1,0,0.5,1e-06,1e-06,0.125,-0.001\r\n"
            "2000.5,1,0,0.5,1e-06,1e-06,0.125,-0.001\r\n");
}

TEST(GraphCsv, ThreeBodiesAddTheirColumnsAndNumbersReadBackExactly) {
  SimulationState s;
  LoadThree(s);
  s.time = 1.0 / 3.0;
  GraphRecorder r;
  r.AddGraphPoints(s);
  const std::string csv = GraphCsv(r);
  const std::string header = csv.substr(0, csv.find("\r\n"));
  EXPECT_EQ(header,
            "Time /s,Distance 1-2 /km,Distance 1-3 /km,Distance 2-3 /km,Speed 1 /m/s,"
            "Speed 2 /m/s,Speed 3 /m/s,Acceleration 1 /m/s2,Acceleration 2 /m/s2,"
            "Acceleration 3 /m/s2,Kinetic energy /J,Potential energy /J");
  const std::string row = csv.substr(header.size() + 2);
  // The time 1/3 must read back exactly, so numbers carry enough digits to round-trip a double.
  // Twelve columns make eleven commas.
  EXPECT_EQ(std::stod(row.substr(0, row.find(','))), 1.0 / 3.0);
  EXPECT_EQ(std::count(row.begin(), row.end(), ','), 11);
}

TEST(GraphCsv, NothingRecordedGivesTheTimeHeaderAlone) {
  // An empty recorder has no series in use, so only the time column is left.
  EXPECT_EQ(GraphCsv(GraphRecorder()), "Time /s\r\n");
}

}  // namespace
}  // namespace kelvara
