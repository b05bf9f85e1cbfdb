#include "output/GridLayout.h"

#include <algorithm>

namespace kelvara {
namespace {

/// Builds the pages of one job; the current page is the last one.
class PageBuilder {
 public:
  PageBuilder(const StringGrid& grid, const QString& heading, const QString& dateLine,
              const GridFontMetrics& metrics, QSize page, GridLayout& layout)
      : grid_(grid),
        heading_(heading),
        dateLine_(dateLine),
        metrics_(metrics),
        width_(page.width()),
        layout_(layout) {}

  void Run(int pageHeight) {
    NewPage();
    for (int row = 1; row < grid_.RowCount(); ++row) {
      TableRow(row, false);
      if (y_ >= pageHeight - layout_.marginY) {
        Verticals();
        NewPage();
      }
    }
    Verticals();
  }

 private:
  GridPageCommands& Page() { return layout_.pages.back(); }
  int Right() const { return width_ - layout_.marginX; }

  void Text(int x, int y, const QString& text, bool bold) {
    Page().push_back({GridDrawCommand::Kind::Text, QPoint(x, y), QPoint(x, y), text, bold});
  }
  void Line(int x1, int y1, int x2, int y2) {
    Page().push_back({GridDrawCommand::Kind::Line, QPoint(x1, y1), QPoint(x2, y2), {}, false});
  }

  /// A new page with its head: heading and date line, the silver band and the title row.
  void NewPage() {
    layout_.pages.emplace_back();
    const int m = layout_.marginX;
    Text(m, layout_.marginY, heading_, true);
    Text(Right() - metrics_.dateLineWidth, layout_.marginY, dateLine_, true);
    y_ = layout_.marginY + layout_.rowHeight;
    Page().push_back({GridDrawCommand::Kind::Band,
                      QPoint(m, y_),
                      QPoint(Right(), y_ + layout_.rowHeight),
                      {},
                      false});
    Line(m, y_, Right(), y_);
    TableRow(0, true);
  }

  /// Row `row`'s cells, then the rule below it.
  void TableRow(int row, bool bold) {
    for (int column = 0; column < grid_.ColumnCount(); ++column)
      Text(layout_.columnX[static_cast<size_t>(column)] + kGridCellInset, y_ + kGridCellInset,
           grid_.Cell(column, row), bold);
    y_ += layout_.rowHeight;
    Line(layout_.marginX, y_, Right(), y_);
  }

  /// A vertical at every column's left edge and at the table's right edge.
  void Verticals() {
    const int top = layout_.marginY + layout_.rowHeight;
    for (int x : layout_.columnX)
      Line(x, top, x, y_);
    Line(Right(), top, Right(), y_);
  }

  const StringGrid& grid_;
  const QString& heading_;
  const QString& dateLine_;
  const GridFontMetrics& metrics_;
  int width_;
  GridLayout& layout_;
  int y_ = 0;
};

}  // namespace

GridLayout LayOutStringGrid(const StringGrid& grid, const QString& heading, const QString& dateLine,
                            const GridFontMetrics& metrics, QSize page) {
  GridLayout layout;
  layout.marginX = page.width() / 25;
  layout.marginY = page.height() / 25;
  layout.rowHeight = 3 * metrics.textHeight / 2;
  // A grid wider than the page is printed at its screen size rather than collapsed to a line.
  layout.scale = std::max(1, page.width() / std::max(1, grid.totalWidth));
  int x = layout.marginX;
  for (int width : grid.columnWidths) {
    layout.columnX.push_back(x);
    x += width * layout.scale;
  }
  PageBuilder(grid, heading, dateLine, metrics, page, layout).Run(page.height());
  return layout;
}

}  // namespace kelvara
