#pragma once
// Colours as the program keeps them everywhere (view settings, simulation file, named colours):
// 32-bit values 0x00BBGGRR, red in the lowest byte. The conversions to and from Qt's colour types
// are in view/QtColour.h.

#include <cmath>
#include <cstdint>

namespace kelvara {

/// A colour as 0x00BBGGRR.
using Colour = uint32_t;

constexpr Colour RgbColour(int r, int g, int b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

/// Each of red, green and blue halved and rounded (halves to even): the track colour of a body
/// below the plane in the perspective view.
inline Colour HalfIntensity(Colour c) {
  const auto half = [](int channel) {
    return static_cast<int>(std::nearbyint(static_cast<double>(channel) * 0.5));
  };
  return RgbColour(half(RedOf(c)), half(GreenOf(c)), half(BlueOf(c)));
}

}  // namespace kelvara
