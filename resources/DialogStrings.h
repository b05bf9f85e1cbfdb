#pragma once
// The texts of the Options dialogs (time step, gravitational constant, edit parameters, track
// colours, intermediate positions) from the program's string table (context "ResourceStrings"
// of the translator).

#include <QString>

namespace kelvara {

enum class DialogText {
  DtCaption,           ///< "Change time interval dt"
  DtGroup,             ///< "Set dt"
  DtAutomatically,     ///< "Automatically"
  DtManually,          ///< "Manually"
  DtEditHint,          ///< "Current value of dt. "
  DtLabel,             ///< "dt (seconds): "
  GCaption,            ///< "Gravitational constant"
  GEditHint,           ///< "Current value of the gravitational constant"
  GLabel,              ///< "G:"
  GOkHint,             ///< "Accept the above value for G"
  GDefault,            ///< "Default"
  GDefaultHint,        ///< two lines: G's real value, and the changes set to 0
  EditCaption,         ///< "Edit parameters"
  EditShowVelocity,    ///< "Show velocity of "
  EditReference,       ///< "with respect to"
  EditPlane,           ///< "Plane:"
  EditCentralBody,     ///< "Central Body: "
  EditViewDistance,    ///< "View Distance:"
  EditViewAngle,       ///< "View Angle: "
  EditSpeed,           ///< "v"
  EditVx,              ///< "vx"
  EditVy,              ///< "vy"
  EditVz,              ///< "vz"
  EditAxisX,           ///< "x": the arrow box's axis letters
  EditAxisY,           ///< "y"
  EditAxisZ,           ///< "z"
  EditArrowHint,       ///< "Click to move the velocity arrow and change the velocity"
  EditZeroVelocity,    ///< a click in the arrow box of a body at rest
  EditClickTooFast,    ///< two lines: a click in the arrow box past the speed limit
  ColoursCaption,      ///< "Change colors of tracks"
  ColoursStripHint,    ///< "Click on a body to change the color of its track"
  ImPosCaption,        ///< "Intermediate positions"
  ImPosIntervalLabel,  ///< "Time interval: "
  ImPosIntervalHint,   ///< two lines: what the interval is, and "... greater than %1 s"
  ImPosLines,          ///< "Connecting lines:"
  ImPosLinesHint,      ///< "Draw lines from bodies to the center"
  ImPosListLabel,      ///< "Show positions for :"
  ImPosListHint,       ///< "Check which bodies to paint in intermediate positions"
  ImPosInvalidNumber,  ///< three lines: "Invalid number format." and how to write a number
  ImPosTooSmall,       ///< "The entered time is too small."
  Count_
};

/// The translated text of one entry; lines of a text of several lines are separated by '\n'.
QString DialogWindowText(DialogText id);

}  // namespace kelvara
