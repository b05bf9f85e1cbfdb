// The stepping loop's schedule and its automatic stops.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RecordingHooks.h"
#include "StateFixtures.h"
#include "core/FloatingPoint.h"
#include "core/Physics.h"
#include "core/StepKernel.h"

namespace kelvara {
namespace {

using test::LoadBodies;
using test::RecordingHooks;
using test::RunSteps;

class LoopTest : public ::testing::Test {
 protected:
  SimulationState s;
  RunControl control;
  RecordingHooks hooks{s, control};
  SimulationLoop loop{s, hooks, control};
};

TEST_F(LoopTest, PaintsEvery2000StepsCountingAcrossPauses) {
  test::LoadSunEarth(s);
  s.timeStep = 60.0;
  RunSteps(loop, control, 1500);
  EXPECT_EQ(hooks.paints, 0);
  // The counter is not reset by a pause: the first painting comes 500 steps after resuming.
  double paintedAt = 0;
  hooks.onPaint = [&] { paintedAt = s.time; };
  RunSteps(loop, control, 1000);
  EXPECT_EQ(hooks.paints, 1);
  EXPECT_DOUBLE_EQ(paintedAt, 2000 * 60.0);
  EXPECT_EQ(loop.PaintCounter(), 500);
  RunSteps(loop, control, 1500);
  EXPECT_EQ(hooks.paints, 2);
  EXPECT_EQ(loop.StepsTaken(), 4000u);
}

TEST_F(LoopTest, PaintingSeesNewPositionsOldVelocitiesAndTheEarlierCentreOfMass) {
  LoadBodies(s, {{1e30, 7e8, 0, 0, 0, 0, 0, 0}, {1e25, 1e7, 1e11, 0, 0, 0, 30000, 0}});
  s.posX[3] = 12345.0;  // a stale centre of mass: the painting shows what was stored before
  s.timeStep = 100.0;
  double cmSeen = 0, vySeen = 0, ySeen = 0;
  hooks.onPaint = [&] {
    cmSeen = s.posX[3];
    vySeen = s.velY[2];
    ySeen = s.posY[2];
  };
  RunSteps(loop, control, 1999);
  const double vyBefore = s.velY[2];
  RunSteps(loop, control, 1);
  EXPECT_EQ(cmSeen, 12345.0);
  EXPECT_EQ(vySeen, vyBefore);
  EXPECT_EQ(ySeen, s.posY[2]);
  EXPECT_NE(s.velY[2], vyBefore);
  const Vec3 cm = ComputeCentreOfMass(2, s.mass, s.posX, s.posY, s.posZ);
  EXPECT_EQ(s.posX[3], cm.x);
}

TEST(LoopGravConst, GChangedDuringARunActsFromTheNextStep) {
  // Two equal runs; in the second G doubles between two steps, as the G dialog replaces it while
  // the worker runs. Up to then the runs agree; the next step's accelerations are doubled.
  SimulationState same, doubled;
  RunControl sameControl, doubledControl;
  test::RecordingHooks sameHooks{same, sameControl}, doubledHooks{doubled, doubledControl};
  SimulationLoop sameLoop{same, sameHooks, sameControl};
  SimulationLoop doubledLoop{doubled, doubledHooks, doubledControl};
  for (SimulationState* s : {&same, &doubled}) {
    test::LoadSunEarth(*s);
    s->timeStep = 60.0;
  }
  RunSteps(sameLoop, sameControl, 10);
  RunSteps(doubledLoop, doubledControl, 10);
  ASSERT_EQ(doubled.accX[2], same.accX[2]);
  doubled.gravConst = 2 * doubled.gravConst;
  RunSteps(sameLoop, sameControl, 1);
  RunSteps(doubledLoop, doubledControl, 1);
  EXPECT_EQ(doubled.posX[2], same.posX[2]) << "the move of the step uses the old accelerations";
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(doubled.accX[i], 2 * same.accX[i]);
    EXPECT_DOUBLE_EQ(doubled.accY[i], 2 * same.accY[i]);
  }
  EXPECT_DOUBLE_EQ(PotentialEnergy(doubled), 2 * PotentialEnergy(same));

