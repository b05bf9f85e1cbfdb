#pragma once
// A test part that runs in another locale: the default locale and the separators of typed
// numbers, derived from it as start-up derives them, for the life of the object.

#include <QLocale>

#include "app/ProcessValues.h"
#include "setup/NumberText.h"

namespace kelvara::test {

class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) : separators_(ProcessSeparators()) {
    QLocale::setDefault(locale);
    SetProcessSeparators(SeparatorsFor(DecimalSeparatorOf(QLocale())));
  }
  ~ScopedLocale() {
    QLocale::setDefault(previous_);
    SetProcessSeparators(separators_);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale previous_;  // the default locale before this one
  Separators separators_;
};

}  // namespace kelvara::test
