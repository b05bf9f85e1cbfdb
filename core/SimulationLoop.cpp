#include "core/SimulationLoop.h"

#include "core/FloatingPoint.h"
#include "core/Physics.h"
#include "core/RunControl.h"

namespace kelvara {

SimulationLoop::SimulationLoop(SimulationState& state, LoopHooks& hooks, RunControl& control,
                               const StepKernels& kernels)
    : s_(state), hooks_(hooks), control_(control), kernels_(kernels) {}

bool SimulationLoop::LimitReached() const {
  return stepsTaken_ >= maxSteps_ || s_.time >= maxTime_;
}

void SimulationLoop::Run() {
  ClearFpFlags();
  for (;;) {
    // The pause point at the top of the loop, then the termination test.
    if (!control_.PausePoint() || LimitReached())
      return;
    try {
      Step();
      if (FpFaultRaised())
        throw ArithmeticFaultError{};
    } catch (const ArithmeticFaultError&) {
      ArithmeticFaultPath();
    }
  }
}

SimulationLoop::StepOutcome SimulationLoop::Step() {
  ++stepsTaken_;
  ++paintCounter_;
  const double dt = s_.timeStep.load(std::memory_order_relaxed);
  s_.time = s_.time + dt;

  if (paintCounter_ < kPaintInterval) {
    // No painting in this step: the kernels run it in one go and stop where the step stops.
    const StepFindings found =
        kernels_.wholeStep(s_, dt, s_.gravConst.load(std::memory_order_relaxed));
    if (found.tooFast)
      s_.speedLimitHit = true;
    return FinishStep(found.hitPair);
  }

  // The painting step, in pieces: the bodies move, the main thread paints them, then the step
  // goes on.
  if (kernels_.movePositions(s_, dt))
    s_.speedLimitHit = true;
  paintCounter_ = 0;
  // A fault met while moving the bodies ends the step before anything is painted.
  if (FpFaultRaised())
    throw ArithmeticFaultError{};
  hooks_.PaintStep();
  if (pumpAfterPaint_)
    hooks_.PumpMessages();
  if (s_.variableTimeStep.load(std::memory_order_relaxed))
    FinnDeltaT(s_);
  StoreCentreOfMass(s_);

  if (FinishStep(kernels_.measureDistances(s_)) == StepOutcome::Stopped)
    return StepOutcome::Stopped;
  kernels_.accelerateAndKick(s_, dt, s_.gravConst.load(std::memory_order_relaxed));
  return StepOutcome::Continue;
}

SimulationLoop::StepOutcome SimulationLoop::FinishStep(int hitPair) {
  if (hitPair != 0)
    NoteCollision(s_, hitPair);
  if (s_.collided || s_.speedLimitHit) {
    if (FpFaultRaised())
      throw ArithmeticFaultError{};
    StopPath();
    return StepOutcome::Stopped;
  }
  return StepOutcome::Continue;
}

void SimulationLoop::StopPath() {
  hooks_.PaintStep();
  hooks_.PumpMessages();
  hooks_.StopPathUi();
  if (s_.collided) {
    lastStop_ = StopKind::Collision;
    hooks_.ReportCollision();
  } else {
    lastStop_ = StopKind::SpeedLimit;
    hooks_.ReportSpeedLimit();
  }
}

void SimulationLoop::ArithmeticFaultPath() {
  ClearFpFlags();
  s_.arithmeticFault = true;
  lastStop_ = StopKind::Arithmetic;
  try {
    hooks_.ReportArithmeticFault();
  } catch (const ArithmeticFaultError&) {
    // The report itself met a fault; the run is already stopped.
  }
  ClearFpFlags();
}

}  // namespace kelvara