  // Within one run too: G doubled while the worker waits in its painting call acts on that
  // step's new accelerations.
  const double g = same.gravConst;
  sameHooks.onPaint = [&] { same.gravConst = 2 * g; };
  RunSteps(sameLoop, sameControl, 2000 - 11);
  ASSERT_EQ(sameHooks.paints, 1);
  const double dx = same.posX[1] - same.posX[2];
  const double dy = same.posY[1] - same.posY[2];
  const double r = std::sqrt(dx * dx + dy * dy);
  const double expected = 2 * g * same.mass[1] * dx / (r * r * r);
  EXPECT_NEAR(same.accX[2], expected, 1e-12 * std::abs(expected));
}

TEST_F(LoopTest, VariableTimeStepIsRecomputedAtPaintingAndAppliesFromTheNextStep) {
  LoadBodies(s, {{2e30, 7e8, 0, 0, 0, 0, 0, 0}, {6e24, 6e6, 1.5e11, 0, 0, 0, 20000, 0}});
  FinnDeltaTKonstant(s);
  FinnDeltaT(s);
  s.variableTimeStep = true;
  const double dt0 = s.timeStep;
  double expected = 0;
  // Inside the painting the distance tables are still those of the step before.
  hooks.onPaint = [&] { expected = ComputeDeltaT(s); };
  RunSteps(loop, control, 2000);
  EXPECT_EQ(s.timeStep, expected);
  EXPECT_NE(expected, dt0);
  const double t = s.time;
  double sum = 0;
  for (int k = 0; k < 2000; ++k)
    sum += dt0;
  EXPECT_EQ(t, sum);
  RunSteps(loop, control, 1);
  EXPECT_EQ(s.time, t + expected);
}

TEST_F(LoopTest, ExactlyTheSpeedLimitKeepsRunning) {
  // Masses so small that the speeds cannot change.
  LoadBodies(s, {{1e-30, 1, 0, 0, 0, 3e7, 0, 0}, {1e-30, 1, 0, 1e12, 0, 0, 0, -3e7}});
  s.timeStep = 1.0;
  RunSteps(loop, control, 3000);
  EXPECT_FALSE(s.speedLimitHit);
  EXPECT_EQ(loop.StepsTaken(), 3000u);
  EXPECT_EQ(loop.LastStop(), StopKind::None);
}

TEST_F(LoopTest, AboveTheSpeedLimitStopsAfterMovingWithTheOldVelocities) {
  const double v = std::nextafter(3e7, 1e8);
  LoadBodies(s, {{1e-30, 1, 0, 0, 0, 0, v, 0}, {1e-30, 1, 1e12, 0, 0, 0, 0, 0}});
  s.timeStep = 2.0;
  RunSteps(loop, control, 100);
  EXPECT_TRUE(s.speedLimitHit);
  EXPECT_EQ(loop.StepsTaken(), 1u);
  EXPECT_EQ(loop.LastStop(), StopKind::SpeedLimit);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"paint", "pump", "stopPathUi", "speed"}));
  EXPECT_EQ(s.posY[1], v * 2.0);  // moved
  EXPECT_EQ(s.velY[1], v);        // not yet kicked
  EXPECT_FALSE(s.readyToRun);
  EXPECT_TRUE(s.runStarted);
}

// A speed that is not a number counts as too fast: the speed report, never the arithmetic one,
// with every kernel set and however the build compiles comparisons. A position that is not a
// number reaches the speeds through the accelerations and stops the next step the same way.
TEST(LoopNaN, NotANumberStopsWithTheSpeedReportInEveryKernelSet) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    BodyArray SimulationState::*field;
    uint64_t stopStep;
  };
  const Case cases[] = {{"velocity", &SimulationState::velX, 1},
                        {"position", &SimulationState::posY, 2}};
  for (int k = 0; k < AvailableKernelCount(); ++k) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << AvailableKernels(k).name << " kernels, NaN " << c.name);
      SimulationState s;
      RunControl control;
      RecordingHooks hooks{s, control};
      SimulationLoop loop{s, hooks, control, AvailableKernels(k)};
      LoadBodies(s, {{1e-30, 1, 0, 0, 0, 0, 0, 0}, {1e-30, 1, 1e12, 0, 0, 0, 0, 0}});
      (s.*c.field)[1] = kNaN;
      s.timeStep = 1.0;
      RunSteps(loop, control, 10);
      EXPECT_EQ(loop.LastStop(), StopKind::SpeedLimit);
      EXPECT_TRUE(s.speedLimitHit);
      EXPECT_FALSE(s.arithmeticFault);
      EXPECT_EQ(loop.StepsTaken(), c.stopStep);
      EXPECT_EQ(hooks.calls.back(), "speed");
    }
  }
}

