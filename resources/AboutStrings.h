#pragma once
// The texts of the about box, from the program's string table (context "ResourceStrings" of the
// translator).

#include <QString>

namespace kelvara {

enum class AboutTextId {
  Caption,      ///< "About Kelvara"
  ProductName,  ///< "Kelvara"
  Version,      ///< "version " (followed by the program's version)
  Maker,        ///< the maker's line
  Pictures,     ///< the line that credits the shipped pictures
  Ok,           ///< "OK"
  Count_
};

/// The translated text of one entry.
QString AboutText(AboutTextId id);

}  // namespace kelvara
