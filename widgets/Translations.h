#pragma once
// The program's translations: Kelvara's own texts and Qt's, for the locale the program runs in.

#include <QLocale>
#include <QString>

namespace kelvara {

/// Installs, for the rest of the run, the translators of `locale`: Kelvara's texts from
/// `folder` (kelvara_<language>.qm) and Qt's own from Qt's translations folder. A language
/// without a translation keeps the English texts. Returns true when Kelvara's was found.
bool InstallTranslators(const QLocale& locale, const QString& folder);

}  // namespace kelvara
