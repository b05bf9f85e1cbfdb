/*
 * Prints a string grid. PrintStringGrid measures the grid's font on the printer and passes those
 * metrics and the printer's page size to LayOutStringGrid. It then replays each page's commands
 * through PaintGridPage, asking the printer for a new page between pages.
 */
#include "output/PrintGrid.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include "output/WaitCursor.h"
#include "resources/OutputStrings.h"

namespace kelvara {
namespace {

/// The silver of the title row's band.
const QColor kBandColour(192, 192, 192);

}  // namespace

QString PrintDateLine() {
  return OutputText(OutputTextId::PrintDate) +
         QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void PaintGridPage(QPainter& painter, const GridPageCommands& page) {
  const QFont regular = painter.font();
  QFont bold = regular;
  bold.setBold(true);
  painter.setPen(Qt::black);
  for (const GridDrawCommand& command : page) {
    switch (command.kind) {
      case GridDrawCommand::Kind::Text: {
        painter.setFont(command.bold ? bold : regular);
        // Commands give a text's top edge while drawText takes the baseline, so the current font's
        // ascent, measured on the printer, is added.
        const int ascent = QFontMetrics(painter.font(), painter.device()).ascent();
        painter.drawText(command.from.x(), command.from.y() + ascent, command.text);
        break;
      }
      case GridDrawCommand::Kind::Line:
        painter.drawLine(command.from, command.to);
        break;
      case GridDrawCommand::Kind::Band:
        // QRect(topLeft, bottomRight) includes its corner, so 1 is taken off to make the band
        // exactly to minus from wide and high.
        painter.fillRect(QRect(command.from, command.to - QPoint(1, 1)), kBandColour);
        break;
    }
  }
  // Leaves the painter in the regular font for the next page.
  painter.setFont(regular);
}

bool PrintStringGrid(QPrinter& printer, const StringGrid& grid, const QString& title,
                     const QString& heading) {
  WaitCursor wait;
  const QString dateLine = PrintDateLine();
  printer.setDocName(title);
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  // The grid's font at the same point size, measured on the printer.
  QFont font = grid.font;
  // pointSizeF is not positive for a font sized in pixels, and 8 points is used in that case.
  font.setPointSizeF(grid.font.pointSizeF() > 0 ? grid.font.pointSizeF() : 8.0);
  painter.setFont(font);
  QFont bold = font;
  bold.setBold(true);
  GridFontMetrics metrics;
  metrics.textHeight = QFontMetrics(font, &printer).height();
  metrics.dateLineWidth = QFontMetrics(bold, &printer).horizontalAdvance(dateLine);

  const GridLayout layout =
      LayOutStringGrid(grid, heading, dateLine, metrics, QSize(printer.width(), printer.height()));
  for (size_t i = 0; i < layout.pages.size(); ++i) {
    if (i > 0 && !printer.newPage())
      return false;
    PaintGridPage(painter, layout.pages[i]);
  }
  return painter.end();
}

}  // namespace kelvara
