// Time per step of the stepping loop, with all its checks, next to the team's scalar reference
// step on the same bodies: a star with planets on circular orbits, dt = 1 h.
//
//   build/bench/bench_step --benchmark_filter=StepVsReference
//
// StepVsReference/n runs both alternately in one process and reports ns_per_step (our loop),
// ref_ns_per_step and their ratio; SteppingLoop/<kernels>/n times each kernel set this processor
// can run.

#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Physics.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "core/StepKernel.h"

#if KELVARA_HAVE_REFERENCE_STEP
#include "bench/reference_step.h"
#endif

namespace {

using kelvara::SimulationState;

/// Hooks that do nothing: the timing is of the stepping alone.
class QuietHooks final : public kelvara::LoopHooks {
 public:
  void PaintStep() override {}
  void PumpMessages() override {}
  void StopPathUi() override {}
  void ReportCollision() override {}
  void ReportSpeedLimit() override {}
  void ReportArithmeticFault() override {}
};

/// One body as the benchmark loads it.
struct Body {
  double mass, radius, x, y, z, vx, vy, vz;
};

/// A simulation window's state, its loop and a resumed control, without any window.
class LoopRig {
 public:
  explicit LoopRig(const kelvara::StepKernels& kernels) : loop_(state_, hooks_, control_, kernels) {
    control_.Resume();
  }

  SimulationState& State() { return state_; }

  /// Loads bodies 1..n, with both distance tables and the start accelerations set up.
  void Load(int n, const Body* bodies, double gravConst, double dt) {
    state_.bodyCount = n;
    state_.gravConst = gravConst;
    state_.timeStep = dt;
    state_.variableTimeStep = false;
    for (int i = 1; i <= n; ++i) {
      const Body& b = bodies[i - 1];
      state_.mass[i] = b.mass;
      state_.radius[i] = b.radius;
      state_.posX[i] = b.x;
      state_.posY[i] = b.y;
      state_.posZ[i] = b.z;
      state_.velX[i] = b.vx;
      state_.velY[i] = b.vy;
      state_.velZ[i] = b.vz;
    }
    kelvara::FinnAvstander(state_);
    kelvara::FinnStartAksel(state_);
    kelvara::StoreCentreOfMass(state_);
  }

  /// Runs the real loop for that many more steps.
  void Run(uint64_t steps) {
    loop_.SetLimits(loop_.StepsTaken() + steps, std::numeric_limits<double>::infinity());
    loop_.Run();
  }

  /// True when the loop stopped itself (collision, speed limit or arithmetic fault).
  bool Stopped() const { return loop_.LastStop() != kelvara::StopKind::None; }

 private:
  SimulationState state_;
  QuietHooks hooks_;
  kelvara::RunControl control_;
  kelvara::SimulationLoop loop_;
};

/// Steps per timed batch: long enough that reading the clock does not count.
constexpr uint64_t kBatch = 2000;

/// The benchmark's bodies: the reference's ring when it is built in, else a ring like it (a star
/// and planets on circular orbits) made here. Bodies are numbered from 0.
void RingBodies(int n, Body* bodies) {
#if KELVARA_HAVE_REFERENCE_STEP
  ReferenceInitRing(n);
  for (int i = 0; i < n; ++i) {
    ReferenceBodyData r;
    ReferenceBody(i, &r);
    bodies[i] = {r.mass, r.radius, r.x, r.y, r.z, r.vx, r.vy, r.vz};
  }
#else
  constexpr double kAu = 1.495978707e11;
  constexpr double kG = 6.67430e-11;
  constexpr double kSunMass = 1.98847e30;
  for (int i = 0; i < n; ++i) {
    const double a = kAu * (0.4 + 0.7 * i);
    const double phi = 0.3 + 0.7 * i;
    const double v = std::sqrt(kG * kSunMass / a);
    bodies[i] =
        Body{1e24 * i,          6e6, a * std::cos(phi), a * std::sin(phi), 0.0, -v * std::sin(phi),
             v * std::cos(phi), 0.0};
  }
  bodies[0] = Body{kSunMass, 7e8, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
#endif
}

constexpr double kGravConst = 6.67430e-11;  ///< G of the reference's runs [N m²/kg²]
constexpr double kTimeStep = 3600.0;        ///< dt of the reference's runs [s]

void SteppingLoop(benchmark::State& st, const kelvara::StepKernels* kernels) {
  const int n = static_cast<int>(st.range(0));
  Body bodies[kelvara::kMaxBodies];
  RingBodies(n, bodies);
  LoopRig rig(*kernels);
  rig.Load(n, bodies, kGravConst, kTimeStep);
  for (auto _ : st)
    rig.Run(kBatch);
  if (rig.Stopped())
    st.SkipWithError("the loop stopped itself");
  st.counters["ns_per_step"] =
      benchmark::Counter(static_cast<double>(st.iterations() * kBatch),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#if KELVARA_HAVE_REFERENCE_STEP

/// True when our state holds exactly the reference system's positions and velocities.
bool SameBitsAsReference(SimulationState& s, int n) {
  for (int i = 1; i <= n; ++i) {
    ReferenceBodyData r;
    ReferenceBody(i - 1, &r);
    const double ours[] = {s.posX[i], s.posY[i], s.posZ[i], s.velX[i], s.velY[i], s.velZ[i]};
    const double theirs[] = {r.x, r.y, r.z, r.vx, r.vy, r.vz};
    for (int c = 0; c < 6; ++c) {
      if (std::bit_cast<uint64_t>(ours[c]) != std::bit_cast<uint64_t>(theirs[c]))
        return false;
    }
  }
  return true;
}

void StepVsReference(benchmark::State& st) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(st.range(0));
  Body bodies[kelvara::kMaxBodies];
  RingBodies(n, bodies);
  LoopRig rig(kelvara::SelectedKernels());
  rig.Load(n, bodies, kGravConst, kTimeStep);

  Clock::duration ours{}, reference{};
  for (auto _ : st) {
    const auto t0 = Clock::now();
    rig.Run(kBatch);
    const auto t1 = Clock::now();
    ReferenceRun(static_cast<long>(kBatch));
    const auto t2 = Clock::now();
    ours += t1 - t0;
    reference += t2 - t1;
  }
  if (rig.Stopped() || ReferenceStops() != 0)
    st.SkipWithError("a run stopped itself");
  if (!SameBitsAsReference(rig.State(), n))
    st.SkipWithError("the runs no longer agree bit for bit");

  const double steps = static_cast<double>(st.iterations() * kBatch);
  const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / steps;
  const double referenceNs = std::chrono::duration<double, std::nano>(reference).count() / steps;
  st.counters["ns_per_step"] = oursNs;
  st.counters["ref_ns_per_step"] = referenceNs;
  st.counters["ratio"] = oursNs / referenceNs;
  st.SetLabel(kelvara::SelectedKernels().name);
}

#endif

void RegisterAll() {
#if KELVARA_HAVE_REFERENCE_STEP
  benchmark::RegisterBenchmark("StepVsReference", StepVsReference)
      ->Arg(2)
      ->Arg(3)
      ->Arg(10)
      ->Repetitions(7)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMillisecond);
#endif
  for (int k = 0; k < kelvara::AvailableKernelCount(); ++k) {
    const kelvara::StepKernels& kernels = kelvara::AvailableKernels(k);
    benchmark::RegisterBenchmark((std::string("SteppingLoop/") + kernels.name).c_str(),
                                 SteppingLoop, &kernels)
        ->DenseRange(2, kelvara::kMaxBodies)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
