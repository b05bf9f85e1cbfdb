#pragma once
// The stepping loop of a simulation window: one velocity Verlet step after another, a painting
// call every 2000 steps, the variable time step, and the automatic stops (collision, speed
// limit, arithmetic fault). It runs on whatever thread calls Run(): the window's worker thread,
// or the command-line runner's only thread.
//
// The loop never touches the user interface: everything visible happens in the LoopHooks, which
// a thread wrapper runs synchronously on the main thread.

#include <cstdint>
#include <limits>

#include "core/SimulationState.h"
#include "core/StepKernel.h"

namespace kelvara {

class RunControl;

/// The calls the loop makes to the program around it. Each runs synchronously (the loop waits for
/// it). A hook may throw ArithmeticFaultError when the call met a floating-point fault; the loop
/// then takes its arithmetic-fault path.
class LoopHooks {
 public:
  virtual ~LoopHooks() = default;
  /// Paints the current state (2D or 3D as the window's view says) and records its samples.
  virtual void PaintStep() = 0;
  /// Lets the program handle its pending messages once.
  virtual void PumpMessages() = 0;
  /// Stop path after a collision or speed stop, before the report: the run counts as started,
  /// the stopped-only actions and the Parameters page come back.
  virtual void StopPathUi() = 0;
  /// The three stop reports. Each stops the window (its control pauses the loop) and clears
  /// readyToRun.
  virtual void ReportCollision() = 0;
  virtual void ReportSpeedLimit() = 0;
  virtual void ReportArithmeticFault() = 0;
};

/// Why the most recent automatic stop happened.
enum class StopKind { None, Collision, SpeedLimit, Arithmetic };

class SimulationLoop {
 public:
  static constexpr int kPaintInterval = 2000;

  SimulationLoop(SimulationState& state, LoopHooks& hooks, RunControl& control,
                 const StepKernels& kernels = SelectedKernels());

  /// Runs until termination is requested (or a run limit is reached). May be called again later;
  /// the painting counter carries on where it was.
  void Run();

  /// Limits for headless runs: Run() also returns at a pause point once this many steps have
  /// been taken in total, or once `time` has reached maxTime.
  void SetLimits(uint64_t maxSteps, double maxTime) {
    maxSteps_ = maxSteps;
    maxTime_ = maxTime;
  }

  /// Whether a painting call also pumps messages (systems older than the current ones need it).
  void SetPumpAfterPaint(bool pump) { pumpAfterPaint_ = pump; }

  uint64_t StepsTaken() const { return stepsTaken_; }
  int PaintCounter() const { return paintCounter_; }
  StopKind LastStop() const { return lastStop_; }

 private:
  enum class StepOutcome { Continue, Stopped };
  StepOutcome Step();
  /// The collision and speed findings of a step, after its distances: sets the flags and takes
  /// the stop path when the step stops there.
  StepOutcome FinishStep(int hitPair);
  void StopPath();
  void ArithmeticFaultPath();
  bool LimitReached() const;

  SimulationState& s_;
  LoopHooks& hooks_;
  RunControl& control_;
  const StepKernels& kernels_;
  int paintCounter_ = 0;
  uint64_t stepsTaken_ = 0;
  uint64_t maxSteps_ = std::numeric_limits<uint64_t>::max();
  double maxTime_ = std::numeric_limits<double>::infinity();
  bool pumpAfterPaint_ = false;
  StopKind lastStop_ = StopKind::None;
};

}  // namespace kelvara
