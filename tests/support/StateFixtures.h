#pragma once
// Small scenarios for the core tests: bodies put straight into a state (SI units, centre-of-mass
// frame where it matters) with distances and start accelerations computed as a set-up would.

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/Physics.h"
#include "core/SimulationState.h"

namespace kelvara::test {

struct BodySpec {
  double m, r, x, y, z, vx, vy, vz;
  const char* name = "";
};

/// Loads bodies 1..n, then distances and start accelerations; time 0, ready to run.
inline void LoadBodies(SimulationState& s, std::initializer_list<BodySpec> bodies) {
  ResetToCreationDefaults(s);
  int i = 0;
  for (const BodySpec& b : bodies) {
    ++i;
    s.mass[i] = b.m;
    s.radius[i] = b.r;
    s.posX[i] = b.x;
    s.posY[i] = b.y;
    s.posZ[i] = b.z;
    s.velX[i] = b.vx;
    s.velY[i] = b.vy;
    s.velZ[i] = b.vz;
    s.gridName[i] = b.name;
  }
  s.bodyCount = i;
  FinnAvstander(s);
  StoreCentreOfMass(s);
  FinnStartAksel(s);
  s.readyToRun = true;
}

/// The Sun and the Earth on a circular orbit about their centre of mass (z = 0 plane).
inline void LoadSunEarth(SimulationState& s, double G = kDefaultGravConst) {
  const double M = 1.989e30, m = 5.972e24, r = 1.496e11;
  const double v = std::sqrt(G * (M + m) / r);
  LoadBodies(s, {{M, 6.96e8, -m / (M + m) * r, 0, 0, 0, -m / (M + m) * v, 0, "Sun"},
                 {m, 6.371e6, M / (M + m) * r, 0, 0, 0, M / (M + m) * v, 0, "Earth"}});
  s.gravConst = G;
}

}  // namespace kelvara::test
