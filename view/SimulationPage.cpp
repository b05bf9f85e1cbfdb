/*
 * Keeps two same-sized RGB32 bitmaps for the simulation page: trail_ collects tracks, stamps,
 * start positions and arrows, and frame_ is trail_ with the bodies' current images on top. SetUp
 * resets the bitmaps, builds the body images, allocates the position history and plots the start
 * positions. After that, each painting step (PaintStep2D or PaintStep3D) records a history row and
 * erases each body's old image from frame_ by copying back the matching area of trail_. It then
 * draws tracks and paints the bodies at their new places. Each drawing call grows dirty_, which
 * TakeDirtyRect hands out and clears. Slots 1..n are bodies and slot n + 1 is the centre-of-mass
 * mark.
 */
#include "view/SimulationPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <numbers>
#include <vector>

#include <QPainter>
#include <QPen>

#include "view/ArrowHead.h"
#include "view/Jpeg.h"
#include "view/Projection.h"
#include "view/QtColour.h"
#include "view/StarBackground.h"

namespace kelvara {
namespace {

// AllocateHistory divides this by the column count, so 3 bodies give 320000 / 4 = 80000 rows.
constexpr int kHistoryRecords = 320000;         ///< position records in all, rows × (n + 1)
constexpr int kImageSize3D = 200;               ///< [px] body images in the perspective view
constexpr int kBallPictureSize = 20;            ///< [px] the drawn ball kept as a body's picture
constexpr int kMarkSize = 12;                   ///< [px] the centre-of-mass mark
constexpr int kDarkThreshold = 50;              ///< picture pixels darker than this become black
constexpr int32_t kArrowSpacingSquared = 1600;  ///< (40 px)² moved before new arrows
constexpr int kPaintInterval = 2000;            ///< integration steps per painting step
// TimeText uses these two to split a time into whole years and the leftover days.
constexpr double kSecondsPerYear = 31558460;
constexpr double kDaysPerYear = 365.26;

/// A pixel without its alpha.
QRgb ToColour(QRgb rgb) {
  // Alpha is dropped so that KeyedImage compares pixels on colour alone.
  return qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

/// A painter for pixel-exact drawing: no antialiasing, no smoothing of stretched images.
void BeginPlain(QPainter& painter, QImage& image) {
  // The hints are set after begin because QPainter::begin resets the painter's settings to their
  // defaults.
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen PlainPen(QRgb colour, int width) {
  QPen pen{QColor::fromRgb(colour)};
  pen.setWidth(width);
  // Square caps and miter joins keep the ends and corners of thin lines square. The margin in
  // LineBounds covers the caps' reach past the end points.
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

/// The image with every pixel of its bottom-left pixel's colour made transparent.
QImage KeyedImage(const QImage& image) {
  // ARGB32 lets a pixel be cleared to alpha 0. A null image comes back unchanged.
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  if (keyed.isNull()) {
    return keyed;
  }
  // For a ball from TegnStjerne, the bottom-left pixel lies outside the circle and is black, so
  // the whole black surround becomes transparent. Any other pixel of that same colour does too.
  const QRgb key = ToColour(keyed.pixel(0, keyed.height() - 1));
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if (ToColour(line[x]) == key) {
        line[x] = 0;
      }
    }
  }
  // The premultiplied format is Qt's fast format for drawing images with alpha.
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// The square of half-side r around (x, y): (x − r, y − r) to (x + r, y + r), right and bottom
/// excluded.
QRect SquareAround(int x, int y, int r) {
  // For example, (10, 10, 3) gives x from 7 to 12, width 6, so the square holds an even number of
  // pixels centred on the point.
  return QRect(x - r, y - r, 2 * r, 2 * r);
}

bool InsideView(const PixelPoint& p, const ViewSettings& view) {
  // The right and bottom edges count as inside here, unlike QRect::contains, which the orbit dots
  // use.
  return p.x >= 0 && p.x <= view.viewWidth && p.y >= 0 && p.y <= view.viewHeight;
}

/// The rectangle a line of pen width w between two points can touch.
QRect LineBounds(QPoint a, QPoint b, int w) {
  // For example, a 1-px line from (2, 3) to (10, 3) gives (0, 1) to (12, 5).
  const int margin = w + 1;
  return QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
}

/// The in-plane (horizontal, vertical) components of a vector in the 2D plane of the view.
void InPlane(const ViewSettings& view, double x, double y, double z, double& h, double& v) {
  // Plane 2 maps to (x, z), plane 3 to (y, z), and any other value to (x, y).
  h = x;
  v = y;
  if (view.projectionPlane == 2) {
    v = z;
  } else if (view.projectionPlane == 3) {
    h = y;
    v = z;
  }
}

}  // namespace

SimulationPage::SimulationPage() {
  // Intermediate stamps are on for every slot until someone turns them off.
  showIntermediateFor.fill(true);
}

void SimulationPage::SetUp(const SimulationState& s, ViewSettings& view, bool blackBackground,
                           const QString& programFolder) {
  // The bitmaps must exist before the images and the start plot. In 2D, TilordnBilder also sets
  // the screen radii that PlottStartPos uses.
  ResetBitmaps(view, blackBackground);
  TilordnBilder(s, view, s.gridName, programFolder);
  AllocateHistory(s.bodyCount);
  // A nonzero fixedStarSeed repeats the same star field on every set-up.
  starSeed = fixedStarSeed != 0 ? fixedStarSeed : NewStarSeed();
  starFieldsDrawn_ = 0;
  // The picture is cleared first, so no old background stays when the stellar background is off.
  backgroundPicture = QImage();
  if (view.showStellarBackground)
    LastStjernebakgrunn(backgroundPicture, programFolder, starSeed);
  // The underlayers go down before the start positions, so the bodies land on top of them.
  DrawUnderlayers(view);
  PlottStartPos(s, view);
}

void SimulationPage::ResetBitmaps(const ViewSettings& view, bool blackBackground) {
  background_ = blackBackground ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  // Clamping to 1 keeps the images valid for a zero or negative view size.
  const int w = std::max(view.viewWidth, 1);
  const int h = std::max(view.viewHeight, 1);
  frame_ = QImage(w, h, QImage::Format_RGB32);
  trail_ = QImage(w, h, QImage::Format_RGB32);
  frame_.fill(background_);
  trail_.fill(background_);
  dirty_ = frame_.rect();
}

void SimulationPage::AllocateHistory(int bodyCount) {
  historyColumns = bodyCount + 1;
  // The last column, index n, holds the centre-of-mass mark. Rows come from integer division, so
  // some records are left unused.
  int rows = kHistoryRecords / historyColumns;
  trackHistory.clear();
  // The old buffer is freed first, so the old and new buffers never need memory at the same time.
  trackHistory.shrink_to_fit();
  // On bad_alloc the row count halves and the allocation is retried: 80000, 40000, and so on. If
  // even one row fails, rows ends at 0, and a capacity of 0 turns off all recording.
  while (rows > 0) {
    try {
      trackHistory.assign(static_cast<size_t>(rows) * static_cast<size_t>(historyColumns),
                          PositionRecord{});
      break;
    } catch (const std::bad_alloc&) {
      rows /= 2;
    }
  }
  historyCapacity = rows;
  historyRow = 0;
  historyWrapped = false;
}

void SimulationPage::RecordHistory(const SimulationState& s, int j, int row) {
  // Slots are 1-based, so slot j lives in column j − 1. Callers pass row 0 or historyRow, and
  // AdvanceHistoryRow keeps historyRow below the capacity.
  if (historyCapacity <= 0 || j > historyColumns) {
    return;
  }
  // For example, row 2 with 4 columns and j = 3 gives index 2·4 + 2 = 10.
  const size_t index =
      static_cast<size_t>(row) * static_cast<size_t>(historyColumns) + static_cast<size_t>(j - 1);
  trackHistory[index] = {s.posX[j], s.posY[j], s.posZ[j]};
}

// ---------------------------------------------------------------------------------------------
// Body images

void SimulationPage::TegnStjerne(QImage& image, Colour colour) {
  if (image.isNull()) {
    return;
  }
  // The ball is drawn on black, and KeyedImage later makes that surround transparent.
  image.fill(qRgb(0, 0, 0));
  const int r = image.width() / 2;
  const int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
  double low[3];
  double step[3];
  for (int c = 0; c < 3; ++c) {
    // Each channel runs from 10 % of its value up to 160 % capped at 255. For channel 100 and r =
    // 10: low 10, high 160, step 150 / √13 ≈ 41.6.
    low[c] = std::nearbyint(0.1 * channels[c]);
    const double high = std::min(std::nearbyint(1.6 * channels[c]), 255.0);
    step[c] = (high - low[c]) / std::sqrt(static_cast<double>(r + 3));
  }
  std::vector<QRgb> shade(static_cast<size_t>(r) + 1);
  // Shade k is low + √k · step. k grows toward the centre, so the middle is brightest. Because √r
  // < √(r + 3), even shade r stays below high.
  for (int k = 0; k <= r; ++k) {
    int value[3];
    for (int c = 0; c < 3; ++c) {
      value[c] =
          static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(k)) * step[c] + low[c])) &
          0xFF;
    }
    shade[static_cast<size_t>(k)] = qRgb(value[0], value[1], value[2]);
  }
  // Circle k fills the box from (k, k) to (2R − k, 2R − k), right and bottom excluded: the
  // pixels whose centres lie within R − k of the point (R, R). The circles are nested, so a
  // pixel shows the innermost circle that holds it.
  const int size = std::min(image.width(), image.height());
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - r;
      const double dy = y + 0.5 - r;
      // With r = 10, pixel (10, 10) lies about 0.71 from the centre and gets k = 9, pixel (0, 10)
      // lies about 9.5 away and gets k = 0, and the corners get k < 0 and stay black.
      const double k = std::floor(r - std::sqrt(dx * dx + dy * dy));
      if (k >= 0) {
        line[x] = shade[static_cast<size_t>(std::min(k, static_cast<double>(r)))];
      }
    }
  }
}

