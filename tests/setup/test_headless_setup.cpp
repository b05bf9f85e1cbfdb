// What OK does to the state and the view: units, frame, relative bodies, flags and defaults.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Physics.h"
#include "setup/HeadlessSetup.h"
#include "view/Projection.h"

namespace kelvara {
namespace {

class SetupTest : public ::testing::Test {
 protected:
  void SetBody(int row, std::initializer_list<const char*> texts) {
    int column = kColName;
    for (const char* t : texts)
      page.grid[row][column++] = t;
  }
  bool SetUp_() {
    report = {};
    return SetUpSimulation(page, s, view, fields, report, interval, {}, {'.', ','});
  }
  ParameterPage page;
  SimulationState s;
  ViewSettings view;
  InputStageFields fields;
  CheckReport report;
  double interval = 0.0;
};

TEST_F(SetupTest, SunAndEarthBecomeReadyInTheCentreOfMassFrame) {
  SetBody(1, {"Sun", "1,99E30", "7E5", "0", "0", "0", "0", "0", "0"});
  SetBody(2, {"Earth", "5,98E24", "6378", "1,495E8", "", "0", "0", "29790", "0"});
  s.collided = s.speedLimitHit = s.runStarted = s.paused = true;
  ASSERT_TRUE(SetUp_()) << report.messages.front().text;
  EXPECT_TRUE(s.readyToRun);
  EXPECT_FALSE(s.collided || s.speedLimitHit || s.runStarted || s.paused);
  EXPECT_EQ(page.grid[2][kColY], "0");           // empty cells become "0"
  EXPECT_EQ(page.grid[1][kColMass], "1.99E30");  // normalised texts are written back
  EXPECT_DOUBLE_EQ(s.radius[1], 7e8);
  EXPECT_DOUBLE_EQ(s.posX[2] - s.posX[1], 1.495e11);
  EXPECT_NEAR(s.posX[3], 0.0, 1e-3);  // the centre of mass, stored above the bodies
  EXPECT_EQ(s.time, 0.0);
  EXPECT_EQ(s.timeStep, 0.0);  // the run's time step is settled at Start
  EXPECT_EQ(s.accX[2], s.accPrevX[2]);
  EXPECT_LT(s.accX[2], 0.0);
  EXPECT_EQ(view.scale, RoundToOneDigit(4 * 1.495e11));
  EXPECT_EQ(page.scaleText, "6E8");  // the scale field shows the computed scale in km
  EXPECT_EQ(view.bodyColour[3], view.foregroundColour);
  // The default interval of intermediate positions: 100000 time steps, to one digit.
  EXPECT_GT(interval, 0.0);
  EXPECT_EQ(interval, RoundToOneDigit(interval));
}

TEST_F(SetupTest, RelativeBodiesAndCentreOfMassVelocity) {
  page.bodyCount = 3;
  SetBody(1, {"Earth", "6E24", "6400", "1E8", "0", "0", "0", "30000", "0"});
  SetBody(2, {"Moon", "7E22", "1700", "p+4E5", "0", "0", "0", "1000", "0"});
  SetBody(3, {"Probe", "1000", "0.01", "P+1E4", "5", "0", "0", "200", "0"});
  page.cmVelText = {"100", "0", "-5"};
  ASSERT_TRUE(SetUp_());
  EXPECT_TRUE(fields.relativeToPrevious[2]);
  EXPECT_TRUE(fields.relativeToPrevious[3]);
  EXPECT_EQ(page.grid[2][kColX], "p+4E5");  // the cell keeps its prefix
  // Relative chains accumulate: the probe is 1e4 km beyond the Moon, 5 km up.
  EXPECT_DOUBLE_EQ(s.posX[2] - s.posX[1], 4e8);
  EXPECT_DOUBLE_EQ(s.posX[3] - s.posX[1], 4.1e8);
  EXPECT_DOUBLE_EQ(s.posY[3] - s.posY[1], 5e3);
  EXPECT_NEAR(s.velY[3] - s.velY[1], 1200.0, 1e-9);
  const Vec3 v = ComputeCentreOfMass(3, s.mass, s.velX, s.velY, s.velZ);
  EXPECT_NEAR(v.x, 100.0, 1e-9);
  EXPECT_NEAR(v.z, -5.0, 1e-12);
}

TEST_F(SetupTest, AfterAnArithmeticFaultTheFactorIsDoubled) {
  SetBody(1, {"A", "1E30", "1", "0", "0", "0", "0", "0", "0"});
  SetBody(2, {"B", "1E24", "1", "1E8", "0", "0", "0", "3E4", "0"});
  s.arithmeticFault = true;
  s.dtFactor = 5e-5;
  ASSERT_TRUE(SetUp_());
  EXPECT_EQ(s.dtFactor, 2e-6);
  EXPECT_FALSE(s.arithmeticFault);
  // Without a fault the factor stays what it was.
  s.dtFactor = 5e-5;
  ASSERT_TRUE(SetUp_());
  EXPECT_EQ(s.dtFactor, 5e-5);
}

TEST_F(SetupTest, AFailedCheckLeavesTheRunAsItWas) {
  SetBody(1, {"A", "1E30", "1", "0", "0", "0", "0", "0", "0"});
  SetBody(2, {"B", "-1", "1", "1E8", "0", "0", "0", "3E4", "0"});
  s.readyToRun = true;
  EXPECT_FALSE(SetUp_());
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_EQ(report.messages[0].text, "Mass must be greater than zero.");
  EXPECT_EQ(report.messages[0].row, 2);
  EXPECT_TRUE(s.readyToRun);
}

TEST_F(SetupTest, ViewSettingsFromThePage) {
  SetBody(1, {"A", "1E30", "1", "0", "0", "0", "0", "0", "0"});
  SetBody(2, {"B", "1E24", "1", "1E8", "0", "0", "0", "3E4", "0"});
  page.projectionItem = 3;
  page.blackBackground = false;
  page.scaledSize = false;
  page.positionItem = 1;
  page.referenceBody = 2;
  page.anchorBodyItem = 3;
  ASSERT_TRUE(SetUp_());
  EXPECT_EQ(view.projectionPlane, 4);
  EXPECT_TRUE(view.perspective);
  EXPECT_TRUE(view.enlargeSmallBodies);
  EXPECT_EQ(view.foregroundColour, RgbColour(0, 0, 0));
  EXPECT_EQ(view.orbitProjectionColour, RgbColour(80, 80, 80));
  EXPECT_FALSE(view.centreOnCentreOfMass);
  EXPECT_EQ(view.centreBody, 2);
  EXPECT_EQ(view.originX, 0);  // a body anchored in the corner sits on the bottom-left pixel
  EXPECT_EQ(view.originY, view.viewHeight);
}

}  // namespace
}  // namespace kelvara
