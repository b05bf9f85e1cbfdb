#pragma once
// Scale and projection arithmetic of the simulation page: rounding to one digit, the automatic
// scale, screen radii, the reference point, the mapping of positions to pixels in the three planes
// and the perspective view, the orbit projection point, the draw order and the arrow scales.
// Pixels are rounded to the nearest integer with halves to even; halving a size is integer
// division.

#include <array>
#include <cstdint>
#include <string>

#include "core/SimulationState.h"
#include "view/Pixel.h"
#include "view/ViewSettings.h"

namespace kelvara {

inline constexpr double kRedrawLimit = 20000.0;    ///< [px] largest offset of a redrawn point
inline constexpr int32_t kCentreOfMassRadius = 6;  ///< [px] the centre-of-mass mark

/// Rounds a positive number to one significant digit (halves to even): 96 → 100, 0.034 → 0.03.
/// A negative number is rounded as its magnitude; NaN and infinities come back unchanged.
double RoundToOneDigit(double x);

/// Automatic scale: 4 × the largest pair distance, rounded to one digit [m].
double BeregnSkala(const SimulationState& s);

/// The text the scale field shows for a scale in metres: km with 0 decimals and 6 significant
/// digits, scientific beyond 6 integer digits (6e8 km → "6E8"); `decimal` is the separator.
std::string ScaleFieldText(double scaleMetres, char decimal = '.');

/// Screen radii of bodies 1..n (2D, at set-up and zoom); entry n+1 becomes 6. Returns true when
/// the zoom limit is reached (a radius capped at W div 3 for the reference body, or for any body
/// when the centre of mass is the reference).
bool FinnSkjermRadier(const SimulationState& s, ViewSettings& v);

/// Sets originX, originY from the anchor of the chosen reference.
void PlaceOrigin(ViewSettings& v);

/// velocityScale = (clientWidth div 12) / vmax (vmax = 1000 when all bodies rest).
void FinnFartSkala(const SimulationState& s, ViewSettings& v, int clientWidth);
/// accelerationScale = (clientWidth div 21) / amax, from the previous-acceleration arrays.
void FinnAkselSkala(const SimulationState& s, ViewSettings& v, int clientWidth);

/// A position relative to the reference point: p, or p − p(centreBody).
struct RelativePoint {
  double x = 0.0, y = 0.0, z = 0.0;
};
RelativePoint RelativePosition(const SimulationState& s, const ViewSettings& v, int j);

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool visible = true;
};

/// Limits applied to the unrounded pixel offsets.
enum class ProjectionLimit {
  Live,    ///< 30000 in 2D, 20000 in 3D (painting a body)
  Redraw,  ///< 20000 (the zoom redraw of recorded points)
  None,    ///< start positions and arrows
};

/// 2D mapping of a relative position in the plane of v.projectionPlane (1..3).
PixelPoint ProjectPoint2D(const RelativePoint& p, const ViewSettings& v, ProjectionLimit limit);

/// Perspective mapping. For a body, pass its radius [m] and screenRadius: when the point lies in
/// front of the observer, *screenRadius receives its screen radius [px] (minimum 10 or 2 pixels;
/// with ProjectionLimit::Redraw capped at W div 2 instead, with the minimum of 10 only). With
/// ProjectionLimit::Redraw a point outside 0..W × 0..H also counts as not visible. The pixel of a
/// point that is not visible is left at 0, 0.
PixelPoint ProjectPoint3D(const RelativePoint& p, const ViewSettings& v, ProjectionLimit limit,
                          double radius = 0.0, int32_t* screenRadius = nullptr);

/// The foot of the relative position on the xy-plane in the perspective view (no limit, no
/// visibility test).
PixelPoint OrbitProjectionPoint(const RelativePoint& p, const ViewSettings& v);

/// The body 1..n painted at pixel (x, y): the one whose last painted centre is nearest, among
/// those whose disc (its last screen radius, at least 5 pixels) holds the point; 0 for none.
int BodyAtPixel(const ViewSettings& v, int bodyCount, int x, int y);

/// The order in which entries 1..n+1 are drawn: 2D ascending by the coordinate perpendicular to
/// the plane, 3D descending by y; ties keep the lower index first. Returns the count (n+1) and
/// fills order[0..n].
int DrawOrder(const SimulationState& s, const ViewSettings& v, std::array<int, kViewSlots>& order);

}  // namespace kelvara
