/*
 * Computes what follows from a SimulationState over bodies 1..n: mass-weighted centres, the set-up
 * conversion from km into the centre-of-mass frame, the distance and collision pass, start
 * accelerations, the time step and the energies. FinnDeltaT, ComputeDeltaT and PotentialEnergy
 * read the distance table as it stands, so FinnAvstander or the loop's distance pass must follow
 * any change of positions.
 */
#include "core/Physics.h"

#include <cmath>
#include <limits>

#include "core/StepKernel.h"
#include "resources/ResourceStrings.h"

namespace kelvara {

Vec3 ComputeCentreOfMass(int n, const BodyArray& m, const BodyArray& a, const BodyArray& b,
                         const BodyArray& c) {
  // The total mass is summed first; a total of zero, or n = 0, makes each division below a
  // division by zero.
  double total = 0.0;
  for (int i = 1; i <= n; ++i)
    total = total + m[i];
  double sa = 0.0, sb = 0.0, sc = 0.0;
  for (int i = 1; i <= n; ++i) {
    sa = sa + a[i] * m[i];
    sb = sb + b[i] * m[i];
    sc = sc + c[i] * m[i];
  }
  // Example: masses 1 and 3 at a = 0 and 4 give sa = 12, total 4, so a = 3.
  return {sa / total, sb / total, sc / total};
}

void StoreCentreOfMass(SimulationState& s) {
  const int n = s.bodyCount;
  const Vec3 cm = ComputeCentreOfMass(n, s.mass, s.posX, s.posY, s.posZ);
  // Slot n+1 lies past the last body, so no sum over 1..n ever includes it.
  s.posX[n + 1] = cm.x;
  s.posY[n + 1] = cm.y;
  s.posZ[n + 1] = cm.z;
}

void BearbeidInndata(SimulationState& s, double& scale) {
  const int n = s.bodyCount;
  // The scale is converted with the positions so that both stay in the same unit.
  scale = scale * 1000.0;
  for (int i = 1; i <= n; ++i) {
    s.posX[i] = s.posX[i] * 1000.0;
    s.posY[i] = s.posY[i] * 1000.0;
    s.posZ[i] = s.posZ[i] * 1000.0;
    s.radius[i] = s.radius[i] * 1000.0;
  }
  // The centre is computed after the conversion, so the subtraction below works in metres.
  const Vec3 c = ComputeCentreOfMass(n, s.mass, s.posX, s.posY, s.posZ);
  const Vec3 w = ComputeCentreOfMass(n, s.mass, s.velX, s.velY, s.velZ);
  for (int i = 1; i <= n; ++i) {
    s.posX[i] = s.posX[i] - c.x;
    s.posY[i] = s.posY[i] - c.y;
    s.posZ[i] = s.posZ[i] - c.z;
    // Subtracting the mean velocity w and adding cmVel keeps relative motion; equal masses at vx
    // 10 and 30 with cmVelX 0 give w.x = 20 and then −10 and 10.
    s.velX[i] = (s.velX[i] - w.x) + s.cmVelX;
    s.velY[i] = (s.velY[i] - w.y) + s.cmVelY;
    s.velZ[i] = (s.velZ[i] - w.z) + s.cmVelZ;
  }
}

void RecentreVelocities(SimulationState& s) {
  const int n = s.bodyCount;
  const Vec3 w = ComputeCentreOfMass(n, s.mass, s.velX, s.velY, s.velZ);
  for (int i = 1; i <= n; ++i) {
    s.velX[i] = (s.velX[i] - w.x) + s.cmVelX;
    s.velY[i] = (s.velY[i] - w.y) + s.cmVelY;
    s.velZ[i] = (s.velZ[i] - w.z) + s.cmVelZ;
  }
}

std::string CollisionName(const SimulationState& s, int i) {
  if (!s.gridName[i].empty())
    return s.gridName[i];
  // Falls back to the numbered resource text only when the grid name is empty.
  return FillTemplate(ResourceString(MessageId::BodyNumber), {std::to_string(i)});
}

void NoteCollision(SimulationState& s, int hitPair) {
  s.collided = true;
  // Example: hitPair 35 names bodies 35/16 = 2 and 35%16 = 3.
  s.collisionName1 = CollisionName(s, hitPair / 16);
  s.collisionName2 = CollisionName(s, hitPair % 16);
}

void FinnAvstander(SimulationState& s) {
  const int hit = ScalarKernels().measureDistances(s);
  // The kernel returns 0 when no pair overlaps, so a clean pass leaves `collided` untouched.
  if (hit != 0)
    NoteCollision(s, hit);
}

void FinnStartAksel(SimulationState& s) {
  // Computed into the previous-acceleration arrays, then copied, so both sets start equal.
  ComputeAccelerationsScalar(s, s.gravConst, s.accPrevX, s.accPrevY, s.accPrevZ);
  for (int j = 1; j <= s.bodyCount; ++j) {
    s.accX[j] = s.accPrevX[j];
    s.accY[j] = s.accPrevY[j];
    s.accZ[j] = s.accPrevZ[j];
  }
}

void FinnDeltaTKonstant(SimulationState& s) {
  const int n = s.bodyCount;
  double total = 0.0;
  for (int i = 1; i <= n; ++i)
    total = total + s.mass[i];
  const double mean = total / n;
  const double g = s.gravConst;
  // n·n is an integer product converted afterwards; G zero gives an infinite constant, a negative
  // G a NaN.
  s.dtConstant = static_cast<double>(n * n) / std::sqrt(g * mean);
}

double ComputeDeltaT(const SimulationState& s) {
  const int n = s.bodyCount;
  // With fewer than two bodies rmin stays infinite, so the step cannot be finite and is rejected.
  double rmin = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (std::isless(s.distance[i][j], rmin))  // quiet: a NaN distance raises no flag
        rmin = s.distance[i][j];
    }
  }
  const double factor = s.dtFactor;
  const double constant = s.dtConstant;
  // The step grows as rmin^1.5: rmin = 4 gives factor·constant·4·2.
  return (factor * constant * rmin) * std::sqrt(rmin);
}

