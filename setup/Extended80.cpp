#include "setup/Extended80.h"

#include <cmath>
#include <limits>

namespace kelvara {
namespace {

constexpr int kExponentBias = 16383;
constexpr uint32_t kMaxExponent = 0x7FFF;
constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
constexpr uint64_t kQuietBit = uint64_t{1} << 62;
/// A mantissa m with exponent field 0 has the value m · 2^-16445 (16382 + 63).
constexpr int kDenormalScale = kExponentBias - 1 + 63;

std::array<uint8_t, 10> Pack(bool negative, uint32_t exponent, uint64_t mantissa) {
  std::array<uint8_t, 10> bytes{};
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  }
  const uint32_t signAndExponent = (negative ? 0x8000u : 0u) | (exponent & kMaxExponent);
  bytes[8] = static_cast<uint8_t>(signAndExponent);
  bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
  return bytes;
}

/// Rounds a non-negative value below 2^64 to an integer, halves to even (the default rounding
/// mode), and returns it as an integer; 2^64 itself is returned as 0 with carry set.
uint64_t RoundMantissa(long double scaled, bool& carry) {
  const long double rounded = std::nearbyint(scaled);
  constexpr long double kTwoTo64 = 18446744073709551616.0L;
  carry = rounded >= kTwoTo64;
  if (carry) {
    return 0;
  }
  return static_cast<uint64_t>(rounded);
}

}  // namespace

std::array<uint8_t, 10> EncodeExtended80(long double value) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    return Pack(negative, kMaxExponent, kIntegerBit | kQuietBit);
  }
  if (std::isinf(value)) {
    return Pack(negative, kMaxExponent, kIntegerBit);
  }
  if (value == 0.0L) {
    return Pack(negative, 0, 0);
  }

  const long double magnitude = std::fabs(value);
  int exp2 = 0;
  const long double fraction = std::frexp(magnitude, &exp2);  // magnitude = fraction · 2^exp2
  long exponent = static_cast<long>(exp2) - 1 + kExponentBias;

  if (exponent <= 0) {
    // Below the normal range: exponent field 0 and the value scaled by 2^16445.
    bool carry = false;
    const uint64_t mantissa = RoundMantissa(std::ldexp(magnitude, kDenormalScale), carry);
    // Rounding up to 2^63 gives the smallest normal number, which has exponent field 1.
    return Pack(negative, (mantissa & kIntegerBit) != 0 ? 1 : 0, mantissa);
  }

  bool carry = false;
  uint64_t mantissa = RoundMantissa(std::ldexp(fraction, 64), carry);
  if (carry) {
    mantissa = kIntegerBit;
    ++exponent;
  }
  if (exponent >= static_cast<long>(kMaxExponent)) {
    return Pack(negative, kMaxExponent, kIntegerBit);  // beyond the format: infinity
  }
  return Pack(negative, static_cast<uint32_t>(exponent), mantissa);
}

long double DecodeExtended80(const uint8_t* bytes) {
  uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) {
    mantissa = (mantissa << 8) | bytes[i];
  }
  const uint32_t signAndExponent = static_cast<uint32_t>(bytes[8]) | (uint32_t{bytes[9]} << 8);
  const bool negative = (signAndExponent & 0x8000u) != 0;
  const uint32_t exponent = signAndExponent & kMaxExponent;
  const bool integerBit = (mantissa & kIntegerBit) != 0;
  const long double quietNaN = std::numeric_limits<long double>::quiet_NaN();

  long double magnitude = 0.0L;
  if (exponent == kMaxExponent) {
    if (!integerBit) {
      return quietNaN;  // pseudo-infinity or pseudo-NaN
    }
    if ((mantissa & ~kIntegerBit) != 0) {
      return std::copysign(quietNaN, negative ? -1.0L : 1.0L);
    }
    magnitude = std::numeric_limits<long double>::infinity();
  } else if (exponent == 0) {
    // Denormals; a pseudo-denormal (integer bit set) has the same value rule.
    magnitude = std::ldexp(static_cast<long double>(mantissa), -kDenormalScale);
  } else {
    if (!integerBit) {
      return quietNaN;  // unnormal
    }
    magnitude = std::ldexp(static_cast<long double>(mantissa),
                           static_cast<int>(exponent) - kExponentBias - 63);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace kelvara
