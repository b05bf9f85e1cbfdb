// The orbit-data read-out's text and layout: the lines of every section for a small three-body
// state, the box height that follows from the sections, and the number format of its values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/OrbitData.h"

namespace kelvara {
namespace {

/// Three bodies whose read-out values are round enough to check by hand (G = 6.674·10⁻¹¹).
class ThreeBodies : public ::testing::Test {
 protected:
  // Bodies sit at indices 1 to 3, and index 0 of each array is left unused, as the zero mass in
  // slot 0 shows. ResetToCreationDefaults runs first, so only the values set below differ from a
  // fresh state.
  void SetUp() override {
    ResetToCreationDefaults(s);
    s.bodyCount = 3;
    s.mass = {0, 1e30, 2e24, 5e22};
    SetVector(s.velX, s.velY, s.velZ, 1, 3, 4, 0);  // |v| = 5
    SetVector(s.velX, s.velY, s.velZ, 2, 0, 29780, 0);
    SetVector(s.velX, s.velY, s.velZ, 3, 0, 0, -1000);
    SetVector(s.accPrevX, s.accPrevY, s.accPrevZ, 1, 0, 0, 1e-3);
    SetVector(s.accPrevX, s.accPrevY, s.accPrevZ, 2, 0.006, 0.008, 0);  // |a| = 0.01
    SetVector(s.accPrevX, s.accPrevY, s.accPrevZ, 3, -2.5e-3, 0, 0);
    // The current accelerations differ, so a read-out taken from them would show.
    s.accX[1] = s.accX[2] = s.accX[3] = 7.0;
    // Distances are given in metres and the read-out shows kilometres, so 1.5e11 m reads 1.500E+8
    // and 1.23456789e11 m rounds to 1.235E+8.
    SetDistance(1, 2, 1.5e11);
    SetDistance(1, 3, 3.844e8);
    SetDistance(2, 3, 1.23456789e11);
    names[1] = "Sun";
    names[2] = "Earth";
    names[3] = "Body 3";
  }

  static void SetVector(BodyArray& x, BodyArray& y, BodyArray& z, int i, double a, double b,
                        double c) {
    x[i] = a;
    y[i] = b;
    z[i] = c;
  }
  // Both halves of the distance table and of the squared-distance table are filled, so a pair
  // reads the same whichever body index comes first.
  void SetDistance(int i, int j, double d) {
    s.distance[i][j] = s.distance[j][i] = d;
    s.distSquared[i][j] = s.distSquared[j][i] = d * d;
  }

  SimulationState s;
  ViewSettings view;
  ShortNames names;
};

// Each section is a heading line, one line per body and a closing empty line, which makes five
// lines for three bodies.
const std::vector<std::string> kSpeeds = {" Speed (m/s)", "Sun\t5.000E+0", "Earth\t2.978E+4",
                                          "Body 3\t1.000E+3", ""};
const std::vector<std::string> kAccelerations = {" Acceleration (m/s/s)", "Sun\t1.000E-3",
                                                 "Earth\t1.000E-2", "Body 3\t2.500E-3", ""};
const std::vector<std::string> kDistances = {" Distance (km)", "1 - 2\t1.500E+8", "1 - 3\t3.844E+5",
                                             "2 - 3\t1.235E+8", ""};
const std::vector<std::string> kEnergies = {
    " Kinetic energy (J)",   "Sun\t1.250E+31",      "Earth\t8.868E+32",
    "Body 3\t2.500E+28",     "Total Ek\t8.994E+32", "",
    " Potential energy (J)", "\t-9.571E+33",        "",
    " Total energy (J)",     "\t-8.672E+33",        ""};

TEST_F(ThreeBodies, AllSectionsInOrderFillA405PixelBox) {
  view.showSpeeds = view.showAccelerations = view.showDistances = view.showEnergies = true;
  std::vector<std::string> expected = kSpeeds;
  for (const auto* part : {&kAccelerations, &kDistances, &kEnergies})
    expected.insert(expected.end(), part->begin(), part->end());

  EXPECT_EQ(OrbitDataLines(s, view, names, DefaultOrbitDataLabels(), '.'), expected);
  const OrbitDataLayout layout = OrbitDataBoxLayout(3, view);
  EXPECT_TRUE(layout.shown);
  // There are 27 lines (5 + 5 + 5 + 12), at 15 pixels each.
  EXPECT_EQ(layout.height, 405);
}

struct SectionCase {
  const char* label;
  bool speeds, accelerations, distances, energies;
  const std::vector<std::string>* lines;
  int height;
};

TEST_F(ThreeBodies, EachSectionAlone) {
  // A section of five lines gives 75 pixels, and the 12 lines of the energy section give 180.
  const SectionCase cases[] = {
      {"speeds", true, false, false, false, &kSpeeds, 75},
      {"accelerations", false, true, false, false, &kAccelerations, 75},
      {"distances", false, false, true, false, &kDistances, 75},
      {"energies", false, false, false, true, &kEnergies, 180},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.label);
    view.showSpeeds = c.speeds;
    view.showAccelerations = c.accelerations;
    view.showDistances = c.distances;
    view.showEnergies = c.energies;
    EXPECT_EQ(OrbitDataLines(s, view, names, DefaultOrbitDataLabels(), '.'), *c.lines);
    const OrbitDataLayout layout = OrbitDataBoxLayout(3, view);
    EXPECT_TRUE(layout.shown);
    EXPECT_EQ(layout.height, c.height);
  }
}

// The fixture leaves every show flag at its default, which here means that no section is on. The
// line call relies on its default labels and separator.
TEST_F(ThreeBodies, NoSectionHidesTheBoxAndWritesNothing) {
  const OrbitDataLayout layout = OrbitDataBoxLayout(3, view);
  EXPECT_FALSE(layout.shown);
  EXPECT_EQ(layout.height, 0);
  EXPECT_TRUE(OrbitDataLines(s, view, names).empty());
}

TEST_F(ThreeBodies, NumbersTakeTheGivenDecimalSeparator) {
  view.showSpeeds = true;
  const auto lines = OrbitDataLines(s, view, names, DefaultOrbitDataLabels(), ',');
  // Index 2 is Earth's line, because index 0 is the heading and index 1 is the Sun.
  EXPECT_EQ(lines[2], "Earth\t2,978E+4");
}

// The box is sized from counts while the text is built section by section: for every body count
// and every combination of sections the text must fill the box exactly, one line per 15 pixels.
TEST(OrbitDataLayout, BoxHeightMatchesTheTextForEveryBodyCountAndSection) {
  SimulationState s;
  ShortNames names;
  // The state is not reset between body counts. Values set for smaller counts stay, and every body
  // up to n gets a mass and distances of 1.
  for (int n = 2; n <= kMaxBodies; ++n) {
    s.bodyCount = n;
    for (int i = 1; i <= n; ++i) {
      s.mass[i] = 1.0;
      for (int j = 1; j <= n; ++j)
        s.distance[i][j] = 1.0;
    }
    // Bits 0 to 3 of mask switch the four sections, so 0 to 15 covers every combination, including
    // none.
    for (int mask = 0; mask < 16; ++mask) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " sections=" << mask);
      ViewSettings view;
      view.showSpeeds = mask & 1;
      view.showAccelerations = mask & 2;
      view.showDistances = mask & 4;
      view.showEnergies = mask & 8;
      const auto lines = OrbitDataLines(s, view, names);
      EXPECT_EQ(static_cast<int>(lines.size()) * kOrbitDataLineHeight,
                OrbitDataBoxLayout(n, view).height);
    }
  }
}

