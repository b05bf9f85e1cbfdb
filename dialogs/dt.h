#pragma once
// The time-step dialog: how the active simulation window gets its time step, computed from the
// bodies or typed in. Created once at start and shown modally; usable while the window runs (the
// worker takes the new step at its next step). It is left through OK only.

#include <QPointer>
#include <QString>

#include "widgets/pointerform.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvara {

class TSimDataForm;

/// The time step [s] as the dialog shows it: 7 significant digits in fixed notation, no decimals
/// from 10 s up and 4 below, with the separator `decimal`.
QString TimeStepText(double seconds, char decimal);

class TdtForm : public TPointerDialog {
  Q_OBJECT
 public:
  /// `variableTimeStep` is the main window's action of the variable time step, which a typed
  /// step switches off.
  explicit TdtForm(QAction* variableTimeStep, QWidget* parent = nullptr);

  /// Shows the dialog modally for `window` until OK has taken a choice.
  int Execute(TSimDataForm& window);
  /// The window the dialog works on (the next showing reads it).
  void SetWindow(TSimDataForm* window) { window_ = window; }

  /// Fills the controls from the window: the choice and its current time step.
  void FormShow();
  /// The choice changed: the edit is open for "Manually" only.
  void RadioGroup1Click();
  /// OK: applies the choice; a typed value that is refused keeps the dialog open.
  void BitBtn1Click();

  QGroupBox* RadioGroup1() const { return group_; }
  QRadioButton* Automatically() const { return automatically_; }
  QRadioButton* Manually() const { return manually_; }
  QLineEdit* Edit1() const { return edit_; }
  QLabel* StaticText1() const { return label_; }
  QPushButton* BitBtn1() const { return ok_; }

 public Q_SLOTS:
  /// Without a close box or cancel button, Escape and closing leave the dialog open.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  /// The captions, hints and accessible names from the string table.
  void ApplyTexts();

  QPointer<QAction> variableTimeStep_;
  QPointer<TSimDataForm> window_;
  QGroupBox* group_;
  QRadioButton* automatically_;
  QRadioButton* manually_;
  QLineEdit* edit_;
  QLabel* label_;
  QPushButton* ok_;
};

}  // namespace kelvara
