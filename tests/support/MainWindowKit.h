#pragma once
// The main window and a message recorder for one widget test: settings in Qt's test folders, a
// fresh frame for every test function, messages noted instead of shown.

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "app/Gravit.h"
#include "app/Msgdlg.h"

namespace kelvara::test {

/// Keeps the test's settings out of the user's folders; for initTestCase.
inline void UseTestSettings() {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("Brellum"));
  QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
}

struct MainWindowKit {
  std::unique_ptr<MessageRecorder> recorder;
  std::unique_ptr<THovedVindu> window;

  /// Opens a new main window and waits until it is shown; for init.
  bool Open() {
    recorder = std::make_unique<MessageRecorder>();
    window = std::make_unique<THovedVindu>();
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }
  /// Closes the window, then stops recording; for cleanup.
  void Close() {
    window.reset();
    recorder.reset();
  }
};

}  // namespace kelvara::test
