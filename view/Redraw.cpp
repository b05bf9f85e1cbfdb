/*
 * Rebuilds the simulation page's images from the recorded history. The background, stars and
 * coordinate system are laid down first, then every recorded track is replayed from the ring of
 * rows. The frame is then copied to the trail image, and the bodies are painted on the frame
 * alone. Tracks go through TrackPen, which batches single-colour runs into polylines, while
 * RedrawPerspective holds the view's perspective terms for the many replayed points. Each replayed
 * track leaves its body's last visible pixel in the view settings, which the body pass and the hit
 * test read.
 */
#include "view/Redraw.h"

#include <QPainter>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "view/CoordinateSystem.h"
#include "view/Projection.h"
#include "view/QtColour.h"
#include "view/SimulationPage.h"
#include "view/StarBackground.h"

namespace kelvara {
namespace {

// Zeros are stripped only from text with a decimal point: "12.500" → "12.5" and "3.000" → "3",
// while "10000" keeps its zeros.
QString StripZeros(QString text) {
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) {
      text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
      text.chop(1);
    }
  }
  return text;
}

/// Collects a pen's moves and lines and draws runs of one colour as one polyline.
class TrackPen {
 public:
  explicit TrackPen(QPainter& painter) : painter_(painter) {}
  // Pending points are drawn on destruction, so a TrackPen must go out of scope before its painter
  // ends.
  ~TrackPen() { Flush(); }
  TrackPen(const TrackPen&) = delete;
  TrackPen& operator=(const TrackPen&) = delete;

  void MoveTo(QPoint p) {
    Flush();
    points_.push_back(p);
  }
  void LineTo(QPoint p, QRgb colour) {
    // A colour change after at least one segment ends the run and starts the next one at the same
    // point, so the two polylines join.
    if (colour != colour_ && points_.size() > 1) {
      const QPoint last = points_.back();
      Flush();
      points_.push_back(last);
    }
    colour_ = colour;
    if (points_.empty()) {
      points_.push_back(p);  // a line from nowhere starts where it ends
    }
    points_.push_back(p);
  }
  /// Draws what is pending and keeps the current point.
  void Flush() {
    if (points_.size() > 1) {
      QPen pen{QColor::fromRgb(colour_)};
      pen.setWidth(1);
      painter_.setPen(pen);
      painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    }
    if (!points_.empty()) {
      const QPoint last = points_.back();
      points_.clear();
      points_.push_back(last);
    }
  }
  QPoint Current() const { return points_.empty() ? QPoint() : points_.back(); }

 private:
  QPainter& painter_;
  std::vector<QPoint> points_;
  QRgb colour_ = 0;
};

}  // namespace

QString ScaleEditText(double scaleMetres, QChar decimal) {
  const double km = scaleMetres / 1000;
  if (km == 0.0 || !std::isfinite(km)) {
    return QStringLiteral("0");
  }
  char buffer[64];
  // The %.4E form yields the decimal exponent after rounding to five significant digits.
  std::snprintf(buffer, sizeof buffer, "%.4E", km);
  QString text = QString::fromLatin1(buffer);
  const qsizetype e = text.indexOf(QLatin1Char('E'));
  const int exponent = text.mid(e + 1).toInt();
  QString result;
  // Exponents below 5 use fixed notation with 4 − exponent decimals: 1234.56 km → "1.2346E+03" →
  // "%.1f" → "1234.6". Larger values, or values under 1e-5, keep the stripped mantissa: 6e8 km →
  // "6.0000" → "6E8".
  if (exponent < 5 && std::fabs(km) >= 0.00001) {
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 4 - exponent), km);
    result = StripZeros(QString::fromLatin1(buffer));
  } else {
    result = StripZeros(text.left(e)) + QLatin1Char('E') + QString::number(exponent);
  }
  // The separator is swapped last, after StripZeros has looked for '.'.
  result.replace(QLatin1Char('.'), decimal);
  return result;
}

RedrawPerspective::RedrawPerspective(const ViewSettings& view)
    : d_(view.viewDistance * view.scale),
      w_(view.viewWidth),
      scale_(view.scale),
      originX_(view.originX),
      originY_(view.originY),
      width_(view.viewWidth),
      height_(view.viewHeight) {
  // These are the same terms as ProjectPoint3D uses, computed once per replayed track instead of
  // once per point.
  const double angle = (90 - view.viewAngle) * std::numbers::pi / 180;
  c_ = std::cos(angle);
  s_ = std::sin(angle);
}

