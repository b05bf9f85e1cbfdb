#include "resources/HelpStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

constexpr std::array<const char*, static_cast<size_t>(HelpText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Kelvara Help"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Contents"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Search"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Back"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Forward"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Home"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Find"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Words to look for in the manual"),
    QT_TRANSLATE_NOOP("ResourceStrings", "No page of the manual contains all of these words."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The pages of the manual were not found.\rThey belong in the folder %1."),
};

}  // namespace

QString HelpString(HelpText id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
