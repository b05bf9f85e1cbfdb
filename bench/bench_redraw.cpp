// The redraw of the simulation page from a full track history (320 000 position records) on a
// 1200 × 800 drawing area: what a zoom step or a resize costs the main thread.
//
//   build/bench/bench_redraw
//
// Redraw2D/n and Redraw3D/n: n bodies on circular orbits, a wrapped history of
// 320000 div (n + 1) rows, tracks on; the 2D case also with the coordinate system.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/SimulationState.h"
#include "view/Projection.h"
#include "view/SimulationPage.h"

namespace {

using kelvara::PositionRecord;
using kelvara::SimulationPage;
using kelvara::SimulationState;
using kelvara::ViewSettings;

constexpr int kWidth = 1200;     ///< [px]
constexpr int kHeight = 800;     ///< [px]
constexpr double kScale = 4e11;  ///< [m] across the view

/// A page whose history is full and wrapped: body i on a circle of radius i × 2e10 m, inclined
/// a little so the 3D view sees it from above and below.
void FillPage(SimulationState& s, ViewSettings& view, SimulationPage& page, int n, bool perspective,
              bool coordinates) {
  s.bodyCount = n;
  s.timeStep = 600.0;
  for (int i = 1; i <= n; ++i) {
    s.mass[i] = 1e24;
    s.radius[i] = 6e6;
  }
  view.viewWidth = kWidth;
  view.viewHeight = kHeight;
  view.scale = kScale;
  view.originX = kWidth / 2;
  view.originY = kHeight / 2;
  view.perspective = perspective;
  view.projectionPlane = perspective ? 4 : 1;
  view.showCoordinateSystem = coordinates;
  page.ResetBitmaps(view, true);
  page.AllocateHistory(n);
  const std::array<std::string, kelvara::kBodySlots> names{};
  page.TilordnBilder(s, view, names, QStringLiteral("/nonexistent/"));
  for (int row = 0; row < page.historyCapacity; ++row) {
    for (int i = 1; i <= n; ++i) {
      const double r = i * 2e10;
      const double a = row * 2 * std::numbers::pi / (500.0 * i);
      page.trackHistory[static_cast<size_t>(row) * static_cast<size_t>(n + 1) +
                        static_cast<size_t>(i - 1)] =
          PositionRecord{r * std::cos(a), r * std::sin(a), 0.1 * r * std::sin(a)};
    }
  }
  page.historyRow = page.historyCapacity / 3;
  page.historyWrapped = true;
  for (int i = 1; i <= n; ++i) {
    const auto& p =
        page.trackHistory[static_cast<size_t>(page.historyRow) * static_cast<size_t>(n + 1) +
                          static_cast<size_t>(i - 1)];
    s.posX[i] = p.x;
    s.posY[i] = p.y;
    s.posZ[i] = p.z;
  }
}

void Redraw(benchmark::State& state, bool perspective, bool coordinates) {
  const int n = static_cast<int>(state.range(0));
  SimulationState s;
  ViewSettings view;
  SimulationPage page;
  FillPage(s, view, page, n, perspective, coordinates);
  for (auto _ : state) {
    page.RedrawFromHistory(s, view, 600.0 * 2000);
    benchmark::DoNotOptimize(page.TakeDirtyRect());
  }
  state.counters["records"] = static_cast<double>(page.historyCapacity) * (n + 1);
}

void Redraw2D(benchmark::State& state) {
  Redraw(state, false, false);
}
void Redraw2DWithGrid(benchmark::State& state) {
  Redraw(state, false, true);
}
void Redraw3D(benchmark::State& state) {
  Redraw(state, true, false);
}

BENCHMARK(Redraw2D)->Arg(2)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Redraw2DWithGrid)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Redraw3D)->Arg(2)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

/// The grid's labels need fonts, which need an application object (offscreen, no display).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
