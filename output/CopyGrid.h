#pragma once
// Copying a string grid to the clipboard as tab-separated text.

#include <QString>

#include "output/StringGrid.h"

namespace kelvara {

/// The grid as text: for every row, the title row included, the cells of columns
/// 1 .. column count − 2 separated by one TAB, then CR LF. (The first and last columns, the
/// body number and the colour of the body grid, are left out.)
QString StringGridText(const StringGrid& grid);

/// Replaces the clipboard's text with StringGridText(grid).
void CopyStringGrid(const StringGrid& grid);

}  // namespace kelvara
