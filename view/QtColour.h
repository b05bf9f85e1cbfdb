#pragma once
// A colour 0x00BBGGRR as Qt's colour types, and back. The result is always opaque; the alpha of
// a Qt colour is dropped.

#include <QColor>
#include <QRgb>

#include "view/Colour.h"

namespace kelvara {

inline QRgb ToQRgb(Colour c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

inline Colour FromQRgb(QRgb rgb) {
  return RgbColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline QColor ToQColor(Colour c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

inline Colour FromQColor(const QColor& colour) {
  return RgbColour(colour.red(), colour.green(), colour.blue());
}

}  // namespace kelvara
