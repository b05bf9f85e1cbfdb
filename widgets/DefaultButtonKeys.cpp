/*
 * Turns Return or Enter into a click of the default button and Escape into a click of the cancel
 * button, through an event filter on the form. A key is consumed only when the click actually
 * happened; otherwise it goes on to the form.
 */
#include "widgets/DefaultButtonKeys.h"

#include <QKeyEvent>

namespace kelvara {
namespace {

/// Presses `button` when it is there and enabled; true when it did.
bool Press(QPushButton* button) {
  // A QPointer member turns null once its button is deleted, so a deleted button counts as missing
  // here.
  if (button == nullptr || !button->isEnabled())
    return false;
  button->click();
  return true;
}

}  // namespace

DefaultButtonKeys::DefaultButtonKeys(QWidget* form, QPushButton* defaultButton,
                                     QPushButton* cancelButton)
    : QObject(form), default_(defaultButton), cancel_(cancelButton) {
  form->installEventFilter(this);
}

bool DefaultButtonKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Press(default_))
      return true;
    if (key == Qt::Key_Escape && Press(cancel_))
      return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kelvara
