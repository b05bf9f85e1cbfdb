#include "view/Projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace kelvara {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    int32_t expected;
  };
  const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {-0.5, 0},
                        {-1.5, -2}, {-2.5, -2}, {2.499, 2}, {2.501, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundHalfEven(c.x), c.expected);
  }
  EXPECT_EQ(RoundHalfEven(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundHalfEven(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(PixelFrom, AddsTheRoundedOffsetAndSaturatesAtTheInt32Range) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    int32_t origin;
    double offset;
    int32_t expected;
  };
  // The sums near kMax and kMin lie beyond what int32 arithmetic could hold.
  const Case cases[] = {
      {300, 2.5, 302},           {300, -2.5, 298},
      {300, 3.5, 304},           {kMax - 10, 100.0, kMax},
      {kMin + 10, -100.0, kMin}, {0, 1e300, kMax},
      {0, -kInfinity, kMin},     {5, std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(PixelFrom(c.origin, c.offset), c.expected);
  }
}

TEST(RoundToOneDigit, KeepsOneSignificantDigit) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {0.0, 0.0},     {0.034, 0.03},  {2.5, 2.0},   {3.5, 4.0},      {9.5, 10.0},
      {10.0, 10.0},   {10.5, 10.0},   {12.0, 10.0}, {96.0, 100.0},   {100.0, 100.0},
      {150.0, 200.0}, {250.0, 200.0}, {9.6e8, 1e9}, {6e11, 6e11},    {1e-7, 1e-7},
      {0.25, 0.2},    {0.5, 0.5},     {1.0, 1.0},   {-96.0, -100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundToOneDigit(c.x), c.expected);
  }
}

/// Two or three bodies with only the distance table filled in.
void SetDistances(SimulationState& s, int n, double d12, double d13 = 0, double d23 = 0) {
  s.bodyCount = n;
  s.distance[1][2] = s.distance[2][1] = d12;
  s.distance[1][3] = s.distance[3][1] = d13;
  s.distance[2][3] = s.distance[3][2] = d23;
}

TEST(BeregnSkala, FourTimesTheLargestDistanceToOneDigit) {
  SimulationState s;
  SetDistances(s, 2, 1.5e11);
  EXPECT_EQ(BeregnSkala(s), 6e11);
  EXPECT_EQ(ScaleFieldText(BeregnSkala(s)), "6E8");

  SetDistances(s, 2, 2.4e8);
  EXPECT_EQ(BeregnSkala(s), 1e9);
  EXPECT_EQ(ScaleFieldText(BeregnSkala(s)), "1E6");

  SetDistances(s, 3, 1e6, 2e6, 3.7e6);
  EXPECT_EQ(BeregnSkala(s), 1e7);
}

TEST(BeregnSkala, OnlyPairsOfTheBodiesInUseCount) {
  SimulationState s;
  SetDistances(s, 2, 1e6, 9e9, 9e9);  // body 3 is not in use
  EXPECT_EQ(BeregnSkala(s), 4e6);
}

TEST(ScaleFieldText, KilometresWithoutDecimalsUpToSixDigits) {
  EXPECT_EQ(ScaleFieldText(4e8), "400000");
  EXPECT_EQ(ScaleFieldText(999999e3), "999999");
  EXPECT_EQ(ScaleFieldText(1.23456789e12), "1.23457E9");
  EXPECT_EQ(ScaleFieldText(1234567.0), "1235");
  EXPECT_EQ(ScaleFieldText(2500.0), "3");  // half away from zero
  EXPECT_EQ(ScaleFieldText(1.23456789e12, ','), "1,23457E9");
}

class ScreenRadiusTest : public testing::Test {
 protected:
  void SetUp() override {
    s.bodyCount = 2;
    v.viewWidth = 600;
    v.scale = 6e11;
  }
  SimulationState s;
  ViewSettings v;
};

