#pragma once
// The widget tests' way to a simulation window's state, view and page, for the cases where a test
// sets up a situation that no command makes (a body moved by hand, a time far into a run).

#include "app/SimData.h"

namespace kelvara {

struct TestAccess {
  static SimulationState& State(TSimDataForm& form) { return form.state_; }
  static ViewSettings& View(TSimDataForm& form) { return form.view_; }
  static SimulationPage& Page(TSimDataForm& form) { return form.simPage_; }
};

}  // namespace kelvara
