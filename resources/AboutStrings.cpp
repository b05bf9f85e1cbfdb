/*
 * Maps each AboutTextId to a translated about-box text. kTexts holds the source texts in the
 * enum's order, and AboutText picks one by position and passes it through the translator under the
 * same "ResourceStrings" context that the QT_TRANSLATE_NOOP marks name.
 */
#include "resources/AboutStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

// Lookup is by position, so each entry must stay at the index of its AboutTextId. An adjacent
// string literal joins onto the entry before it and does not make a new one.
constexpr std::array<const char*, static_cast<size_t>(AboutTextId::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "About Kelvara"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Kelvara"),
    QT_TRANSLATE_NOOP("ResourceStrings", "version "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Made by Brellum"),
    QT_TRANSLATE_NOOP(
        "ResourceStrings",
        "Pictures: NASA, NASA/JPL-Caltech, USGS, Axel Mellinger, Björn Jónsson, James "
        "Hastings-Trew, Oleg Pluton, Sun Gang, Fabian Neyer and the Stellarium, "
        "Celestia and Gravit contributors (see CREDITS.md)."),
    QT_TRANSLATE_NOOP("ResourceStrings", "OK"),
};

}  // namespace

QString AboutText(AboutTextId id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
