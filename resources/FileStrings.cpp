/*
 * Supplies three texts translated straight from their source strings under "ResourceStrings", with
 * no table. SaveChangesQuestion also puts the given name in place of %1.
 */
#include "resources/FileStrings.h"

#include <QCoreApplication>

namespace kelvara {

QString SaveChangesQuestion(const QString& name) {
  return QCoreApplication::translate("ResourceStrings", "Save changes to %1?").arg(name);
}

QString FileArgumentText() {
  return QCoreApplication::translate("ResourceStrings", "Simulation file (*.sim) to open.");
}

QString ProgramDescriptionText() {
  return QCoreApplication::translate(
      "ResourceStrings",
      "Simulates two to ten bodies under Newtonian gravity, for teaching physics.");
}

}  // namespace kelvara
