#pragma once
// The texts of the Options dialogs (time step, gravitational constant, track colours,
// intermediate positions) from the program's string table (context "ResourceStrings" of the
// translator).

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