// This matches ProjectPoint3D with ProjectionLimit::Redraw and no radius: points too near or
// behind the observer, or off the page, are invisible.
PixelPoint RedrawPerspective::operator()(const RelativePoint& p) const {
  const double depth = d_ + p.y * s_ - p.z * c_;
  const double up = -p.y * c_ - p.z * s_;
  PixelPoint result;
  if (!(depth > d_ / 1000)) {
    result.visible = false;
    return result;
  }
  const double a = Limited(w_ * (p.x * d_ / depth) / scale_, kRedrawLimit);
  const double b = Limited(w_ * (up * d_ / depth) / scale_, kRedrawLimit);
  result.x = PixelFrom(originX_, a);
  result.y = PixelFrom(originY_, b);
  if (result.x < 0 || result.x > width_ || result.y < 0 || result.y > height_) {
    result.visible = false;
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// SimulationPage: the layers under the tracks and the redraw from the history

void SimulationPage::DrawUnderlayers(const ViewSettings& view) {
  // A zero-sized view still gets a 1 × 1 image. Both layers are reallocated only when the size
  // changes.
  const int w = std::max(view.viewWidth, 1);
  const int h = std::max(view.viewHeight, 1);
  if (frame_.size() != QSize(w, h)) {
    frame_ = QImage(w, h, QImage::Format_RGB32);
    trail_ = QImage(w, h, QImage::Format_RGB32);
  }
  frame_.fill(background_);
  trail_.fill(background_);
  if (view.showStellarBackground) {
    // The seed advances on every call, so each redraw lays a different star field.
    TegnStjernebakgrunn(frame_, trail_, backgroundPicture, view.viewWidth, view.viewHeight,
                        starSeed + starFieldsDrawn_++);
  }
  if (view.showCoordinateSystem) {
    // The coordinate functions paint both images themselves. The 3D grid's pen depends on a black
    // background and on the stars.
    if (view.perspective) {
      const bool black = background_ == qRgb(0, 0, 0);
      Tegn3DKSystem(frame_, trail_, view, Grid3DColour(black, view.showStellarBackground));
    } else {
      TegnKSystem(frame_, trail_, view);
    }
  }
  dirty_ = frame_.rect();
}

int SimulationPage::OldestHistoryRow() const {
  // The history is a ring of historyCapacity rows with historyRow the newest. Once the ring has
  // wrapped, the oldest row is the one after it.
  return historyWrapped ? (historyRow + 1) % historyCapacity : 0;
}

int SimulationPage::ReplayedRow(int l) const {
  // Example: capacity 100, historyRow 40, wrapped: the replay starts at row 41, l = 1 gives 42 and
  // l = 99 gives 40. Unwrapped, rows 1..historyRow follow row 0.
  return historyWrapped ? (l + historyRow + 1) % historyCapacity : l;
}

int SimulationPage::ReplayedRowCount() const {
  return historyWrapped ? historyCapacity - 1 : historyRow;
}

const PositionRecord& SimulationPage::HistoryAt(int row, int j) const {
  return trackHistory[static_cast<size_t>(row) * static_cast<size_t>(historyColumns) +
                      static_cast<size_t>(j - 1)];
}

void SimulationPage::ReplayTrack(const SimulationState& s, ViewSettings& view, int i,
                                 double rowTime) {
  // The reference body's position from the same row is subtracted, so the track is redrawn as seen
  // from that body at each recorded time.
  const bool relative = !view.centreOnCentreOfMass;
  const int c = view.centreBody;
  const auto project = [&](int row) {
    const PositionRecord& p = HistoryAt(row, i);
    RelativePoint rel{p.x, p.y, p.z};
    if (relative) {
      const PositionRecord& ref = HistoryAt(row, c);
      rel = {p.x - ref.x, p.y - ref.y, p.z - ref.z};
    }
    return rel;
  };
  const RedrawPerspective perspective(view);
  const auto toPixel = [&](const RelativePoint& rel) {
    return view.perspective ? perspective(rel) : ProjectPoint2D(rel, view, ProjectionLimit::Redraw);
  };
  const double distance = view.viewDistance * view.scale;
  const QRgb colour = ToQRgb(view.bodyColour[i]);
  const QRgb halfColour = ToQRgb(HalfIntensity(view.bodyColour[i]));
  const QRgb projectionDot = ToQRgb(view.orbitProjectionColour);
  const int r = view.screenRadius[i];

  QPainter frame;
  frame.begin(&frame_);
  frame.setRenderHint(QPainter::Antialiasing, false);
  std::vector<QPoint> projectionPoints;
  double t = 0.0;
  PixelPoint last;
  {
    // The pen lives in this block, so its destructor flushes before frame.end().
    TrackPen pen(frame);
    // Without tracks only the newest row is projected, which just sets the body's position.
    const int first = view.showTracks ? OldestHistoryRow() : historyRow;
    last = toPixel(project(first));
    pen.MoveTo(QPoint(last.x, last.y));
    if (view.showTracks) {
      const int m = ReplayedRowCount();
      const bool stamps =
          !view.perspective && view.showIntermediatePositions && showIntermediateFor[i];
      for (int l = 1; l <= m; ++l) {
        t += rowTime;
        const int row = ReplayedRow(l);
        const RelativePoint rel = project(row);
        last = toPixel(rel);
        const QPoint at(last.x, last.y);
        QRgb penColour = colour;
        // In perspective, segments recorded more than D × 1e-4 below the xy-plane are drawn at
        // half intensity.
        if (view.perspective && HistoryAt(row, i).z < -distance * 1e-4) {
          penColour = halfColour;
        }
        if (last.visible) {
          pen.LineTo(at, penColour);
        } else {
          pen.MoveTo(at);
        }
        // Intermediate stamps appear only in 2D. The pending track is flushed first so the stamp
        // is painted over it.
        if (stamps && IntermediateDue(t, s.timeStep.load(std::memory_order_relaxed))) {
          pen.Flush();
          frame.drawImage(QPoint(at.x() - r, at.y() - r), bodyImage_[i]);
          if (connectingLines) {
            frame.setPen(QPen(QColor::fromRgb(colour), 1));
            frame.drawLine(at, QPoint(view.originX, view.originY));
          }
        }
        if (view.perspective && view.showOrbitProjection && last.visible) {
          const PixelPoint foot = OrbitProjectionPoint(rel, view);
          projectionPoints.emplace_back(foot.x, foot.y);
        }
      }
    }
  }
  frame.end();
  const QRect bounds = frame_.rect();
  // Projection dots are set as single pixels after the painter has ended, and only inside the
  // image.
  for (const QPoint& p : projectionPoints) {
    if (bounds.contains(p)) {
      frame_.setPixel(p, projectionDot);
    }
  }
  // The last replayed point becomes the body's painted position. An invisible one is marked
  // kNotVisible, which BodyAtPixel skips.
  if (last.visible) {
    view.screenX[i] = view.lastScreenX[i] = last.x;
    view.screenY[i] = view.lastScreenY[i] = last.y;
  } else {
    view.lastScreenX[i] = kNotVisible;
    view.lastScreenY[i] = kNotVisible;
  }
}

void SimulationPage::RedrawFromHistory(const SimulationState& s, ViewSettings& view,
                                       double rowTime) {
  const int n = s.bodyCount;
  if (view.perspective) {
    for (int i = 1; i <= n + 1; ++i) {
      view.trackPenColour[i] = HalfIntensity(view.bodyColour[i]);
    }
  }
  DrawUnderlayers(view);
  // Without a history holding all n + 1 columns, the page keeps only its underlayers.
  if (historyCapacity <= 0 || historyColumns < n + 1) {
    return;
  }
  for (int i = 1; i <= n + 1; ++i) {
    if (i == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    ReplayTrack(s, view, i, rowTime);
  }
  std::array<int, kViewSlots> order{};
  const int count = DrawOrder(s, view, order);
  {
    QPainter trail(&trail_);
    // Source mode replaces the trail with the frame, so the trail holds background and tracks
    // without the bodies painted next.
    trail.setCompositionMode(QPainter::CompositionMode_Source);
    trail.drawImage(0, 0, frame_);
  }
  QPainter frame(&frame_);
  frame.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (int k = 0; k < count; ++k) {
    const int f = order[k];
    if (f == n + 1 && !view.showCentreOfMass) {
      continue;
    }
    if (view.perspective) {
      // The radius is recomputed from the current position. A body too near or behind the observer
      // keeps its earlier radius, and the centre of mass uses 6 px.
      int32_t radius = kCentreOfMassRadius;
      if (f <= n) {
        radius = view.screenRadius[f];
        ProjectPoint3D(RelativePosition(s, view, f), view, ProjectionLimit::Redraw, s.radius[f],
                       &radius);
      }
      view.screenRadius[f] = radius;
      // The rect is centred on the replayed pixel, and the image is scaled into it without
      // smoothing.
      bodyRect_[f] =
          QRect(view.lastScreenX[f] - radius, view.lastScreenY[f] - radius, 2 * radius, 2 * radius);
      lastBodyRect_[f] = bodyRect_[f];
      frame.drawImage(bodyRect_[f], bodyImage_[f]);
    } else {
      // In 2D the image is drawn unscaled, its top left r pixels up and left of the centre.
      const int r = view.screenRadius[f];
      frame.drawImage(QPoint(view.lastScreenX[f] - r, view.lastScreenY[f] - r), bodyImage_[f]);
    }
  }
  frame.end();
  dirty_ = frame_.rect();
}

}  // namespace kelvara
