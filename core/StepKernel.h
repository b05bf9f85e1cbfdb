#pragma once
// The arithmetic of one integration step, in three pieces so that the stepping loop can paint
// between moving the bodies and measuring their distances. Every kernel gives the same bits as
// the formulas written out in order; faster kernels only run independent lanes side by side.

#include "core/SimulationState.h"

namespace kelvara {

struct StepKernels {
  const char* name;
  /// x := (vx·dt + x) + ((apx + ax)·0.25·dt)·dt for bodies 1..n (and y, z); returns true when
  /// some body's speed at the start of the step is not ≤ 3·10⁷ m/s (NaN counts as too fast).
  bool (*movePositions)(SimulationState& s, double dt);
  /// Both distance tables for the new positions; returns the last overlapping pair (i < j) as
  /// i·16 + j, or 0 when no two bodies overlap.
  int (*measureDistances)(SimulationState& s);
  /// Accelerations at the new positions (each body's sum over k ascending) and the velocity
  /// half-kicks; afterwards the previous-acceleration arrays equal the current ones.
  void (*accelerateAndKick)(SimulationState& s, double dt, double g);
};

/// The plain scalar kernels: the formulas exactly as written.
const StepKernels& ScalarKernels();

/// The fastest kernels this processor runs, chosen once at run time.
const StepKernels& SelectedKernels();

/// Every kernel set this processor can run (the scalar one first), for tests and benchmarks.
int AvailableKernelCount();
const StepKernels& AvailableKernels(int index);

}  // namespace kelvara