TEST_F(ScreenRadiusTest, SmallBodiesGetTheMinimumRadius) {
  s.radius[1] = 6.4e6;
  s.radius[2] = 1.25e10;  // 12.5 px
  EXPECT_FALSE(FinnSkjermRadier(s, v));
  EXPECT_EQ(v.screenRadius[1], 2);
  EXPECT_EQ(v.screenRadius[2], 12);
  EXPECT_EQ(v.screenRadius[3], 6);

  v.enlargeSmallBodies = true;
  s.radius[2] = 1.35e10;  // 13.5 px
  EXPECT_FALSE(FinnSkjermRadier(s, v));
  EXPECT_EQ(v.screenRadius[1], 10);
  EXPECT_EQ(v.screenRadius[2], 14);
}

TEST_F(ScreenRadiusTest, RadiusIsCappedAtAThirdOfTheWidth) {
  struct Case {
    double radius1;
    bool centreOnCentreOfMass;
    int32_t centreBody;
    int32_t expectedRadius1;
    bool expectedLimit;
  };
  const Case cases[] = {
      {2e11, true, 0, 200, false},   // exactly W div 3: not capped
      {3e11, true, 0, 200, true},    // capped, centre of mass is the reference
      {3e11, false, 1, 200, true},   // capped, it is the reference body
      {3e11, false, 2, 200, false},  // capped, another body is the reference
  };
  s.radius[2] = 1e6;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius1 << " reference " << c.centreBody);
    s.radius[1] = c.radius1;
    v.centreOnCentreOfMass = c.centreOnCentreOfMass;
    v.centreBody = c.centreBody;
    EXPECT_EQ(FinnSkjermRadier(s, v), c.expectedLimit);
    EXPECT_EQ(v.screenRadius[1], c.expectedRadius1);
  }
}

TEST(PlaceOrigin, AnchorsOfBothReferences) {
  struct Case {
    bool centreOfMass;
    Anchor anchor;
    int32_t x, y;
  };
  // W = 601 and H = 401 show the integer halving.
  const Case cases[] = {
      {true, Anchor::Center, 300, 200},  {true, Anchor::Left, 5, 200},
      {true, Anchor::Bottom, 300, 396},  {true, Anchor::Corner, 5, 396},
      {false, Anchor::Center, 300, 200}, {false, Anchor::Left, 0, 200},
      {false, Anchor::Bottom, 300, 401}, {false, Anchor::Corner, 0, 401},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.centreOfMass ? "centre of mass " : "body ") << static_cast<int>(c.anchor));
    ViewSettings v;
    v.viewWidth = 601;
    v.viewHeight = 401;
    v.centreOnCentreOfMass = c.centreOfMass;
    v.centreBody = c.centreOfMass ? 0 : 1;
    // The anchor of the other reference must not matter.
    v.anchorCentreOfMass = c.centreOfMass ? static_cast<int32_t>(c.anchor) : 3;
    v.anchorBody = c.centreOfMass ? 3 : static_cast<int32_t>(c.anchor);
    PlaceOrigin(v);
    EXPECT_EQ(v.originX, c.x);
    EXPECT_EQ(v.originY, c.y);
  }
}

TEST(ArrowScales, FastestBodyAndLargestAcceleration) {
  SimulationState s;
  ViewSettings v;
  s.bodyCount = 2;
  FinnFartSkala(s, v, 1000);  // all bodies at rest: vmax taken as 1000 m/s
  EXPECT_DOUBLE_EQ(v.velocityScale, 83.0 / 1000);

  s.velX[1] = 3;
  s.velY[1] = 4;
  s.velZ[2] = -2;
  s.velX[3] = 1e9;  // the centre-of-mass slot takes no part
  FinnFartSkala(s, v, 1000);
  EXPECT_DOUBLE_EQ(v.velocityScale, 83.0 / 5);

  s.accPrevZ[1] = -0.5;
  s.accPrevX[2] = 0.75;
  s.accPrevY[2] = 1;
  s.accX[1] = 100;  // the acceleration at the reached positions is not used
  FinnAkselSkala(s, v, 1000);
  EXPECT_DOUBLE_EQ(v.accelerationScale, 47.0 / 1.25);
}

