#pragma once
// The gravitational-constant dialog: shows and changes G of the active simulation window, also
// while it runs (the worker uses the new value from its next step). Created once at start and
// shown modally; it is left through OK only.

#include <QPointer>
#include <QString>

#include "widgets/pointerform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvara {

class TSimDataForm;

/// G as the dialog shows it: scientific notation with 4 significant digits and an exponent of at
/// least two digits ("6.674E-11"), with the separator `decimal`.
QString GravConstText(double g, char decimal);

class TChangeGForm : public TPointerDialog {
  Q_OBJECT
 public:
  explicit TChangeGForm(QWidget* parent = nullptr);

  /// Shows the dialog modally for `window` until OK has taken a value.
  int Execute(TSimDataForm& window);
  /// The window the dialog works on (the next showing reads it).
  void SetWindow(TSimDataForm* window) { window_ = window; }

  /// Fills the edit with the window's G.
  void FormShow();
  /// "Default": the edit shows G's real value; nothing is stored until OK.
  void BitBtn3Click();
  /// OK: the typed G becomes the window's; a text that is not a number keeps the dialog open.
  void BitBtn1Click();

  QLineEdit* Edit1() const { return edit_; }
  QLabel* StaticText1() const { return label_; }
  QPushButton* BitBtn1() const { return ok_; }
  QPushButton* BitBtn3() const { return default_; }

 public Q_SLOTS:
  /// Without a close box or cancel button, Escape and closing leave the dialog open.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  /// The captions, hints and accessible names from the string table.
  void ApplyTexts();

  QPointer<TSimDataForm> window_;
  QLineEdit* edit_;
  QLabel* label_;
  QPushButton* ok_;
  QPushButton* default_;
};

}  // namespace kelvara
