/*
 * Loads two translators for one locale, Qt's from Qt's translations path and the program's from
 * the given folder, and installs each one that loads.
 */
#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvara {
namespace {

bool Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // When load fails, the translator is deleted at once rather than left as a child of the
  // application.
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

bool InstallTranslators(const QLocale& locale, const QString& folder) {
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Only the program's own result is returned; a missing Qt translation is ignored.
  return Install(locale, QStringLiteral("kelvara"), folder);
}

}  // namespace kelvara
