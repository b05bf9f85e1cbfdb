/*
 * Supplies the Parameters page's texts from three tables: page texts indexed by ParamText, named
 * colours for screen readers, and ready-made body texts indexed by tag minus one. The translated
 * functions pass each entry through QCoreApplication::translate under "ResourceStrings". The
 * Source functions return the same English entries untranslated, so a caller can build names that
 * do not change with the language. PresetHint and PresetSourceHint both join the hint prefix to a
 * body text, one translated and the other not.
 */
#include "resources/ParameterPageStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

// Order follows ParamText, since every lookup indexes by the enum's value, and the size comes from
// Count_. The "No" entry stays here for ParamSourceString and for extraction, though ParamString
// takes the column text by another route.
constexpr std::array<const char*, static_cast<int>(ParamText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Number of Bodies:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Maximum value: 10"),
    QT_TRANSLATE_NOOP("ResourceStrings", "No"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Name"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Color"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Click to change color of body"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Bodies"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Ready-made bodies"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Scale"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Automatic"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Window Width (km) :"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Width of the simulation page"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Projection Plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", "xy"),
    QT_TRANSLATE_NOOP("ResourceStrings", "xz"),
    QT_TRANSLATE_NOOP("ResourceStrings", "yz"),
    QT_TRANSLATE_NOOP("ResourceStrings", "3D"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Position in Window"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Center of Mass"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Body no "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Center"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Left"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Bottom"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Corner"),
    QT_TRANSLATE_NOOP("ResourceStrings", "3D parameters"),
    QT_TRANSLATE_NOOP("ResourceStrings", "View Distance:"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Distance from the observer to the origin in units of Scale.\n"
                      "Must be between 0.2 and 10."),
    QT_TRANSLATE_NOOP("ResourceStrings", "View Angle: "),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Angle between the z-axis and line from observer to the origin.\n"
                      "Must be between -90 and 90 degrees."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Show"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Scaled Size: "),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Check here  to scale the bodies to approximately correct relative sizes "
                      "on the screen"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Graphs:"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Draw graphs of distance, velocity, acceleration and  energy v. time.\n"
                      "Number of bodies must be less than four."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Coordinate System:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Draw a coordinate system on the simulation page"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Stellar Background:"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Display a stellar background image on the simulation page for decoration"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Velocity of Center of Mass"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Set the velocity of the center of mass"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vx (m/s):"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vy(m/s):"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vz (m/s):"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Background Color of Simulation:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Black"),
    QT_TRANSLATE_NOOP("ResourceStrings", "White"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "You may choose white background if you intend to print the simulation "
                      "page"),
    QT_TRANSLATE_NOOP("ResourceStrings", "OK"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Close"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Click on a body and drag it to a name field. This is "),
    //: Never shown: it turns the English body text into the body's name. Keep it as it is.
    QT_TRANSLATE_NOOP("ResourceStrings", "the"),
    //: Never shown: it turns the English body text into the body's name. Keep it as it is.
    QT_TRANSLATE_NOOP("ResourceStrings", "a"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Press Space to put it on the current row of the grid."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Body %1 colour: %2"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Place of the center of mass"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Place of the body"),
};

// Pairs a colour with the English name that the extraction tools collect. The name is translated
// only when NamedColours builds its list.
struct ColourText {
  Colour colour;
  const char* name;
};

// NamedColours keeps this order. The count is fixed at 25, so adding a colour means raising it, or
// the initialiser no longer compiles.
constexpr std::array<ColourText, 25> kColourNames = {{
    {RgbColour(0, 0, 0), QT_TRANSLATE_NOOP("ResourceStrings", "black")},
    {RgbColour(255, 255, 255), QT_TRANSLATE_NOOP("ResourceStrings", "white")},
    {RgbColour(128, 128, 128), QT_TRANSLATE_NOOP("ResourceStrings", "grey")},
    {RgbColour(192, 192, 192), QT_TRANSLATE_NOOP("ResourceStrings", "silver")},
    {RgbColour(64, 64, 64), QT_TRANSLATE_NOOP("ResourceStrings", "dark grey")},
    {RgbColour(255, 0, 0), QT_TRANSLATE_NOOP("ResourceStrings", "red")},
    {RgbColour(128, 0, 0), QT_TRANSLATE_NOOP("ResourceStrings", "maroon")},
    {RgbColour(165, 42, 42), QT_TRANSLATE_NOOP("ResourceStrings", "brown")},
    {RgbColour(255, 128, 0), QT_TRANSLATE_NOOP("ResourceStrings", "orange")},
    {RgbColour(255, 186, 117), QT_TRANSLATE_NOOP("ResourceStrings", "light orange")},
    {RgbColour(255, 255, 0), QT_TRANSLATE_NOOP("ResourceStrings", "yellow")},
    {RgbColour(255, 255, 187), QT_TRANSLATE_NOOP("ResourceStrings", "light yellow")},
    {RgbColour(128, 128, 0), QT_TRANSLATE_NOOP("ResourceStrings", "olive")},
    {RgbColour(0, 255, 0), QT_TRANSLATE_NOOP("ResourceStrings", "lime")},
    {RgbColour(0, 128, 0), QT_TRANSLATE_NOOP("ResourceStrings", "green")},
    {RgbColour(12, 243, 163), QT_TRANSLATE_NOOP("ResourceStrings", "spring green")},
    {RgbColour(0, 128, 128), QT_TRANSLATE_NOOP("ResourceStrings", "teal")},
    {RgbColour(0, 255, 255), QT_TRANSLATE_NOOP("ResourceStrings", "cyan")},
    {RgbColour(120, 239, 252), QT_TRANSLATE_NOOP("ResourceStrings", "sky blue")},
    {RgbColour(0, 0, 255), QT_TRANSLATE_NOOP("ResourceStrings", "blue")},
    {RgbColour(0, 0, 128), QT_TRANSLATE_NOOP("ResourceStrings", "navy")},
    {RgbColour(128, 0, 128), QT_TRANSLATE_NOOP("ResourceStrings", "purple")},
    {RgbColour(255, 0, 255), QT_TRANSLATE_NOOP("ResourceStrings", "fuchsia")},
    {RgbColour(255, 192, 203), QT_TRANSLATE_NOOP("ResourceStrings", "pink")},
    {RgbColour(160, 100, 255), QT_TRANSLATE_NOOP("ResourceStrings", "violet")},
}};

