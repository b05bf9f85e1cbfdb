#pragma once
// The stellar background under the tracks: one of three photographs beside the program, or a
// random star field when none could be loaded.

#include <QImage>
#include <QString>
#include <cstdint>

namespace kelvara {

/// The photograph chosen for a random number r in 0..99: "Eagle Nebula.jpg" for r ≥ 67,
/// "Milky Way.jpg" for 33..66, "GalCenter1.jpg" for r ≤ 32.
QString BackgroundPhotographName(int r);

/// A new seed for the random choices of a stellar background, from the clock.
uint32_t NewStarSeed();

/// Picks one photograph at random (from `seed`) and loads it from `programFolder` (which ends
/// with a separator) into `backgroundPicture`. False, with the picture left empty, when it cannot
/// be read.
bool LastStjernebakgrunn(QImage& backgroundPicture, const QString& programFolder, uint32_t seed);

/// Draws the background over (0, 0, W, H) of `frame`: the photograph stretched, or, when it is
/// empty, W × H div 500 random stars (85 % white, 5 % red, 10 % yellow) placed from `seed`, so
/// that the same seed draws the same stars; then copies the frame to `trail`.
void TegnStjernebakgrunn(QImage& frame, QImage& trail, const QImage& backgroundPicture, int width,
                         int height, uint32_t seed);

}  // namespace kelvara
