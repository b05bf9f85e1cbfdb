// The redraw of the simulation page from the track history and the scale field's text.

#include <gtest/gtest.h>

#include "SmallPage.h"

#include <QImage>
#include <array>
#include <string>

#include "view/Projection.h"
#include "view/Redraw.h"
#include "view/SimulationPage.h"

namespace kelvara {
namespace {

TEST(ScaleEditText, GeneralFormatWithFiveSignificantDigits) {
  struct Case {
    double metres;
    const char* text;
  };
  for (const Case& c :
       {Case{6e11, "6E8"}, Case{4e8, "4E5"}, Case{99999e3, "99999"}, Case{1.5e3, "1.5"},
        Case{12345.6e3, "12346"}, Case{2.0 / 3.0 * 1e3, "0.66667"}, Case{1e-2, "0.00001"},
        Case{1e-3, "1E-6"}, Case{1.23456e13, "1.2346E10"}, Case{99999.7e3, "1E5"}}) {
    EXPECT_EQ(ScaleEditText(c.metres).toStdString(), c.text) << c.metres;
  }
  EXPECT_EQ(ScaleEditText(1.5e3, QLatin1Char(',')).toStdString(), "1,5");
}

TEST(RedrawPerspective, MapsAsTheRedrawProjectionDoes) {
  ViewSettings view;
  view.perspective = true;
  view.projectionPlane = 4;
  view.viewWidth = 640;
  view.viewHeight = 480;
  view.originX = 320;
  view.originY = 240;
  view.scale = 1e11;
  for (const double angle : {20.0, 5.0, 80.0}) {
    view.viewAngle = angle;
    const RedrawPerspective map(view);
    for (double x = -2e11; x <= 2e11; x += 3.7e10) {
      for (double y = -8e10; y <= 2e11; y += 2.9e10) {
        for (const double z : {-3e10, 0.0, 1.1e10}) {
          const RelativePoint p{x, y, z};
          const PixelPoint expected = ProjectPoint3D(p, view, ProjectionLimit::Redraw);
          const PixelPoint got = map(p);
          ASSERT_EQ(got.visible, expected.visible) << x << " " << y << " " << z;
          ASSERT_EQ(got.x, expected.x);
          ASSERT_EQ(got.y, expected.y);
        }
      }
    }
  }
}

/// A 100 × 80 page, one metre per pixel, origin at the centre; body 1 is yellow, body 2 blue.
class RedrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadSmallPage(s, view, 1.0);
    page.ResetBitmaps(view, true);
    page.TilordnBilder(s, view, names, QStringLiteral("/nonexistent/"));
  }

  /// A history of `rows` rows; body 1 at (x, y) in each row, body 2 and the centre far below.
  void History(int rows, std::initializer_list<std::pair<double, double>> points) {
    page.historyColumns = 3;
    page.historyCapacity = rows;
    page.trackHistory.assign(static_cast<size_t>(rows) * 3, PositionRecord{0.0, -30.0, 0.0});
    int row = 0;
    for (const auto& [x, y] : points)
      page.trackHistory[static_cast<size_t>(row++) * 3] = {x, y, 0.0};
  }

  QRgb At(int x, int y) const { return page.frameBitmap().pixel(x, y); }

  SimulationState s;
  ViewSettings view;
  SimulationPage page;
  std::array<std::string, kBodySlots> names{};
};

const QRgb kYellow = qRgb(255, 255, 0);

TEST_F(RedrawFixture, WrappedHistoryStartsAtTheOldestRow) {
  // Rows 0..3 hold (10, 10), (30, 0), (−30, 0), (−10, 10); the newest row is 1, so the track
  // runs 2, 3, 0, 1: from (−30, 0) over y = 10 to (30, 0), never along y = 0 through the origin.
  History(4, {{10, 10}, {30, 0}, {-30, 0}, {-10, 10}});
  page.historyRow = 1;
  page.historyWrapped = true;
  EXPECT_EQ(page.OldestHistoryRow(), 2);
  EXPECT_EQ(page.ReplayedRowCount(), 3);
  page.RedrawFromHistory(s, view, 2000.0);
  EXPECT_EQ(At(50, 30), kYellow);  // (0, 10) on the segment of rows 3 and 0
  EXPECT_NE(At(50, 40), kYellow);  // the origin: only a start at row 0 would cross it
  EXPECT_NE(At(35, 40), kYellow);
  // The body stands at the newest row's point.
  EXPECT_EQ(view.lastScreenX[1], 80);
  EXPECT_EQ(view.lastScreenY[1], 40);
  EXPECT_EQ(page.trailBitmap().pixel(50, 30), kYellow);
}

TEST_F(RedrawFixture, UnwrappedHistoryRunsFromRowZeroToTheNewestRow) {
  History(8, {{-30, 0}, {-10, 10}, {10, 10}, {30, 0}, {30, -20}});
  page.historyRow = 3;  // row 4 is not yet recorded
  page.RedrawFromHistory(s, view, 2000.0);
  EXPECT_EQ(At(50, 30), kYellow);
  EXPECT_NE(At(80, 50), kYellow);  // (30, −10) between rows 3 and 4
  EXPECT_EQ(view.lastScreenX[1], 80);
}

TEST_F(RedrawFixture, WithoutTracksOnlyTheNewestPointCounts) {
  History(4, {{-30, 0}, {-10, 10}, {10, 10}, {30, 0}});
  page.historyRow = 2;
  view.showTracks = false;
  page.RedrawFromHistory(s, view, 2000.0);
  EXPECT_NE(At(50, 30), kYellow);
  EXPECT_EQ(view.lastScreenX[1], 60);
  EXPECT_EQ(view.lastScreenY[1], 30);
}

TEST_F(RedrawFixture, PointsFarOutsideAreDrawnTowardsTheLimit) {
  // The second row lies 1e9 pixels to the right: the line runs right to the edge of the view.
  History(4, {{0, 10}, {1e9, 10}});
  page.historyRow = 1;
  page.RedrawFromHistory(s, view, 2000.0);
  EXPECT_EQ(At(99, 30), kYellow);
}

TEST_F(RedrawFixture, StellarBackgroundIsANewStarFieldAtEachRedraw) {
  History(4, {{0, 0}});
  view.showStellarBackground = true;
  view.showTracks = false;
  page.RedrawFromHistory(s, view, 2000.0);
  const QImage first = page.frameBitmap().copy();
  page.RedrawFromHistory(s, view, 2000.0);
  EXPECT_NE(first, page.frameBitmap());
}

}  // namespace
}  // namespace kelvara
