#pragma once
// Commands that act on a window's simulation state around a run: what Start does to the state,
// reversing the orbits, and the state side of the automatic stops.

#include "core/SimulationState.h"

namespace kelvara {

/// The state side of Start: running := true, paused := false; at the first start after a set-up
/// the time step is initialised (FinnDeltaTKonstant, and FinnDeltaT when dtAutomatic); then
/// runStarted := true. Does nothing when the state is not ready to run.
/// Returns true when the run may be resumed.
bool BeginRun(SimulationState& s);

/// The state side of Stop: paused := true, runStarted := true, running := false.
void EndRun(SimulationState& s);

/// The state side of a stop report: the run is stopped and needs a new set-up.
void HaltRun(SimulationState& s);

/// Reverses the velocities of bodies 1..n; positions, accelerations and time stay.
void ReverseOrbits(SimulationState& s);

}  // namespace kelvara
