#pragma once
// The texts of the simulation page's run controls and of the window caption's projection suffix,
// from the program's string table (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class RunText {
  StoppBtnHint,     ///< "Starts and stops the simulation."
  ReStartBtnHint,   ///< "Restart simulation with the data in Parameters window"
  ReStart,          ///< "ReStart"
  SuffixXy,         ///< " - xy plane"
  SuffixXz,         ///< " - xz plane"
  SuffixYz,         ///< " - yz plane"
  Suffix3D,         ///< " - 3D view"
  ZeroSecondsBare,  ///< "0 s" (the time box during the set-up)
  ZeroSeconds,      ///< "0 s " (seconds)
  ZeroYearsDays,    ///< "0 y 0 d " (years and days)
  YearsDays,        ///< "%1 y %2 d ": the time in years (%1) and days (%2)
  TimeBoxName,      ///< "Time" (accessible name of the time read-out)
  Slower,           ///< "Slower" (accessible name of the speed button that halves the step)
  Faster,           ///< "Faster" (accessible name of the speed button that doubles the step)
  Count_
};

/// The translated text of one entry.
QString RunWindowText(RunText id);

/// The caption suffix of a projection plane: " - xy plane" (1), " - xz plane" (2),
/// " - yz plane" (3), " - 3D view" (4); empty for any other value.
QString ProjectionSuffix(int projectionPlane);

}  // namespace kelvara
