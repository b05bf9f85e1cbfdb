#pragma once
// The coordinate systems under the tracks: a labelled grid with axes in the three projection
// planes, and a perspective grid on the xy-plane in the 3D view. Both are drawn into the frame
// layer and copied into the trail layer, so the moving bodies never erase them.

#include <QImage>
#include <QString>
#include <vector>

#include "view/ViewSettings.h"

namespace kelvara {

/// Number of divisions of the plane grid for a view `viewWidth` wide [px]: 5, 9 or 15.
int DivisionCount(int viewWidth);
/// Distance between two grid lines [px]: W div (k + 1) + 1.
int GridSpacing(int viewWidth);
/// A label value [km] in the format "#.##E-0": at most two decimals without trailing zeros, the
/// exponent without "+" and without leading zeros (1E8, 2E-3, -3.33E7).
QString AxisLabelText(double km);
/// The value [km] of label i (−20..20) of a view showing `scale` metres across.
double AxisLabelValue(int i, double scale, int viewWidth);

/// The plane coordinate system (projectionPlane 1..3) on `frame`, then frame copied to `trail`.
void TegnKSystem(QImage& frame, QImage& trail, const ViewSettings& view);

/// The near-edge factor of the 3D grid for view distance d and view angle a [degrees].
double NearEdgeFactor(double d, double a);
/// The y values [m] of the 3D grid's lines of constant y, from ymin up to at most 5 cells.
std::vector<double> GridRows3D(const ViewSettings& view);
/// The pen of the 3D grid: 0x959595 on black with the stellar background, 0x707070 on black
/// without it, 0xA7A7A7 on white.
QRgb Grid3DColour(bool blackBackground, bool stellarBackground);
/// The perspective grid on the xy-plane (z = 0), 11 × 11 cells of scale / 10, on both images.
void Tegn3DKSystem(QImage& frame, QImage& trail, const ViewSettings& view, QRgb colour);

}  // namespace kelvara
