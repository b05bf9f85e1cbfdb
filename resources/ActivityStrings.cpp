/*
 * Holds the one activity text in a table indexed by ActivityTextId and returns it translated under
 * the "ResourceStrings" context that its mark names.
 */
#include "resources/ActivityStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

constexpr std::array<const char*, static_cast<size_t>(ActivityTextId::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Could not copy Activities files"),
};

}  // namespace

QString ActivityText(ActivityTextId id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