TEST(OrbitDataLayout, TenBodiesListFortyFiveDistancesInPairOrder) {
  SimulationState s;
  s.bodyCount = 10;
  ViewSettings view;
  view.showDistances = true;
  const auto lines = OrbitDataLines(s, view, ShortNames{});
  // There are 45 pairs (10·9/2), plus the heading and the closing empty line.
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[1].substr(0, 5), "1 - 2");
  // Pairs run by first body, then by second body. So 1 - 2 to 1 - 10 fill indices 1 to 9, and 2 -
  // 3 follows at index 10.
  EXPECT_EQ(lines[9].substr(0, 6), "1 - 10");
  EXPECT_EQ(lines[10].substr(0, 5), "2 - 3");
  EXPECT_EQ(lines[45].substr(0, 6), "9 - 10");
}

TEST(OrbitDataLayout, BoxSitsLeftOfThePagesRightEdge) {
  // 135 is the box width and 22 is the gap left at the right edge, matching the geometry checked
  // in the box tests.
  EXPECT_EQ(OrbitDataLeft(800), 800 - 135 - 22);
}

TEST(ReadoutNumber, FourSignificantDigitsAndABareSignedExponent) {
  const struct {
    double value;
    char decimal;
    const char* text;
  } cases[] = {
      {29780.0, '.', "2.978E+4"},       {-5.3e33, '.', "-5.300E+33"},
      {0.0, '.', "0.000E+0"},           {1.0, '.', "1.000E+0"},
      {1e-5, '.', "1.000E-5"},          {99996.0, '.', "1.000E+5"},  // rounds into the next power
      {1.23456e100, '.', "1.235E+100"}, {1e-300, '.', "1.000E-300"},
      {2.978e4, ',', "2,978E+4"},       {-6.674e-11, ',', "-6,674E-11"},
  };
  // At four significant digits, 99996 is 9.9996, which rounds to 10.000, so the mantissa carries
  // into the next power and gives 1.000E+5. The exponent has no leading zeros, unlike printf's %E,
  // and can run to three digits.
  for (const auto& c : cases)
    EXPECT_EQ(ReadoutNumber(c.value, c.decimal), c.text) << c.value;
}

TEST(OrbitDataPrintRect, TenthsAndFourteenthsOfThePageByIntegerDivision) {
  const EdgeRect r = OrbitDataPrintRect(4961, 7016);
  // 4961/10 = 496, and 7016/14 = 501.14, which is cut to 501.
  EXPECT_EQ(r.left, 496);
  EXPECT_EQ(r.top, 501);
  EXPECT_EQ(r.right, 4464);  // 44649 / 10
  EXPECT_EQ(r.bottom, 6524);
}

}  // namespace
}  // namespace kelvara
