#pragma once
// The Parameters page of the tests' usual simulation: the Sun at the origin and the Earth on the
// x axis at 1.496E8 km, moving along y at 29780 m/s, in the xy-plane or the given projection item.

#include "setup/ParameterPage.h"

namespace kelvara::test {

inline ParameterPage SunAndEarth(int projectionItem = 0) {
  ParameterPage page;
  page.bodyCount = 2;
  page.projectionItem = projectionItem;
  const char* rows[3][5] = {{},
                            {"Sun", "1.989E30", "696000", "0", "0"},
                            {"Earth", "5.97E24", "6371", "1.496E8", "29780"}};
  for (int r = 1; r <= 2; ++r) {
    auto& cells = page.grid[static_cast<size_t>(r)];
    cells[kColName] = rows[r][0];
    cells[kColMass] = rows[r][1];
    cells[kColRadius] = rows[r][2];
    cells[kColX] = rows[r][3];
    cells[kColY] = "0";
    cells[kColZ] = "0";
    cells[kColVx] = "0";
    cells[kColVy] = rows[r][4];
    cells[kColVz] = "0";
  }
  return page;
}

}  // namespace kelvara::test
