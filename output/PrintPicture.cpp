/*
 * Prints one picture on a page. PrintPicture reads the paper and the printer's minimum-margin
 * printable area in device pixels. FitPictureOnPage places the picture where both the one-inch
 * margin and that area allow, and the painter draws it scaled into that rectangle.
 */
#include "output/PrintPicture.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "output/WaitCursor.h"

namespace kelvara {

QRect FitPictureOnPage(QSize picture, const QRect& paper, const QRect& printable, int dpiX,
                       int dpiY, PictureAlignment alignment) {
  const QRect inside = paper.adjusted(kPictureMarginInches * dpiX, kPictureMarginInches * dpiY,
                                      -kPictureMarginInches * dpiX, -kPictureMarginInches * dpiY);
  if (picture.isEmpty() || !inside.isValid())
    return QRect();
  const QRect area = inside.intersected(printable);
  if (area.isEmpty())
    return QRect();
  // Example at 600 dpi on 5100 × 6600 paper: the area is 3900 × 5400, so a 400 × 800 picture
  // scales by min(9.75, 6.75) = 6.75 to 2700 × 5400, and when centred its left edge is 600 + 1200
  // / 2 = 1200.
  const double scale = std::min(static_cast<double>(area.width()) / picture.width(),
                                static_cast<double>(area.height()) / picture.height());
  // Halves to even, as everywhere on the page; never wider or taller than the area.
  const int width =
      std::min(area.width(), static_cast<int>(std::nearbyint(picture.width() * scale)));
  const int height =
      std::min(area.height(), static_cast<int>(std::nearbyint(picture.height() * scale)));
  const int left = alignment == PictureAlignment::Centre ? area.left() + (area.width() - width) / 2
                                                         : area.left();
  return QRect(left, area.top(), width, height);
}

bool PrintPicture(QPrinter& printer, const QImage& picture, PictureAlignment alignment) {
  WaitCursor wait;
  // Paper coordinates: the painter's origin is the paper's corner.
  printer.setFullPage(true);
  // The margins are measured in logical dpi, while the paper and printable area are taken at the
  // printer's resolution.
  const int dpiX = printer.logicalDpiX();
  const int dpiY = printer.logicalDpiY();
  const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
  // The printable area: the paper less the printer's own smallest margins.
  QPageLayout printableLayout = printer.pageLayout();
  printableLayout.setMargins(printableLayout.minimumMargins());
  const QRect printable = paper.marginsRemoved(printableLayout.marginsPixels(printer.resolution()));
  const QRect target = FitPictureOnPage(picture.size(), paper, printable, dpiX, dpiY, alignment);
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // An empty target, from an empty picture or from no room inside the margins, still ends with a
  // blank page.
  if (!target.isEmpty())
    painter.drawImage(target, picture);
  return painter.end();
}

}  // namespace kelvara
