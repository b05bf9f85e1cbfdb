#pragma once
// The texts of the help window, from the program's string table
// (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class HelpText {
  // The help window.
  HelpCaption,   ///< "Kelvara Help"
  ContentsTab,   ///< "Contents"
  SearchTab,     ///< "Search"
  Back,          ///< "Back"
  Forward,       ///< "Forward"
  Home,          ///< "Home"
  Find,          ///< "Find"
  SearchHint,    ///< the hint of the search field
  NothingFound,  ///< no page holds every word searched for
  HelpMissing,   ///< "%1" is the folder where the manual should be
  Count_
};

/// The translated text of one entry.
QString HelpString(HelpText id);

}  // namespace kelvara