void SimulationPage::BlackenDarkPixels(QImage& image, int threshold) {
  if (image.isNull()) {
    return;
  }
  // After conversion, the scanlines can be read as QRgb words.
  if (image.format() != QImage::Format_RGB32) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // A pixel is blackened only if all three channels are below the threshold: with 50, (40, 40,
      // 60) stays as it is.
      if (qRed(p) < threshold && qGreen(p) < threshold && qBlue(p) < threshold) {
        line[x] = qRgb(0, 0, 0);
      }
    }
  }
}

void SimulationPage::MakeCentreOfMassMark(int n) {
  // The cross takes the colour opposite a white background. With any other background it is white
  // on black.
  const bool white = background_ == qRgb(255, 255, 255);
  const QRgb ground = white ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  const QRgb cross = white ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  QImage mark(kMarkSize, kMarkSize, QImage::Format_ARGB32);
  mark.fill(ground);
  // Two diagonals run from pixel 1 to pixel 10, leaving a 1-px border around the 12-px square.
  for (int k = 1; k <= 10; ++k) {
    mark.setPixel(k, k, cross);
    mark.setPixel(kMarkSize - 1 - k, k, cross);
  }
  // The background colour is the transparent one, so only the cross shows.
  for (int y = 0; y < kMarkSize; ++y) {
    for (int x = 0; x < kMarkSize; ++x) {
      if (mark.pixel(x, y) == ground) {
        mark.setPixel(x, y, 0);
      }
    }
  }
  // The mark takes the slot after the last body.
  bodyImage_[n + 1] = mark.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool SimulationPage::TilordnBilder(const SimulationState& s, ViewSettings& view,
                                   const std::array<std::string, kBodySlots>& names,
                                   const QString& programFolder) {
  const int n = s.bodyCount;
  bool zoomLimitReached = false;
  // In 2D the screen radii come from FinnSkjermRadier before the images are sized. In perspective
  // each image is kImageSize3D and is stretched to bodyRect_ when drawn.
  if (!view.perspective) {
    zoomLimitReached = FinnSkjermRadier(s, view);
  }
  // Uses picturesFolder with a trailing slash ensured, or Pictures/ under programFolder when
  // picturesFolder is empty.
  const QString folder =
      picturesFolder.isEmpty()
          ? programFolder + QStringLiteral("Pictures/")
          : (picturesFolder.endsWith(QLatin1Char('/')) ? picturesFolder : picturesFolder + '/');
  for (int i = 1; i <= n; ++i) {
    // In 2D the side is twice the screen radius: radius 7 gives 14 px. The side is never below 1.
    const int size = view.perspective ? kImageSize3D : 2 * view.screenRadius[i];
    QImage image(std::max(size, 1), std::max(size, 1), QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    // Pictures are read only before the run starts. Later calls, such as a zoom that resizes the
    // images, reuse hasPicture_ and bodyPicture_.
    if (!s.runStarted) {
      QImage picture = DecodeJpeg(folder + QString::fromStdString(names[i]) + ".jpg");
      hasPicture_[i] = !picture.isNull();
      if (hasPicture_[i]) {
        BlackenDarkPixels(picture, kDarkThreshold);
        bodyPicture_[i] = picture;
      }
    }
    if (hasPicture_[i]) {
      QPainter painter;
      BeginPlain(painter, image);
      // The picture is stretched to the image without smoothing.
      painter.drawImage(image.rect(), bodyPicture_[i]);
    } else {
      TegnStjerne(image, view.bodyColour[i]);
      // Without a picture, a 20-px ball is kept as the body's picture.
      bodyPicture_[i] = QImage(kBallPictureSize, kBallPictureSize, QImage::Format_RGB32);
      TegnStjerne(bodyPicture_[i], view.bodyColour[i]);
    }
    bodyImage_[i] = KeyedImage(image);
  }
  // The mark and its fixed radius are set only before the run starts.
  if (!s.runStarted) {
    MakeCentreOfMassMark(n);
    view.screenRadius[n + 1] = kCentreOfMassRadius;
    view.lastScreenRadius[n + 1] = kCentreOfMassRadius;
  }
  return zoomLimitReached;
}

// ---------------------------------------------------------------------------------------------
// Start positions

void SimulationPage::PlottStartPos(const SimulationState& s, ViewSettings& view) {
  const int n = s.bodyCount;
  std::array<int, kViewSlots> order{};
  // DrawOrder fills the first count entries of order, and the loop paints in that order.
  const int count = DrawOrder(s, view, order);
  QPainter frame;
  QPainter trail;
  BeginPlain(frame, frame_);
  BeginPlain(trail, trail_);
  for (int k = 0; k < count; ++k) {
    const int j = order[k];
    // A hidden mark still gets its position and its history record. It is only left undrawn.
    const bool hiddenMark = j == n + 1 && !view.showCentreOfMass;
    const RelativePoint rel = RelativePosition(s, view, j);
    if (!view.perspective) {
      int x = view.screenX[j];
      int y = view.screenY[j];
      // Before the run, positions are projected with no limit. The last coordinates and the arrow
      // anchors start at the same point, so neither tracks nor ArrowsDue see a jump.
      if (!s.runStarted) {
        const PixelPoint p = ProjectPoint2D(rel, view, ProjectionLimit::None);
        x = p.x;
        y = p.y;
        view.screenX[j] = view.lastScreenX[j] = x;
        view.screenY[j] = view.lastScreenY[j] = y;
        if (j <= n) {
          arrowAnchorX[j] = x;
          arrowAnchorY[j] = y;
        }
        RecordHistory(s, j, 0);
      }
      if (!hiddenMark) {
        const int r = view.screenRadius[j];
        const QPoint corner(x - r, y - r);
        // In 2D the image is drawn at its own size, with its corner at (x − r, y − r).
        frame.drawImage(corner, bodyImage_[j]);
        if (view.showStartPositions) {
          trail.drawImage(corner, bodyImage_[j]);
        }
        dirty_ |= SquareAround(x, y, r);
      }
      continue;
    }
    if (!s.runStarted) {
      RecordHistory(s, j, 0);
      int32_t radius = view.screenRadius[j];
      // Bodies pass their radius so the projection can resize it with distance. The mark passes
      // null and keeps its fixed radius.
      const PixelPoint p =
          ProjectPoint3D(rel, view, ProjectionLimit::None, s.radius[j], j <= n ? &radius : nullptr);
      if (!p.visible) {
        return;  // the plot stops at the first entry that is not visible
      }
      view.screenX[j] = view.lastScreenX[j] = p.x;
      view.screenY[j] = view.lastScreenY[j] = p.y;
      if (j <= n) {
        view.screenRadius[j] = radius;
        view.lastScreenRadius[j] = radius;
      }
      if (!hiddenMark) {
        // The 200-px image is scaled into this square.
        bodyRect_[j] = SquareAround(p.x, p.y, view.screenRadius[j]);
        frame.drawImage(bodyRect_[j], bodyImage_[j]);
        if (view.showStartPositions) {
          trail.drawImage(bodyRect_[j], bodyImage_[j]);
        }
        dirty_ |= bodyRect_[j];
      }
    } else if (view.showStartPositions && !hiddenMark) {
      const QRect square = SquareAround(view.screenX[j], view.screenY[j], view.screenRadius[j]);
      frame.drawImage(square, bodyImage_[j]);
      trail.drawImage(square, bodyImage_[j]);
      dirty_ |= square;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Painting steps

void SimulationPage::DrawTrack(QPainter& trail, QPainter& frame, QPoint from, QPoint to,
                               QRgb colour) {
  if (from == to) {
    return;  // a body that did not move draws no dot under its image
  }
  DrawLineOnBoth(trail, frame, from, to, colour);
}

void SimulationPage::DrawLineOnBoth(QPainter& trail, QPainter& frame, QPoint from, QPoint to,
                                    QRgb colour) {
  // The same pen goes on both images, so the track is kept in trail_ and shows in frame_ at once.
  const QPen pen = PlainPen(colour, 1);
  trail.setPen(pen);
  frame.setPen(pen);
  trail.drawLine(from, to);
  frame.drawLine(from, to);
  dirty_ |= LineBounds(from, to, 1);
}

void SimulationPage::AdvanceHistoryRow() {
  // The history is a ring: with capacity 80000, row 79999 is followed by 0, and historyWrapped
  // shows that older rows are now being overwritten.
  historyRow += 1;
  if (historyRow >= historyCapacity) {
    historyRow = 0;
    historyWrapped = true;
  }
}

void SimulationPage::EraseOldImage(QPainter& frame, const QRect& rect) {
  // Source mode copies trail_ exactly, removing the old body image but keeping the tracks beneath
  // it. SourceOver is restored so the keyed images drawn later keep their transparency.
  frame.setCompositionMode(QPainter::CompositionMode_Source);
  frame.drawImage(rect, trail_, rect);
  frame.setCompositionMode(QPainter::CompositionMode_SourceOver);
  dirty_ |= rect;
}

void SimulationPage::PaintStep2D(const SimulationState& s, ViewSettings& view) {
  const int n = s.bodyCount;
  AdvanceHistoryRow();
  const double timeStep = s.timeStep.load(std::memory_order_relaxed);
  const bool intermediate = view.showIntermediatePositions && IntermediateDue(s.time, timeStep);
  std::array<int, kViewSlots> order{};
  const int count = DrawOrder(s, view, order);

  QPainter frame;
  QPainter trail;
  BeginPlain(frame, frame_);
  BeginPlain(trail, trail_);
  // The first pass erases old images and draws tracks. The second pass draws every body at its new
  // place. Separate passes keep one body's erase from wiping another body already drawn.
  for (int k = 0; k < count; ++k) {
    const int j = order[k];
    RecordHistory(s, j, historyRow);
    const PixelPoint p = ProjectPoint2D(RelativePosition(s, view, j), view, ProjectionLimit::Live);
    view.screenX[j] = p.x;
    view.screenY[j] = p.y;
    if (j == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    const int r = view.screenRadius[j];
    // A 2D radius does not change during a step, so the old square uses the current radius.
    lastBodyRect_[j] = SquareAround(view.lastScreenX[j], view.lastScreenY[j], r);
    // A track is drawn only when the new point is in the view and a previous position is known;
    // kNotVisible marks that there is none.
    if (view.showTracks && InsideView(p, view) && view.lastScreenX[j] != kNotVisible) {
      DrawTrack(trail, frame, QPoint(view.lastScreenX[j], view.lastScreenY[j]), QPoint(p.x, p.y),
                ToQRgb(view.bodyColour[j]));
    }
    // A stamp goes only into trail_, because frame_ gets the body in the second pass anyway.
    const bool stamp =
        (view.showStartPositions && s.paused) || (intermediate && showIntermediateFor[j]);
    if (stamp) {
      trail.drawImage(QPoint(p.x - r, p.y - r), bodyImage_[j]);
      dirty_ |= SquareAround(p.x, p.y, r);
    }
    if (intermediate && connectingLines && showIntermediateFor[j]) {
      DrawLineOnBoth(trail, frame, QPoint(p.x, p.y), QPoint(view.originX, view.originY),
                     ToQRgb(view.bodyColour[j]));
    }
    EraseOldImage(frame, lastBodyRect_[j]);
  }
  for (int k = 0; k < count; ++k) {
    const int j = order[k];
    // The last coordinates are updated even for a hidden mark, so it has no jump when it is shown
    // again.
    view.lastScreenX[j] = view.screenX[j];
    view.lastScreenY[j] = view.screenY[j];
    if (j == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    const int r = view.screenRadius[j];
    frame.drawImage(QPoint(view.screenX[j] - r, view.screenY[j] - r), bodyImage_[j]);
    dirty_ |= SquareAround(view.screenX[j], view.screenY[j], r);
  }
  // The painters must end before DrawArrows, because DrawArrow opens its own painters on the same
  // images.
  frame.end();
  trail.end();
  if ((view.showAccelerationVectors || view.showVelocityVectors) && ArrowsDue(s, view)) {
    DrawArrows(s, view);
  }
  // The dirty area is clipped to the bitmap, since tracks and images can reach past its edges.
  dirty_ &= frame_.rect();
}

void SimulationPage::PaintStep3D(const SimulationState& s, ViewSettings& view) {
  const int n = s.bodyCount;
  AdvanceHistoryRow();
  const double timeStep = s.timeStep.load(std::memory_order_relaxed);
  const bool intermediate = view.showIntermediatePositions && IntermediateDue(s.time, timeStep);
  // This sets the depth threshold for dimming tracks. For example, viewDistance 10 and scale 1e9
  // dim tracks at posZ below −1e6.
  const double distance = view.viewDistance * view.scale;
  std::array<int, kViewSlots> order{};
  const int count = DrawOrder(s, view, order);
  std::array<bool, kViewSlots> visible{};

  QPainter frame;
  QPainter trail;
  BeginPlain(frame, frame_);
  BeginPlain(trail, trail_);
  for (int k = 0; k < count; ++k) {
    const int o = order[k];
    RecordHistory(s, o, historyRow);
    int32_t radius = view.screenRadius[o];
    const PixelPoint p = ProjectPoint3D(RelativePosition(s, view, o), view, ProjectionLimit::Live,
                                        s.radius[o], o <= n ? &radius : nullptr);
    // An invisible body is skipped in both passes and keeps its last coordinates, so its track
    // resumes from there.
    visible[o] = p.visible;
    if (!p.visible) {
      continue;
    }
    view.screenX[o] = p.x;
    view.screenY[o] = p.y;
    if (o <= n) {
      // The old radius is saved before it is replaced, so the erase covers the old image size.
      view.lastScreenRadius[o] = view.screenRadius[o];
      view.screenRadius[o] = radius;
    }
    if (o == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    bodyRect_[o] = SquareAround(p.x, p.y, view.screenRadius[o]);
    lastBodyRect_[o] =
        SquareAround(view.lastScreenX[o], view.lastScreenY[o], view.lastScreenRadius[o]);
    if (view.showTracks) {
      const QRgb colour = ToQRgb(s.posZ[o] < -distance * 1e-4 ? HalfIntensity(view.bodyColour[o])
                                                              : view.bodyColour[o]);
      // The colour is stored so the second pass can draw connecting lines in the same shade.
      view.trackPenColour[o] = FromQRgb(colour);
      if (InsideView(p, view) && view.lastScreenX[o] != kNotVisible) {
        DrawTrack(trail, frame, QPoint(view.lastScreenX[o], view.lastScreenY[o]), QPoint(p.x, p.y),
                  colour);
      }
    }
    EraseOldImage(frame, lastBodyRect_[o]);
  }
  for (int k = 0; k < count; ++k) {
    const int o = order[k];
    if (!visible[o]) {
      continue;
    }
    view.lastScreenX[o] = view.screenX[o];
    view.lastScreenY[o] = view.screenY[o];
    if (o == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    frame.drawImage(bodyRect_[o], bodyImage_[o]);
    dirty_ |= bodyRect_[o];
    const bool stamp =
        (view.showStartPositions && s.paused) || (intermediate && showIntermediateFor[o]);
    if (stamp) {
      trail.drawImage(bodyRect_[o], bodyImage_[o]);
    }
    if (intermediate && connectingLines && showIntermediateFor[o]) {
      DrawLineOnBoth(trail, frame, QPoint(view.screenX[o], view.screenY[o]),
                     QPoint(view.originX, view.originY), ToQRgb(view.trackPenColour[o]));
    }
  }
  frame.end();
  trail.end();
  // Dots are set straight into the pixels once the painters have ended. Points outside the bitmap
  // are skipped.
  if (view.showOrbitProjection) {
    const QRgb dot = ToQRgb(view.orbitProjectionColour);
    const QRect bounds = frame_.rect();
    for (int k = 0; k < count; ++k) {
      const int o = order[k];
      if (!visible[o] || (o == n + 1 && !view.showCentreOfMass)) {
        continue;
      }
      const PixelPoint p = OrbitProjectionPoint(RelativePosition(s, view, o), view);
      if (bounds.contains(p.x, p.y)) {
        frame_.setPixel(p.x, p.y, dot);
        trail_.setPixel(p.x, p.y, dot);
        dirty_ |= QRect(p.x, p.y, 1, 1);
      }
    }
  }
  dirty_ &= frame_.rect();
}

QRect SimulationPage::TakeDirtyRect() {
  // The area is handed over once. An empty QRect means nothing was drawn since the last call.
  const QRect rect = dirty_;
  dirty_ = QRect();
  return rect;
}

// ---------------------------------------------------------------------------------------------
// Arrows

bool SimulationPage::ArrowsDue(const SimulationState& s, const ViewSettings& view) const {
  int64_t largest = 0;
  for (int i = 1; i <= s.bodyCount; ++i) {
    // Squares are taken in 64 bits, so large coordinate differences cannot overflow.
    const int64_t dx = static_cast<int64_t>(view.lastScreenX[i]) - arrowAnchorX[i];
    const int64_t dy = static_cast<int64_t>(view.lastScreenY[i]) - arrowAnchorY[i];
    largest = std::max(largest, dx * dx + dy * dy);
  }
  // Arrows are due once any body has moved more than 40 px from where its arrows were last drawn.
  // Exactly 40 px is not enough.
  return largest > kArrowSpacingSquared;
}

void SimulationPage::DrawArrows(const SimulationState& s, const ViewSettings& view) {
  struct Kind {
    bool shown;
    const BodyArray *x, *y, *z;
    double scale;
    int penWidth;
  };
  // Acceleration arrows use the accPrev arrays and a 2-px pen. Velocity arrows use a 1-px pen.
  const Kind kinds[2] = {
      {view.showAccelerationVectors, &s.accPrevX, &s.accPrevY, &s.accPrevZ, view.accelerationScale,
       2},
      {view.showVelocityVectors, &s.velX, &s.velY, &s.velZ, view.velocityScale, 1},
  };
  for (const Kind& kind : kinds) {
    if (!kind.shown) {
      continue;
    }
    for (int i = 1; i <= s.bodyCount; ++i) {
      // The anchors move to the current positions, which restarts the 40-px count for ArrowsDue.
      arrowAnchorX[i] = view.screenX[i];
      arrowAnchorY[i] = view.screenY[i];
      const PixelPoint from =
          ProjectPoint2D(RelativePosition(s, view, i), view, ProjectionLimit::None);
      double h = 0.0;
      double v = 0.0;
      InPlane(view, (*kind.x)[i], (*kind.y)[i], (*kind.z)[i], h, v);
      const int x1 = from.x + RoundHalfEven(h * kind.scale);
      // Screen y grows downward, so the vertical part is subtracted. With h = 3e-3 and scale 1e4,
      // the tip lands 30 px right.
      const int y1 = from.y - RoundHalfEven(v * kind.scale);
      DrawArrow(from.x, from.y, x1, y1, view.bodyColour[i], kind.penWidth);
    }
  }
}

void SimulationPage::DrawArrow(int x0, int y0, int x1, int y1, Colour colour, int penWidth) {
  if (!ArrowLongEnough(x0, y0, x1, y1)) {
    return;
  }
  const int64_t dx = static_cast<int64_t>(x1) - x0;
  const int64_t dy = static_cast<int64_t>(y1) - y0;
  // The head is 7 px long when the shaft is longer than 10 px (squared length over 100), and 4 px
  // otherwise.
  const double length = dx * dx + dy * dy > 100 ? 7 : 4;
  const ArrowHeadEnds head = ArrowHead(x0, y0, x1, y1, length);
  const int hx1 = head.x1;
  const int hy1 = head.y1;
  const int hx2 = head.x2;
  const int hy2 = head.y2;
  const QPen pen = PlainPen(ToQRgb(colour), penWidth);
  // Each image gets its own painter, which ends when it goes out of scope at the end of the loop
  // body.
  for (QImage* image : {&frame_, &trail_}) {
    QPainter painter;
    BeginPlain(painter, *image);
    painter.setPen(pen);
    painter.drawLine(x0, y0, x1, y1);
    painter.drawLine(x1, y1, hx1, hy1);
    painter.drawLine(x1, y1, hx2, hy2);
  }
  QRect bounds = LineBounds(QPoint(x0, y0), QPoint(x1, y1), penWidth);
  bounds |= LineBounds(QPoint(x1, y1), QPoint(hx1, hy1), penWidth);
  bounds |= LineBounds(QPoint(x1, y1), QPoint(hx2, hy2), penWidth);
  dirty_ |= bounds & frame_.rect();
}

// ---------------------------------------------------------------------------------------------
// Times

bool SimulationPage::IntermediateDue(double t, double timeStep) const {
  // Both values are rounded to whole seconds. A stamp is due while t modulo the interval is less
  // than one painting step's time, timeStep × 2000. For example, with interval 86400 and step 10
  // the window is 20000 s, so t = 3·86400 + 5000 is due.
  const auto a = static_cast<int64_t>(std::nearbyint(t));
  const auto b = static_cast<int64_t>(std::nearbyint(intermediateInterval));
  if (b <= 0) {
    return false;  // an interval below half a second stamps nothing
  }
  return static_cast<double>(a % b) < timeStep * kPaintInterval;
}

QString SimulationPage::TimeText(double t, bool timeInSeconds, QChar decimal,
                                 const QString& yearsDays) {
  if (timeInSeconds) {
    // From 1e6 s on, the time is shown in scientific form with three decimals: 1234567 gives
    // "1.235E+06 s " with the decimal separator put in.
    if (t >= 1000000) {
      QString text = QString::asprintf("%.3E s ", t);
      text.replace(QLatin1Char('.'), decimal);
      return text;
    }
    // Below 1e6 s, whole seconds carry no decimal point, so no separator is needed.
    return QString::asprintf("%.0f s ", t);
  }
  // For example, t = 47337690 gives 1.5 years, which is 1 whole year and 182.63 days, shown as
  // "183". The two numbers fill the lowest markers of yearsDays.
  const double years = t / kSecondsPerYear;
  const double whole = std::trunc(years);
  const double days = (years - whole) * kDaysPerYear;
  return yearsDays.arg(QString::asprintf("%.0f", whole), QString::asprintf("%.0f", days));
}

}  // namespace kelvara
