#pragma once
// A string grid as the grid routines read it: its cell texts row by row (row 0 the title row),
// its column widths and total width in screen pixels, and its font. Any grid of the program can
// be described this way; BodyGridContents reads the body grid of the Parameters page.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara {

struct StringGrid {
  QList<QStringList> cells;  ///< cells[row][column]; every row has ColumnCount() texts
  QList<int> columnWidths;   ///< one per column [screen px]
  int totalWidth = 0;        ///< the grid's whole width [screen px]
  QFont font;

  int RowCount() const { return static_cast<int>(cells.size()); }
  int ColumnCount() const { return static_cast<int>(columnWidths.size()); }
  /// The text of a cell; empty outside the grid or for a short row.
  QString Cell(int column, int row) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= cells[row].size())
      return QString();
    return cells[row][column];
  }
};

}  // namespace kelvara
