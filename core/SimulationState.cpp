/*
 * Puts a simulation state back to its window-creation values field by field, in place, because the
 * state cannot be copied or assigned and its atomics cannot be replaced as a whole.
 */
#include "core/SimulationState.h"

namespace kelvara {

void ResetToCreationDefaults(SimulationState& s) {
  s.running = false;
  s.bodyCount = 2;
  s.dtFactor = kDefaultDtFactor;
  s.dtConstant = 0.0;
  s.timeStep = 0.0;
  s.time = 0.0;
  s.cmVelX = s.cmVelY = s.cmVelZ = 0.0;
  s.paused = s.collided = s.speedLimitHit = s.readyToRun = s.runStarted = false;
  s.gravConst = kDefaultGravConst;
  s.collisionName1.clear();
  s.collisionName2.clear();
  s.dtAutomatic = true;
  s.variableTimeStep = false;
  s.arithmeticFault = false;
  // Every slot is zeroed, slot 0 and the centre-of-mass slot included.
  for (BodyArray* a : {&s.mass, &s.radius, &s.posX, &s.posY, &s.posZ, &s.velX, &s.velY, &s.velZ,
                       &s.accPrevX, &s.accPrevY, &s.accPrevZ, &s.accX, &s.accY, &s.accZ}) {
    a->fill(0.0);
  }
  for (auto& row : s.distSquared)
    row.fill(0.0);
  for (auto& row : s.distance)
    row.fill(0.0);
  for (auto& name : s.gridName)
    name.clear();
}

}  // namespace kelvara
