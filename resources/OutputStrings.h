#pragma once
// The texts of printing and copying the body grid and the simulation page, from the program's
// string table (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class OutputTextId {
  PrintDate,    ///< "Print date " (followed by the date)
  GridHeading,  ///< "Body parameters of " (followed by the window's caption)
  NoPrinter,    ///< "Could not find a default printer"
  Count_
};

/// The translated text of one entry.
QString OutputText(OutputTextId id);

}  // namespace kelvara
