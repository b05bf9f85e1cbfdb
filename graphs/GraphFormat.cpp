/*
 * Formats numbers for graph axes and picks their ranges, ticks and label patterns, plus a line
 * colour that stays readable on white. A pattern is a small language: '#' and '0' for integer
 * digits, '.' followed by '#' and '0' for decimals, and an optional 'E+' or 'E-' followed by zeros
 * for the exponent. AxisLabels chains the rest: AxisTicks picks the tick values, LabelPattern adds
 * decimals to the per-quantity pattern until every tick formats and reads back close to its value,
 * and FormatDecimal renders each label. None of these functions keeps state between calls.
 */
#include "graphs/GraphFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelvara {

namespace {

/// The parts of a decimal format pattern.
struct Pattern {
  int minIntDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool exponent = false;
  bool exponentPlus = false;
  int exponentDigits = 0;
};

// Zeros among the leading '#'/'0' run count as mandatory integer digits. After '.', each '#'/'0'
// adds an allowed decimal, and each '0' raises the mandatory decimals to the count so far. "#0.0#"
// gives 1 integer digit and 1 to 2 decimals. "0.0E+00" gives 1, 1..1, an exponent with a forced
// '+' and 2 digits. Any other character silently ends the parse.
Pattern Parse(std::string_view p) {
  Pattern r;
  size_t i = 0;
  for (; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i)
    if (p[i] == '0')
      ++r.minIntDigits;
  if (i < p.size() && p[i] == '.') {
    for (++i; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i) {
      ++r.maxDecimals;
      if (p[i] == '0')
        r.minDecimals = r.maxDecimals;
    }
  }
  if (i + 1 < p.size() && (p[i] == 'E' || p[i] == 'e') && (p[i + 1] == '+' || p[i + 1] == '-')) {
    r.exponent = true;
    r.exponentPlus = p[i + 1] == '+';
    for (i += 2; i < p.size() && p[i] == '0'; ++i)
      ++r.exponentDigits;
  }
  return r;
}

/// Digits "123.4500" become "123.45" down to `minDecimals` decimals.
std::string TrimDecimals(std::string digits, int minDecimals) {
  const size_t point = digits.find('.');
  if (point == std::string::npos)
    return digits;
  size_t keep = digits.size();
  // Trailing zeros go only while more than minDecimals decimals remain, so "1.500" with 1 kept
  // becomes "1.5".
  while (keep > point + 1 + static_cast<size_t>(minDecimals) && digits[keep - 1] == '0')
    --keep;
  if (keep == point + 1)
    --keep;  // no decimals left: drop the point
  digits.resize(keep);
  return digits;
}

std::string WithPoint(std::string text, char decimalPoint) {
  std::replace(text.begin(), text.end(), '.', decimalPoint);
  return text;
}

}  // namespace

std::string FormatDecimal(double value, std::string_view pattern, char decimalPoint) {
  const Pattern p = Parse(pattern);
  char buffer[64];
  if (p.exponent) {
    // The magnitude is formatted and the sign is added afterwards, and only when the shown
    // mantissa is nonzero, so a tiny negative that rounds to zero never prints "-0".
    std::snprintf(buffer, sizeof buffer, "%.*e", p.maxDecimals, std::fabs(value));
    std::string text(buffer);
    const size_t e = text.find('e');
    std::string mantissa = TrimDecimals(text.substr(0, e), p.minDecimals);
    int exponent = std::atoi(text.c_str() + e + 1);
    if (std::fabs(value) == 0.0)
      exponent = 0;
    // 12345 with "0.0E+00": "%.1e" gives "1.2e+04", so mantissa "1.2" and exponent 4, padded to
    // "04", giving "1.2E+04". With "0.0E-0", a '+' is never written, but a '-' still appears for
    // negative exponents.
    std::string exp = std::to_string(std::abs(exponent));
    if (static_cast<int>(exp.size()) < p.exponentDigits)
      exp.insert(0, static_cast<size_t>(p.exponentDigits) - exp.size(), '0');
    const char* sign = exponent < 0 ? "-" : (p.exponentPlus ? "+" : "");
    const bool negative = value < 0.0 && std::strtod(mantissa.c_str(), nullptr) != 0.0;
    return WithPoint((negative ? "-" : "") + mantissa + "E" + sign + exp, decimalPoint);
  }
  std::snprintf(buffer, sizeof buffer, "%.*f", p.maxDecimals, std::fabs(value));
  std::string digits = TrimDecimals(buffer, p.minDecimals);
  // Integer digits: strip leading zeros down to the mandatory count.
  size_t point = digits.find('.');
  if (point == std::string::npos)
    point = digits.size();
  size_t lead = 0;
  // Leading zeros are removed only while the integer part is longer than minIntDigits. "0.5" stays
  // as it is under "#0.0" (1 mandatory digit) but becomes ".5" under "#.0". Padding below brings 7
  // under "00" to "07".
  while (lead < point && digits[lead] == '0' && point - lead > static_cast<size_t>(p.minIntDigits))
    ++lead;
  digits.erase(0, lead);
  point -= lead;
  if (point < static_cast<size_t>(p.minIntDigits))
    digits.insert(0, static_cast<size_t>(p.minIntDigits) - point, '0');
  // The string is empty only when the value rounds to zero and the pattern has no mandatory
  // digits.
  if (digits.empty())
    digits = "0";
  const bool negative = value < 0.0 && std::strtod(digits.c_str(), nullptr) != 0.0;
  return WithPoint((negative ? "-" : "") + digits, decimalPoint);
}

