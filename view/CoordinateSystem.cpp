/*
 * Draws the flat coordinate grid, with its axes, numbered labels and axis names, into the frame
 * image and then copies the frame to the trail image; it also draws a perspective grid of the
 * plane into both images. For the flat grid, TegnKSystem takes the number of divisions from the
 * view width, derives the grid spacing from it, and works out each label's value in km and its
 * short E-notation text. For the 3D grid, Tegn3DKSystem takes its rows from GridRows3D, whose near
 * edge depends on NearEdgeFactor. Every drawing pass turns antialiasing off.
 */
#include "view/CoordinateSystem.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "view/Projection.h"
#include "view/QtColour.h"

namespace kelvara {
namespace {

constexpr int kLineRange = 20;      ///< grid lines and labels i = −20..20
constexpr int kFontPixels = 11;     ///< "Arial" 8 at 96 dpi
constexpr int kLabelGap = 5;        ///< [px] below the horizontal axis
constexpr int kAxisNameRight = 12;  ///< [px] from the right edge
constexpr int kAxisNameLeft = 8;    ///< [px] right of the vertical axis
constexpr int kAxisNameTop = 5;     ///< [px]
constexpr QRgb kGridGrey = 0xFF808080;

// Antialiasing is turned off for both lines and text, so the grid and its labels fall on whole
// pixels in the exact colours chosen.
void BeginPlain(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// CompositionMode_Source replaces every trail pixel, alpha included, with the frame's pixel
// instead of blending the two, so the trail becomes an exact copy of the frame.
void CopyToTrail(const QImage& frame, QImage& trail) {
  QPainter painter(&trail);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, frame);
}

/// Draws `text` with its left edge at x and its top at y.
void TextAt(QPainter& painter, int x, int y, const QString& text) {
  // drawText places its y at the baseline, so adding the ascent moves the top of the glyphs to y.
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

}  // namespace

// For example, a view 640 wide gets 5 divisions, one 800 wide gets 9, and one 1280 wide gets 15.
int DivisionCount(int viewWidth) {
  if (viewWidth <= 640) {
    return 5;
  }
  return viewWidth <= 1024 ? 9 : 15;
}

// For example, 800 / (9 + 1) + 1 = 81 px between grid lines.
int GridSpacing(int viewWidth) {
  return viewWidth / (DivisionCount(viewWidth) + 1) + 1;
}

// Formats with "%.2E", strips trailing zeros and then a bare dot from the mantissa, and turns the
// exponent into an int to drop its sign and padding. For example, 1500 gives "1.50E+03" and then
// "1.5E3", and -0.05 gives "-5E-2"; zero, NaN and infinities give "0E0".
QString AxisLabelText(double km) {
  if (km == 0.0 || !std::isfinite(km)) {
    return QStringLiteral("0E0");
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2E", km);
  QString text = QString::fromLatin1(buffer);
  const qsizetype e = text.indexOf(QLatin1Char('E'));
  QString mantissa = text.left(e);
  const int exponent = text.mid(e + 1).toInt();
  while (mantissa.endsWith(QLatin1Char('0'))) {
    mantissa.chop(1);
  }
  if (mantissa.endsWith(QLatin1Char('.'))) {
    mantissa.chop(1);
  }
  return mantissa + QLatin1Char('E') + QString::number(exponent);
}

// One grid step is scale / (k + 1), and dividing by 1000 gives km. For example, i = 2, scale 1e9
// and width 800 give 2e9 / 10000 = 2e5, shown as "2E5".
double AxisLabelValue(int i, double scale, int viewWidth) {
  const int k = DivisionCount(viewWidth);
  return i * scale / ((k + 1) * 1000);
}

void TegnKSystem(QImage& frame, QImage& trail, const ViewSettings& view) {
  const int w = view.viewWidth;
  const int h = view.viewHeight;
  const int g = GridSpacing(w);
  const QRgb foreground = ToQRgb(view.foregroundColour);
  QPainter painter;
  BeginPlain(painter, frame);
  // There are 41 grey lines each way, centred on the middle of the view; lines past the image edge
  // are clipped.
  painter.setPen(QPen(QColor::fromRgb(kGridGrey), 1));
  for (int i = -kLineRange; i <= kLineRange; ++i) {
    painter.drawLine(0, h / 2 + i * g, w, h / 2 + i * g);
    painter.drawLine(w / 2 + i * g, 0, w / 2 + i * g, h);
  }
  // The two axes are drawn over the grey lines for i = 0, in the foreground colour.
  painter.setPen(QPen(QColor::fromRgb(foreground), 1));
  painter.drawLine(0, h / 2, w, h / 2);
  painter.drawLine(w / 2, 0, w / 2, h);

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kFontPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  // hh is half a line of the font; it centres the labels of the vertical axis on their grid lines.
  const int hh = metrics.height() / 2;  // the height of "1234567890E": one line of the font
  for (int i = -kLineRange; i <= kLineRange; ++i) {
    const QString label = AxisLabelText(AxisLabelValue(i, view.scale, w));
    const int tw = metrics.horizontalAdvance(label);
    const int xi = w / 2 + i * g;
    // A label is skipped at the origin, and also wherever half its width would reach past the left
    // or right edge.
    if (tw / 2 < xi && xi < w - tw / 2 && xi != w / 2) {
      TextAt(painter, xi - tw / 2, h / 2 + kLabelGap, label);
    }
    // The screen's y grows downwards, so positive i puts a label above the horizontal axis. These
    // labels are right-aligned 2 px left of the vertical axis and are not checked against the
    // edges.
    const int yi = h / 2 - i * g;
    if (yi != h / 2) {
      TextAt(painter, w / 2 - tw - 2, yi - hh, label);
    }
  }
  // Plane 3 names the horizontal axis y, and plane 1 names the vertical axis y; any other value
  // gives x and z.
  const int plane = view.projectionPlane;
  const QString across = plane == 3 ? QStringLiteral("y (km)") : QStringLiteral("x (km)");
  const QString up = plane == 1 ? QStringLiteral("y (km)") : QStringLiteral("z (km)");
  TextAt(painter, w - metrics.horizontalAdvance(across) - kAxisNameRight, h / 2 - 2 * hh - 5,
         across);
  TextAt(painter, w / 2 + kAxisNameLeft, kAxisNameTop, up);
  painter.end();
  // The copy is made after end(), so that the trail receives the finished frame.
  CopyToTrail(frame, trail);
}

// A view angle below 11 always gives 0.46; otherwise the distance picks a band. For example, d =
// 0.45 with a = 30 gives 0.8.
double NearEdgeFactor(double d, double a) {
  if (a < 11) {
    return 0.46;
  }
  if (d >= 1) {
    return 0.9;
  }
  if (d >= 0.51) {
    return 0.7;
  }
  if (d >= 0.41) {
    return 0.8;
  }
  if (d >= 0.3) {
    return 0.75;
  }
  return 0.55;
}

// Steps ymin down by one cell until it lies below -f·nearEdge, then lists the rows up to 5 cells.
// This needs cell > 0, or the loop never ends. For example, scale 100 gives cell 10, and distance
// 1 with angle ≥ 11 gives f 0.9 and nearEdge 100, so ymin stops at -100 and there are rows
// -100..50, 16 in all.
std::vector<double> GridRows3D(const ViewSettings& view) {
  const double cell = view.scale / 10;
  const double nearEdge = view.viewDistance * view.scale;
  const double f = NearEdgeFactor(view.viewDistance, view.viewAngle);
  double ymin = 0.0;
  while (!(ymin < -f * nearEdge)) {
    ymin -= cell;
  }
  std::vector<double> rows;
  for (double y = ymin; y <= 5 * cell; y += cell) {
    rows.push_back(y);
  }
  return rows;
}

QRgb Grid3DColour(bool blackBackground, bool stellarBackground) {
  if (!blackBackground) {
    return 0xFFA7A7A7;
  }
  return stellarBackground ? 0xFF959595 : 0xFF707070;
}

void Tegn3DKSystem(QImage& frame, QImage& trail, const ViewSettings& view, QRgb colour) {
  const double scale = view.scale;
  const double cell = scale / 10;
  // This check also rejects a NaN scale, and it ensures the GridRows3D loop ends.
  if (!(cell > 0)) {
    return;
  }
  const double angle = (90 - view.viewAngle) * std::numbers::pi / 180;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double d = view.viewDistance * scale;
  const double w = view.viewWidth;
  // At y = 0 this reduces to x·w/scale; for example, scale 100 and w 800 put x = 10 at 80 px. Rows
  // further back (y > 0) shrink by d / (d + y·s), and py lifts them up the screen by the cosine.
  const auto map = [&](double x, double y) {
    const double px = x * d * w / (scale * (d + y * s));
    const double py = (-y * c) * d * w / (scale * (d + y * s));
    return QPoint(view.originX + RoundHalfEven(px), view.originY + RoundHalfEven(py));
  };
  const std::vector<double> rows = GridRows3D(view);
  if (rows.empty()) {
    return;
  }
  const double ymin = rows.front();
  const double ylast = rows.back();
  // Unlike the flat grid, the same lines are painted into both images directly instead of being
  // copied.
  for (QImage* image : {&frame, &trail}) {
    QPainter painter;
    BeginPlain(painter, *image);
    painter.setPen(QPen(QColor::fromRgb(colour), 1));
    for (double y : rows) {
      painter.drawLine(map(-5 * cell, y), map(5 * cell, y));
    }
    // This gives 11 columns from -5 to 5 cells, reaching from the nearest row to the farthest.
    for (double x = -5 * cell; x <= 5 * cell; x += cell) {
      painter.drawLine(map(x, ymin), map(x, ylast));
    }
  }
}

}  // namespace kelvara
