#pragma once
// The rules that enable, disable and check the main window's actions for the active simulation
// window, over plain data: the window's situation in, the actions' states changed in place.

#include <array>

#include "app/ActionTable.h"
#include "view/DisplaySwitches.h"

namespace kelvara {

/// What the rules look at for the active simulation window W, its display switches included.
struct Situation : DisplaySwitches {
  bool simulationPageCurrent = false;   ///< S
  bool parametersPageCurrent = false;   ///< P
  bool activitiesSheetVisible = false;  ///< A
  bool running = false;                 ///< R
  bool setUp = false;                   ///< W's last set-up succeeded (there is a simulation)
  int windowCount = 0;                  ///< n
  bool anyWindowRunning = false;        ///< some open window is running
  bool anyWindowNotRunning = false;     ///< some open window is not running
  bool perspective = false;
  bool variableTimeStep = false;
  bool openedReadOnly = false;
  bool hasActivityPage = false;
  bool orbitDataShown = false;
};

/// The states the rules set: every action's enabled and checked state, the Start/Stop caption and
/// the three arrangement items of the Window menu.
struct ActionStates {
  std::array<bool, kActionCount> enabled{};
  std::array<bool, kActionCount> checked{};
  bool startShowsStop = false;  ///< SimulationStart1 reads "Stop" (else "Start")
  bool maximizeEnabled = true;
  bool quarterSizeEnabled = true;
  bool tileEnabled = true;

  bool Enabled(ActionId id) const { return enabled[Index(id)]; }
  bool Checked(ActionId id) const { return checked[Index(id)]; }
};

/// The states before the first simulation window exists (the action table's columns).
ActionStates InitialActionStates();

/// UpdateViewParams for W: check marks from W's fields, the enabling rules, then
/// DisableStoppedActions when R and S, else EnableStoppedActions. Leaves what it does not govern.
void UpdateViewParams(const Situation& w, ActionStates& states);

/// Locks the file and output actions that only work while W is stopped.
void DisableStoppedActions(ActionStates& states);

/// Unlocks them again when S (never disables anything; does nothing unless S).
void EnableStoppedActions(const Situation& w, ActionStates& states);

}  // namespace kelvara
