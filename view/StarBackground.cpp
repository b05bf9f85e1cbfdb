/*
 * Picks and draws the stellar background: seeds a Mersenne Twister from one 32-bit value so that
 * the same seed always repeats the same choices, uses it to pick one of three photographs and load
 * it, and otherwise scatters coloured stars over the frame. The background ends up on the frame
 * first and is then copied onto the trail, so both bitmaps start from the same layer.
 */
#include "view/StarBackground.h"

#include <QPainter>
#include <chrono>
#include <random>

#include "view/Jpeg.h"

namespace kelvara {
namespace {

std::mt19937 Seeded(uint32_t seed) {
  std::seed_seq sequence{seed};
  return std::mt19937(sequence);
}

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;

}  // namespace

uint32_t NewStarSeed() {
  // The clock's tick count gives its low and high 32 bits, and a random_device value is mixed in
  // with them, so two seeds taken within the same tick can still differ.
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                     std::random_device{}()};
  uint32_t value = 0;
  seed.generate(&value, &value + 1);
  return value;
}

QString BackgroundPhotographName(int r) {
  if (r >= 67) {
    return QStringLiteral("Eagle Nebula.jpg");
  }
  return r >= 33 ? QStringLiteral("Milky Way.jpg") : QStringLiteral("GalCenter1.jpg");
}

bool LastStjernebakgrunn(QImage& backgroundPicture, const QString& programFolder, uint32_t seed) {
  std::mt19937 random = Seeded(seed);
  // The draw r falls in 0..99 and picks the file by range.
  const int r = std::uniform_int_distribution<int>(0, 99)(random);
  backgroundPicture = DecodeJpeg(programFolder + BackgroundPhotographName(r));
  return !backgroundPicture.isNull();
}

void TegnStjernebakgrunn(QImage& frame, QImage& trail, const QImage& backgroundPicture, int width,
                         int height, uint32_t seed) {
  if (width <= 0 || height <= 0) {
    return;
  }
  // A picture that is null or has zero width falls back to the star field.
  if (backgroundPicture.isNull() || backgroundPicture.width() == 0) {
    std::mt19937 random = Seeded(seed);
    std::uniform_int_distribution<int> colour(0, 99);
    std::uniform_int_distribution<int> x(0, width - 1);
    std::uniform_int_distribution<int> y(0, height - 1);
    const QRect bounds = frame.rect();
    // For example, an 800 × 600 area gets 480000 / 500 = 960 stars.
    const int stars = width * height / 500;
    for (int k = 0; k < stars; ++k) {
      const int d = colour(random);
      // For d = 0..84 the star is white (85 of 100 values), for 85..89 red (5) and for 90..99
      // yellow (10).
      const QRgb star = d <= 84 ? kWhite : (d <= 89 ? kRed : kYellow);
      const int px = x(random);
      const int py = y(random);
      // The coordinates range over width × height, which can be larger than the frame, so points
      // outside the frame are skipped.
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
  // Source mode replaces the trail's pixels, alpha included, instead of blending the frame over
  // them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(0, 0, width, height), frame, QRect(0, 0, width, height));
}

}  // namespace kelvara
