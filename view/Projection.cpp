/*
 * Turns simulation positions into pixels for the simulation page and derives the scales that make
 * them fit. A scale in metres across the view width is picked and rounded to one digit, and from
 * it body screen radii and the reference pixel are stored in the ViewSettings. The projection
 * functions read those settings to place each position, taken relative to the reference, in a
 * plane or in the perspective view. The draw order sorts bodies by depth, and the hit test reads
 * back the last painted centres and radii.
 */
#include "view/Projection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/GridNumber.h"

namespace kelvara {
namespace {

// The live 2D bound is wider than kRedrawLimit, which is used for redrawn points; 3D uses 20000
// for both.
constexpr double kLiveLimit2D = 30000.0;  ///< [px] from the origin
constexpr double kLimit3D = 20000.0;      ///< [px] from the origin, painting and redraw
constexpr int32_t kEnlargedMinimumRadius = 10;
constexpr int32_t kMinimumRadius = 2;
constexpr int32_t kMarginCentreOfMass = 5;  ///< [px]

/// 10^k for k >= 0, exact as long as 10^k is a double (k <= 22).
double PowerOfTen(int k) {
  double p = 1.0;
  for (int i = 0; i < k; ++i) {
    p = p * 10;
  }
  return p;
}

/// The observer's direction terms of the perspective view: c, s and the distance D [m].
struct PerspectiveTerms {
  double c = 0.0;
  double s = 0.0;
  double distance = 0.0;
};

PerspectiveTerms PerspectiveOf(const ViewSettings& v) {
  // With viewAngle 90 the angle is 0 (c = 1, s = 0), so depth runs along −z, looking down on the
  // xy-plane. With viewAngle 0, c = 0 and s = 1, looking along +y with z up. The observer stands
  // viewDistance scale-widths away.
  const double angle = (90 - v.viewAngle) * std::numbers::pi / 180;
  return {std::cos(angle), std::sin(angle), v.viewDistance * v.scale};
}

bool IsPerspective(const ViewSettings& v) {
  return v.perspective || v.projectionPlane == 4;
}

}  // namespace

double RoundToOneDigit(double x) {
  if (x == 0 || !std::isfinite(x)) {
    return x;
  }
  if (x < 0) {
    return -RoundToOneDigit(-x);
  }
  int k = 0;
  // Divides down into (1, 10] and multiplies back: 96 → 9.6, k = 1 → 10 × 10 = 100; 85 → 8.5
  // rounds to even 8 → 80; exactly 10 stays 10.
  if (x >= 10) {
    while (x > 10) {
      x = x / 10;
      ++k;
    }
    return std::nearbyint(x) * PowerOfTen(k);
  }
  if (x >= 1) {
    return std::nearbyint(x);
  }
  // Multiplies up until at least 1: 0.034 → 3.4 with k = 2 → 3 / 100 = 0.03.
  while (x < 1) {
    x = x * 10;
    ++k;
  }
  return std::nearbyint(x) / PowerOfTen(k);
}

double BeregnSkala(const SimulationState& s) {
  double dmax = 0.0;
  for (int i = 1; i <= s.bodyCount; ++i) {
    for (int j = i + 1; j <= s.bodyCount; ++j) {
      if (s.distance[i][j] > dmax) {
        dmax = s.distance[i][j];
      }
    }
  }
  // Each pair is read once, i < j. Example: a largest distance of 1.6e11 m gives 6.4e11, rounded
  // to 6e11 m across the view.
  return RoundToOneDigit(4 * dmax);
}

std::string ScaleFieldText(double scaleMetres, char decimal) {
  return FormatFixedOrScientific(scaleMetres / 1000, 6, 0, decimal);
}

bool FinnSkjermRadier(const SimulationState& s, ViewSettings& v) {
  const int32_t w = v.viewWidth;
  const int32_t rmin = v.enlargeSmallBodies ? kEnlargedMinimumRadius : kMinimumRadius;
  const int32_t cap = w / 3;
  bool zoomLimitReached = false;
  for (int i = 1; i <= s.bodyCount; ++i) {
    const double r = s.radius[i];
    // Kept in double until compared with the cap, so that a huge radius cannot overflow.
    double pixels = rmin;
    // The ratio test gives rmin whenever the true size w·r/scale is under rmin pixels. Example: w
    // = 900, scale = 6e11 m, r = 7e8 m is 1.05 px, so 2 px.
    if (!(static_cast<double>(rmin) / w > r / v.scale)) {
      pixels = std::nearbyint(w * r / v.scale);
    }
    if (pixels > cap) {
      v.screenRadius[i] = cap;
      // Only a capped radius of the reference body, or of any body when centreBody is 0, reports
      // the zoom limit.
      if (i == v.centreBody || v.centreBody == 0) {
        zoomLimitReached = true;
      }
    } else {
      v.screenRadius[i] = static_cast<int32_t>(pixels);
    }
  }
  v.screenRadius[s.bodyCount + 1] = kCentreOfMassRadius;
  return zoomLimitReached;
}

void PlaceOrigin(ViewSettings& v) {
  const int32_t w = v.viewWidth;
  const int32_t h = v.viewHeight;
  const bool onCentreOfMass = v.centreOnCentreOfMass;
  const int32_t margin = onCentreOfMass ? kMarginCentreOfMass : 0;
  // Anchor values outside the enum fall to the default case and centre the origin.
  const auto anchor = static_cast<Anchor>(onCentreOfMass ? v.anchorCentreOfMass : v.anchorBody);
  switch (anchor) {
    case Anchor::Left:
      v.originX = margin;
      v.originY = h / 2;
      break;
    case Anchor::Bottom:
      v.originX = w / 2;
      v.originY = h - margin;
      break;
    case Anchor::Corner:
      v.originX = margin;
      v.originY = h - margin;
      break;
    case Anchor::Center:
    default:
      v.originX = w / 2;
      v.originY = h / 2;
      break;
  }
}

void FinnFartSkala(const SimulationState& s, ViewSettings& v, int clientWidth) {
  double vmax = 0.0;
  for (int i = 1; i <= s.bodyCount; ++i) {
    const double speed =
        std::sqrt(s.velX[i] * s.velX[i] + s.velY[i] * s.velY[i] + s.velZ[i] * s.velZ[i]);
    if (speed > vmax) {
      vmax = speed;
    }
  }
  if (vmax == 0) {
    vmax = 1000;
  }
  // Integer division comes first: clientWidth 1000 gives 83, so velocityScale × vmax = 83 px. When
  // every body is at rest, vmax is taken as 1000.
  v.velocityScale = (clientWidth / 12) / vmax;
}

void FinnAkselSkala(const SimulationState& s, ViewSettings& v, int clientWidth) {
  double amax = 0.0;
  for (int i = 1; i <= s.bodyCount; ++i) {
    const double acc = std::sqrt(s.accPrevX[i] * s.accPrevX[i] + s.accPrevY[i] * s.accPrevY[i] +
                                 s.accPrevZ[i] * s.accPrevZ[i]);
    if (acc > amax) {
      amax = acc;
    }
  }
  v.accelerationScale = (clientWidth / 21) / amax;
}

RelativePoint RelativePosition(const SimulationState& s, const ViewSettings& v, int j) {
  // With the centre of mass as reference the stored positions are used as they stand; otherwise
  // the centre body's current position is subtracted.
  if (v.centreOnCentreOfMass) {
    return {s.posX[j], s.posY[j], s.posZ[j]};
  }
  const int c = v.centreBody;
  return {s.posX[j] - s.posX[c], s.posY[j] - s.posY[c], s.posZ[j] - s.posZ[c]};
}

PixelPoint ProjectPoint2D(const RelativePoint& p, const ViewSettings& v, ProjectionLimit limit) {
  double h = p.x;
  double vert = p.y;
  if (v.projectionPlane == 2) {
    vert = p.z;
  } else if (v.projectionPlane == 3) {
    h = p.y;
    vert = p.z;
  }
  const double w = v.viewWidth;
  // One scale of metres spans the view width. The vertical offset is negated because screen y
  // grows downward. Clamping to the chosen bound happens before rounding.
  double a = w * h / v.scale;
  double b = -w * vert / v.scale;
  if (limit != ProjectionLimit::None) {
    const double bound = limit == ProjectionLimit::Live ? kLiveLimit2D : kRedrawLimit;
    a = Limited(a, bound);
    b = Limited(b, bound);
  }
  return {PixelFrom(v.originX, a), PixelFrom(v.originY, b), true};
}

PixelPoint ProjectPoint3D(const RelativePoint& p, const ViewSettings& v, ProjectionLimit limit,
                          double radius, int32_t* screenRadius) {
  const PerspectiveTerms t = PerspectiveOf(v);
  const double d = t.distance;
  const double depth = d + p.y * t.s - p.z * t.c;
  const double up = -p.y * t.c - p.z * t.s;
  PixelPoint result;
  // Points nearer than a thousandth of the observer distance, behind it, or with NaN depth fail
  // this test and stay at pixel 0, 0.
  if (!(depth > d / 1000)) {
    result.visible = false;
    return result;
  }
  const double w = v.viewWidth;
  const bool limited = limit != ProjectionLimit::None;
  // Perspective division: a point at depth d lands where the plane mapping would put it. Nearer
  // points spread out and farther ones draw together.
  double a = w * (p.x * d / depth) / v.scale;
  double b = w * (up * d / depth) / v.scale;
  if (limited) {
    a = Limited(a, kLimit3D);
    b = Limited(b, kLimit3D);
  }
  result.x = PixelFrom(v.originX, a);
  result.y = PixelFrom(v.originY, b);
  if (limit == ProjectionLimit::Redraw &&
      (result.x < 0 || result.x > v.viewWidth || result.y < 0 || result.y > v.viewHeight)) {
    result.visible = false;
  }
  if (screenRadius != nullptr) {
    // The radius is the projected width of an x-offset of one radius at the body's depth, so it
    // shrinks with distance like the position.
    double e = w * ((p.x + radius) * d / depth) / v.scale;
    if (limited) {
      e = Limited(e, kLimit3D);
    }
    int32_t r = RoundHalfEven(std::fabs(e - a));
    if (limit == ProjectionLimit::Redraw) {
      // An oversized redraw radius becomes 0.6 W: W = 900 gives RoundHalfEven(1080) / 2 = 540.
      if (r > v.viewWidth / 2) {
        r = RoundHalfEven(1.2 * v.viewWidth) / 2;
      }
      if (v.enlargeSmallBodies && r < kEnlargedMinimumRadius) {
        r = kEnlargedMinimumRadius;
      }
    } else {
      if (v.enlargeSmallBodies && r < kEnlargedMinimumRadius) {
        r = kEnlargedMinimumRadius;
      }
      if (r < kMinimumRadius) {
        r = kMinimumRadius;
      }
    }
    *screenRadius = r;
  }
  return result;
}

PixelPoint OrbitProjectionPoint(const RelativePoint& p, const ViewSettings& v) {
  const PerspectiveTerms t = PerspectiveOf(v);
  const double d = t.distance;
  const double w = v.viewWidth;
  const double depth0 = d + p.y * t.s;
  const double a = p.x * d * w / (v.scale * depth0);
  const double b = (-p.y * t.c) * d * w / (depth0 * v.scale);
  return {PixelFrom(v.originX, a), PixelFrom(v.originY, b), true};
}

int DrawOrder(const SimulationState& s, const ViewSettings& v, std::array<int, kViewSlots>& order) {
  const int count = s.bodyCount + 1;
  const bool descending = IsPerspective(v);
  const BodyArray* key = &s.posZ;
  // In 2D the key is the axis out of the plane (z, y, x for planes 1, 2, 3), ascending, so the
  // highest is painted last. In perspective, y descends, so deeper bodies are painted first.
  if (descending || v.projectionPlane == 2) {
    key = &s.posY;
  } else if (v.projectionPlane == 3) {
    key = &s.posX;
  }
  std::array<bool, kViewSlots> taken{};
  for (int k = 0; k < count; ++k) {
    // This is a selection sort over slots 1..n+1. best 0 means none chosen yet, and the strict
    // comparison keeps the lower index on ties.
    int best = 0;
    for (int j = 1; j <= count; ++j) {
      if (taken[j]) {
        continue;
      }
      const double value = (*key)[j];
      if (best == 0 || (descending ? value > (*key)[best] : value < (*key)[best])) {
        best = j;
      }
    }
    taken[best] = true;
    order[k] = best;
  }
  return count;
}

int BodyAtPixel(const ViewSettings& v, int bodyCount, int x, int y) {
  constexpr int64_t kLeastHitRadius = 5;
  int found = 0;
  int64_t nearest = 0;
  for (int i = 1; i <= std::min(bodyCount, kMaxBodies); ++i) {
    const auto k = static_cast<size_t>(i);
    if (v.lastScreenX[k] == kNotVisible)
      continue;
    // Squared distances are kept in 64 bits. Where discs overlap, the nearest centre wins, and the
    // lower index wins on ties.
    const int64_t dx = static_cast<int64_t>(x) - v.lastScreenX[k];
    const int64_t dy = static_cast<int64_t>(y) - v.lastScreenY[k];
    const int64_t radius = std::max<int64_t>(v.lastScreenRadius[k], kLeastHitRadius);
    const int64_t q = dx * dx + dy * dy;
    if (q <= radius * radius && (found == 0 || q < nearest)) {
      found = i;
      nearest = q;
    }
  }
  return found;
}

}  // namespace kelvara