// The name a drop gives a body comes from the English text, so the texts may be translated
// freely.
constexpr std::array<const char*, 13> kBodyTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "the Sun."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Mercury."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Venus"),
    QT_TRANSLATE_NOOP("ResourceStrings", "the Earth."),
    QT_TRANSLATE_NOOP("ResourceStrings", "the Moon."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Mars."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Jupiter."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Saturn."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Uranus."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Neptune."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Pluto."),
    QT_TRANSLATE_NOOP("ResourceStrings", "a satellite."),
    QT_TRANSLATE_NOOP("ResourceStrings", "a rocket."),
};

// Uses the same context as the markers, so the translator can match each entry.
QString Translate(const char* text) {
  return QCoreApplication::translate("ResourceStrings", text);
}

}  // namespace

QString ParamString(ParamText id) {
  const int i = static_cast<int>(id);
  // Out-of-range values, such as Count_ or a cast from a bad int, give an empty string instead of
  // reading past the table.
  if (i < 0 || i >= static_cast<int>(kTexts.size())) {
    return {};
  }
  // The third argument of translate keys a separate entry, so the table's plain "No" and this one
  // receive their translations independently.
  if (id == ParamText::ColumnNumber) {
    // The grid's "No" is a number, not the answer: a language may need two words for them.
    return QCoreApplication::translate("ResourceStrings", "No", "number column of the body grid");
  }
  return Translate(kTexts[static_cast<size_t>(i)]);
}

QString PresetBodyText(int tag) {
  // Tags run from 1 to 13 and map to index tag - 1. Tag 1 gives "the Sun." and tag 13 "a rocket.";
  // tag 0 or 14 gives an empty string.
  if (tag < 1 || tag > static_cast<int>(kBodyTexts.size())) {
    return {};
  }
  return Translate(kBodyTexts[static_cast<size_t>(tag - 1)]);
}

// Builds a fresh list on each call, so the names follow the translator installed at that moment.
QList<NamedColour> NamedColours() {
  QList<NamedColour> list;
  list.reserve(static_cast<qsizetype>(kColourNames.size()));
  for (const ColourText& c : kColourNames) {
    // Each element copies the colour and pairs it with its translated name; order and count match
    // kColourNames.
    list.append({c.colour, Translate(c.name)});
  }
  return list;
}

QString PresetHint(int tag) {
  // PresetBodyText returns empty for a tag outside 1..13, so such a tag yields the prefix alone.
  // In English, tag 4 gives "Click on a body and drag it to a name field. This is the Earth."
  return ParamString(ParamText::PresetHintPrefix) + PresetBodyText(tag);
}

// Returns the UTF-8 source text as written in the table, without translation. For ColumnNumber it
// is the plain "No", not the disambiguated entry.
QString ParamSourceString(ParamText id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kTexts.size())) {
    return {};
  }
  return QString::fromUtf8(kTexts[static_cast<size_t>(i)]);
}

QString PresetSourceHint(int tag) {
  // Unlike PresetHint, an out-of-range tag here returns an empty string rather than the prefix
  // alone.
  if (tag < 1 || tag > static_cast<int>(kBodyTexts.size())) {
    return {};
  }
  // Both halves are untranslated table texts, so tag 5 gives "Click on a body and drag it to a
  // name field. This is the Moon." whatever the running language.
  return ParamSourceString(ParamText::PresetHintPrefix) +
         QString::fromUtf8(kBodyTexts[static_cast<size_t>(tag - 1)]);
}

}  // namespace kelvara