TEST(RelativePosition, ToTheCentreOfMassOrTheReferenceBody) {
  SimulationState s;
  ViewSettings v;
  s.bodyCount = 2;
  s.posX = {0, 10, 4, 6};
  s.posY = {0, 20, 5, 7};
  s.posZ = {0, 30, 6, 8};
  RelativePoint p = RelativePosition(s, v, 1);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);
  EXPECT_EQ(p.z, 30);

  v.centreOnCentreOfMass = false;
  v.centreBody = 2;
  p = RelativePosition(s, v, 3);  // the centre of mass seen from body 2
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.z, 2);
  p = RelativePosition(s, v, 2);
  EXPECT_EQ(p.x, 0);
}

/// A 600 × 400 area with the origin in the middle and one metre per pixel.
ViewSettings PixelPerMetreView(int32_t plane) {
  ViewSettings v;
  v.projectionPlane = plane;
  v.viewWidth = 600;
  v.viewHeight = 400;
  v.originX = 300;
  v.originY = 200;
  v.scale = 600;
  return v;
}

TEST(ProjectPoint2D, PlanesPutVerticalCoordinatesUpwards) {
  struct Case {
    int32_t plane;
    RelativePoint p;
    int32_t x, y;
  };
  const Case cases[] = {
      {1, {10, 20, 30}, 310, 180},  {2, {10, 20, 30}, 310, 170},  // xz: positive z above the origin
      {3, {10, 20, 30}, 320, 170},                                // yz: positive y to the right
      {1, {2.5, 0.5, 0}, 302, 200},  // halves to even: 2.5 -> 2, -0.5 -> 0
      {1, {3.5, 1.5, 0}, 304, 198}, {1, {-2.5, -1.5, 0}, 298, 202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "plane " << c.plane << " x " << c.p.x);
    const PixelPoint q = ProjectPoint2D(c.p, PixelPerMetreView(c.plane), ProjectionLimit::Live);
    EXPECT_EQ(q.x, c.x);
    EXPECT_EQ(q.y, c.y);
    EXPECT_TRUE(q.visible);
  }
}

TEST(ProjectPoint2D, OffsetsAreLimitedPerCaller) {
  struct Case {
    ProjectionLimit limit;
    int32_t x, y;
  };
  const Case cases[] = {
      {ProjectionLimit::Live, 300 + 30000, 200 - 30000},
      {ProjectionLimit::Redraw, 300 + 20000, 200 - 20000},
      {ProjectionLimit::None, 300 + 40000, 200 - 50000},
  };
  const RelativePoint far{40000, 50000, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.limit));
    const PixelPoint q = ProjectPoint2D(far, PixelPerMetreView(1), c.limit);
    EXPECT_EQ(q.x, c.x);
    EXPECT_EQ(q.y, c.y);
  }
  const PixelPoint q =
      ProjectPoint2D({-40000, -50000, 0}, PixelPerMetreView(1), ProjectionLimit::Live);
  EXPECT_EQ(q.x, 300 - 30000);
  EXPECT_EQ(q.y, 200 + 30000);
}

/// The perspective view over the pixel-per-metre area: D = viewDistance × 600 m.
ViewSettings PerspectiveView(double angle, double viewDistance = 0.5) {
  ViewSettings v = PixelPerMetreView(4);
  v.perspective = true;
  v.viewAngle = angle;
  v.viewDistance = viewDistance;
  return v;
}

TEST(ProjectPoint3D, SeenFromAboveItHasTheLayoutOfTheXyPlane) {
  const RelativePoint points[] = {{10, 20, 0}, {-35, 7, 0}, {2.5, -1.5, 0}, {250, -180, 0}};
  for (const RelativePoint& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    const PixelPoint flat = ProjectPoint2D(p, PixelPerMetreView(1), ProjectionLimit::Live);
    const PixelPoint seen = ProjectPoint3D(p, PerspectiveView(90), ProjectionLimit::Live);
    EXPECT_EQ(seen.x, flat.x);
    EXPECT_EQ(seen.y, flat.y);
    EXPECT_TRUE(seen.visible);
  }
  // Nearer the observer, farther from the origin on screen.
  const PixelPoint raised =
      ProjectPoint3D({10, 20, 150}, PerspectiveView(90), ProjectionLimit::Live);
  EXPECT_EQ(raised.x, 320);
  EXPECT_EQ(raised.y, 160);
}

