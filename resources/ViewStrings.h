#pragma once
// The texts of the simulation page's zoom and speed controls, from the program's string table
// (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class ViewText {
  ZoomLimit,   ///< "Zoom limit has been reached."
  SlowerHint,  ///< "Decrease simulation speed"
  FasterHint,  ///< "Increase simulation speed"
  Count_
};

/// The translated text of one entry.
QString ViewWindowText(ViewText id);

}  // namespace kelvara
