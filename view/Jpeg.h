#pragma once
// Reading and writing JPEG files through libjpeg: the body pictures and background photographs
// are decoded, the exported simulation page is encoded (baseline, not progressive). Damaged or
// missing files never stop the program: decoding then gives a null image, encoding false.

#include <QImage>
#include <QString>

namespace kelvara {

/// The picture in `path` as an RGB32 image; a null image when the file is missing or unreadable.
QImage DecodeJpeg(const QString& path);

/// Writes `image` to `path` as a baseline JPEG of the given quality [1..100]; false on any
/// failure (a partly written file is removed).
bool EncodeJpeg(const QImage& image, const QString& path, int quality = 90);

}  // namespace kelvara
