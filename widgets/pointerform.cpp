#include "widgets/pointerform.h"

#include <QPointer>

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

}  // namespace kelvara
