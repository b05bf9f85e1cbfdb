#pragma once
// Printing a string grid as a ruled table: LayOutStringGrid computes the pages, the painter here
// draws them on a printer.

#include <QString>

#include "output/GridLayout.h"
#include "output/StringGrid.h"

class QPainter;
class QPrinter;

namespace kelvara {

/// "Print date " followed by today's date in the user's short date format.
QString PrintDateLine();

/// Draws one page of commands with `painter`, whose font is the grid's regular font.
void PaintGridPage(QPainter& painter, const GridPageCommands& page);

/// Prints the whole grid on `printer` (already chosen in the print dialog): `title` becomes the
/// job's name, `heading` is printed at the top of every page. Shows the wait cursor meanwhile.
/// Returns false when the printer could not be started.
bool PrintStringGrid(QPrinter& printer, const StringGrid& grid, const QString& title,
                     const QString& heading);

}  // namespace kelvara
