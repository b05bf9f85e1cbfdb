/*
 * Maps GraphText ids to the Graphs page's translated titles, CSV column headers and legends. The
 * table is kept in the enum's order, and GraphPageText translates an entry under
 * "ResourceStrings".
 */
#include "resources/GraphStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {

namespace {

// TimeTitle and CsvTime have the same source text, "Time /s", so they share one translation while
// keeping two ids. LegendPair keeps %1 and %2 for the caller to fill with the two names. Entries
// are read by position and must follow the enum's order.
constexpr std::array<const char*, static_cast<size_t>(GraphText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Click on a graph to copy it to the clipboard"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Distance /  km"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Acceleration /  m/s/s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Speed/  m/s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Energy /  J"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Time /s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Insufficient memory to draw the graph."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Save Graph Data as CSV..."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Save Graph Data"),
    QT_TRANSLATE_NOOP("ResourceStrings", "CSV files (*.csv)"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Could not write the file."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Time /s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Distance 1-2 /km"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Distance 1-3 /km"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Distance 2-3 /km"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Speed 1 /m/s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Speed 2 /m/s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Speed 3 /m/s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Acceleration 1 /m/s2"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Acceleration 2 /m/s2"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Acceleration 3 /m/s2"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Kinetic energy /J"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Potential energy /J"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Kinetic energy"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Potential energy"),
    QT_TRANSLATE_NOOP("ResourceStrings", "%1 - %2"),
};

}  // namespace

// The id must be below Count_. When no translation is loaded, the source text itself is returned.
QString GraphPageText(GraphText id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
