#include "view/StarBackground.h"

#include <QPainter>
#include <chrono>
#include <random>

#include "view/Jpeg.h"

namespace kelvara {
namespace {

std::mt19937 SeededFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                     std::random_device{}()};
  return std::mt19937(seed);
}

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;

}  // namespace

QString BackgroundPhotographName(int r) {
  if (r >= 67) {
    return QStringLiteral("Eagle Nebula.jpg");
  }
  return r >= 33 ? QStringLiteral("Milky Way.jpg") : QStringLiteral("GalCenter1.jpg");
}

bool LastStjernebakgrunn(QImage& backgroundPicture, const QString& programFolder) {
  std::mt19937 random = SeededFromClock();
  const int r = std::uniform_int_distribution<int>(0, 99)(random);
  backgroundPicture = DecodeJpeg(programFolder + BackgroundPhotographName(r));
  return !backgroundPicture.isNull();
}

void TegnStjernebakgrunn(QImage& frame, QImage& trail, const QImage& backgroundPicture, int width,
                         int height) {
  if (width <= 0 || height <= 0) {
    return;
  }
  if (backgroundPicture.isNull() || backgroundPicture.width() == 0) {
    std::mt19937 random = SeededFromClock();
    std::uniform_int_distribution<int> colour(0, 99);
    std::uniform_int_distribution<int> x(0, width - 1);
    std::uniform_int_distribution<int> y(0, height - 1);
    const QRect bounds = frame.rect();
    const int stars = width * height / 500;
    for (int k = 0; k < stars; ++k) {
      const int d = colour(random);
      const QRgb star = d <= 84 ? kWhite : (d <= 89 ? kRed : kYellow);
      const int px = x(random);
      const int py = y(random);
      if (bounds.contains(px, py)) {
        frame.setPixel(px, py, star);
      }
    }
  } else {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(0, 0, width, height), backgroundPicture);
  }
  QPainter painter(&trail);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(0, 0, width, height), frame, QRect(0, 0, width, height));
}

}  // namespace kelvara
