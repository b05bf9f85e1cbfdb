#pragma once
// The texts of the Parameters page: captions, items, hints and the texts of the ready-made
// bodies. Each comes through the translator under the context "ResourceStrings".

#include <QList>
#include <QString>

#include "view/Colour.h"

namespace kelvara {

enum class ParamText {
  NumberOfBodies,      ///< "Number of Bodies:"
  NumberOfBodiesHint,  ///< "Maximum value: 10"
  ColumnNumber,        ///< "No"
  ColumnName,          ///< "Name"
  ColumnColour,        ///< "Color"
  ColourColumnHint,    ///< "Click to change color of body"
  BodyGrid,            ///< accessible name of the body grid
  PresetStrip,         ///< accessible name of the strip of ready-made bodies
  Scale,               ///< "Scale"
  ScaleAutomatic,      ///< "Automatic"
  ScaleWindowWidth,    ///< "Window Width (km) :"
  ScaleHint,           ///< "Width of the simulation page"
  ProjectionPlane,     ///< "Projection Plane"
  ProjectionXy,
  ProjectionXz,
  ProjectionYz,
  Projection3D,
  PositionInWindow,  ///< "Position in Window"
  CentreOfMass,      ///< "Center of Mass"
  BodyNo,            ///< "Body no "
  AnchorCentre,      ///< "Center"
  AnchorLeft,
  AnchorBottom,
  AnchorCorner,
  ThreeDParameters,  ///< "3D parameters"
  ViewDistance,      ///< "View Distance:"
  ViewDistanceHint,
  ViewAngle,  ///< "View Angle: "
  ViewAngleHint,
  Show,        ///< "Show"
  ScaledSize,  ///< "Scaled Size: "
  ScaledSizeHint,
  Graphs,  ///< "Graphs:"
  GraphsHint,
  CoordinateSystem,  ///< "Coordinate System:"
  CoordinateSystemHint,
  StellarBackground,  ///< "Stellar Background:"
  StellarBackgroundHint,
  CentreOfMassVelocity,  ///< "Velocity of Center of Mass"
  CentreOfMassVelocityHint,
  VxLabel,           ///< "vx (m/s):"
  VyLabel,           ///< "vy(m/s):"
  VzLabel,           ///< "vz (m/s):"
  BackgroundColour,  ///< "Background Color of Simulation:"
  Black,
  White,
  BackgroundHint,
  Ok,
  Close,
  PresetHintPrefix,    ///< "Click on a body and drag it to a name field. This is "
  PresetArticleThe,    ///< "the" at the start of a body text
  PresetArticleA,      ///< "a" at the start of a body text
  PresetKeyboardHint,  ///< the second line of a ready-made body's hint: Space puts it on the grid
  ColourCellName,      ///< "Body %1 colour: %2", the spoken name of a colour cell
  CentreOfMassAnchor,  ///< spoken label of the centre of mass's place in the window
  BodyAnchor,          ///< spoken label of the reference body's place in the window
  Count_
};

/// One of the named colours that screen readers use for the colour cells.
struct NamedColour {
  Colour colour;
  QString name;
};

/// The named colours, translated.
QList<NamedColour> NamedColours();

/// The translated text (hints separate their lines with '\n').
QString ParamString(ParamText id);

/// The body text of the ready-made body with tag 1..13 ("the Sun.", "Mercury.", ...).
QString PresetBodyText(int tag);

/// The hint of the drag handle of tag 1..13: the hint prefix followed by the body text.
QString PresetHint(int tag);

/// The same hint in the program's own English, untranslated. The name a drop gives a body is
/// also the file name of its picture, so it is taken from this text in every language.
QString PresetSourceHint(int tag);

/// The untranslated text of `id`.
QString ParamSourceString(ParamText id);

}  // namespace kelvara
