// The integration step against a small independent computation of the same formulas, and the
// physics it must keep: momentum, energy over an orbit, Kepler's period, time symmetry.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "PlainStep.h"
#include "RecordingHooks.h"
#include "StateFixtures.h"
#include "core/Physics.h"

namespace kelvara {
namespace {

using test::LoadBodies;
using test::Plain;
using test::RecordingHooks;
using test::RunSteps;

void ExpectSameBits(const SimulationState& s, const Plain& p) {
  EXPECT_EQ(std::bit_cast<uint64_t>(s.time), std::bit_cast<uint64_t>(p.t));
  for (int i = 0; i < p.n; ++i) {
    SCOPED_TRACE(i + 1);
    const double ours[] = {s.posX[i + 1], s.posY[i + 1],    s.posZ[i + 1], s.velX[i + 1],
                           s.velY[i + 1], s.velZ[i + 1],    s.accX[i + 1], s.accY[i + 1],
                           s.accZ[i + 1], s.accPrevX[i + 1]};
    const double theirs[] = {p.x[i],  p.y[i],  p.z[i],  p.vx[i], p.vy[i],
                             p.vz[i], p.ax[i], p.ay[i], p.az[i], p.apx[i]};
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(std::bit_cast<uint64_t>(ours[k]), std::bit_cast<uint64_t>(theirs[k]))
          << "quantity " << k << ": " << ours[k] << " vs " << theirs[k];
    }
  }
}

TEST(Step, AgreesBitForBitWithThePlainFormulas) {
  SimulationState s;
  LoadBodies(s, {{1.989e30, 6.96e8, 1e7, -3e6, 2e5, 1.5, -12, 0.25},
                 {5.97e24, 6.4e6, 1.496e11, 1e9, -3e8, 100, 29780, 30},
                 {7.35e22, 1.7e6, 1.496e11 + 3.84e8, 1e9, 1e7, 90, 30800, -12},
                 {6.4e23, 3.4e6, -2.28e11, 5e10, 0, -5000, -24000, 300}});
  s.timeStep = 600.0;
  Plain plain(s);
  RunControl control;
  RecordingHooks hooks(s, control);
  SimulationLoop loop(s, hooks, control, ScalarKernels());
  RunSteps(loop, control, 1);
  plain.Step();
  ExpectSameBits(s, plain);
  RunSteps(loop, control, 1499);
  for (int k = 0; k < 1499; ++k)
    plain.Step();
  ExpectSameBits(s, plain);
  EXPECT_EQ(hooks.paints, 0);
}

TEST(Step, ConservesMomentumAndKeepsTheCentreOfMassAtRest) {
  SimulationState s;
  LoadBodies(s, {{1e30, 7e8, 0, 0, 0, 0, 0, 0},
                 {3e29, 3e8, 5e10, 0, 0, 0, 40000, 0},
                 {1e25, 1e7, -8e10, 1e10, 0, 0, -30000, 1000}});
  // Move into the centre-of-mass frame at rest, as the set-up does.
  double scale = 0;
  for (int i = 1; i <= 3; ++i) {
    s.posX[i] /= 1000;
    s.posY[i] /= 1000;
    s.posZ[i] /= 1000;
    s.radius[i] /= 1000;
  }
  BearbeidInndata(s, scale);
  FinnAvstander(s);
  FinnStartAksel(s);
  s.timeStep = 100.0;
  RunControl control;
  RecordingHooks hooks(s, control);
  SimulationLoop loop(s, hooks, control);
  RunSteps(loop, control, 20000);
  ASSERT_FALSE(s.collided);
  const Vec3 p = ComputeCentreOfMass(3, s.mass, s.posX, s.posY, s.posZ);
  const Vec3 v = ComputeCentreOfMass(3, s.mass, s.velX, s.velY, s.velZ);
  EXPECT_NEAR(p.x, 0.0, 1.0);  // metres, after orbits of 1e10 m
  EXPECT_NEAR(p.y, 0.0, 1.0);
  EXPECT_NEAR(v.x, 0.0, 1e-6);
  EXPECT_NEAR(v.y, 0.0, 1e-6);
  EXPECT_NEAR(v.z, 0.0, 1e-6);
  // The slot above the bodies holds the centre of mass stored at the last painting step.
  EXPECT_NEAR(s.posX[4], 0.0, 1.0);
}

TEST(Step, OneEarthOrbitTakesKeplersPeriodAndKeepsItsEnergy) {
  SimulationState s;
  test::LoadSunEarth(s);
  FinnDeltaTKonstant(s);
  FinnDeltaT(s);  // the automatic time step: about a million steps per orbit
  const double M = s.mass[1], m = s.mass[2];
  const double r = s.distance[1][2];
  const double period = 2 * std::numbers::pi * std::sqrt(r * r * r / (s.gravConst * (M + m)));
  const double e0 = TotalEnergy(s);

  RunControl control;
  RecordingHooks hooks(s, control);
  SimulationLoop loop(s, hooks, control);
  double maxEnergyError = 0;
  hooks.onPaint = [&] {
    maxEnergyError = std::max(maxEnergyError, std::abs((TotalEnergy(s) - e0) / e0));
  };
  // Three quarters of an orbit first, so that the Earth is below the x axis, then until it
  // crosses it again.
  RunSteps(loop, control, static_cast<uint64_t>(period * 0.75 / s.timeStep));
  ASSERT_LT(s.posY[2], 0.0);
  while (s.posY[2] < 0.0)
    RunSteps(loop, control, 1);
  EXPECT_NEAR(s.time / period, 1.0, 2e-5);
  EXPECT_LT(maxEnergyError, 1e-9);
  EXPECT_NEAR(s.distance[1][2] / r, 1.0, 1e-6);
}

TEST(Step, ReversedOrbitsRetraceThePath) {
  SimulationState s;
  test::LoadSunEarth(s);
  s.timeStep = 3600.0;
  const BodyArray x0 = s.posX, y0 = s.posY;
  RunControl control;
  RecordingHooks hooks(s, control);
  SimulationLoop loop(s, hooks, control);
  RunSteps(loop, control, 3000);
  ReverseOrbits(s);
  RunSteps(loop, control, 3000);
  EXPECT_NEAR(s.posX[2], x0[2], 1e-2);  // metres, out of 1.5e11
  EXPECT_NEAR(s.posY[2], y0[2], 1e-2);
  EXPECT_DOUBLE_EQ(s.time, 6000 * 3600.0);
}

TEST(ReverseOrbits, TwiceGivesBackTheVelocitiesBitForBit) {
  SimulationState s;
  LoadBodies(s, {{1, 1, 0, 0, 0, 0.1, -0.0, 3e-300}, {1, 1, 5, 0, 0, -7.25, 1e10, 0}});
  const BodyArray vx = s.velX, vy = s.velY, vz = s.velZ, x = s.posX, ax = s.accPrevX;
  ReverseOrbits(s);
  EXPECT_EQ(s.velX[2], 7.25);
  EXPECT_EQ(s.posX, x);
  EXPECT_EQ(s.accPrevX, ax);
  ReverseOrbits(s);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(std::bit_cast<uint64_t>(s.velX[i]), std::bit_cast<uint64_t>(vx[i]));
    EXPECT_EQ(std::bit_cast<uint64_t>(s.velY[i]), std::bit_cast<uint64_t>(vy[i]));
    EXPECT_EQ(std::bit_cast<uint64_t>(s.velZ[i]), std::bit_cast<uint64_t>(vz[i]));
  }
}

}  // namespace
}  // namespace kelvara
