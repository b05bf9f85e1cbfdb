/*
 * Provides the plain scalar step kernels and picks, once per process, the fastest kernel set the
 * processor reports. wholeStep runs movePositions and then measureDistances, and runs
 * accelerateAndKick only when nothing stops the step. A static list holds the scalar set first,
 * then the AVX2 and AVX-512 sets when they are built in and supported. The three public accessors
 * read from that list.
 */
#include "core/StepKernel.h"

#include <cmath>

namespace kelvara {
namespace {

bool MovePositionsScalar(SimulationState& s, double dt) {
  const int n = s.bodyCount;
  bool tooFast = false;
  for (int i = 1; i <= n; ++i) {
    // When accPrev equals acc, as accelerateAndKick leaves them, the bracket is a·0.5·dt². For
    // example, v=2, a=4 and dt=0.5 move x by 1 + 0.5 = 1.5.
    s.posX[i] = (s.velX[i] * dt + s.posX[i]) + ((s.accPrevX[i] + s.accX[i]) * 0.25 * dt) * dt;
    s.posY[i] = (s.velY[i] * dt + s.posY[i]) + ((s.accPrevY[i] + s.accY[i]) * 0.25 * dt) * dt;
    s.posZ[i] = (s.velZ[i] * dt + s.posZ[i]) + ((s.accPrevZ[i] + s.accZ[i]) * 0.25 * dt) * dt;
    // Velocities are unchanged here, so this is the speed at the start of the step.
    const double v2 = s.velX[i] * s.velX[i] + s.velY[i] * s.velY[i] + s.velZ[i] * s.velZ[i];
    // Quiet comparisons: a NaN counts as too fast / not overlapping without raising a flag, the
    // same in every build, whatever the compiler makes of a plain relational operator.
    if (!std::islessequal(v2, kSpeedLimitSquared))
      tooFast = true;
  }
  return tooFast;
}

int MeasureDistancesScalar(SimulationState& s) {
  const int n = s.bodyCount;
  int hit = 0;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const double dx = s.posX[i] - s.posX[j];
      const double dy = s.posY[i] - s.posY[j];
      const double dz = s.posZ[i] - s.posZ[j];
      const double d2 = dx * dx + dy * dy + dz * dz;
      const double d = std::sqrt(d2);
      s.distSquared[i][j] = d2;
      s.distSquared[j][i] = d2;
      s.distance[i][j] = d;
      s.distance[j][i] = d;
      // Later pairs overwrite earlier ones: if 1–4 and then 2–3 overlap, the result is 2·16 + 3 =
      // 35. Because j ≤ 10 < 16, each code is distinct.
      if (std::isgreater(s.radius[i] + s.radius[j], d))
        hit = i * 16 + j;
    }
  }
  return hit;
}

void AccelerateAndKickScalar(SimulationState& s, double dt, double g) {
  const int n = s.bodyCount;
  ComputeAccelerationsScalar(s, g, s.accX, s.accY, s.accZ);
  for (int j = 1; j <= n; ++j) {
    s.velX[j] = ((s.accPrevX[j] + s.accX[j]) * 0.5 * dt) + s.velX[j];
    s.velY[j] = ((s.accPrevY[j] + s.accY[j]) * 0.5 * dt) + s.velY[j];
    s.velZ[j] = ((s.accPrevZ[j] + s.accZ[j]) * 0.5 * dt) + s.velZ[j];
    s.accPrevX[j] = s.accX[j];
    s.accPrevY[j] = s.accY[j];
    s.accPrevZ[j] = s.accZ[j];
  }
}

StepFindings WholeStepScalar(SimulationState& s, double dt, double g) {
  StepFindings found;
  found.tooFast = MovePositionsScalar(s, dt);
  found.hitPair = MeasureDistancesScalar(s);
  // On a finding or an earlier stop, velocities and accelerations stay as they were, and only
  // positions and distances have moved.
  if (!found.tooFast && found.hitPair == 0 && !s.collided && !s.speedLimitHit)
    AccelerateAndKickScalar(s, dt, g);
  return found;
}

constexpr StepKernels kScalar = {"scalar", MovePositionsScalar, MeasureDistancesScalar,
                                 AccelerateAndKickScalar, WholeStepScalar};

}  // namespace

void ComputeAccelerationsScalar(const SimulationState& s, double g, BodyArray& ax, BodyArray& ay,
                                BodyArray& az) {
  const int n = s.bodyCount;
  for (int j = 1; j <= n; ++j) {
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (int k = 1; k <= n; ++k) {
      if (k == j)
        continue;
      // q is d²·d = d³, so each term is G·m[k]·Δx/d³.
      const double q = s.distSquared[j][k] * s.distance[j][k];
      sx = sx - (g * s.mass[k] * (s.posX[j] - s.posX[k])) / q;
      sy = sy - (g * s.mass[k] * (s.posY[j] - s.posY[k])) / q;
      sz = sz - (g * s.mass[k] * (s.posZ[j] - s.posZ[k])) / q;
    }
    ax[j] = sx;
    ay[j] = sy;
    az[j] = sz;
  }
}

const StepKernels& ScalarKernels() {
  return kScalar;
}

#if KELVARA_X86_STEP_KERNELS
// The vector kernels, built for each instruction set (StepKernelLanes.cpp).
const StepKernels& Avx2StepKernels();
const StepKernels& Avx512StepKernels();
#endif

namespace {

/// The kernel sets this processor runs, slowest first.
struct KernelList {
  const StepKernels* sets[3] = {};  // scalar, AVX2, AVX-512
  int count = 0;

  KernelList() {
    sets[count++] = &kScalar;
#if KELVARA_X86_STEP_KERNELS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
      sets[count++] = &Avx2StepKernels();
    // The AVX-512 set needs both the foundation and the vector-length extensions.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"))
      sets[count++] = &Avx512StepKernels();
#endif
  }
};

const KernelList& Kernels() {
  // The list is built once on first use, even when the first calls come from several threads at
  // once.
  static const KernelList list;
  return list;
}

}  // namespace

const StepKernels& SelectedKernels() {
  return *Kernels().sets[Kernels().count - 1];
}

int AvailableKernelCount() {
  return Kernels().count;
}

const StepKernels& AvailableKernels(int index) {
  // An out-of-range index yields the scalar set instead of reading past the list.
  if (index < 0 || index >= Kernels().count)
    return kScalar;
  return *Kernels().sets[index];
}

}  // namespace kelvara
