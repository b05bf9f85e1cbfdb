#pragma once
// The keys of a form with a default button: Return (or Enter) presses the default button and
// Escape the cancel button, unless a control of the form took the key first (a button with the
// focus, a text box of several lines, an open list). A button that is missing or disabled leaves
// its key to the form.

#include <QObject>
#include <QPointer>
#include <QPushButton>

namespace kelvara {

class DefaultButtonKeys : public QObject {
 public:
  /// Watches the keys that reach `form`; either button may be null. Belongs to `form`.
  DefaultButtonKeys(QWidget* form, QPushButton* defaultButton, QPushButton* cancelButton);

  void SetDefaultButton(QPushButton* button) { default_ = button; }
  void SetCancelButton(QPushButton* button) { cancel_ = button; }
  QPushButton* DefaultButton() const { return default_.data(); }
  QPushButton* CancelButton() const { return cancel_.data(); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QPushButton> default_;
  QPointer<QPushButton> cancel_;
};

}  // namespace kelvara
