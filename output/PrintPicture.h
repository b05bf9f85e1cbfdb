#pragma once
// Printing a captured picture on one page: where it goes on the paper (a pure function of the
// page's geometry), and the printout itself.

#include <QImage>
#include <QRect>
#include <QSize>

class QPrinter;

namespace kelvara {

/// Where a picture narrower than its area stands: at the area's left edge, or centred in it.
enum class PictureAlignment { Left, Centre };

/// The margin kept free on each side of the paper [inch].
inline constexpr int kPictureMarginInches = 1;

/// The rectangle a picture of `picture` size is printed into, in paper coordinates [device px]:
/// the printable area `printable` (part of `paper`) inside a margin of one inch on every side of
/// the paper, at `dpiX` × `dpiY`. The picture is scaled up or down, keeping its proportions,
/// until it fills that area's width or height; it stands at the area's top, at its left edge or
/// centred across it. Empty when the picture or the area is empty.
QRect FitPictureOnPage(QSize picture, const QRect& paper, const QRect& printable, int dpiX,
                       int dpiY, PictureAlignment alignment);

/// Prints `picture` on one page of `printer` (already chosen in the print dialog), placed by
/// FitPictureOnPage in the printer's paper and printable area. Shows the wait cursor meanwhile.
/// Returns false when the printer could not be started.
bool PrintPicture(QPrinter& printer, const QImage& picture, PictureAlignment alignment);

}  // namespace kelvara
