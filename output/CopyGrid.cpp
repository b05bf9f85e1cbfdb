/*
 * Renders a grid as tab-separated lines ending in CR LF, without its first and last columns, and
 * places that text on the system clipboard when one exists.
 */
#include "output/CopyGrid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelvara {

QString StringGridText(const StringGrid& grid) {
  QString text;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 1; column <= grid.ColumnCount() - 2; ++column) {
      if (column > 1)
        text += QLatin1Char('\t');
      text += grid.Cell(column, row);
    }
    text += QLatin1String("\r\n");
  }
  return text;
}

void CopyStringGrid(const StringGrid& grid) {
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setText(StringGridText(grid));
}

}  // namespace kelvara
