// The coordinate systems and the stellar background: grid spacing and labels of the plane
// system, the rows of the perspective grid, and the star field.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "view/CoordinateSystem.h"
#include "view/StarBackground.h"

namespace kelvara {
namespace {

/// The labels need fonts, which need an application object (offscreen, no display).
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "kelvara";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kGui =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;

TEST(PlaneGrid, DivisionsAndLineSpacingFollowTheViewWidth) {
  struct Case {
    int width, divisions, spacing;
  };
  for (const Case& c : {Case{600, 5, 101}, Case{640, 5, 107}, Case{641, 9, 65}, Case{1024, 9, 103},
                        Case{1025, 15, 65}}) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(DivisionCount(c.width), c.divisions);
    EXPECT_EQ(GridSpacing(c.width), c.spacing);
  }
}

TEST(PlaneGrid, LabelsHaveTwoDecimalsAtMostAndAPlainExponent) {
  struct Case {
    double km;
    const char* text;
  };
  for (const Case& c :
       {Case{1e8, "1E8"}, Case{1.5e8, "1.5E8"}, Case{2e-3, "2E-3"}, Case{-3.333e7, "-3.33E7"},
        Case{9.999e4, "1E5"}, Case{1.25, "1.25E0"}, Case{-2.5e-12, "-2.5E-12"}}) {
    EXPECT_EQ(AxisLabelText(c.km).toStdString(), c.text) << c.km;
  }
}

TEST(PlaneGrid, FirstLabelsOfASixHundredPixelView) {
  // 6e11 m across 600 pixels: six divisions of 1e8 km.
  EXPECT_EQ(AxisLabelText(AxisLabelValue(1, 6e11, 600)).toStdString(), "1E8");
  EXPECT_EQ(AxisLabelText(AxisLabelValue(-1, 6e11, 600)).toStdString(), "-1E8");
  // With 9 divisions the labels are a tenth of the width apart.
  EXPECT_EQ(AxisLabelText(AxisLabelValue(3, 1e12, 800)).toStdString(), "3E8");
}

class PlaneGridPicture : public ::testing::Test {
 protected:
  void Draw() {
    frame = QImage(view.viewWidth, view.viewHeight, QImage::Format_RGB32);
    frame.fill(kBlack);
    trail = frame;
    TegnKSystem(frame, trail, view);
  }
  bool AnyOf(QRgb colour, QRect area) const {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (frame.pixel(x, y) == colour)
          return true;
    return false;
  }
  ViewSettings view;
  QImage frame, trail;
};

TEST_F(PlaneGridPicture, GridLinesAxesAndLabelsLandWhereTheRulesPutThem) {
  view.viewWidth = 600;
  view.viewHeight = 400;
  view.scale = 6e11;
  Draw();
  // Grid lines every 101 pixels from the centre, axes through the centre.
  EXPECT_EQ(frame.pixel(401, 20), kGrey);
  EXPECT_EQ(frame.pixel(199, 20), kGrey);
  EXPECT_EQ(frame.pixel(20, 99), kGrey);
  EXPECT_EQ(frame.pixel(300, 20), kWhite);
  EXPECT_EQ(frame.pixel(20, 200), kWhite);
  EXPECT_EQ(frame.pixel(350, 20), kBlack);
  // The label "1E8" under the axis around x = 401, and "2E8" around 502.
  EXPECT_TRUE(AnyOf(kWhite, QRect(385, 206, 15, 12)));
  EXPECT_TRUE(AnyOf(kWhite, QRect(486, 206, 15, 12)));
  // The third label right of the centre would stick out at x = 603: it is left out.
  EXPECT_FALSE(AnyOf(kWhite, QRect(560, 206, 40, 12)));
  // Labels on the vertical axis stand left of it, centred on the line.
  EXPECT_TRUE(AnyOf(kWhite, QRect(270, 92, 28, 14)));
  // The trail layer carries the same picture.
  EXPECT_EQ(frame, trail);
}

TEST(PerspectiveGrid, NearEdgeFactorTable) {
  struct Case {
    double d, a, f;
  };
  for (const Case& c : {Case{1.0, 20, 0.9}, Case{0.51, 20, 0.7}, Case{0.5, 20, 0.8},
                        Case{0.41, 20, 0.8}, Case{0.4, 20, 0.75}, Case{0.3, 20, 0.75},
                        Case{0.29, 20, 0.55}, Case{1.0, 10.9, 0.46}, Case{0.5, 11, 0.8}}) {
    EXPECT_EQ(NearEdgeFactor(c.d, c.a), c.f) << c.d << " " << c.a;
  }
}

TEST(PerspectiveGrid, RowsRunFromJustInFrontOfTheObserverToFiveCells) {
  struct Case {
    double d, a;
    int rows;
    double firstCells;  // ymin in cells
  };
  // d = 0.5, A = 20: f = 0.8, −0.8 × D = −4 cells, the first value below it is −5 cells.
  for (const Case& c : {Case{0.5, 20, 11, -5}, Case{1.0, 20, 16, -10}, Case{0.5, 5, 9, -3}}) {
    ViewSettings view;
    view.scale = 1e12;
    view.viewDistance = c.d;
    view.viewAngle = c.a;
    const std::vector<double> rows = GridRows3D(view);
    const double cell = view.scale / 10;
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << c.d << " " << c.a;
    EXPECT_DOUBLE_EQ(rows.front(), c.firstCells * cell);
    EXPECT_DOUBLE_EQ(rows.back(), 5 * cell);
  }
}

TEST(PerspectiveGrid, DrawnOnBothLayersInItsColour) {
  ViewSettings view;
  view.viewWidth = 400;
  view.viewHeight = 300;
  view.scale = 1e12;
  view.originX = 200;
  view.originY = 150;
  QImage frame(400, 300, QImage::Format_RGB32);
  frame.fill(kBlack);
  QImage trail = frame;
  const QRgb colour = Grid3DColour(true, false);
  EXPECT_EQ(colour, 0xFF707070u);
  EXPECT_EQ(Grid3DColour(true, true), 0xFF959595u);
  EXPECT_EQ(Grid3DColour(false, true), 0xFFA7A7A7u);
  Tegn3DKSystem(frame, trail, view, colour);
  EXPECT_EQ(frame, trail);
  // The row y = 0 passes through the origin; x = 0 runs from there upwards on the screen.
  EXPECT_EQ(frame.pixel(200, 150), colour);
  EXPECT_EQ(frame.pixel(200, 140), colour);
}

TEST(StellarBackground, PhotographChosenByTheRandomNumber) {
  EXPECT_EQ(BackgroundPhotographName(0).toStdString(), "GalCenter1.jpg");
  EXPECT_EQ(BackgroundPhotographName(32).toStdString(), "GalCenter1.jpg");
  EXPECT_EQ(BackgroundPhotographName(33).toStdString(), "Milky Way.jpg");
  EXPECT_EQ(BackgroundPhotographName(66).toStdString(), "Milky Way.jpg");
  EXPECT_EQ(BackgroundPhotographName(67).toStdString(), "Eagle Nebula.jpg");
  EXPECT_EQ(BackgroundPhotographName(99).toStdString(), "Eagle Nebula.jpg");
}

TEST(StellarBackground, MissingPhotographLeavesThePictureEmpty) {
  QImage picture(4, 4, QImage::Format_RGB32);
  EXPECT_FALSE(LastStjernebakgrunn(picture, QStringLiteral("/nonexistent/"), 7));
  EXPECT_TRUE(picture.isNull());
}

TEST(StellarBackground, StarFieldFollowsItsSeedAndIsCopiedToTheTrail) {
  QImage first(200, 100, QImage::Format_RGB32);
  first.fill(kBlack);
  QImage second = first;
  QImage again = first;
  QImage trail = first;
  TegnStjernebakgrunn(first, trail, QImage(), 200, 100, 1);
  EXPECT_EQ(first, trail);
  TegnStjernebakgrunn(second, trail, QImage(), 200, 100, 2);
  EXPECT_NE(first, second);
  TegnStjernebakgrunn(again, trail, QImage(), 200, 100, 1);
  EXPECT_EQ(first, again);
  int lit = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      lit += first.pixel(x, y) != kBlack ? 1 : 0;
  EXPECT_GT(lit, 0);
  EXPECT_LE(lit, 200 * 100 / 500);
}

TEST(StellarBackground, PhotographIsStretchedOverTheView) {
  QImage photo(2, 2, QImage::Format_RGB32);
  photo.fill(qRgb(10, 200, 30));
  QImage frame(50, 40, QImage::Format_RGB32);
  frame.fill(kBlack);
  QImage trail = frame;
  TegnStjernebakgrunn(frame, trail, photo, 50, 40, 0);
  EXPECT_EQ(frame.pixel(0, 0), qRgb(10, 200, 30));
  EXPECT_EQ(trail.pixel(49, 39), qRgb(10, 200, 30));
}

}  // namespace
}  // namespace kelvara
