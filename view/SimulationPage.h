#pragma once
// The simulation page's pictures: the layer without the moving bodies (trailBitmap), the composed
// frame (frameBitmap), the body images, the track history, and the routines that paint them: the
// start positions, the painting step in 2D and 3D, arrows, stamps and the time text. Works on
// QImages with QPainter only, so the window, the command-line renderer and printing share it.
//
// Thread: main thread only (the worker waits while a painting step runs).

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "core/SimulationState.h"
#include "view/ViewSettings.h"

class QPainter;

namespace kelvara {

/// One raw position [m].
struct PositionRecord {
  double x = 0.0, y = 0.0, z = 0.0;
};

class SimulationPage {
 public:
  SimulationPage();

  // --- Set-up -------------------------------------------------------------------------------
  /// The page after a set-up that succeeded, for the window, the command-line renderer, export
  /// and print alike: bitmaps in the background colour, body images and pictures, an empty track
  /// history, the stellar background (photograph or star field) and the coordinate system when
  /// the view shows them, and the start positions. The intermediate-position settings are the
  /// page's own fields, set before. `programFolder` ends with a separator.
  void SetUp(const SimulationState& s, ViewSettings& view, bool blackBackground,
             const QString& programFolder);
  /// Resizes both bitmaps to viewWidth × viewHeight of `view` and fills them with the background
  /// (black, or white when `blackBackground` is false).
  void ResetBitmaps(const ViewSettings& view, bool blackBackground);
  /// Allocates the history: 320000 div (n + 1) rows (halved while memory runs out); row 0 empty.
  void AllocateHistory(int bodyCount);
  /// Body images and pictures for the current radii (`TilordnBilder`); loads
  /// programFolder/Pictures/<name>.jpg while the run has not been started. Calls FinnSkjermRadier
  /// in 2D; returns true when the zoom limit is reached. `names` holds the grid names [1..n].
  /// programFolder ends with a separator. When `picturesFolder` is set it is used instead of
  /// programFolder/Pictures/.
  bool TilordnBilder(const SimulationState& s, ViewSettings& view,
                     const std::array<std::string, kBodySlots>& names,
                     const QString& programFolder);
  /// Draws the bodies at their start (or restart) positions; records the history's row 0.
  void PlottStartPos(const SimulationState& s, ViewSettings& view);

  // --- Painting steps (every 2000 steps) ------------------------------------------------------
  void PaintStep2D(const SimulationState& s, ViewSettings& view);
  void PaintStep3D(const SimulationState& s, ViewSettings& view);
  /// The rectangle of frameBitmap changed since the last call (the window repaints only that).
  QRect TakeDirtyRect();

  // --- Pieces ---------------------------------------------------------------------------------
  /// True when some body moved more than 40 px since the arrows were last drawn.
  bool ArrowsDue(const SimulationState& s, const ViewSettings& view) const;
  /// An arrow from (x0, y0) to (x1, y1) on both bitmaps; nothing when it is 4 px or shorter.
  void DrawArrow(int x0, int y0, int x1, int y1, Colour colour, int penWidth);
  /// True when t is an intermediate-position time: (round(t) mod round(interval)) < dt · 2000.
  bool IntermediateDue(double t, double timeStep) const;

  /// The time read-out's text for t [s]: "123 s ", "1.235E+06 s " or "3 y 12 d "; `decimal` is
  /// the decimal separator of the scientific form, `yearsDays` the years-and-days form with the
  /// years as %1 and the days as %2.
  static QString TimeText(double t, bool timeInSeconds, QChar decimal = QLatin1Char('.'),
                          const QString& yearsDays = QStringLiteral("%1 y %2 d "));
  /// A shaded ball of `colour` (0x00BBGGRR) filling a square image.
  static void TegnStjerne(QImage& image, Colour colour);
  /// Every pixel whose red, green and blue are all below `threshold` becomes black.
  static void BlackenDarkPixels(QImage& image, int threshold);

