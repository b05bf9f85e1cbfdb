#pragma once
// The texts of the main window, its menus and the simulation window's frame, from the program's
// string table (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

enum class MainText {
  ProductCaption,  ///< "Kelvara 2.2"
  Untitled,
  FileMenu,
  SimulationMenu,
  ZoomMenu,
  ViewMenu,
  OptionsMenu,
  WindowMenu,
  HelpMenu,
  Maximize,
  QuarterSize,
  Tile,
  HelpContents,
  CheckForUpdates,
  About,
  Start,
  Stop,
  OpenFilter,
  OpenTitle,
  ImageFilter,
  ImageTitle,
  ParametersTab,
  ActivitiesTab,
  SimulationTab,
  GraphsTab,
  FewColours,
  FontSize,
  Count_
};

/// The translated text of one entry.
QString MainWindowText(MainText id);

/// Translates a string-table entry given by its source text.
QString TranslateResource(const char* text);

}  // namespace kelvara
