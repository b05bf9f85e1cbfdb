#pragma once
// Number formats and axis ranges of the four time graphs, free of any chart library: the
// decimal format patterns of the axis labels, the rules that pick a pattern from an axis's
// range, the left-axis fit and the label positions.

#include <string>
#include <string_view>
#include <vector>

#include "view/ViewSettings.h"

namespace kelvara {

/// One axis range [unit of the axis].
struct AxisRange {
  double minimum = 0.0;
  double maximum = 0.0;
};

/// Formats `value` with a decimal format pattern: "0" a mandatory digit, "#" an optional digit,
/// "." the decimal point (shown as `decimalPoint`), "E+" an exponent that always shows its sign,
/// "E-" one that shows only a minus sign, the count of "0" after the E being the minimum number
/// of exponent digits. Example: 2.5e6 in "0.0E+00" is "2.5E+06".
std::string FormatDecimal(double value, std::string_view pattern, char decimalPoint = '.');

/// The left-axis range of a chart from the smallest and largest y value of its series:
/// 3 % margins, and the minimum lowered to min − 0.05·max when min/max < 0.05.
AxisRange FitLeftAxisRange(double min, double max);

/// The range a click on the distance chart sets before copying it: 2 % margins, no 0.05 rule.
AxisRange CopyRefitRange(double min, double max);

/// Pattern of the time axes for a run stopped at `time` [s].
std::string_view TimeAxisPattern(double time);
/// Pattern of the distance axis for its maximum `m` [km].
std::string_view DistanceAxisPattern(double m);
/// Pattern of the speed axis for its maximum `m` [m/s].
std::string_view SpeedAxisPattern(double m);
/// Pattern of the acceleration axis for its maximum `m` [m/s²].
std::string_view AccelerationAxisPattern(double m);
/// Pattern of the energy axis [J].
std::string_view EnergyAxisPattern();

/// Label positions for an axis range: multiples of a step of 1, 2 or 5 times a power of ten,
/// at least `minStep` apart, about `lengthPx` / `spacingPx` of them, inside the range. A range
/// that is not empty always gets at least three; the step then goes below `minStep` if need be.
std::vector<double> AxisTicks(AxisRange range, int lengthPx, int spacingPx, double minStep = 0.0);

/// `pattern` with just enough decimals added that each of `ticks` formatted with it reads back
/// as its own value (the pattern itself when it already does): a narrow band such as
/// 1.46E+8 ... 1.54E+8 needs "0.00E+0" where "0.0E+0" would print every label as 1.5E+8.
std::string LabelPattern(std::string_view pattern, const std::vector<double>& ticks);

/// One label of an axis: the value it stands at and its text.
struct AxisLabel {
  double value = 0.0;
  std::string text;
};

/// The labels of an axis: AxisTicks of the range, each written with LabelPattern of `pattern`.
std::vector<AxisLabel> AxisLabels(AxisRange range, int lengthPx, int spacingPx, double minStep,
                                  std::string_view pattern, char decimalPoint = '.');

/// The colour a series line is drawn in on the white plot area: `colour` itself when it stands
/// out from white by a contrast ratio of at least 3:1, else the same hue darkened until it
/// does (the Sun's yellow becomes an olive that can be read). 0x00BBGGRR.
Colour ReadableLineColour(Colour colour);

/// The contrast ratio of `colour` against white, 1 (white) to 21 (black).
double ContrastWithWhite(Colour colour);

}  // namespace kelvara
