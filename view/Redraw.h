#pragma once
// The zoom arithmetic and the scale field's text of the page redraw. The redraw itself is
// SimulationPage::RedrawFromHistory (defined beside these in Redraw.cpp).

#include <QString>

namespace kelvara {

/// Scale factor of one zoom step.
inline constexpr double kZoomFactor = 1.5;

/// The scale field's text for a scale in metres: km in general format with 5 significant digits,
/// fixed without trailing zeros up to 5 integer digits (and from 0.00001 on), otherwise
/// scientific as "6E8" or "1.2346E10". `decimal` is the decimal separator.
QString ScaleEditText(double scaleMetres, QChar decimal = QLatin1Char('.'));

}  // namespace kelvara
