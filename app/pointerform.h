#pragma once
// The common base of the simulation window and of the program's dialogs: on current systems its
// windows are owned by the main window, so that they stay above it and leave with it.

#include <QWidget>

namespace kelvara {

class TPointerform : public QWidget {
  Q_OBJECT
 public:
  explicit TPointerform(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  /// The main window that owns the program's forms (set once at start-up; may be null in tests).
  static QWidget* MainWindow();
  static void SetMainWindow(QWidget* mainWindow);
};

}  // namespace kelvara
