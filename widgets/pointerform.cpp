/*
 * Keeps one weak pointer to the main window, shared by all forms, and uses it in OwnerFor to
 * parent top-level forms that have no parent. TPointerDialog always passes Qt::Dialog to OwnerFor,
 * whatever its flags, so a dialog without a parent gets the main window. The dialog hands its
 * Return and Escape buttons to a DefaultButtonKeys object.
 */
#include "widgets/pointerform.h"

#include <QPointer>
#include <QPushButton>

#include "widgets/DefaultButtonKeys.h"

namespace kelvara {
namespace {

/// Cleared by itself when the main window goes.
QPointer<QWidget> gMainWindow;

}  // namespace

TPointerform::TPointerform(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(OwnerFor(parent, flags), flags) {}

QWidget* TPointerform::MainWindow() {
  return gMainWindow.data();
}

void TPointerform::SetMainWindow(QWidget* mainWindow) {
  gMainWindow = mainWindow;
}

QWidget* TPointerform::OwnerFor(QWidget* parent, Qt::WindowFlags flags) {
  if (parent)
    return parent;
  if (flags.testFlag(Qt::Window))
    return gMainWindow.data();
  return nullptr;
}

TPointerDialog::TPointerDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(TPointerform::OwnerFor(parent, Qt::Dialog), flags),
      keys_(new DefaultButtonKeys(this, nullptr, nullptr)) {}

void TPointerDialog::SetDefaultButton(QPushButton* button) {
  // The previous default button loses its default look first, so only one button shows as default;
  // a null button only clears it.
  if (QPushButton* previous = keys_->DefaultButton())
    previous->setDefault(false);
  keys_->SetDefaultButton(button);
  if (button != nullptr)
    button->setDefault(true);
}

void TPointerDialog::SetCancelButton(QPushButton* button) {
  keys_->SetCancelButton(button);
}

QPushButton* TPointerDialog::DefaultButton() const {
  return keys_->DefaultButton();
}

QPushButton* TPointerDialog::CancelButton() const {
  return keys_->CancelButton();
}

}  // namespace kelvara
