#pragma once
// Between a simulation window and its file record: what Save writes from the window, and what
// Open puts into a new window's Parameters page, view and state.

#include <array>

#include "core/SimulationState.h"
#include "setup/NumberText.h"
#include "setup/ParameterPage.h"
#include "setup/SimFile.h"
#include "view/ViewSettings.h"

namespace kelvara {

/// Window fields stored in the file besides the page, the view and the state.
struct WindowFileFields {
  double intermediateInterval = 0.0;  ///< s; 0 = not set
  std::array<bool, 12> showIntermediateFor = {false, true, true, true, true, true,
                                              true,  true, true, true, true, true};  ///< [1..11]
  bool connectingLines = false;
  bool showHints = true;  ///< the main window's hint switch
};

/// Fills a new window from a record, as Open does: the page's grid and fields (number texts
/// normalised), the view's switches and colours, and the state's time-step settings and G.
/// Opening sets dtAutomatic equal to variableTimeStep.
void FillWindowFromRecord(const SimFileRecord& record, ParameterPage& page, ViewSettings& view,
                          SimulationState& s, WindowFileFields& fields,
                          const Separators& sep = ProcessSeparators());

/// The record Save writes for a window.
SimFileRecord RecordFromWindow(const ParameterPage& page, const ViewSettings& view,
                               const SimulationState& s, const WindowFileFields& fields,
                               int windowWidth, int windowHeight);

}  // namespace kelvara
