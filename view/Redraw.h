#pragma once
// The zoom arithmetic and the scale field's text of the page redraw. The redraw itself is
// SimulationPage::RedrawFromHistory (defined beside these in Redraw.cpp).

#include <QString>

#include "view/Projection.h"
#include "view/ViewSettings.h"

namespace kelvara {

/// Scale factor of one zoom step.
inline constexpr double kZoomFactor = 1.5;

/// The scale field's text for a scale in metres: km in general format with 5 significant digits,
/// fixed without trailing zeros up to 5 integer digits (and from 0.00001 on), otherwise
/// scientific as "6E8" or "1.2346E10". `decimal` is the decimal separator.
QString ScaleEditText(double scaleMetres, QChar decimal = QLatin1Char('.'));

/// The perspective mapping of recorded points with the redraw's limit and window test, the same
/// as ProjectPoint3D(p, view, ProjectionLimit::Redraw) but with the observer's direction worked
/// out once for a whole redraw.
class RedrawPerspective {
 public:
  explicit RedrawPerspective(const ViewSettings& view);
  PixelPoint operator()(const RelativePoint& p) const;

 private:
  double c_ = 0.0, s_ = 0.0, d_ = 0.0, w_ = 0.0, scale_ = 0.0;
  int32_t originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
};

}  // namespace kelvara
