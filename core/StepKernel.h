#pragma once
// The arithmetic of one integration step, in three pieces so that the stepping loop can paint
// between moving the bodies and measuring their distances, and as one whole for the steps that
// do not paint. Every kernel gives the same bits as the formulas written out in order, and raises
// the same floating-point faults: faster kernels only run independent lanes side by side (several
// pairs' distances, several terms' divisions, several bodies' sums), each lane doing the same
// operations in the same order. Their comparisons are quiet in every build: a NaN speed counts
// as too fast and a NaN distance as no overlap, and neither raises a flag, whatever the compiler
// makes of a relational operator. No kernel allocates.

#include "core/SimulationState.h"

namespace kelvara {

/// What a whole step found before it would compute the new accelerations.
struct StepFindings {
  bool tooFast = false;  ///< some body's speed at the start of the step was not ≤ 3·10⁷ m/s
  int hitPair = 0;       ///< the last overlapping pair (i < j) as i·16 + j, or 0
};

/// One set of step kernels, all built for the same instruction set.
struct StepKernels {
  /// Short name of the set: "scalar", "avx2" or "avx512".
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
  /// movePositions, then measureDistances, then accelerateAndKick unless the step stops there
  /// (a finding, or `collided` or `speedLimitHit` already set): the same results as the three
  /// calls in turn.
  StepFindings (*wholeStep)(SimulationState& s, double dt, double g);
};

/// The acceleration of bodies 1..n at the current positions, each body's sum over k ascending:
/// a[j] = Σ_k −(G·m[k]·(x[j] − x[k])) / (distSquared[j][k]·distance[j][k]) [m/s²].
/// Needs the distance tables of these positions.
void ComputeAccelerationsScalar(const SimulationState& s, double g, BodyArray& ax, BodyArray& ay,
                                BodyArray& az);

/// The plain scalar kernels: the formulas exactly as written.
const StepKernels& ScalarKernels();

/// The fastest kernels this processor runs, chosen once at run time.
const StepKernels& SelectedKernels();

/// How many kernel sets this processor can run (the scalar one included).
int AvailableKernelCount();

/// Kernel set `index` of those this processor runs, 0 ≤ index < AvailableKernelCount(): the
/// scalar set first, the fastest last.
const StepKernels& AvailableKernels(int index);

}  // namespace kelvara
