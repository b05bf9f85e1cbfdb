#include "resources/FileStrings.h"

#include <QCoreApplication>

namespace kelvara {

QString SaveChangesQuestion(const QString& name) {
  return QCoreApplication::translate("ResourceStrings", "Save changes to %1?").arg(name);
}

QString FileArgumentText() {
  return QCoreApplication::translate("ResourceStrings", "Simulation file (*.sim) to open.");
}

}  // namespace kelvara
