#pragma once
// The common base of the simulation window and of the program's dialogs: on current systems its
// windows are owned by the main window, so that they stay above it and leave with it. The dialogs
// take the same rule through TPointerDialog, a QDialog with the keys of a default button.
//
// Ownership: a form created as a window of its own (window flags such as Qt::Dialog or
// Qt::Window) without a parent gets the main window as its parent, which makes it a top-level
// window owned by the main window. A form created without window flags is a child widget: it gets
// no parent here and takes the one it is placed in (the simulation window takes its parent from
// the MDI area's sub-window). An explicit parent is always kept.

#include <QDialog>
#include <QWidget>

class QPushButton;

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

class DefaultButtonKeys;

/// The base of the program's dialogs: a window owned by the main window unless `parent` is given
/// (a dialog that the main window must not own passes its owner). Return presses the default
/// button, Escape the cancel button, or cancels the dialog when it has none; a control that
/// takes the key keeps it.
class TPointerDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPointerDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  /// The button that Return presses; it is shown as the default button.
  void SetDefaultButton(QPushButton* button);
  /// The button that Escape presses.
  void SetCancelButton(QPushButton* button);
  QPushButton* DefaultButton() const;
  QPushButton* CancelButton() const;

 private:
  DefaultButtonKeys* keys_;
};

}  // namespace kelvara
