#pragma once
// The text Update Coordinates writes into the parameters grid for a position or a velocity, and
// the fixed-point-or-scientific number format it shares with the scale field.

#include <string>

namespace kelvara {

/// value (m, or m/s when isVelocity) as the grid shows it: positions in km; 0 decimals when
/// |v| > 1000, 1 when 1 < |v| ≤ 1000, 2 when |v| ≤ 1, after rounding to five significant digits;
/// scientific notation (such as "1.5E8") when more than five digits stand before the point.
std::string FormatGridNumber(double value, bool isVelocity, char decimal = '.');

/// value rounded once, half away from zero on its exact decimal expansion, to whichever is
/// coarser of `significant` digits and `decimals` decimals, then written with `decimals`
/// decimals and the separator `decimal`. When more than `significant` digits would stand before
/// the point, the scientific form "d.dddE<exp>" is written instead (at most `significant`
/// digits, no trailing zeros, no '+' and no leading zeros in the exponent). A value that rounds
/// to zero is written without a sign; NaN and infinities as "NAN", "INF" and "-INF".
std::string FormatFixedOrScientific(double value, int significant, int decimals, char decimal);

}  // namespace kelvara