TEST(ProjectPoint3D, LookingHorizontallyZIsUpAndYIsDepth) {
  const ViewSettings v = PerspectiveView(0);  // D = 300 m
  PixelPoint q = ProjectPoint3D({0, 0, 10}, v, ProjectionLimit::Live);
  EXPECT_EQ(q.x, 300);
  EXPECT_EQ(q.y, 190);
  q = ProjectPoint3D({10, 300, 0}, v, ProjectionLimit::Live);  // twice as far away
  EXPECT_EQ(q.x, 305);
  EXPECT_EQ(q.y, 200);
}

TEST(ProjectPoint3D, OnlyPointsInFrontOfTheObserverAreVisible) {
  // Seen from above with D = 1000 m: depth = 1000 − z, visible when depth > 1 m.
  struct Case {
    double z;
    bool visible;
  };
  const Case cases[] = {{998, true}, {999, false}, {1000, false}, {1500, false}, {-5000, true}};
  ViewSettings v = PerspectiveView(90, 1);
  v.scale = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(ProjectPoint3D({1, 1, c.z}, v, ProjectionLimit::Live).visible, c.visible);
    EXPECT_EQ(ProjectPoint3D({1, 1, c.z}, v, ProjectionLimit::None).visible, c.visible);
  }
}

TEST(ProjectPoint3D, RedrawAlsoHidesPointsOutsideTheArea) {
  struct Case {
    RelativePoint p;
    bool visibleInRedraw;
  };
  const Case cases[] = {
      {{300, 0, 0}, true},                            // x = W
      {{301, 0, 0}, false},  {{-300, 200, 0}, true},  // x = 0, y = 0
      {{0, -201, 0}, false},                          // y = H + 1
      {{-301, 0, 0}, false},
  };
  const ViewSettings v = PerspectiveView(90);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(ProjectPoint3D(c.p, v, ProjectionLimit::Redraw).visible, c.visibleInRedraw);
    EXPECT_TRUE(ProjectPoint3D(c.p, v, ProjectionLimit::Live).visible);
  }
}

TEST(ProjectPoint3D, OffsetsAreLimitedTo20000ExceptWithoutLimit) {
  const ViewSettings v = PerspectiveView(90);
  EXPECT_EQ(ProjectPoint3D({25000, 0, 0}, v, ProjectionLimit::Live).x, 300 + 20000);
  EXPECT_EQ(ProjectPoint3D({0, 25000, 0}, v, ProjectionLimit::Live).y, 200 - 20000);
  EXPECT_EQ(ProjectPoint3D({25000, 0, 0}, v, ProjectionLimit::None).x, 300 + 25000);
}

