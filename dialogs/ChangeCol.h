#pragma once
// The track-colour dialog: a strip with each body's picture over a bar in its colour; clicking a
// body (or choosing it with the keys) asks for its new colour through the window's colour dialog.
// A press right of the last picture chooses the centre of mass's colour. Created for each use,
// owned by its simulation window; usable while the window runs.

#include <QLine>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "widgets/pointerform.h"

class QPushButton;

namespace kelvara {

class TSimDataForm;

/// The strip's geometry for n bodies: cell i spans x from 37·(i − 1) to 37·i − 1.
inline constexpr int kColourCellWidth = 37;
/// Width of the strip: 37·n + 7 [px].
int ColourStripWidth(int bodyCount);
/// Width of the dialog: the strip's width + 50, at least 240 [px].
int ChangeColDialogWidth(int bodyCount);
/// The colour slot of a press at x: x div 37 + 1 (n + 1 in the gap right of the last cell).
int ColourSlotAt(int x);
/// Where body i's picture is drawn: 30 × 30 pixels at (37·(i − 1) + 7, 7).
QRect ColourPictureArea(int body);
/// Body i's colour bar, drawn 2 pixels wide: at y 46 from x 37·(i − 1) + 10 to 37·(i − 1) + 35.
QLine ColourBarLine(int body);

/// The paint box `PaintBox1`: the pictures and colour bars of a window's bodies. A click (press
/// and release) reports the slot of the press; the arrow keys move a marked slot, which Space
/// chooses.
class ColourStrip : public QWidget {
  Q_OBJECT
 public:
  ColourStrip(TSimDataForm& window, QWidget* parent);

  /// The slot the keys have marked (1..n + 1); screen readers hear its body's name.
  int MarkedSlot() const { return marked_; }
  void MarkSlot(int slot);

 Q_SIGNALS:
  /// A slot was chosen by a click or by Space.
  void slotChosen(int slot);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<TSimDataForm> window_;
  int pressX_ = -1;  ///< x of the last press on the strip
  int marked_ = 1;
};

class TChangeColForm : public TPointerDialog {
  Q_OBJECT
 public:
  /// The dialog for `window`, which owns it.
  explicit TChangeColForm(TSimDataForm& window);

  /// Sizes and centres the strip and OK for the window's bodies; the caption.
  void FormShow();
  /// Asks for slot k's colour, starting at its current one; a cancel changes nothing.
  void PaintBox1Click(int slot);

  ColourStrip* PaintBox1() const { return strip_; }
  QPushButton* OKBtn() const { return ok_; }

 public Q_SLOTS:
  /// Without a close box, Escape and closing leave the dialog open: OK closes it.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPointer<TSimDataForm> window_;
  ColourStrip* strip_;
  QPushButton* ok_;
};

}  // namespace kelvara
