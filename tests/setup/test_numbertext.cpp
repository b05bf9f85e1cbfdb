/*
 * Exercises the text-to-number layer of the set-up. Separators pairs the decimal character with
 * the other of dot and comma. NormaliseNumberText trims a text and turns its first other separator
 * into the decimal one. StripRelativePrefix removes a leading P+, and ParseNumber reads a strict
 * decimal syntax into a long double. On typed text these run in that order, and each takes a
 * Separators argument or falls back to the process-wide setting.
 */
#include "setup/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace kelvara {
namespace {

const Separators kDot = SeparatorsFor('.');
const Separators kComma = SeparatorsFor(',');

TEST(NumberTextSeparators, OtherIsTheRemainingOneOfDotAndComma) {
  EXPECT_EQ(kDot.decimal, '.');
  EXPECT_EQ(kDot.other, ',');
  EXPECT_EQ(kComma.decimal, ',');
  EXPECT_EQ(kComma.other, '.');
}

TEST(NumberTextSeparators, ProcessSeparatorsAreUsedByDefault) {
  // The process-wide setting is saved and restored so later tests keep their separators.
  const Separators saved = ProcessSeparators();
  SetProcessSeparators(kComma);
  std::string text = "1.5";
  // Without an argument, both calls use the comma system, so the dot is replaced and dot text
  // fails to parse.
  NormaliseNumberText(text);
  EXPECT_EQ(text, "1,5");
  EXPECT_EQ(ParseNumber("1,5"), 1.5L);
  EXPECT_FALSE(ParseNumber("1.5"));
  SetProcessSeparators(saved);
}

struct NormaliseCase {
  const char* in;
  char decimal;
  const char* out;
};

TEST(NumberTextNormalise, TrimsAndReplacesOnlyTheFirstOtherSeparator) {
  // Only leading and trailing whitespace and control characters are removed. Inner blanks stay,
  // and a second other separator is left for the parser to refuse.
  const NormaliseCase cases[] = {
      {"  1,5 ", '.', "1.5"},  {"\t\r\n1,5\x01\x1f", '.', "1.5"},
      {"1,5,3", '.', "1.5,3"}, {"1.5", '.', "1.5"},
      {"1.5.3", ',', "1,5.3"}, {"1,5", ',', "1,5"},
      {" a b ", '.', "a b"},   {"   ", '.', ""},
      {"", '.', ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    NormaliseNumberText(text, SeparatorsFor(c.decimal));
    EXPECT_EQ(text, c.out) << "input '" << c.in << "' with '" << c.decimal << "'";
  }
}

TEST(NumberTextNormalise, ShortVariantsCutAfterTrimmingAndBeforeReplacing) {
  const std::string digits50(50, '7');
  // Leading blanks do not count towards the limit.
  EXPECT_EQ(NormaliseNumberText50("   " + digits50 + "123", kDot), digits50);
  EXPECT_EQ(NormaliseNumberText30("  " + digits50, kDot), std::string(30, '7'));
  // A separator beyond the cut is gone before the replacement: the first one left is replaced.
  EXPECT_EQ(NormaliseNumberText30(std::string(30, '1') + ",2", kDot), std::string(30, '1'));
  EXPECT_EQ(NormaliseNumberText30("1,2" + std::string(40, '3'), kDot),
            "1.2" + std::string(27, '3'));
  EXPECT_EQ(NormaliseNumberText50(" 2.5 ", kComma), "2,5");
}

TEST(NumberTextRelativePrefix, StripsPPlusInEitherCase) {
  struct Case {
    const char* in;
    bool stripped;
    const char* out;
  };
  // Only an exact P+ or p+ at the first character is stripped, with no trimming first; an empty
  // remainder still counts as stripped.
  const Case cases[] = {
      {"P+100", true, "100"},    {"p+100", true, "100"},    {"P+", true, ""},
      {"P-100", false, "P-100"}, {"+P100", false, "+P100"}, {"P", false, "P"},
      {" P+1", false, " P+1"},   {"100", false, "100"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(StripRelativePrefix(text), c.stripped) << c.in;
    EXPECT_EQ(text, c.out) << c.in;
  }
}

struct ParseCase {
  const char* text;
  bool valid;
  long double value;
};

// Runs a table through ParseNumber, stopping on a validity mismatch and comparing values exactly
// as long double.
void ExpectParses(const ParseCase* begin, const ParseCase* end, const Separators& sep) {
  for (const ParseCase* c = begin; c != end; ++c) {
    const std::optional<long double> got = ParseNumber(c->text, sep);
    ASSERT_EQ(got.has_value(), c->valid) << "'" << c->text << "' with '" << sep.decimal << "'";
    if (c->valid) {
      EXPECT_EQ(*got, c->value) << "'" << c->text << "'";
    }
  }
}

TEST(NumberTextParse, SyntaxWithDotSeparator) {
  // The accepted form is an optional sign, then digits with at most one decimal separator and a
  // digit on at least one side of it, then an optional E or e with optional sign and at least one
  // digit. Surrounding spaces pass, but a tab does not. Overflow of long double is refused, while
  // underflow reads as zero.
  const ParseCase cases[] = {
      {"0", true, 0.0L},
      {"42", true, 42.0L},
      {"+42", true, 42.0L},
      {"-3.45E7", true, -3.45e7L},
      {"-3.45e+7", true, -3.45e7L},
      {"1.5e-3", true, 1.5e-3L},
      {"1.", true, 1.0L},
      {".5", true, 0.5L},
      {"-.5E2", true, -50.0L},
      {"  7  ", true, 7.0L},
      {"0.1", true, 0.1L},  // read as an extended value, not as a double widened
      {"1e40", true, 1e40L},
      {"1e4000", true, 1e4000L},  // beyond double, inside the extended range
      {"1e-5000", true, 0.0L},    // underflow is zero
      {"", false, 0},
      {" ", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"+-1", false, 0},
      {"- 1", false, 0},
      {"1,5", false, 0},  // the other separator is not a decimal point until normalised
      {"1.5.3", false, 0},
      {"1,000", false, 0},
      {"1 000", false, 0},
      {"E5", false, 0},
      {".E5", false, 0},
      {"1E", false, 0},
      {"1E+", false, 0},
      {"1E5.0", false, 0},
      {"1E5E2", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"1d", false, 0},
      {"P+100", false, 0},
      {"\t1", false, 0},
      {"1e5000", false, 0},  // overflow of the extended range
      {"-1e5000", false, 0},
  };
  ExpectParses(std::begin(cases), std::end(cases), kDot);
}

TEST(NumberTextParse, SyntaxWithCommaSeparator) {
  const ParseCase cases[] = {
      {"1,5", true, 1.5L},
      {"-3,45E7", true, -3.45e7L},
      {"1.5", false, 0},
      {"1,5,3", false, 0},
  };
  ExpectParses(std::begin(cases), std::end(cases), kComma);
}

TEST(NumberTextParse, EmbeddedNulIsNotANumber) {
  // A NUL inside the view makes the text invalid rather than ending it early.
  EXPECT_FALSE(ParseNumber(std::string_view("1\0"
                                            "2",
                                            3),
                           kDot));
}

TEST(NumberTextParse, DenormalIsANumber) {
  // 1e-4940 is kept as a nonzero value below the smallest normal long double.
  const std::optional<long double> tiny = ParseNumber("1e-4940", kDot);
  ASSERT_TRUE(tiny);
  EXPECT_GT(*tiny, 0.0L);
  EXPECT_LT(*tiny, std::numeric_limits<long double>::min());
}

TEST(NumberTextParse, NormalisedUserTextInBothSystems) {
  // What a user types in any field: normalised first, then parsed.
  struct Case {
    const char* typed;
    char decimal;
    bool valid;
    long double value;
  };
  // Normalising first accepts either separator once: " 1,5 " reads as 1.5 in the dot system, while
  // "1.5,3" becomes "1.5.3" and is refused.
  const Case cases[] = {
      {" 1,5 ", '.', true, 1.5L}, {"1.5", '.', true, 1.5L},       {"1,5,3", '.', false, 0},
      {" 1.5 ", ',', true, 1.5L}, {"1,5", ',', true, 1.5L},       {"1.5.3", ',', false, 0},
      {"1.5,3", '.', false, 0},   {"2,5E-3", '.', true, 2.5e-3L},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    NormaliseNumberText(text, SeparatorsFor(c.decimal));
    const std::optional<long double> got = ParseNumber(text, SeparatorsFor(c.decimal));
    ASSERT_EQ(got.has_value(), c.valid) << "'" << c.typed << "' with '" << c.decimal << "'";
    if (c.valid) {
      EXPECT_EQ(*got, c.value) << c.typed;
    }
  }
}

TEST(NumberTextParse, UserLocaleDoesNotMatter) {
  // A locale whose decimal point is ',' must not change how '.' texts are read.
  const char* locales[] = {"de_DE.UTF-8", "nb_NO.UTF-8", "fr_FR.UTF-8"};
  // The first installed locale with a decimal comma is used; the test is skipped when none exists.
  const char* chosen = nullptr;
  for (const char* name : locales) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  const std::optional<long double> dot = ParseNumber("2.5", kDot);
  const std::optional<long double> comma = ParseNumber("2,5", kComma);
  // The C locale is restored before any assertion can end the test.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(dot);
  ASSERT_TRUE(comma);
  EXPECT_EQ(*dot, 2.5L);
  EXPECT_EQ(*comma, 2.5L);
}

}  // namespace
}  // namespace kelvara
