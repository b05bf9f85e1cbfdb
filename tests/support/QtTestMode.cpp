// Linked into every widget test: Qt's test mode is on before main, so that settings, Qt's own
// settings (the file dialogs' history) and data go to Qt's test folders under the test's home
// rather than to the ones the program uses.

#include <QStandardPaths>
#include <QtGlobal>

namespace {

void EnableTestMode() {
  QStandardPaths::setTestModeEnabled(true);
}

}  // namespace

Q_CONSTRUCTOR_FUNCTION(EnableTestMode)