TEST(ProjectPoint3D, ScreenRadiusOfABody) {
  struct Case {
    RelativePoint p;
    double radius;
    bool enlarge;
    ProjectionLimit limit;
    int32_t expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, 7.5, false, ProjectionLimit::Live, 8},  // halves to even
      {{0, 0, 0}, 6.5, false, ProjectionLimit::Live, 6},
      {{0, 0, 0}, 1, false, ProjectionLimit::Live, 2},
      {{0, 0, 0}, 7, true, ProjectionLimit::Live, 10},
      {{0, 0, 0}, 12, true, ProjectionLimit::Live, 12},
      {{0, 0, 150}, 5, false, ProjectionLimit::Live, 10},     // half the depth, twice the size
      {{19990, 0, 0}, 20, false, ProjectionLimit::Live, 10},  // the edge is limited too
      {{19990, 0, 0}, 20, false, ProjectionLimit::None, 20},
      {{0, 0, 0}, 400, false, ProjectionLimit::Live, 400},
      {{0, 0, 0}, 400, false, ProjectionLimit::Redraw, 360},  // round(1.2 W) div 2
      {{0, 0, 0}, 300, false, ProjectionLimit::Redraw, 300},
      {{0, 0, 0}, 1, false, ProjectionLimit::Redraw, 1},  // no minimum of 2 here
      {{0, 0, 0}, 1, true, ProjectionLimit::Redraw, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " limit "
                                    << static_cast<int>(c.limit) << " at " << c.p.x);
    ViewSettings v = PerspectiveView(90);
    v.enlargeSmallBodies = c.enlarge;
    int32_t screenRadius = -1;
    ProjectPoint3D(c.p, v, c.limit, c.radius, &screenRadius);
    EXPECT_EQ(screenRadius, c.expected);
  }
  // Behind the observer nothing is computed.
  int32_t screenRadius = -1;
  EXPECT_FALSE(
      ProjectPoint3D({0, 0, 400}, PerspectiveView(90), ProjectionLimit::Live, 5, &screenRadius)
          .visible);
  EXPECT_EQ(screenRadius, -1);
}

TEST(OrbitProjectionPoint, FootOfThePositionOnTheXyPlane) {
  // From above, the foot lies where the xy plane shows the point, whatever its height.
  PixelPoint q = OrbitProjectionPoint({10, 20, 999}, PerspectiveView(90));
  EXPECT_EQ(q.x, 310);
  EXPECT_EQ(q.y, 180);
  EXPECT_TRUE(q.visible);
  // Looking horizontally the xy plane collapses to the horizon line.
  q = OrbitProjectionPoint({10, 300, 50}, PerspectiveView(0));
  EXPECT_EQ(q.x, 305);
  EXPECT_EQ(q.y, 200);
  // Tilted: a point straight ahead at the origin's depth moves up the screen.
  q = OrbitProjectionPoint({0, 100, 0}, PerspectiveView(30));
  EXPECT_EQ(q.x, 300);
  EXPECT_LT(q.y, 200);
}

TEST(DrawOrder, SelectsByThePerpendicularCoordinateLowerIndexFirst) {
  SimulationState s;
  s.bodyCount = 3;  // entry 4 is the centre of mass
  s.posX = {0, 2, 2, 1, 3};
  s.posY = {0, 1, 3, 3, -2};
  s.posZ = {0, 5, -1, 5, 0};
  struct Case {
    int32_t plane;
    std::array<int, 4> expected;
  };
  const Case cases[] = {
      {1, {2, 4, 1, 3}},  // ascending z
      {2, {4, 1, 2, 3}},  // ascending y
      {3, {3, 1, 2, 4}},  // ascending x
      {4, {2, 3, 1, 4}},  // 3D: descending y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    ViewSettings v;
    v.projectionPlane = c.plane;
    v.perspective = c.plane == 4;
    std::array<int, kViewSlots> order{};
    ASSERT_EQ(DrawOrder(s, v, order), 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(order[k], c.expected[k]) << "position " << k;
    }
  }
}

TEST(BodyAtPixel, TheNearestBodyWhoseDiscHoldsThePoint) {
  ViewSettings v;
  // Body 1 large at (100, 100); body 2 a dot at (130, 100) that counts with 5 pixels; body 3
  // not visible; the centre of mass (slot 4) is never a body.
  v.lastScreenX = {0, 100, 130, kNotVisible, 140};
  v.lastScreenY = {0, 100, 100, kNotVisible, 100};
  v.lastScreenRadius = {0, 28, 0, 50, 6};
  struct Case {
    int x, y;
    int body;
  };
  const Case cases[] = {{100, 100, 1},      {120, 100, 1},  // inside body 1 only
                        {126, 100, 2},      {135, 100, 2},  // nearer to body 2, in its 5 pixels
                        {136, 100, 0},      {100, 129, 0},  // beside both; the centre of mass
                        {-20000, -20000, 0}};               // where body 3 is not shown
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(BodyAtPixel(v, 3, c.x, c.y), c.body);
  }
}

}  // namespace
}  // namespace kelvara