  // --- Data the window and the redraws read -----------------------------------------------------
  const QImage& frameBitmap() const { return frame_; }
  const QImage& trailBitmap() const { return trail_; }
  QImage& mutableTrailBitmap() { return trail_; }
  QImage& mutableFrameBitmap() { return frame_; }
  /// The image drawn for entry i [1..n+1], its transparent pixels already cleared (alpha 0).
  const QImage& bodyImage(int i) const { return bodyImage_[i]; }
  /// Body i's picture as loaded (or the 20 × 20 drawn ball) [1..n].
  const QImage& bodyPicture(int i) const { return bodyPicture_[i]; }
  bool hasPicture(int i) const { return hasPicture_[i]; }
  /// The background colour of both bitmaps (black or white).
  QRgb backgroundColour() const { return background_; }
  /// Records that the window changed `rect` of frameBitmap itself (it is repainted with the rest).
  void AddDirty(const QRect& rect) { dirty_ |= rect; }

  // --- Layers under the tracks and the redraw from the history (Redraw.cpp) --------------------
  /// Clears both bitmaps to the background colour and draws the stellar background and the
  /// coordinate system when they are on (the set-up's and the redraw's first layers).
  void DrawUnderlayers(const ViewSettings& view);
  /// Rebuilds the whole page from the track history at the view's current scale, size and
  /// projection: underlayers, the tracks replayed from the oldest kept row, intermediate
  /// positions, orbit projection points and the bodies at their newest recorded places.
  /// `rowTime` is the simulated time between two history rows [s].
  void RedrawFromHistory(const SimulationState& s, ViewSettings& view, double rowTime);
  /// The history row replayed first: the oldest kept one.
  int OldestHistoryRow() const;
  /// The row replayed at step l (1..ReplayedRowCount()) of a redraw.
  int ReplayedRow(int l) const;
  /// How many rows follow the first one in a redraw.
  int ReplayedRowCount() const;
  /// The recorded position of entry j [1..n+1] in `row` [m].
  const PositionRecord& HistoryAt(int row, int j) const;

  /// The stellar-background photograph of this window; empty shows the random star field.
  QImage backgroundPicture;
  /// The seed of the background's random choices: the photograph, and the stars of the first
  /// star field; each later drawing of the layers takes the next seed, so a redraw scatters new
  /// stars. SetUp takes a new seed unless `fixedStarSeed` is set.
  uint32_t starSeed = 0;
  uint32_t fixedStarSeed = 0;  ///< 0: a new seed at each set-up

  /// Where the pictures are read from instead of programFolder/Pictures/ (empty: not used).
  QString picturesFolder;

  std::vector<PositionRecord> trackHistory;  ///< historyCapacity × (n + 1), row-major
  int historyCapacity = 0;
  int historyRow = 0;
  bool historyWrapped = false;
  int historyColumns = 0;  ///< n + 1

  double intermediateInterval = 0.0;                   ///< s; 0 until set
  std::array<bool, kBodySlots> showIntermediateFor{};  ///< [1..11]
  bool connectingLines = false;
  std::array<int32_t, kBodySlots> arrowAnchorX{}, arrowAnchorY{};

 private:
  QImage frame_, trail_;
  std::array<QImage, kBodySlots> bodyImage_;
  std::array<QImage, kBodySlots> bodyPicture_;
  std::array<bool, kBodySlots> hasPicture_{};
  std::array<QRect, kBodySlots> bodyRect_{}, lastBodyRect_{};
  QRect dirty_;
  QRgb background_ = 0xFF000000;
  uint32_t starFieldsDrawn_ = 0;  ///< star fields drawn since the set-up

  void RecordHistory(const SimulationState& s, int j, int row);
  void DrawTrack(QPainter& trail, QPainter& frame, QPoint from, QPoint to, QRgb colour);
  /// A line in `colour` on the layer, then on the frame.
  void DrawLineOnBoth(QPainter& trail, QPainter& frame, QPoint from, QPoint to, QRgb colour);
  /// Advances the history to its next row, wrapping at the end.
  void AdvanceHistoryRow();
  /// Copies `rect` of the layer over the frame: a body's old image disappears.
  void EraseOldImage(QPainter& frame, const QRect& rect);
  void DrawArrows(const SimulationState& s, const ViewSettings& view);
  void MakeCentreOfMassMark(int n);
  void ReplayTrack(const SimulationState& s, ViewSettings& view, int i, double rowTime);
};

}  // namespace kelvara
