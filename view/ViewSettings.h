#pragma once
// How one simulation window shows its simulation: projection, placement, scale, screen radii,
// arrow scales, display switches (the base DisplaySwitches) and colours. Arrays indexed by body
// run 1..11; entry n+1 is the centre of mass.

#include <array>
#include <cstdint>

#include "view/Colour.h"
#include "view/DisplaySwitches.h"

namespace kelvara {

inline constexpr int kViewSlots = 12;  ///< index 0 unused, 1..11 used

/// Default colours of bodies 1..10 (slot 0 and 11 unused).
inline constexpr std::array<Colour, kViewSlots> kDefaultBodyColours = {
    0,
    RgbColour(255, 255, 0),    // yellow
    RgbColour(0, 0, 255),      // blue
    RgbColour(255, 0, 0),      // red
    RgbColour(255, 255, 255),  // white
    RgbColour(0, 128, 128),    // teal
    RgbColour(255, 0, 255),    // fuchsia
    RgbColour(0, 128, 0),      // green
    RgbColour(128, 0, 0),      // maroon
    RgbColour(128, 0, 128),    // purple
    RgbColour(0, 255, 0),      // lime
    0};

/// lastScreenX and lastScreenY of a point that was not visible.
inline constexpr int32_t kNotVisible = -20000;

/// Where the reference point sits in the drawing area.
enum class Anchor : int32_t { Center = 0, Left = 1, Bottom = 2, Corner = 3 };

struct ViewSettings : DisplaySwitches {
  // Projection and placement.
  int32_t projectionPlane = 1;  ///< 1 xy, 2 xz, 3 yz, 4 perspective 3D
  bool perspective = false;     ///< projectionPlane == 4
  bool centreOnCentreOfMass = true;
  int32_t centreBody = 0;                 ///< 0, or the reference body 1..n
  int32_t anchorCentreOfMass = 0;         ///< Anchor item when the centre of mass is the reference
  int32_t anchorBody = 0;                 ///< Anchor item when a body is the reference
  int32_t originX = 0, originY = 0;       ///< pixel position of the reference point
  int32_t viewWidth = 0, viewHeight = 0;  ///< drawing area [px]
  bool autoScale = true;
  double scale = 0.0;         ///< real length shown across viewWidth [m]
  double viewDistance = 0.5;  ///< 3D observer distance in units of scale
  double viewAngle = 20.0;    ///< 3D observer elevation [degrees]

  // Bodies on screen.
  bool enlargeSmallBodies = false;
  std::array<int32_t, kViewSlots> screenRadius{};
  std::array<int32_t, kViewSlots> lastScreenRadius{};
  std::array<int32_t, kViewSlots> screenX{}, screenY{};
  /// The last painted position; kNotVisible where the point was not visible.
  std::array<int32_t, kViewSlots> lastScreenX{}, lastScreenY{};
  double velocityScale = 0.0;      ///< pixels per m/s
  double accelerationScale = 0.0;  ///< pixels per m/s²

  bool orbitDataShown = false;  ///< the read-out box is on the page

  // Colours.
  std::array<Colour, kViewSlots> bodyColour = kDefaultBodyColours;
  std::array<Colour, kViewSlots> trackPenColour{};
  Colour foregroundColour = RgbColour(255, 255, 255);
  Colour orbitProjectionColour = RgbColour(176, 153, 153);
};

}  // namespace kelvara
