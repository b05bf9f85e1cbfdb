#pragma once
// The main window's action list as data: one row per action with its name, caption, shortcut and
// the state it has before the first simulation window exists.

#include <array>
#include <cstddef>

namespace kelvara {

/// The actions, in the order of the table.
enum class ActionId : int {
  FileNew1,
  FileOpenSim1,
  FileSaveSim1,
  FileSaveAs1,
  FileClose1,
  FilePrintScreen1,
  FileSaveAsImage1,
  FileCopyImage1,
  FilePrintActivity1,
  FilePrintGrid1,
  FilePrintOrbitData1,
  FileCopyGrid1,
  FileCopyOrbitData1,
  FileExit1,
  SimulationStart1,
  SimulationStartAll1,
  SimulationStopAll1,
  ZoomOut1,
  ZoomIn1,
  ViewHints1,
  ViewTime1,
  ViewTracks1,
  ViewCenterofMass1,
  ViewStartPosition1,
  ViewIntermediatePosition1,
  ViewSpeed1,
  ViewAcceleration1,
  ViewDistance1,
  ViewEnergy1,
  ViewVelocityVector1,
  ViewAccelerationVector1,
  ViewOrbitProjection1,
  OptionsChangedt1,
  OptionsVariabledt1,
  OptionsTimeFormat1,
  OptionsSeconds1,
  OptionsYearsandDays1,
  OptionsUpdateCoordinates1,
  OptionsChangeTrackColors1,
  OptionsReverseOrbits1,
  OptionsEditParameters1,
  OptionsIntermediatePositions1,
  OptionsChangeG1,
  Count_
};

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(ActionId::Count_);

constexpr std::size_t Index(ActionId id) {
  return static_cast<std::size_t>(id);
}

/// One row of the action table.
struct ActionSpec {
  ActionId id;
  const char* name;      ///< the action's name (also its objectName)
  const char* caption;   ///< string-table text (untranslated)
  const char* shortcut;  ///< key sequence in portable text, "" for none
  bool enabled;          ///< before the first simulation window exists
  bool checkable;        ///< shows a check mark
  bool checked;          ///< initial check mark
};

/// The whole table, indexed by ActionId.
const std::array<ActionSpec, kActionCount>& ActionTable();

/// The row of one action.
inline const ActionSpec& ActionRow(ActionId id) {
  return ActionTable()[Index(id)];
}

/// The key sequence, in portable text, that an action answers to beside its own shortcut, as
/// desktop programs on this platform do (Ctrl+Q quits, Ctrl++ and Ctrl+- zoom); "" for none.
const char* SecondShortcut(ActionId id);

}  // namespace kelvara
