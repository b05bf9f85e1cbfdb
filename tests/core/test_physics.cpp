// Reference values of the derived quantities, worked out by hand: energies, speeds and the
// acceleration read-out of a small scene; the collision test and the names it reports; the
// re-centring of velocities after an edit; and the state side of Start and Stop.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "StateFixtures.h"
#include "core/Physics.h"
#include "core/RunCommands.h"

namespace kelvara {
namespace {

using test::LoadBodies;

// --- Energies, speeds and accelerations --------------------------------------------------------

struct QuantityCase {
  const char* name;
  std::function<double(const SimulationState&)> quantity;
  double expected;
};

TEST(DerivedQuantities, MatchTheHandWorkedValues) {
  // Three bodies at the corners of a 5-12-13 triangle, G = 2: masses 1, 2, 4 kg; speeds 5, 2,
  // 3 m/s; distances 5 (1-2), 13 (1-3) and 12 (2-3) m.
  SimulationState s;
  LoadBodies(s, {{1, 0.1, 0, 0, 0, 3, 4, 0},  //
                 {2, 0.1, 3, 4, 0, 0, 0, -2},
                 {4, 0.1, 3, 4, 12, 1, 2, 2}});
  s.gravConst = 2.0;
  // The read-out shows the acceleration of the last step, not the one being computed.
  s.accPrevX[3] = 2.0;
  s.accPrevY[3] = -3.0;
  s.accPrevZ[3] = 6.0;
  s.accX[3] = 100.0;

  const QuantityCase cases[] = {
      {"Ek of body 1", [](const SimulationState& t) { return KineticEnergy(t, 1); }, 12.5},
      {"Ek of body 2", [](const SimulationState& t) { return KineticEnergy(t, 2); }, 4.0},
      {"Ek of body 3", [](const SimulationState& t) { return KineticEnergy(t, 3); }, 18.0},
      {"Ek", [](const SimulationState& t) { return KineticEnergy(t); }, 34.5},
      // −2·(1·2/5 + 1·4/13 + 2·4/12)
      {"Ep", PotentialEnergy, -2.748717948717949},
      {"E", TotalEnergy, 31.75128205128205},
      {"speed of body 1", [](const SimulationState& t) { return Speed(t, 1); }, 5.0},
      {"speed of body 2", [](const SimulationState& t) { return Speed(t, 2); }, 2.0},
      {"speed of body 3", [](const SimulationState& t) { return Speed(t, 3); }, 3.0},
      {"|a| of body 3", [](const SimulationState& t) { return AccelerationMagnitude(t, 3); }, 7.0},
  };
  for (const QuantityCase& c : cases)
    EXPECT_DOUBLE_EQ(c.quantity(s), c.expected) << c.name;
}

TEST(DerivedQuantities, ACircularOrbitHasHalfItsBindingEnergyAsKineticEnergy) {
  SimulationState s;
  test::LoadSunEarth(s);
  const double ep = PotentialEnergy(s);
  EXPECT_LT(ep, 0.0);
  EXPECT_NEAR(KineticEnergy(s) / -ep, 0.5, 1e-12);
  EXPECT_NEAR(TotalEnergy(s) / ep, 0.5, 1e-12);
}

// --- The collision test and its names ----------------------------------------------------------

struct Ball {
  const char* name;
  double x, radius;  // [m]
};

/// Bodies on the x axis with the given names and radii.
void PlaceBalls(SimulationState& s, const std::vector<Ball>& balls) {
  ResetToCreationDefaults(s);
  s.bodyCount = static_cast<int>(balls.size());
  for (int i = 1; i <= s.bodyCount; ++i) {
    const Ball& b = balls[static_cast<size_t>(i - 1)];
    s.gridName[i] = b.name;
    s.mass[i] = 1.0;
    s.posX[i] = b.x;
    s.radius[i] = b.radius;
  }
}

struct OverlapCase {
  const char* name;
  std::vector<Ball> balls;
  bool collided;
  const char* name1;
  const char* name2;
};

TEST(FinnAvstander, ReportsTheLastOverlappingPair) {
  const OverlapCase cases[] = {
      {"apart", {{"A", 0, 1}, {"B", 3, 1}}, false, "", ""},
      {"touching is allowed", {{"A", 0, 1.5}, {"B", 3, 1.5}}, false, "", ""},
      {"overlapping", {{"A", 0, 2}, {"B", 3, 1.5}}, true, "A", "B"},
      {"the last of two pairs", {{"A", 0, 2}, {"B", 3, 2}, {"C", 6, 2}}, true, "B", "C"},
      {"unnamed bodies", {{"", 0, 2}, {"B", 10, 1}, {"", 1, 2}}, true, "Body 1", "Body 3"},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulationState s;
    PlaceBalls(s, c.balls);
    FinnAvstander(s);
    EXPECT_EQ(s.collided, c.collided);
    EXPECT_EQ(s.collisionName1, c.name1);
    EXPECT_EQ(s.collisionName2, c.name2);
  }
}

TEST(FinnAvstander, KeepsACollisionOnceNoted) {
  SimulationState s;
  PlaceBalls(s, {{"A", 0, 2}, {"B", 3, 2}});
  FinnAvstander(s);
  ASSERT_TRUE(s.collided);
  s.posX[2] = 100.0;
  FinnAvstander(s);
  EXPECT_EQ(s.distance[1][2], 100.0);
  EXPECT_TRUE(s.collided);
  EXPECT_EQ(s.collisionName1, "A");
  EXPECT_EQ(s.collisionName2, "B");
}

TEST(NoteCollision, DecodesThePairAndNamesBothBodies) {
  struct Case {
    int hitPair;  // i·16 + j
    const char* name1;
    const char* name2;
  };
  SimulationState s;
  s.bodyCount = 10;
  s.gridName[1] = "Sun";
  s.gridName[2] = "Earth";
  s.gridName[7] = "Rocket";
  for (const Case& c : {Case{1 * 16 + 2, "Sun", "Earth"}, Case{3 * 16 + 7, "Body 3", "Rocket"},
                        Case{9 * 16 + 10, "Body 9", "Body 10"}}) {
    SCOPED_TRACE(c.hitPair);
    s.collided = false;
    NoteCollision(s, c.hitPair);
    EXPECT_TRUE(s.collided);
    EXPECT_EQ(s.collisionName1, c.name1);
    EXPECT_EQ(s.collisionName2, c.name2);
  }
}

// --- Re-centring the velocities ----------------------------------------------------------------

TEST(RecentreVelocities, GivesTheCentreOfMassItsVelocityAndKeepsTheRelativeMotion) {
  SimulationState s;
  LoadBodies(s, {{1, 0.1, 0, 0, 0, 4, 0, 0}, {3, 0.1, 10, 0, 0, 0, 4, -8}});
  // The centre of mass moves with (1, 3, -6) m/s and is to move with (10, 20, 30) m/s.
  s.cmVelX = 10.0;
  s.cmVelY = 20.0;
  s.cmVelZ = 30.0;
  const auto positions = s.posX;
  RecentreVelocities(s);
  EXPECT_EQ((std::array{s.velX[1], s.velY[1], s.velZ[1]}), (std::array{13.0, 17.0, 36.0}));
  EXPECT_EQ((std::array{s.velX[2], s.velY[2], s.velZ[2]}), (std::array{9.0, 21.0, 28.0}));
  EXPECT_EQ(s.posX, positions);
}

// --- The state side of Start and Stop ----------------------------------------------------------

struct StartCase {
  const char* name;
  bool readyToRun, runStarted, dtAutomatic;
  bool starts;
  double dtConstant, timeStep;  // afterwards
  RunStart command = RunStart::Start;
  double time = 5.0;  // afterwards (5 s before)
};

TEST(BeginRun, InitialisesTheTimeStepAtTheFirstStartOnly) {
  // Two bodies of 2 and 6 kg 100 m apart, G = 1: dtConstant = 2²/√(1·4) = 2 s/m^1.5; the
  // automatic step is (0.5·2·100)·√100 = 1000 s.
  const StartCase cases[] = {
      {"not ready", false, false, true, false, 99.0, 7.0},
      {"first start, automatic step", true, false, true, true, 2.0, 1000.0},
      {"first start, fixed step", true, false, false, true, 2.0, 7.0},
      {"later start", true, true, true, true, 99.0, 7.0},
      {"Start All, first start", true, false, true, true, 2.0, 1000.0, RunStart::StartAll, 0.0},
      {"Start All, later start", true, true, true, true, 99.0, 7.0, RunStart::StartAll},
      {"Start All, not ready", false, false, true, false, 99.0, 7.0, RunStart::StartAll},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulationState s;
    LoadBodies(s, {{2, 0.1, 0, 0, 0, 0, 0, 0}, {6, 0.1, 100, 0, 0, 0, 0, 0}});
    s.gravConst = 1.0;
    s.dtFactor = 0.5;
    s.dtConstant = 99.0;
    s.timeStep = 7.0;
    s.readyToRun = c.readyToRun;
    s.runStarted = c.runStarted;
    s.dtAutomatic = c.dtAutomatic;
    s.paused = true;
    s.time = 5.0;

    // The window's two phases with its page's steps between them; Start marks the run started
    // at once, Start All leaves that to the next stop.
    EXPECT_EQ(PrepareRun(s, c.command), c.starts);
    EXPECT_EQ(s.runStarted, c.runStarted);
    if (c.starts && c.command == RunStart::Start)
      MarkRunStarted(s);
    EXPECT_EQ(s.running, c.starts);
    EXPECT_EQ(s.paused, !c.starts);
    EXPECT_EQ(s.runStarted, c.runStarted || (c.starts && c.command == RunStart::Start));
    EXPECT_EQ(s.dtConstant.load(), c.dtConstant);
    EXPECT_EQ(s.timeStep.load(), c.timeStep);
    EXPECT_EQ(s.time, c.time);

    // BeginRun is both phases of Start at once.
    SimulationState again;
    LoadBodies(again, {{2, 0.1, 0, 0, 0, 0, 0, 0}, {6, 0.1, 100, 0, 0, 0, 0, 0}});
    again.gravConst = 1.0;
    again.dtFactor = 0.5;
    again.timeStep = 7.0;  // a fixed or earlier step to run with (a start without one is refused)
    again.readyToRun = c.readyToRun;
    again.runStarted = c.runStarted;
    again.dtAutomatic = c.dtAutomatic;
    EXPECT_EQ(BeginRun(again), c.starts);
    EXPECT_EQ(again.runStarted, c.starts || c.runStarted);
  }
}

TEST(EndRun, StopAllLeavesPausedAsItIs) {
  for (const bool paused : {false, true}) {
    SimulationState s;
    LoadBodies(s, {{2, 0.1, 0, 0, 0, 0, 0, 0}, {6, 0.1, 100, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(PrepareRun(s, RunStart::StartAll));
    s.paused = paused;
    EndRun(s, RunStop::StopAll);
    EXPECT_FALSE(s.running);
    EXPECT_TRUE(s.runStarted);
    EXPECT_EQ(s.paused, paused);
  }
}

TEST(EndRun, StopsAndKeepsTheRunReadyToContinue) {
  SimulationState s;
  LoadBodies(s, {{2, 0.1, 0, 0, 0, 0, 0, 0}, {6, 0.1, 100, 0, 0, 0, 0, 0}});
  ASSERT_TRUE(BeginRun(s));
  const double dt = s.timeStep;
  EndRun(s);
  EXPECT_FALSE(s.running);
  EXPECT_TRUE(s.paused);
  EXPECT_TRUE(s.runStarted);
  EXPECT_TRUE(s.readyToRun);
  // The next start continues with the run's time step.
  s.dtFactor = 1e-3;
  ASSERT_TRUE(BeginRun(s));
  EXPECT_EQ(s.timeStep.load(), dt);
  // A stop report stops the run for good: it needs a new set-up.
  HaltRun(s);
  EXPECT_FALSE(s.running);
  EXPECT_FALSE(s.readyToRun);
  EXPECT_FALSE(BeginRun(s));
}

}  // namespace
}  // namespace kelvara