TEST_F(LoopTest, CollisionAndSpeedInOneStepReportOnlyTheCollision) {
  LoadBodies(s, {{1e-30, 1000, 0, 0, 0, 4e7, 0, 0, "Ship"}, {1e-30, 1000, 1e5, 0, 0, 0, 0, 0}});
  s.timeStep = 0.0025;  // 100 km in one step: the two meet
  RunSteps(loop, control, 10);
  EXPECT_TRUE(s.collided);
  EXPECT_TRUE(s.speedLimitHit);
  EXPECT_EQ(loop.LastStop(), StopKind::Collision);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"paint", "pump", "stopPathUi", "collision"}));
  EXPECT_EQ(s.collisionName1, "Ship");
  EXPECT_EQ(s.collisionName2, "Body 2");
}

TEST_F(LoopTest, CollisionStepIsCountedAndLeavesVelocitiesUnkicked) {
  LoadBodies(s, {{1e20, 1000, 0, 0, 0, 0, 0, 0}, {1e20, 1000, 1e6, 0, 0, 0, 0, 0}});
  s.timeStep = 5.0;
  RunSteps(loop, control, 1000000);
  ASSERT_TRUE(s.collided);
  EXPECT_EQ(loop.LastStop(), StopKind::Collision);
  EXPECT_LT(s.distance[1][2], 2000.0);
  // The accelerations of the stopping step were not computed: the arrays still agree.
  EXPECT_EQ(s.accX[1], s.accPrevX[1]);
  EXPECT_EQ(hooks.calls.back(), "collision");
  EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "paint"), hooks.paints);
  EXPECT_EQ(loop.StepsTaken(), static_cast<uint64_t>(std::llround(s.time / 5.0)));
}

TEST_F(LoopTest, OverflowTakesTheArithmeticPathBeforePainting) {
  LoadBodies(s, {{1e30, 1, 0, 0, 0, 0, 0, 0}, {1e30, 1, 1e3, 0, 0, 0, 0, 0}});
  s.timeStep = 1e200;  // a·dt² overflows while moving the bodies
  RunSteps(loop, control, 10);
  EXPECT_TRUE(s.arithmeticFault);
  EXPECT_EQ(loop.LastStop(), StopKind::Arithmetic);
  EXPECT_EQ(loop.StepsTaken(), 1u);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"arithmetic"}));
  EXPECT_FALSE(FpFaultRaised());  // the flags are clean for the next run
}

TEST_F(LoopTest, AFaultInsideThePaintingCallTakesTheArithmeticPath) {
  test::LoadSunEarth(s);
  s.timeStep = 60.0;
  hooks.onPaint = [] { throw ArithmeticFaultError{}; };
  RunSteps(loop, control, 5000);
  EXPECT_TRUE(s.arithmeticFault);
  EXPECT_EQ(loop.StepsTaken(), 2000u);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"paint", "arithmetic"}));
}

TEST_F(LoopTest, TimeLimitStopsAtTheFirstStepReachingIt) {
  test::LoadSunEarth(s);
  s.timeStep = 10.0;
  loop.SetLimits(std::numeric_limits<uint64_t>::max(), 95.0);
  control.Resume();
  loop.Run();
  EXPECT_EQ(loop.StepsTaken(), 10u);
  EXPECT_DOUBLE_EQ(s.time, 100.0);
}

}  // namespace
}  // namespace kelvara
