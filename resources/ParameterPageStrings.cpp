#include "resources/ParameterPageStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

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
    QT_TRANSLATE_NOOP("ResourceStrings", "the"),
    QT_TRANSLATE_NOOP("ResourceStrings", "a"),
};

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

QString Translate(const char* text) {
  return QCoreApplication::translate("ResourceStrings", text);
}

}  // namespace

QString ParamString(ParamText id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kTexts.size())) {
    return {};
  }
  return Translate(kTexts[static_cast<size_t>(i)]);
}

QString PresetBodyText(int tag) {
  if (tag < 1 || tag > static_cast<int>(kBodyTexts.size())) {
    return {};
  }
  return Translate(kBodyTexts[static_cast<size_t>(tag - 1)]);
}

QString PresetHint(int tag) {
  return ParamString(ParamText::PresetHintPrefix) + PresetBodyText(tag);
}

}  // namespace kelvara
