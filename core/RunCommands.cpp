/*
 * Applies the state side of Start, Stop and reversal: PrepareRun checks readiness and the time
 * step before setting running, MarkRunStarted completes Start, and EndRun and HaltRun stop a run,
 * HaltRun also clearing readyToRun.
 */
#include "core/RunCommands.h"

#include "core/Physics.h"

namespace kelvara {

std::optional<MessageId> InitialiseTimeStep(SimulationState& s) {
  if (!s.runStarted) {
    FinnDeltaTKonstant(s);
    if (s.dtAutomatic)
      FinnDeltaT(s);
  }
  // Checked even after a start, so a resumed run whose step is unusable is refused.
  if (!UsableTimeStep(s.timeStep))
    return MessageId::AutomaticDtUndefined;
  return std::nullopt;
}

bool PrepareRun(SimulationState& s, RunStart command) {
  // A returned message counts as true, so an unusable step refuses the start.
  if (!s.readyToRun || InitialiseTimeStep(s))
    return false;
  if (!s.runStarted && command == RunStart::StartAll)
    s.time = 0.0;
  s.running = true;
  s.paused = false;
  return true;
}

void MarkRunStarted(SimulationState& s) {
  s.runStarted = true;
}

bool BeginRun(SimulationState& s) {
  if (!PrepareRun(s))
    return false;
  MarkRunStarted(s);
  return true;
}

void EndRun(SimulationState& s, RunStop command) {
  if (command == RunStop::Stop)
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
