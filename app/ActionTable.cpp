/*
 * Holds the main window's actions as one constant table, with one ActionSpec row per ActionId
 * giving its object name, caption, shortcut and starting enabled, checkable and checked states.
 * The captions are marked with QT_TRANSLATE_NOOP in the "ResourceStrings" context but stored
 * untranslated. Lookups index the table by enum value, so a compile-time check makes sure row i
 * carries the ActionId numbered i. Adding an action means adding the enum member and a row at the
 * same position. SecondShortcut supplies an extra key for three actions outside the table.
 */
#include "app/ActionTable.h"

#include <QtGlobal>

namespace kelvara {

namespace {

using A = ActionId;

// name, caption, shortcut, enabled, checkable, checked
constexpr std::array<ActionSpec, kActionCount> kTable = {{
    {A::FileNew1, "FileNew1", QT_TRANSLATE_NOOP("ResourceStrings", "&New..."), "Ctrl+N", true,
     false, false},
    {A::FileOpenSim1, "FileOpenSim1", QT_TRANSLATE_NOOP("ResourceStrings", "&Open..."), "Ctrl+O",
     true, false, false},
    {A::FileSaveSim1, "FileSaveSim1", QT_TRANSLATE_NOOP("ResourceStrings", "&Save"), "Ctrl+S", true,
     false, false},
    {A::FileSaveAs1, "FileSaveAs1", QT_TRANSLATE_NOOP("ResourceStrings", "Save &As..."), "", true,
     false, false},
    {A::FileClose1, "FileClose1", QT_TRANSLATE_NOOP("ResourceStrings", "&Close"), "Ctrl+W", true,
     false, false},
    {A::FilePrintScreen1, "FilePrintScreen1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Print Simulation..."), "Ctrl+P", false, false, false},
    {A::FileSaveAsImage1, "FileSaveAsImage1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Save As I&mage..."), "", false, false, false},
    {A::FileCopyImage1, "FileCopyImage1", QT_TRANSLATE_NOOP("ResourceStrings", "Copy &Image"), "",
     false, false, false},
    {A::FilePrintActivity1, "FilePrintActivity1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Print Acti&vities..."), "", false, false, false},
    {A::FilePrintGrid1, "FilePrintGrid1", QT_TRANSLATE_NOOP("ResourceStrings", "Print &Grid..."),
     "", true, false, false},
    {A::FilePrintOrbitData1, "FilePrintOrbitData1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Print &Orbit Data..."), "", false, false, false},
    {A::FileCopyGrid1, "FileCopyGrid1", QT_TRANSLATE_NOOP("ResourceStrings", "Copy Grid"), "", true,
     false, false},
    {A::FileCopyOrbitData1, "FileCopyOrbitData1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Copy Orbit Data"), "", false, false, false},
    {A::FileExit1, "FileExit1", QT_TRANSLATE_NOOP("ResourceStrings", "&Exit"), "Alt+F4", true,
     false, false},
    {A::SimulationStart1, "SimulationStart1", QT_TRANSLATE_NOOP("ResourceStrings", "&Start"), "F10",
     true, false, false},
    {A::SimulationStartAll1, "SimulationStartAll1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Start &All"), "Ctrl+1", true, false, false},
    {A::SimulationStopAll1, "SimulationStopAll1", QT_TRANSLATE_NOOP("ResourceStrings", "Sto&p All"),
     "Ctrl+2", false, false, false},
    {A::ZoomOut1, "ZoomOut1", QT_TRANSLATE_NOOP("ResourceStrings", "Zoom &Out"), "F8", true, false,
     false},
    {A::ZoomIn1, "ZoomIn1", QT_TRANSLATE_NOOP("ResourceStrings", "Zoom &In"), "F9", true, false,
     false},
    {A::ViewHints1, "ViewHints1", QT_TRANSLATE_NOOP("ResourceStrings", "&Hint"), "", true, true,
     true},
    {A::ViewTime1, "ViewTime1", QT_TRANSLATE_NOOP("ResourceStrings", "&Time"), "", true, true,
     false},
    {A::ViewTracks1, "ViewTracks1", QT_TRANSLATE_NOOP("ResourceStrings", "T&rack"), "", true, true,
     false},
    {A::ViewCenterofMass1, "ViewCenterofMass1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Center of Mass"), "", true, true, false},
    {A::ViewStartPosition1, "ViewStartPosition1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Start Position"), "", true, true, false},
    {A::ViewIntermediatePosition1, "ViewIntermediatePosition1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Intermediate Position"), "", true, true, false},
    {A::ViewSpeed1, "ViewSpeed1", QT_TRANSLATE_NOOP("ResourceStrings", "&Speed"), "", true, true,
     false},
    {A::ViewAcceleration1, "ViewAcceleration1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Acceleration"), "", true, true, false},
    {A::ViewDistance1, "ViewDistance1", QT_TRANSLATE_NOOP("ResourceStrings", "&Distance"), "", true,
     true, false},
    {A::ViewEnergy1, "ViewEnergy1", QT_TRANSLATE_NOOP("ResourceStrings", "&Energy"), "", true, true,
     false},
    {A::ViewVelocityVector1, "ViewVelocityVector1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Velocity Vector"), "", true, true, false},
    {A::ViewAccelerationVector1, "ViewAccelerationVector1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Acceleratio&n Vector"), "", true, true, false},
    {A::ViewOrbitProjection1, "ViewOrbitProjection1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Orbit Projection"), "", false, true, false},
    {A::OptionsChangedt1, "OptionsChangedt1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Change Time Interval..."), "", false, false, false},
    {A::OptionsVariabledt1, "OptionsVariabledt1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Variable Time Interval"), "", true, true, false},
    {A::OptionsTimeFormat1, "OptionsTimeFormat1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Time Format"), "", true, false, false},
    {A::OptionsSeconds1, "OptionsSeconds1", QT_TRANSLATE_NOOP("ResourceStrings", "&Seconds"), "",
     true, true, true},
    {A::OptionsYearsandDays1, "OptionsYearsandDays1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Years and Days"), "", true, true, false},
    {A::OptionsUpdateCoordinates1, "OptionsUpdateCoordinates1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Update Coordinates"), "", false, false, false},
    {A::OptionsChangeTrackColors1, "OptionsChangeTrackColors1",
     QT_TRANSLATE_NOOP("ResourceStrings", "Change Track Color..."), "", false, false, false},
    {A::OptionsReverseOrbits1, "OptionsReverseOrbits1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Reverse Orbit"), "", false, false, false},
    {A::OptionsEditParameters1, "OptionsEditParameters1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Edit Parameters..."), "", false, false, false},
    {A::OptionsIntermediatePositions1, "OptionsIntermediatePositions1",
     QT_TRANSLATE_NOOP("ResourceStrings", "&Edit Intermediate Position..."), "", false, false,
     false},
    {A::OptionsChangeG1, "OptionsChangeG1", QT_TRANSLATE_NOOP("ResourceStrings", "Change &G..."),
     "", true, false, false},
}};

