#pragma once
// The main window, a message recorder and a dialog recorder for one widget test: a fresh frame
// for every test function, messages noted instead of shown, and no standard dialog ever waiting
// for a person.

#include <QCoreApplication>
#include <QtTest>
#include <memory>

#include "app/Gravit.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

namespace kelvara::test {

/// Names the organisation and the application as the program's main does; for initTestCase.
/// (Every widget test runs in Qt's test mode and in a home folder of its own.)
inline void UseTestSettings() {
  QCoreApplication::setOrganizationName(QStringLiteral("Brellum"));
  QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
}

struct MainWindowKit {
  std::unique_ptr<MessageRecorder> recorder;
  std::unique_ptr<DialogRecorder> dialogs;
  std::unique_ptr<THovedVindu> window;

  /// Opens a new main window and waits until it is shown; for init.
  bool Open() {
    recorder = std::make_unique<MessageRecorder>();
    dialogs = std::make_unique<DialogRecorder>();
    window = std::make_unique<THovedVindu>();
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }
  /// Closes the window, then stops recording; for cleanup.
  void Close() {
    window.reset();
    dialogs.reset();
    recorder.reset();
  }
};

}  // namespace kelvara::test
