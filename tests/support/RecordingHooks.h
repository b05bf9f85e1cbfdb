#pragma once
// Loop hooks for tests: they note every call in order, act on the run control as the window's
// reports would, and can run a check inside a painting call.

#include <functional>
#include <string>
#include <vector>

#include "core/RunCommands.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"

namespace kelvara::test {

class RecordingHooks : public LoopHooks {
 public:
  RecordingHooks(SimulationState& s, RunControl& control) : s_(s), control_(control) {}

  std::vector<std::string> calls;
  std::function<void()> onPaint;  ///< runs inside each painting call
  int paints = 0;

  void PaintStep() override {
    calls.push_back("paint");
    ++paints;
    if (onPaint)
      onPaint();
  }
  void PumpMessages() override { calls.push_back("pump"); }
  void StopPathUi() override {
    calls.push_back("stopPathUi");
    s_.runStarted = true;
  }
  void ReportCollision() override { Report("collision"); }
  void ReportSpeedLimit() override { Report("speed"); }
  void ReportArithmeticFault() override { Report("arithmetic"); }

 private:
  void Report(const char* what) {
    calls.push_back(what);
    HaltRun(s_);
    control_.RequestPause();
    control_.RequestTermination();
  }
  SimulationState& s_;
  RunControl& control_;
};

/// Runs the loop on the calling thread for at most `steps` steps (or until a stop).
inline void RunSteps(SimulationLoop& loop, RunControl& control, uint64_t steps) {
  loop.SetLimits(loop.StepsTaken() + steps, std::numeric_limits<double>::infinity());
  control.Resume();
  loop.Run();
}

}  // namespace kelvara::test
