#pragma once
// The texts of the activity files and the Activities page, from the program's string table
// (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class ActivityTextId {
  CopyFailed,  ///< "Could not copy Activities files"
  Count_
};

/// The translated text of one entry.
QString ActivityText(ActivityTextId id);

}  // namespace kelvara
