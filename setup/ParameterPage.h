#pragma once
// What the Parameters page holds, as plain data: the body grid's texts and the page's other
// controls. The window copies its widgets into this record (and back); the checks, the set-up
// and the simulation file work on it without any widget.

#include <array>
#include <cstdint>
#include <string>

#include "view/ViewSettings.h"

namespace kelvara {

inline constexpr int kGridColumns = 11;  ///< 0 No, 1 Name, 2 m, 3 r, 4 x, 5 y, 6 z, 7-9 v, 10 colour
inline constexpr int kGridRows = 11;     ///< 0 header, 1..10 bodies

enum GridColumn : int {
  kColNumber = 0,
  kColName = 1,
  kColMass = 2,
  kColRadius = 3,
  kColX = 4,
  kColY = 5,
  kColZ = 6,
  kColVx = 7,
  kColVy = 8,
  kColVz = 9,
  kColColour = 10,
};

/// The texts of the body grid, cell[row][column].
using GridTexts = std::array<std::array<std::string, kGridColumns>, kGridRows>;

struct ParameterPage {
  int32_t bodyCount = 2;  ///< "Number of Bodies:" spin box, 2..10
  GridTexts grid;

  int32_t scaleItem = 0;    ///< "Scale": 0 Automatic, 1 Window Width (km)
  std::string scaleText;    ///< window width [km]
  int32_t projectionItem = 0;  ///< "Projection Plane": 0 xy, 1 xz, 2 yz, 3 3D
  int32_t positionItem = 0;    ///< "Position in Window": 0 Center of Mass, 1 Body no
  int32_t referenceBody = 1;   ///< reference body spin box, 1..bodyCount
  int32_t anchorCentreOfMassItem = 0;  ///< Center, Left, Bottom, Corner
  int32_t anchorBodyItem = 0;
  std::string viewDistanceText = "0.5";
  std::string viewAngleText = "20";
  bool scaledSize = true;         ///< "Scaled Size: "
  bool graphs = false;            ///< "Graphs:"
  bool coordinateSystem = false;  ///< "Coordinate System:"
  bool stellarBackground = false; ///< "Stellar Background:"
  std::array<std::string, 3> cmVelText = {"0", "0", "0"};  ///< vx, vy, vz [m/s]
  bool blackBackground = true;    ///< "Black" (else "White")
};

}  // namespace kelvara
