#pragma once
// The wait cursor while something is printed.

#include <QCursor>
#include <QGuiApplication>

namespace kelvara {

/// The wait cursor for the life of the object, whichever way the scope is left.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace kelvara
