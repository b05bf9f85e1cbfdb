#pragma once
// The layout of a printed string grid: the grid's texts and column widths, the font's metrics
// and the page size turn into pages of drawing commands in device pixels. Nothing is drawn
// here; PrintGrid paints the commands on a printer.
//
// A page: the heading at the top-left margin and the date line right-aligned on the same line
// (both bold), below them the title row on a silver band, then the body rows, each followed by
// a horizontal rule, and at the end the column verticals. A page is full once a row ends at or
// below the bottom reserve; the next page repeats the head, also when no row is left for it.

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

#include "output/StringGrid.h"

namespace kelvara {

/// The metrics of the printer's font that the layout needs [device px].
struct GridFontMetrics {
  int textHeight = 0;     ///< height of a line of text in the grid's font (regular)
  int dateLineWidth = 0;  ///< width of the date line in the bold font
};

/// One drawing command.
struct GridDrawCommand {
  enum class Kind {
    Text,  ///< `text` with its top-left corner at `from`, bold or regular
    Line,  ///< a line from `from` to `to`
    Band,  ///< the silver rectangle from `from` (top-left) to `to` (bottom-right)
  };
  Kind kind = Kind::Text;
  QPoint from;
  QPoint to;
  QString text;
  bool bold = false;

  bool operator==(const GridDrawCommand&) const = default;
};

using GridPageCommands = std::vector<GridDrawCommand>;

/// The layout of one print job.
struct GridLayout {
  int marginX = 0;           ///< left margin; the table ends at page width − marginX
  int marginY = 0;           ///< top margin and bottom reserve
  int rowHeight = 0;         ///< 3 × text height div 2
  int scale = 1;             ///< page width div the grid's total width (at least 1)
  std::vector<int> columnX;  ///< left edge of each column
  std::vector<GridPageCommands> pages;
};

/// The inset of a cell's text from the cell's top-left corner [device px].
inline constexpr int kGridCellInset = 10;

/// Lays out `grid` on pages of `page` size with `heading` and `dateLine` at the top of each.
GridLayout LayOutStringGrid(const StringGrid& grid, const QString& heading, const QString& dateLine,
                            const GridFontMetrics& metrics, QSize page);

}  // namespace kelvara
