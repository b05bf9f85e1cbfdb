#pragma once
// A small simulation page for painting tests: 100 × 80 pixels, one metre per pixel, the reference
// point at the centre (50, 40), and two tiny bodies of 1 kg.

#include "core/SimulationState.h"
#include "view/ViewSettings.h"

namespace kelvara::test {

inline void LoadSmallPage(SimulationState& s, ViewSettings& view, double timeStep) {
  s.bodyCount = 2;
  for (int i = 1; i <= 2; ++i) {
    s.mass[i] = 1.0;
    s.radius[i] = 1e-3;
  }
  s.timeStep = timeStep;
  view.viewWidth = 100;
  view.viewHeight = 80;
  view.scale = 100.0;
  view.originX = 50;
  view.originY = 40;
}

}  // namespace kelvara::test