AxisRange FitLeftAxisRange(double min, double max) {
  AxisRange r;
  // Each end moves 3% outward whatever its sign. If min is small against max, the bottom instead
  // drops by 5% of max: min 1 and max 100 give −4..103.
  r.maximum = max > 0 ? max * 1.03 : max * 0.97;
  r.minimum = min > 0 ? min * 0.97 : min * 1.03;
  if (min / max < 0.05)
    r.minimum = min - 0.05 * max;
  return r;
}

// The same outward move at 2%, with no rule for a small minimum.
AxisRange CopyRefitRange(double min, double max) {
  AxisRange r;
  r.maximum = max > 0 ? max * 1.02 : max * 0.98;
  r.minimum = min > 0 ? min * 0.98 : min * 1.02;
  return r;
}

// Time switches to the two-digit exponent only above 1e10, while distance already switches at
// 1e10.
std::string_view TimeAxisPattern(double time) {
  std::string_view p = time >= 1e5 ? "0.0E+0" : "###0";
  if (time > 1e10)
    p = "0.0E+00";
  return p;
}

std::string_view DistanceAxisPattern(double m) {
  std::string_view p = m >= 1e5 ? "0.0E+0" : "###0";
  if (m >= 1e10)
    p = "0.0E+00";
  if (m < 100)
    p = "#0.0";
  return p;
}

std::string_view SpeedAxisPattern(double m) {
  return m >= 1e5 ? "0.0E+0" : "###0";
}

std::string_view AccelerationAxisPattern(double m) {
  // Later tests override earlier ones, so the smallest matching bound wins: 0.05 gives "0.0E-0", 5
  // gives "#0.00" and 50 gives "#0.0".
  std::string_view p = m >= 1e5 ? "0.0E+0" : "#0";
  if (m < 100)
    p = "#0.0";
  if (m < 10)
    p = "#0.00";
  if (m < 0.1)
    p = "0.0E-0";
  return p;
}

std::string_view EnergyAxisPattern() {
  return "0.0E+00";
}

