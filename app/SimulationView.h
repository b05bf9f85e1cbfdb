#pragma once
// The paint box of the simulation page: it shows the page's composed frame (frameBitmap) and
// carries the time read-out and the run buttons laid over it. A painting step repaints only the
// rectangle of the frame that changed.

#include <QIcon>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kelvara {

class SimulationPage;

class SimulationView : public QWidget {
  Q_OBJECT
 public:
  explicit SimulationView(QWidget* parent = nullptr);

  /// The page whose frame is shown (null shows only the background).
  void SetPage(const SimulationPage* page) { page_ = page; }
  /// The background outside the frame and before the first frame: black or white.
  void SetBackground(bool black);
  bool BlackBackground() const { return blackBackground_; }

  /// Repaints the given rectangle of the frame [px]; an empty one repaints nothing.
  void ShowFrame(const QRect& changed);

  /// Places the run buttons for a window `windowWidth` wide [px] (PlasserStoppBtn).
  void PlaceButtons(int windowWidth);
  /// Shows or hides the four run buttons together (ShowButtons / HideButtons).
  void ShowButtons(bool shown);

  /// Whether the paint box shows its hints (off while the simulation runs).
  void SetHintsShown(bool shown) { hintsShown_ = shown; }
  bool HintsShown() const { return hintsShown_; }

  /// Gives the Start button the caption and glyph of Start (false) or Stop (true).
  void ShowRunState(bool running);

  QLabel* StaticText3() const { return timeBox_; }
  QPushButton* StoppBtn() const { return stoppBtn_; }
  QPushButton* ReStartBtn() const { return reStartBtn_; }
  QPushButton* MinkFartBtn() const { return minkFartBtn_; }
  QPushButton* OkFartBtn() const { return okFartBtn_; }

  /// The glyph of Start (a triangle) or Stop (a square), 16 × 16 [px]; the same icon every time.
  static const QIcon& RunGlyph(bool stop);
  /// The region repainted by the last paint event (for tests).
  QRect LastPaintedRect() const { return lastPainted_; }

 Q_SIGNALS:
  /// A mouse button went down on the paint box at `at` [px] (PaintBox1MouseDown).
  void mouseDown(Qt::MouseButton button, QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const SimulationPage* page_ = nullptr;
  bool blackBackground_ = true;
  bool hintsShown_ = true;
  QRect lastPainted_;
  QLabel* timeBox_ = nullptr;
  QPushButton* stoppBtn_ = nullptr;
  QPushButton* reStartBtn_ = nullptr;
  QPushButton* minkFartBtn_ = nullptr;
  QPushButton* okFartBtn_ = nullptr;
};

}  // namespace kelvara
