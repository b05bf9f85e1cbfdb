/*
 * Checks the conversion between long double and a 10-byte extended-precision pattern in both
 * directions. Tests use fixed value and byte pairs, NaN and meaningless patterns, range limits and
 * doubles, then a sweep of generated patterns. Byte arrays are compared through Hex strings so
 * that a failure prints the bytes. Tests that rely on exact limits or on every pattern having a
 * value run only when long double itself matches the 80-bit format.
 */
#include "setup/Extended80.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kelvara {
namespace {

using Bytes = std::array<uint8_t, 10>;

// True only when long double has a 64-bit significand and a maximum exponent of 16384; otherwise
// denorm_min, min and max differ from the 80-bit limits, and the range and sweep tests skip.
constexpr bool kX87LongDouble = std::numeric_limits<long double>::digits == 64 &&
                                std::numeric_limits<long double>::max_exponent == 16384;

// Writes each byte as two upper-case hex digits and a space, so {0x3F, 0x80} gives "3F 80 ".
std::string Hex(const Bytes& b) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (uint8_t v : b) {
    out += digits[v >> 4];
    out += digits[v & 15];
    out += ' ';
  }
  return out;
}

struct KnownValue {
  const char* label;
  long double value;
  Bytes bytes;
};

// Values that every long double can hold exactly, with their 80-bit patterns.
const KnownValue kKnown[] = {
    {"one", 1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
    {"minus two", -2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
    {"half", 0.5L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
    {"three", 3.0L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}},
    {"zero", 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"minus zero", -0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}},
    {"1e-6 as double",
     static_cast<long double>(1e-6),
     // 0x10C6F7A0B5ED8D (53 bits) · 2^-72, shifted to 64 bits.
     {0x00, 0x68, 0x6C, 0xAF, 0x05, 0xBD, 0x37, 0x86, 0xEB, 0x3F}},
    {"infinity",
     std::numeric_limits<long double>::infinity(),
     {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    {"minus infinity",
     -std::numeric_limits<long double>::infinity(),
     {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
};

// signbit is checked as well because EXPECT_EQ finds 0.0 and -0.0 equal, so the zero and
// minus-zero rows would otherwise pass with either sign.
TEST(Extended80, KnownValuesEncodeAndDecode) {
  for (const KnownValue& k : kKnown) {
    SCOPED_TRACE(k.label);
    EXPECT_EQ(Hex(EncodeExtended80(k.value)), Hex(k.bytes));
    const long double decoded = DecodeExtended80(k.bytes.data());
    EXPECT_EQ(decoded, k.value);
    EXPECT_EQ(std::signbit(decoded), std::signbit(k.value));
  }
}

// A NaN never compares equal, so only the encoded bytes are compared; negating the NaN must change
// only the sign bit of the output.
TEST(Extended80, NanEncodesQuietAndKeepsSign) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(Hex(EncodeExtended80(nan)), Hex({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}));
  EXPECT_EQ(Hex(EncodeExtended80(-nan)), Hex({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF}));
}

// isnan is the only usable check here, since a NaN result fails any equality test.
TEST(Extended80, EncodingsWithoutMeaningDecodeAsNan) {
  const Bytes cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F},  // pseudo-infinity
      {1, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x7F},  // pseudo-NaN
      {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},  // unnormal
      {0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00},  // unnormal zero
      {1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F},  // signalling NaN
      {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},  // quiet NaN, negative
  };
  for (const Bytes& b : cases) {
    SCOPED_TRACE(Hex(b));
    EXPECT_TRUE(std::isnan(DecodeExtended80(b.data())));
  }
}

// The pseudo-denormal pattern decodes to the same value as the smallest normal, which is why
// encoding later yields normalBytes and never that pattern.
TEST(Extended80, DecodesRangeLimits) {
  if (!kX87LongDouble) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
  const long double tiny = std::numeric_limits<long double>::denorm_min();
  const long double smallestNormal = std::numeric_limits<long double>::min();
  const long double largest = std::numeric_limits<long double>::max();
  const Bytes tinyBytes = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes normalBytes = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00};
  const Bytes pseudoDenormal = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00};
  const Bytes largestDenormal = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80};
  const Bytes largestBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F};

  EXPECT_EQ(DecodeExtended80(tinyBytes.data()), tiny);
  EXPECT_EQ(DecodeExtended80(normalBytes.data()), smallestNormal);
  EXPECT_EQ(DecodeExtended80(pseudoDenormal.data()), smallestNormal);
  EXPECT_EQ(DecodeExtended80(largestDenormal.data()), -(smallestNormal - tiny));
  EXPECT_EQ(DecodeExtended80(largestBytes.data()), largest);

  // Each limit must also encode back to its exact pattern, so the sign and the integer bit in the
  // top significand byte are produced as the decoder reads them.
  EXPECT_EQ(Hex(EncodeExtended80(tiny)), Hex(tinyBytes));
  EXPECT_EQ(Hex(EncodeExtended80(smallestNormal)), Hex(normalBytes));
  EXPECT_EQ(Hex(EncodeExtended80(-(smallestNormal - tiny))), Hex(largestDenormal));
  EXPECT_EQ(Hex(EncodeExtended80(largest)), Hex(largestBytes));
  // 0.1 rounds up in its last bit.
  EXPECT_EQ(Hex(EncodeExtended80(0.1L)),
            Hex({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}));
}

// Every double, subnormals included, is expected to survive the trip unchanged when compared as
// long double.
TEST(Extended80, DoublesRoundTripExactly) {
  const double values[] = {6.674e-11,
                           1e-6,
                           86400.0,
                           -1.989e30,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::epsilon()};
  for (double v : values) {
    SCOPED_TRACE(v);
    const Bytes bytes = EncodeExtended80(v);
    EXPECT_EQ(DecodeExtended80(bytes.data()), static_cast<long double>(v));
  }
}

TEST(Extended80, EveryBytePatternIsStableAfterOneDecode) {
  if (!kX87LongDouble) {
    GTEST_SKIP() << "long double is not the x87 format here";
  }
  // Decoding then encoding gives a canonical pattern, which encodes again unchanged.
  uint64_t seed = 0x9E3779B97F4A7C15u;
  // 20000 patterns from a fixed seed give the same sequence on every run, so a failure reproduces.
  for (int i = 0; i < 20000; ++i) {
    Bytes b{};
    for (uint8_t& byte : b) {
      // Each step multiplies and adds with wrap-around, and the byte is taken from the top 8 bits
      // of the new seed.
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      byte = static_cast<uint8_t>(seed >> 56);
    }
    if (i % 4 == 0) {
      b[9] &= 0x80;  // exponent field 0 or nearly: denormals
      b[8] = 0;
    }
    const long double v = DecodeExtended80(b.data());
    const Bytes canonical = EncodeExtended80(v);
    const long double again = DecodeExtended80(canonical.data());
    // Stability is required for NaN results too; only the value checks below skip them.
    ASSERT_EQ(Hex(EncodeExtended80(again)), Hex(canonical)) << Hex(b);
    if (!std::isnan(v)) {
      ASSERT_EQ(again, v) << Hex(b);
      // Pseudo-denormals are exempt from keeping their bytes because they re-encode as the equal
      // normal pattern.
      const bool pseudoDenormal = b[8] == 0 && (b[9] & 0x7F) == 0 && (b[7] & 0x80) != 0;
      if (!pseudoDenormal) {
        ASSERT_EQ(Hex(canonical), Hex(b));  // a meaningful pattern survives unchanged
      }
    }
  }
}

}  // namespace
}  // namespace kelvara