bool FinnDeltaT(SimulationState& s) {
  const double dt = ComputeDeltaT(s);
  if (!UsableTimeStep(dt))
    return false;
  s.timeStep = dt;
  return true;
}

bool UsableTimeStep(double dt) {
  // NaN fails isfinite, so a NaN step is refused as well.
  return std::isfinite(dt) && dt > 0.0;
}

double KineticEnergy(const SimulationState& s, int i) {
  return 0.5 * s.mass[i] * (s.velX[i] * s.velX[i] + s.velY[i] * s.velY[i] + s.velZ[i] * s.velZ[i]);
}

double KineticEnergy(const SimulationState& s) {
  double total = 0.0;
  for (int i = 1; i <= s.bodyCount; ++i)
    total = total + KineticEnergy(s, i);
  return total;
}

double PotentialEnergy(const SimulationState& s) {
  const int n = s.bodyCount;
  const double g = s.gravConst;
  double ep = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // A zero distance makes this term infinite.
      ep = ep - g * s.mass[i] * s.mass[j] / s.distance[i][j];
    }
  }
  return ep;
}

double TotalEnergy(const SimulationState& s) {
  return PotentialEnergy(s) + KineticEnergy(s);
}

double Speed(const SimulationState& s, int i) {
  return std::sqrt(s.velX[i] * s.velX[i] + s.velY[i] * s.velY[i] + s.velZ[i] * s.velZ[i]);
}

double AccelerationMagnitude(const SimulationState& s, int i) {
  // Reads the previous-acceleration arrays, not accX/accY/accZ.
  return std::sqrt(s.accPrevX[i] * s.accPrevX[i] + s.accPrevY[i] * s.accPrevY[i] +
                   s.accPrevZ[i] * s.accPrevZ[i]);
}

}  // namespace kelvara
