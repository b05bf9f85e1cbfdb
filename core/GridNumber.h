#pragma once
// The text Update Coordinates writes into the parameters grid for a position or a velocity.

#include <string>

namespace kelvara {

/// value (m, or m/s when isVelocity) as the grid shows it: positions in km; 0 decimals when
/// |v| > 1000, 1 when 1 < |v| ≤ 1000, 2 when |v| ≤ 1, after rounding to five significant digits;
/// scientific notation (such as "1.5E8") when more than five digits stand before the point.
std::string FormatGridNumber(double value, bool isVelocity, char decimal = '.');

}  // namespace kelvara
