#include "core/RunCommands.h"

#include "core/Physics.h"

namespace kelvara {

bool BeginRun(SimulationState& s) {
  if (!s.readyToRun)
    return false;
  s.running = true;
  s.paused = false;
  if (!s.runStarted) {
    FinnDeltaTKonstant(s);
    if (s.dtAutomatic)
      FinnDeltaT(s);
  }
  s.runStarted = true;
  return true;
}

void EndRun(SimulationState& s) {
  s.paused = true;
  s.runStarted = true;
  s.running = false;
}

void HaltRun(SimulationState& s) {
  EndRun(s);
  s.readyToRun = false;
}

void ReverseOrbits(SimulationState& s) {
  for (int i = 1; i <= s.bodyCount; ++i) {
    s.velX[i] = -s.velX[i];
    s.velY[i] = -s.velY[i];
    s.velZ[i] = -s.velZ[i];
  }
}

}  // namespace kelvara
