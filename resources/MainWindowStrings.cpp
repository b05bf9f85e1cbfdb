/*
 * Maps each MainText entry to its English source text and returns it translated under the
 * "ResourceStrings" context. The table is marked with QT_TRANSLATE_NOOP so that Qt's extraction
 * tools collect the texts. At run time the lookup goes through QCoreApplication::translate with
 * the same context, which returns the English text unchanged when no translation matches.
 */
#include "resources/MainWindowStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {

namespace {

// Entries follow the order of MainText because MainWindowText indexes by the enum's value. The
// array's size is taken from Count_, so an extra entry fails to compile. The font message keeps
// the table's '\r' line separator.
constexpr std::array<const char*, static_cast<size_t>(MainText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Kelvara 2.2"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Untitled"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&File"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Simulation"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Zoom"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&View"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Options"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Window"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Help"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Maximize"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Quarter Size"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Tile"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Kelvara &Help"),
    QT_TRANSLATE_NOOP("ResourceStrings", "&Check for New Release..."),
    QT_TRANSLATE_NOOP("ResourceStrings", "&About..."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Start"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Stop"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Simulation file (*.sim)"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Open simulation parameters file"),
    QT_TRANSLATE_NOOP("ResourceStrings", "JPEG (*.jpg)"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Save simulation as image"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Parameters"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Activities"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Simulation"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Graphs"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Windows should have more than 256 colors available to view the graphics "
                      "properly."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Windows should have the default small or large fonts.\rSome of the text "
                      "may now be difficult to read."),
};

}  // namespace

// The context must be the one the QT_TRANSLATE_NOOP markers use, or the translator finds no match
// and hands back the source text as it is.
QString TranslateResource(const char* text) {
  return QCoreApplication::translate("ResourceStrings", text);
}

// No range check is made here; ProductCaption, index 0, gives the translation of "Kelvara 2.2".
QString MainWindowText(MainText id) {
  return TranslateResource(kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
