// The painting step of the simulation page on a 1200 × 800 drawing area, and what it costs a
// running window: the stepping loop with painting every 2000 steps against the loop alone.
//
//   build/bench/bench_paint
//
// PaintStep2D/n: main-thread time of one painting step (tracks, erasing, body images) while
// the real loop moves n bodies. LoopWithPainting/n: steps per second with and without painting,
// timed alternately in one process, and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "view/Projection.h"
#include "view/SimulationPage.h"

namespace {

using Clock = std::chrono::steady_clock;
using kelvara::SimulationState;

constexpr int kWidth = 1200;         ///< [px]
constexpr int kHeight = 800;         ///< [px]
constexpr double kTimeStep = 600.0;  ///< [s]
constexpr double kGravConst = 6.67430e-11;
constexpr uint64_t kPaintInterval = kelvara::SimulationLoop::kPaintInterval;

/// Hooks that paint as the window's do (or not at all), and time the painting calls.
class PaintHooks final : public kelvara::LoopHooks {
 public:
  PaintHooks(SimulationState& s, kelvara::ViewSettings& view, kelvara::SimulationPage& page)
      : s_(s), view_(view), page_(page) {}

  bool painting = true;
  Clock::duration paintTime{};
  int64_t paints = 0;

  void PaintStep() override {
    if (!painting)
      return;
    const auto t0 = Clock::now();
    page_.PaintStep2D(s_, view_);
    benchmark::DoNotOptimize(page_.TakeDirtyRect());
    paintTime += Clock::now() - t0;
    ++paints;
  }
  void PumpMessages() override {}
  void StopPathUi() override {}
  void ReportCollision() override {}
  void ReportSpeedLimit() override {}
  void ReportArithmeticFault() override {}

 private:
  SimulationState& s_;
  kelvara::ViewSettings& view_;
  kelvara::SimulationPage& page_;
};

/// A star and n − 1 planets on circular orbits, set up on a page as OK does, and started.
class PaintRig {
 public:
  explicit PaintRig(int n) : hooks_(state_, view_, page_), loop_(state_, hooks_, control_) {
    constexpr double kAu = 1.495978707e11;
    constexpr double kSunMass = 1.98847e30;
    SimulationState& s = state_;
    s.bodyCount = n;
    s.gravConst = kGravConst;
    s.timeStep = kTimeStep;
    s.dtAutomatic = false;
    s.variableTimeStep = false;
    s.mass[1] = kSunMass;
    s.radius[1] = 7e8;
    for (int i = 2; i <= n; ++i) {
      const double a = kAu * (0.4 + 0.25 * i);
      const double phi = 0.3 + 0.7 * i;
      const double v = std::sqrt(kGravConst * kSunMass / a);
      s.mass[i] = 1e24 * i;
      s.radius[i] = 6e6;
      s.posX[i] = a * std::cos(phi);
      s.posY[i] = a * std::sin(phi);
      s.velX[i] = -v * std::sin(phi);
      s.velY[i] = v * std::cos(phi);
    }
    kelvara::FinnAvstander(s);
    kelvara::StoreCentreOfMass(s);
    kelvara::FinnStartAksel(s);
    s.readyToRun = true;

    view_.viewWidth = kWidth;
    view_.viewHeight = kHeight;
    view_.scale = kelvara::BeregnSkala(s);
    kelvara::PlaceOrigin(view_);
    kelvara::FinnAkselSkala(s, view_, kWidth + 16);
    kelvara::FinnFartSkala(s, view_, kWidth + 16);
    view_.bodyColour[n + 1] = view_.foregroundColour;

    page_.ResetBitmaps(view_, true);
    page_.AllocateHistory(n);
    page_.TilordnBilder(s, view_, s.gridName, QStringLiteral("/nonexistent/"));
    page_.PlottStartPos(s, view_);
    kelvara::BeginRun(s);
    control_.Resume();
  }

  PaintHooks& Hooks() { return hooks_; }

  /// Runs the real loop for that many more steps.
  void Run(uint64_t steps) {
    loop_.SetLimits(loop_.StepsTaken() + steps, std::numeric_limits<double>::infinity());
    loop_.Run();
  }
  bool Stopped() const { return loop_.LastStop() != kelvara::StopKind::None; }

 private:
  SimulationState state_;
  kelvara::ViewSettings view_;
  kelvara::SimulationPage page_;
  kelvara::RunControl control_;
  PaintHooks hooks_;
  kelvara::SimulationLoop loop_;
};

/// Time of one painting step; the loop's stepping between the calls is not counted.
void PaintStep2D(benchmark::State& st) {
  PaintRig rig(static_cast<int>(st.range(0)));
  PaintHooks& hooks = rig.Hooks();
  for (auto _ : st) {
    const Clock::duration before = hooks.paintTime;
    rig.Run(kPaintInterval);
    st.SetIterationTime(std::chrono::duration<double>(hooks.paintTime - before).count());
  }
  if (rig.Stopped())
    st.SkipWithError("the loop stopped itself");
  st.counters["us_per_paint"] = std::chrono::duration<double, std::micro>(hooks.paintTime).count() /
                                static_cast<double>(hooks.paints);
}

/// Steps per second with painting every 2000 steps, as a ratio to the loop without painting.
void LoopWithPainting(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  PaintRig painted(n);
  PaintRig bare(n);
  bare.Hooks().painting = false;
  constexpr uint64_t kBatch = 20 * kPaintInterval;
  Clock::duration withPaint{}, without{};
  for (auto _ : st) {
    const auto t0 = Clock::now();
    painted.Run(kBatch);
    const auto t1 = Clock::now();
    bare.Run(kBatch);
    const auto t2 = Clock::now();
    withPaint += t1 - t0;
    without += t2 - t1;
  }
  if (painted.Stopped() || bare.Stopped())
    st.SkipWithError("a loop stopped itself");
  const double steps = static_cast<double>(st.iterations() * kBatch);
  const double paintedRate = steps / std::chrono::duration<double>(withPaint).count();
  const double bareRate = steps / std::chrono::duration<double>(without).count();
  st.counters["steps_per_s_painted"] = paintedRate;
  st.counters["steps_per_s_bare"] = bareRate;
  st.counters["ratio"] = paintedRate / bareRate;
}

}  // namespace

BENCHMARK(PaintStep2D)->Arg(2)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LoopWithPainting)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
