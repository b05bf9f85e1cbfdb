#pragma once
// The integration step written out plainly over 0-based arrays, independent of the program's
// kernels and loop: the yardstick that the tests compare the program with, bit for bit.

#include <cmath>

#include "core/SimulationState.h"

namespace kelvara::test {

struct Plain {
  int n = 0;
  double t = 0, dt = 0, G = 0;
  double m[10], r[10], x[10], y[10], z[10], vx[10], vy[10], vz[10];
  double apx[10], apy[10], apz[10], ax[10], ay[10], az[10];

  explicit Plain(const SimulationState& s) {
    n = s.bodyCount;
    t = s.time;
    dt = s.timeStep;
    G = s.gravConst;
    for (int i = 0; i < n; ++i) {
      m[i] = s.mass[i + 1];
      r[i] = s.radius[i + 1];
      x[i] = s.posX[i + 1];
      y[i] = s.posY[i + 1];
      z[i] = s.posZ[i + 1];
      vx[i] = s.velX[i + 1];
      vy[i] = s.velY[i + 1];
      vz[i] = s.velZ[i + 1];
      apx[i] = s.accPrevX[i + 1];
      apy[i] = s.accPrevY[i + 1];
      apz[i] = s.accPrevZ[i + 1];
      ax[i] = s.accX[i + 1];
      ay[i] = s.accY[i + 1];
      az[i] = s.accZ[i + 1];
    }
  }

  void Step() {
    t += dt;
    for (int i = 0; i < n; ++i) {
      x[i] = (vx[i] * dt + x[i]) + ((apx[i] + ax[i]) * 0.25 * dt) * dt;
      y[i] = (vy[i] * dt + y[i]) + ((apy[i] + ay[i]) * 0.25 * dt) * dt;
      z[i] = (vz[i] * dt + z[i]) + ((apz[i] + az[i]) * 0.25 * dt) * dt;
    }
    for (int j = 0; j < n; ++j) {
      double sx = 0, sy = 0, sz = 0;
      for (int k = 0; k < n; ++k) {
        if (k == j)
          continue;
        // The distance as the pair (min, max) measures it, so that both orders agree.
        const int a = j < k ? j : k, b = j < k ? k : j;
        const double dx = x[a] - x[b], dy = y[a] - y[b], dz = z[a] - z[b];
        const double d2 = dx * dx + dy * dy + dz * dz;
        const double q = d2 * std::sqrt(d2);
        sx = sx - (G * m[k] * (x[j] - x[k])) / q;
        sy = sy - (G * m[k] * (y[j] - y[k])) / q;
        sz = sz - (G * m[k] * (z[j] - z[k])) / q;
      }
      ax[j] = sx;
      ay[j] = sy;
      az[j] = sz;
    }
    for (int j = 0; j < n; ++j) {
      vx[j] = ((apx[j] + ax[j]) * 0.5 * dt) + vx[j];
      vy[j] = ((apy[j] + ay[j]) * 0.5 * dt) + vy[j];
      vz[j] = ((apz[j] + az[j]) * 0.5 * dt) + vz[j];
      apx[j] = ax[j];
      apy[j] = ay[j];
      apz[j] = az[j];
    }
  }
};

}  // namespace kelvara::test
