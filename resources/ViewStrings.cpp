/*
 * Supplies the translated texts of the zoom and speed controls, looked up by ViewText index under
 * the translator context "ResourceStrings".
 */
#include "resources/ViewStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {

namespace {

// The order must match ViewText, whose value is the index.
constexpr std::array<const char*, static_cast<size_t>(ViewText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Zoom limit has been reached."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Decrease simulation speed"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Increase simulation speed"),
};

}  // namespace

QString ViewWindowText(ViewText id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
