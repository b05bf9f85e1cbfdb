#pragma once
// The 80-bit x87 extended format of the simulation file, converted explicitly so that it works
// whatever long double is on the platform: a 64-bit mantissa with an explicit integer bit, then
// 15 bits of exponent biased by 16383 and the sign bit, little-endian.

#include <array>
#include <cstdint>

namespace kelvara {

/// Encodes a value (rounded to 64 mantissa bits where long double is wider).
std::array<uint8_t, 10> EncodeExtended80(long double value);

/// Decodes 10 bytes. Encodings without a meaning (unnormals, pseudo-infinities, pseudo-NaNs)
/// decode as a quiet NaN; denormals and pseudo-denormals keep their value.
long double DecodeExtended80(const uint8_t* bytes);

}  // namespace kelvara