// Checks that each row's id equals its position. A row placed out of order fails at once. A
// dropped row also fails: with 43 actions and 42 rows, element 42 is value-initialised, its id is
// FileNew1, and Index gives 0, not 42. A row too many does not compile at all.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kTable.size(); ++i)
    if (Index(kTable[i].id) != i)
      return false;
  return true;
}
// The check runs at compile time, so a table out of step with ActionId never builds.
static_assert(RowsInOrder(), "action table rows must follow ActionId");

}  // namespace

// Returns a reference to the one constant table. InitialActionStates reads its enabled and checked
// columns; e.g. only ViewHints1 and OptionsSeconds1 start with a check mark, while actions such as
// Print Activities, Stop All and Reverse Orbit start disabled.
const std::array<ActionSpec, kActionCount>& ActionTable() {
  return kTable;
}

// Kept outside the table so that each row holds one shortcut; the extra keys use the same portable
// key-sequence text.
const char* SecondShortcut(ActionId id) {
  switch (id) {
    case ActionId::FileExit1:
      // Exit then answers to both Alt+F4 from its row and Ctrl+Q.
      return "Ctrl+Q";
    case ActionId::ZoomIn1:
      // Zoom In answers to F9 from its row and Ctrl++ here; Zoom Out answers to F8 and Ctrl+-.
      return "Ctrl++";
    case ActionId::ZoomOut1:
      return "Ctrl+-";
    default:
      // Every other action answers only to its own shortcut; an empty string means none, as in the
      // table's shortcut column.
      return "";
  }
}

}  // namespace kelvara
