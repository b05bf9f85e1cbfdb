#pragma once
// What the OK button does to a window's simulation state and view, without the window: the input
// stage with its checks, the conversion to SI units and the centre-of-mass frame, distances, scale,
// radii, origin, start accelerations and arrow scales, and the run flags. The window runs the same
// steps between its own painting and page changes; the command-line runner runs only these.

#include "core/SimulationState.h"
#include "setup/InputChecks.h"
#include "setup/ParameterPage.h"
#include "view/ViewSettings.h"

namespace kelvara {

/// The size of the drawing area and of the window's client area the set-up works with.
struct SetupGeometry {
  int viewWidth = 1200;    ///< [px]
  int viewHeight = 800;    ///< [px]
  int clientWidth = 1216;  ///< the window's client width, for the arrow scales [px]
};

/// Runs the set-up. On a failed check returns false with the messages in `report`; what was taken
/// over before the failure stays, as on screen. On success the state is ready to run (not started).
/// `intermediateInterval` gets its default from the time step the bodies would have when it is 0.
bool SetUpSimulation(ParameterPage& page, SimulationState& s, ViewSettings& view,
                     InputStageFields& fields, CheckReport& report, double& intermediateInterval,
                     const SetupGeometry& geometry = {},
                     const Separators& sep = ProcessSeparators());

}  // namespace kelvara
