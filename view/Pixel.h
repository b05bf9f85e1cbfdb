#pragma once
// From computed offsets to pixel coordinates: rounding to the nearest integer with halves to
// even, saturated into the int32 range, so that a point far off the page can never overflow.
// Inline, because the redraw runs these for every recorded point.

#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvara {

/// An integer-valued double saturated into the int32 range; NaN gives 0.
inline int32_t SaturateToInt32(double x) {
  if (std::isnan(x)) {
    return 0;
  }
  if (x >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (x <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(x);
}

/// Rounds to the nearest integer, halves to even; values beyond the int32 range saturate and
/// NaN gives 0.
inline int32_t RoundHalfEven(double x) {
  return SaturateToInt32(std::nearbyint(x));
}

/// origin + round(offset), added in double so that an unlimited offset cannot overflow.
inline int32_t PixelFrom(int32_t origin, double offset) {
  return SaturateToInt32(static_cast<double>(origin) + std::nearbyint(offset));
}

/// An offset cut to ±limit: if |a| > limit, a = limit × a / |a|.
inline double Limited(double a, double limit) {
  if (std::fabs(a) > limit) {
    return limit * a / std::fabs(a);
  }
  return a;
}

}  // namespace kelvara
