#include "core/GridNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvara {
namespace {

// Enough digits to write any finite double's binary value exactly (at most 767 significant
// digits are needed).
constexpr int kExactDigits = 780;

/// A non-negative decimal number digits × 10^lastExponent; empty digits mean zero.
struct DecimalNumber {
  std::string digits;
  int lastExponent = 0;
};

/// The exact decimal expansion of |value| (finite): first digit non-zero unless value is zero.
DecimalNumber ExactExpansion(double value, int& leadingExponent) {
  // "%.*e" of glibc and of current C runtimes prints the exact binary value when asked for
  // enough digits, so no rounding happens here.
  std::string text(kExactDigits + 16, '\0');
  int length = std::snprintf(text.data(), text.size(), "%.*e", kExactDigits, std::fabs(value));
  text.resize(static_cast<size_t>(length));
  const size_t ePos = text.find('e');
  DecimalNumber result;
  result.digits.reserve(kExactDigits + 1);
  for (size_t i = 0; i < ePos; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      result.digits.push_back(text[i]);
    }
  }
  leadingExponent = std::atoi(text.c_str() + ePos + 1);
  result.lastExponent = leadingExponent - static_cast<int>(result.digits.size()) + 1;
  return result;
}

/// Keeps the first `keep` digits of the expansion whose first digit has the place value
/// 10^leadingExponent, rounding half away from zero (the next digit decides alone, because the
/// expansion is exact).
DecimalNumber RoundToDigits(const DecimalNumber& exact, int leadingExponent, int keep) {
  DecimalNumber result;
  result.lastExponent = leadingExponent - keep + 1;
  if (keep < 0 || exact.digits.empty() || exact.digits[0] == '0') {
    return result;
  }
  result.digits = exact.digits.substr(0, static_cast<size_t>(keep));
  const size_t next = static_cast<size_t>(keep);
  if (next < exact.digits.size() && exact.digits[next] >= '5') {
    int i = static_cast<int>(result.digits.size()) - 1;
    while (i >= 0 && result.digits[static_cast<size_t>(i)] == '9') {
      result.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++result.digits[static_cast<size_t>(i)];
    } else {
      result.digits.insert(result.digits.begin(), '1');
    }
  }
  if (result.digits.find_first_not_of('0') == std::string::npos) {
    result.digits.clear();
  }
  return result;
}

std::string ScientificText(const DecimalNumber& number, bool negative, char decimal) {
  std::string significant = number.digits;
  const int exponent = number.lastExponent + static_cast<int>(significant.size()) - 1;
  while (significant.size() > 1 && significant.back() == '0') {
    significant.pop_back();
  }
  std::string text = negative ? "-" : "";
  text.push_back(significant[0]);
  if (significant.size() > 1) {
    text.push_back(decimal);
    text.append(significant, 1, std::string::npos);
  }
  text.push_back('E');
  text.append(std::to_string(exponent));
  return text;
}

std::string FixedText(const DecimalNumber& number, bool negative, int decimals, char decimal) {
  // number × 10^decimals is an integer because rounding never keeps a digit below 10^-decimals.
  std::string scaled = number.digits.empty() ? "0" : number.digits;
  if (!number.digits.empty()) {
    scaled.append(static_cast<size_t>(number.lastExponent + decimals), '0');
  }
  if (static_cast<int>(scaled.size()) <= decimals) {
    scaled.insert(0, static_cast<size_t>(decimals + 1) - scaled.size(), '0');
  }
  const size_t integerDigits = scaled.size() - static_cast<size_t>(decimals);
  std::string text = negative && !number.digits.empty() ? "-" : "";
  text.append(scaled, 0, integerDigits);
  if (decimals > 0) {
    text.push_back(decimal);
    text.append(scaled, integerDigits, std::string::npos);
  }
  return text;
}

}  // namespace

std::string FormatFixedOrScientific(double value, int significant, int decimals, char decimal) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "INF" : "-INF";
  }
  int leadingExponent = 0;
  const DecimalNumber exact = ExactExpansion(value, leadingExponent);
  const int keepForDecimals = leadingExponent + 1 + decimals;
  const int keep = keepForDecimals < significant ? keepForDecimals : significant;
  const DecimalNumber rounded = RoundToDigits(exact, leadingExponent, keep);
  const bool negative = std::signbit(value);
  if (!rounded.digits.empty()) {
    const int integerDigits = rounded.lastExponent + static_cast<int>(rounded.digits.size());
    if (integerDigits > significant) {
      return ScientificText(rounded, negative, decimal);
    }
  }
  return FixedText(rounded, negative, decimals, decimal);
}

std::string FormatGridNumber(double value, bool isVelocity, char decimal) {
  if (!isVelocity) {
    value = value / 1000;
  }
  const double magnitude = std::fabs(value);
  int decimals = 2;
  if (magnitude > 1000) {
    decimals = 0;
  } else if (magnitude > 1) {
    decimals = 1;
  }
  return FormatFixedOrScientific(value, 5, decimals, decimal);
}

}  // namespace kelvara
