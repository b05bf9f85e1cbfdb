#pragma once
// Commands that act on a window's simulation state around a run: what Start does to the state,
// reversing the orbits, and the state side of the automatic stops.

#include <optional>

#include "core/SimulationState.h"
#include "resources/ResourceStrings.h"

namespace kelvara {

/// Which command starts a run: Start (one window), or Start All, which also sets the time back
/// to 0 at a window's first start and leaves runStarted for the next stop to set.
enum class RunStart { Start, StartAll };

/// Which command stops a run: Stop marks the run paused; Stop All leaves `paused` as it is.
enum class RunStop { Stop, StopAll };

/// The state side of Start, in two phases around the page's own steps. PrepareRun: nothing when
/// the state is not ready to run (returns false); else running := true, paused := false, and at
/// the first start after a set-up (runStarted clear) the time step is initialised
/// (FinnDeltaTKonstant, and FinnDeltaT when dtAutomatic), after time := 0 for Start All.
/// A start whose time step is not finite and positive (see InitialiseTimeStep) is refused too.
bool PrepareRun(SimulationState& s, RunStart command = RunStart::Start);

/// The time-step part of Start, which callers run first to learn whether Start will refuse: at
/// the first start after a set-up FinnDeltaTKonstant, and FinnDeltaT when dtAutomatic (which
/// keeps the previous step when the automatic one cannot be computed). Returns
/// AutomaticDtUndefined when the run would then step with a time step that is not finite and
/// positive; nothing when the run may start.
std::optional<MessageId> InitialiseTimeStep(SimulationState& s);
/// The second phase of Start: runStarted := true (Start All leaves it to the next stop).
void MarkRunStarted(SimulationState& s);

/// Both phases of Start at once, for a run without a page (the command-line runner).
/// Returns true when the run may be resumed.
bool BeginRun(SimulationState& s);

/// The state side of Stop and Stop All: paused := true (Stop only), runStarted := true,
/// running := false.
void EndRun(SimulationState& s, RunStop command = RunStop::Stop);

/// The state side of a stop report: the run is stopped and needs a new set-up.
void HaltRun(SimulationState& s);

/// Reverses the velocities of bodies 1..n; positions, accelerations and time stay.
void ReverseOrbits(SimulationState& s);

}  // namespace kelvara
