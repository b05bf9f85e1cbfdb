#pragma once
// The common base of the simulation window and of the program's dialogs: on current systems its
// windows are owned by the main window, so that they stay above it and leave with it.
//
// Ownership: a form created as a window of its own (window flags such as Qt::Dialog or
// Qt::Window) without a parent gets the main window as its parent, which makes it a top-level
// window owned by the main window. A form created without window flags is a child widget: it gets
// no parent here and takes the one it is placed in (the simulation window takes its parent from
// the MDI area's sub-window). An explicit parent is always kept.

#include <QWidget>

namespace kelvara {

class TPointerform : public QWidget {
  Q_OBJECT
 public:
  explicit TPointerform(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  /// The main window that owns the program's forms (set once at start-up; may be null in tests).
  static QWidget* MainWindow();
  static void SetMainWindow(QWidget* mainWindow);

  /// The parent a form gets: `parent` when given, else the main window for a form that is a
  /// window of its own, else none.
  static QWidget* OwnerFor(QWidget* parent, Qt::WindowFlags flags);
};

}  // namespace kelvara
