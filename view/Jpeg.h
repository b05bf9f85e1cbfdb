#pragma once
// Reading and writing JPEG files through libjpeg: the body pictures and background photographs
// are decoded, the exported simulation page is encoded (baseline, not progressive). Damaged or
// missing files never stop the program: decoding then gives a null image, encoding false.

#include <QImage>
#include <QString>

namespace kelvara {

/// The picture in `path` as an RGB32 image; a null image when the file is missing, unreadable
/// or no regular file (a FIFO or a device is refused without waiting for it).
QImage DecodeJpeg(const QString& path);

/// Writes `image` to `path` as a baseline JPEG of the given quality [1..100], replacing the file
/// only when the picture is complete (see ReplacingFile); false on any failure, which leaves an
/// old file as it was.
bool EncodeJpeg(const QImage& image, const QString& path, int quality = 90);

}  // namespace kelvara
