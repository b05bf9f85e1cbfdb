#include "resources/FileStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

constexpr std::array<const char*, 4> kSuffixes = {
    QT_TRANSLATE_NOOP("ResourceStrings", " - xy plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - xz plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - yz plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - 3D view"),
};

}  // namespace

QString ProjectionSuffixText(int projectionPlane) {
  if (projectionPlane < 1 || projectionPlane > static_cast<int>(kSuffixes.size()))
    return QString();
  return QCoreApplication::translate("ResourceStrings",
                                     kSuffixes[static_cast<size_t>(projectionPlane - 1)]);
}

QString SaveChangesQuestion(const QString& name) {
  return QCoreApplication::translate("ResourceStrings", "Save changes to %1?").arg(name);
}

QString FileArgumentText() {
  return QCoreApplication::translate("ResourceStrings", "Simulation file (*.sim) to open.");
}

}  // namespace kelvara
