#pragma once
// The intermediate-positions dialog: how often the bodies are stamped on the simulation page, for
// which bodies (and the centre of mass), and whether lines join them to the centre. Created for
// each use and shown modally; usable while the window runs (the painting, which reads these
// settings, runs on the same thread). Every way of closing it goes through the close check of the
// interval, and only an accepted interval stores the dialog's settings, all together.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>

#include "resources/DialogStrings.h"
#include "view/Colour.h"
#include "widgets/pointerform.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvara {

class TSimDataForm;

/// The smallest interval accepted for a time step [s]: RoundToOneDigit(timeStep × 4000) [s].
double SmallestIntermediateInterval(double timeStep);
/// An interval as the dialog shows it: fixed notation without decimals, scientific beyond six
/// significant digits, with the separator `decimal`.
QString IntervalText(double seconds, char decimal);
/// The close check of a typed interval (empty: not a number) against the smallest accepted one:
/// the refusal's message, or nothing when the interval is taken. The smallest itself is taken.
std::optional<DialogText> IntervalRefusal(std::optional<long double> interval,
                                          long double smallest);

/// The dialog's heights for n bodies [px].
struct IntermediateSizes {
  int listHeight;    ///< (item height + 2) × (n + 1)
  int okTop;         ///< list top + list height + 15
  int clientHeight;  ///< list top + list height + OK height + 30; the frame adds the caption
};
IntermediateSizes IntermediateSizesFor(int bodyCount);

/// Where an item of the body list draws its parts inside its rectangle `item` (the part right of
/// the check box): the text from (left + 5, top + 5), the picture stretched over right − item
/// height .. right − 2 and top + 2 .. bottom − 2 (both ends exclusive).
QPoint ItemTextOrigin(const QRect& item);
QRect ItemPictureArea(const QRect& item);
/// The text colour of an item: the body's colour, gray where that is the list's background.
Colour ItemTextColour(Colour body, Colour background);

/// Draws the items of the body list `CheckListBox1`: black, each name in its body's colour with
/// the body's picture at its right end; the check boxes are the style's.
class IntermediateItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  /// The data roles of an item: its body's colour (QColor) and picture (QImage, none for the
  /// centre of mass).
  static constexpr int kColourRole = Qt::UserRole;
  static constexpr int kPictureRole = Qt::UserRole + 1;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TIMPosForm : public TPointerDialog {
  Q_OBJECT
 public:
  /// The dialog for `window`; owned by the caller.
  explicit TIMPosForm(TSimDataForm& window, QWidget* parent = nullptr);

  /// Fills the controls from the window, computes the smallest interval and sizes the dialog.
  void FormShow();
  /// The close check: the typed interval, normalised, must be a number no smaller than the
  /// smallest accepted one; a refusal is told and the edit gets the focus.
  bool FormCloseQuery();
  /// After an allowed close: the interval, the checked bodies and the lines, stored together.
  void FormClose();

  /// The smallest interval accepted, as computed when the dialog was shown [s].
  double SmallestInterval() const { return smallest_; }

  QLabel* StaticText1() const { return intervalLabel_; }
  QLineEdit* Edit1() const { return edit_; }
  QCheckBox* CheckBox1() const { return lines_; }
  QLabel* StaticText2() const { return listLabel_; }
  QListWidget* CheckListBox1() const { return list_; }
  QPushButton* OKBtn() const { return ok_; }

 public Q_SLOTS:
  /// OK, Escape and the close box all end here: the dialog closes only through the close check.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPointer<TSimDataForm> window_;
  double smallest_ = 0.0;
  long double accepted_ = 0.0L;  ///< the interval the close check took
  QLabel* intervalLabel_;
  QLineEdit* edit_;
  QCheckBox* lines_;
  QLabel* listLabel_;
  QListWidget* list_;
  QPushButton* ok_;
};

}  // namespace kelvara