std::vector<double> AxisTicks(AxisRange range, int lengthPx, int spacingPx, double minStep) {
  std::vector<double> ticks;
  const double span = range.maximum - range.minimum;
  if (!(span > 0) || !std::isfinite(span) || lengthPx <= 0 || spacingPx <= 0)
    return ticks;
  // At least three intervals are wanted. The step is the first of 1, 2 or 5 times the decade of
  // span/wanted that reaches it. Span 100 over 400 px at 50 px gives 8 wanted and a rough step of
  // 12.5, so the step is 20.
  const int wanted = std::max(3, lengthPx / spacingPx);
  const double rough = span / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (double f : {1.0, 2.0, 5.0})
    if (f * power >= rough) {
      step = f * power;
      break;
    }
  // minStep raises the step only when at least two such steps fit into the span.
  if (minStep > 0 && step < minStep && span >= 2 * minStep)
    step = minStep;
  auto count = [&](double s) {
    return std::floor(range.maximum / s) - std::ceil(range.minimum / s) + 1;
  };
  // Fewer than three labels: the next smaller step of the 1, 2, 5 series until there are three.
  while (count(step) < 3) {
    // Steps down the series 5→2, 2→1, 1→0.5 of the decade; the 1e-9 keeps a step just under a
    // power of ten, through rounding, in the right decade.
    const double unit = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = std::round(step / unit);
    step = mantissa >= 5 ? 2 * unit : (mantissa >= 2 ? unit : unit / 2);
  }
  const double first = std::ceil(range.minimum / step);
  const double last = std::floor(range.maximum / step);
  // At most 1000 ticks are emitted, whatever the step.
  for (double k = first; k <= last && ticks.size() < 1000; k += 1)
    ticks.push_back(k * step);
  return ticks;
}

std::string LabelPattern(std::string_view pattern, const std::vector<double>& ticks) {
  double step = 0.0;
  for (size_t k = 1; k < ticks.size(); ++k) {
    const double gap = ticks[k] - ticks[k - 1];
    if (gap > 0 && (step == 0.0 || gap < step))
      step = gap;
  }
  auto readsBack = [&](const std::string& p) {
    for (double tick : ticks) {
      // The tolerance is a millionth of the smallest gap; a lone tick uses a billionth of its own
      // size. The negated comparison below also rejects NaN.
      const double tolerance = step > 0 ? step * 1e-6 : std::fabs(tick) * 1e-9;
      const double shown = std::strtod(FormatDecimal(tick, p, '.').c_str(), nullptr);
      if (!(std::fabs(shown - tick) <= tolerance))
        return false;
    }
    return true;
  };
  if (readsBack(std::string(pattern)))
    return std::string(pattern);
  // Decimals go after the last digit of the mantissa (before an exponent).
  std::string p(pattern);
  // Decimals are inserted before any exponent, and a missing '.' is added first. "###0" with ticks
  // 0, 0.5 and 1 becomes "###0.0". After 15 zeros the pattern is returned even if it still does
  // not read back.
  size_t insertAt = std::min(p.find_first_of("Ee"), p.size());
  if (p.find('.') == std::string::npos)
    p.insert(insertAt++, ".");
  for (int extra = 1; extra <= 15; ++extra) {
    p.insert(insertAt, "0");
    if (readsBack(p))
      break;
  }
  return p;
}

std::vector<AxisLabel> AxisLabels(AxisRange range, int lengthPx, int spacingPx, double minStep,
                                  std::string_view pattern, char decimalPoint) {
  const std::vector<double> ticks = AxisTicks(range, lengthPx, spacingPx, minStep);
  const std::string shown = LabelPattern(pattern, ticks);
  std::vector<AxisLabel> labels;
  labels.reserve(ticks.size());
  for (double tick : ticks)
    labels.push_back({tick, FormatDecimal(tick, shown, decimalPoint)});
  return labels;
}

namespace {

/// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(double r, double g, double b) {
  auto linear = [](double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

}  // namespace

double ContrastWithWhite(Colour colour) {
  const double l = Luminance(RedOf(colour), GreenOf(colour), BlueOf(colour));
  // This is the contrast ratio against white, (1 + 0.05)/(L + 0.05): white gives 1 and black gives
  // 21.
  return 1.05 / (l + 0.05);
}

Colour ReadableLineColour(Colour colour) {
  constexpr double kMinContrast = 3.0;
  if (ContrastWithWhite(colour) >= kMinContrast)
    return colour;
  const double r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
  // Channels are scaled in 2% steps until the contrast reaches 3; if no step reaches it, the
  // result is black.
  for (double f = 0.98; f > 0; f -= 0.02) {
    const Colour darker =
        RgbColour(static_cast<int>(std::lround(r * f)), static_cast<int>(std::lround(g * f)),
                  static_cast<int>(std::lround(b * f)));
    if (ContrastWithWhite(darker) >= kMinContrast)
      return darker;
  }
  return RgbColour(0, 0, 0);
}

}  // namespace kelvara
