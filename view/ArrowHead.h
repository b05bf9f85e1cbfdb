#pragma once
// The head of an arrow drawn from (x0, y0) to (x1, y1) in screen coordinates (y grows downwards):
// two strokes from the tip, each at 135 degrees to the shaft. Shared by the arrows of the
// simulation page and of the edit-parameters dialog, which differ only in the strokes' length.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "view/Pixel.h"

namespace kelvara {

/// An arrow is drawn only when it is longer than 4 pixels.
inline bool ArrowLongEnough(int x0, int y0, int x1, int y1) {
  const int64_t dx = static_cast<int64_t>(x1) - x0;
  const int64_t dy = static_cast<int64_t>(y1) - y0;
  return dx * dx + dy * dy > 16;
}

/// The ends of the two head strokes, which start at the tip (x1, y1).
struct ArrowHeadEnds {
  int32_t x1 = 0, y1 = 0;  ///< the stroke at φ + 3π/4
  int32_t x2 = 0, y2 = 0;  ///< the stroke at φ + 5π/4
};

/// φ is the shaft's direction: ±π/2 for a vertical shaft (+ when it points down the screen), else
/// arctan(dy / dx), plus π when the arrow points left. Each end lies `length` pixels from the
/// tip, rounded halves to even.
inline ArrowHeadEnds ArrowHead(int x0, int y0, int x1, int y1, double length) {
  double phi = 0.0;
  if (x1 == x0) {
    phi = y1 > y0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  } else {
    phi = std::atan(static_cast<double>(static_cast<int64_t>(y1) - y0) /
                    static_cast<double>(static_cast<int64_t>(x1) - x0));
    if (x1 < x0) {
      phi = phi + std::numbers::pi;
    }
  }
  ArrowHeadEnds ends;
  ends.x1 = x1 + RoundHalfEven(length * std::cos(phi + 3 * std::numbers::pi / 4));
  ends.y1 = y1 + RoundHalfEven(length * std::sin(phi + 3 * std::numbers::pi / 4));
  ends.x2 = x1 + RoundHalfEven(length * std::cos(phi + 5 * std::numbers::pi / 4));
  ends.y2 = y1 + RoundHalfEven(length * std::sin(phi + 5 * std::numbers::pi / 4));
  return ends;
}

}  // namespace kelvara
