/*
 * Turns each DialogText id into the translated text of an Options dialog. kTexts lists the source
 * texts in the enum's order, and DialogWindowText translates the one at the id's index under the
 * "ResourceStrings" context. Texts of several lines keep '\n' between their lines.
 * ImPosIntervalHint still holds %1 after translation, for the caller to fill with QString::arg.
 */
#include "resources/DialogStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {

namespace {

// Lookup is by position, so every entry must stay at the index of its DialogText name, and
// inserting a text means inserting its id at the same place in the enum. The translator finds a
// translation by its exact source text. Changing any character here, even the double space in "Set
// G", means existing translations no longer match that entry. Each of the multi-line entries is
// one text made of adjacent literals.
constexpr std::array<const char*, static_cast<size_t>(DialogText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Change time interval dt"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Set dt"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Automatically"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Manually"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Current value of dt. "),
    QT_TRANSLATE_NOOP("ResourceStrings", "dt (seconds): "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Gravitational constant"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Current value of the gravitational constant"),
    QT_TRANSLATE_NOOP("ResourceStrings", "G:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Accept the above value for G"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Default"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Set  G to its real value of 6.67E-11 Nm^2 /kg^2\n"
                      "and the changes in G, m1 and m2 to 0."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Edit parameters"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Show velocity of "),
    QT_TRANSLATE_NOOP("ResourceStrings", "with respect to"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Plane:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Central Body: "),
    QT_TRANSLATE_NOOP("ResourceStrings", "View Distance:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "View Angle: "),
    QT_TRANSLATE_NOOP("ResourceStrings", "v"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vx"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vy"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vz"),
    QT_TRANSLATE_NOOP("ResourceStrings", "x"),
    QT_TRANSLATE_NOOP("ResourceStrings", "y"),
    QT_TRANSLATE_NOOP("ResourceStrings", "z"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Click to move the velocity arrow and change the velocity"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Set the velocity components manually for this zero-velocity body!"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "You have reached the maximum speed limit of 10% of the speed of light.\n"
                      "You cannot increase the speed beyond this."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Change colors of tracks"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Click on a body to change the color of its track"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Intermediate positions"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Time interval: "),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Time between each permanent painting of bodies.\n"
                      "It should be greater than %1 s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Connecting lines:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Draw lines from bodies to the center"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Show positions for :"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Check which bodies to paint in intermediate positions"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Invalid number format.\n"
                      "Use +, - , digits, decimal separator and E\n"
                      "e.g. -3.45E7"),
    QT_TRANSLATE_NOOP("ResourceStrings", "The entered time is too small."),
};

}  // namespace

// The id must name an entry below Count_. Without a matching translation,
// QCoreApplication::translate returns the source text, so the English text is shown.
QString DialogWindowText(DialogText id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
