/*
 * Checks the text that FormatGridNumber gives for grid labels. The number of decimals follows the
 * size of the value, and position values (isVelocity false) are first divided by 1000. Rounding
 * works on the double's exact binary value, and results with more than five integer digits switch
 * to scientific form. FormatFixedOrScientific is checked directly with six digits and no decimals.
 * Each table case runs under SCOPED_TRACE, so a failure names its input.
 */
#include "core/GridNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvara {
namespace {

// One input, whether it is read as a velocity or as a position in metres, and the exact expected
// text.
struct GridCase {
  double value;
  bool isVelocity;
  const char* expected;
};

TEST(FormatGridNumber, DecimalsFollowTheSizeOfTheValue) {
  const GridCase cases[] = {
      {0.5, true, "0.50"},        {123.456, true, "123.5"}, {-123.456, true, "-123.5"},
      {1.0, true, "1.00"},                                   // |v| <= 1: two decimals
      {-1.0, true, "-1.00"},      {1.004, true, "1.0"},      // just above 1: one decimal
      {0.999, true, "1.00"},      {1000.0, true, "1000.0"},  // |v| <= 1000: one decimal
      {1000.4, true, "1000"},                                // above 1000: none
      {999.96, true, "1000.0"},   {12345.4, true, "12345"}, {99999.4, true, "99999"},
      {1e-7, true, "0.00"},       {1500.0, false, "1.5"},  // positions are shown in km
      {1234567.0, false, "1235"}, {-250.0, false, "-0.25"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.isVelocity ? " m/s" : " m"));
    EXPECT_EQ(FormatGridNumber(c.value, c.isVelocity), c.expected);
  }
}

// 0.145 and 0.675 round differently because their doubles sit on opposite sides of the decimal
// half.
TEST(FormatGridNumber, RoundsHalfAwayFromZeroOnTheExactBinaryValue) {
  const GridCase cases[] = {
      {0.125, true, "0.13"},  // an exact half goes away from zero, not to even
      {-0.125, true, "-0.13"},      {12344.5, true, "12345"},
      {0.145, true, "0.14"},  // the double lies just below 0.145
      {0.675, true, "0.68"},  // and this one just above 0.675
      {123456.0, true, "1.2346E5"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(FormatGridNumber(c.value, c.isVelocity), c.expected);
  }
}

// 1.5e11 m becomes 1.5e8 km, which has nine integer digits. 99999.7 rounds to 100000, which
// reaches six digits, so it becomes 1E5 with no trailing zeros.
TEST(FormatGridNumber, MoreThanFiveIntegerDigitsGoScientific) {
  const GridCase cases[] = {
      {1.5e11, false, "1.5E8"}, {-2.34567e12, false, "-2.3457E9"},
      {99999.7, true, "1E5"},  // rounds up to six integer digits
      {100000.0, true, "1E5"},  {-1.00001e5, true, "-1E5"},
      {3.0e20, true, "3E20"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(FormatGridNumber(c.value, c.isVelocity), c.expected);
  }
}

TEST(FormatGridNumber, ZeroHasNoSign) {
  EXPECT_EQ(FormatGridNumber(0.0, false), "0.00");
  EXPECT_EQ(FormatGridNumber(-0.0, true), "0.00");
  // -0.001 rounds to zero, and the minus sign is dropped with it.
  EXPECT_EQ(FormatGridNumber(-0.001, true), "0.00");
}

TEST(FormatGridNumber, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(FormatGridNumber(123.456, true, ','), "123,5");
  EXPECT_EQ(FormatGridNumber(1.5e11, false, ','), "1,5E8");
  // 4e9 has no fractional part, so no separator appears.
  EXPECT_EQ(FormatGridNumber(4e12, false, ','), "4E9");
}

TEST(FormatFixedOrScientific, SixDigitsWithoutDecimals) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {999999.0, "999999"}, {999999.5, "1E6"}, {1.23456789e9, "1.23457E9"},
      {2.5, "3"},           {0.4, "0"},        {-7.0e6, "-7E6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(FormatFixedOrScientific(c.value, 6, 0, '.'), c.expected);
  }
}

}  // namespace
}  // namespace kelvara
