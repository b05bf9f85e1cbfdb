#include "app/ActionTable.h"

#include <QtGlobal>

namespace kelvara {

namespace {

#define KV_CAPTION(text) QT_TRANSLATE_NOOP("ResourceStrings", text)

using A = ActionId;

// name, caption, shortcut, enabled, checkable, checked
constexpr std::array<ActionSpec, kActionCount> kTable = {{
    {A::FileNew1, "FileNew1", KV_CAPTION("&New..."), "Ctrl+N", true, false, false},
    {A::FileOpenSim1, "FileOpenSim1", KV_CAPTION("&Open..."), "Ctrl+O", true, false, false},
    {A::FileSaveSim1, "FileSaveSim1", KV_CAPTION("&Save"), "Ctrl+S", true, false, false},
    {A::FileSaveAs1, "FileSaveAs1", KV_CAPTION("Save &As..."), "", true, false, false},
    {A::FileClose1, "FileClose1", KV_CAPTION("&Close"), "Ctrl+W", true, false, false},
    {A::FilePrintScreen1, "FilePrintScreen1", KV_CAPTION("&Print Simulation..."), "Ctrl+P", false,
     false, false},
    {A::FileSaveAsImage1, "FileSaveAsImage1", KV_CAPTION("Save As I&mage..."), "", false, false,
     false},
    {A::FileCopyImage1, "FileCopyImage1", KV_CAPTION("Copy &Image"), "", false, false, false},
    {A::FilePrintActivity1, "FilePrintActivity1", KV_CAPTION("Print Acti&vities..."), "", false,
     false, false},
    {A::FilePrintGrid1, "FilePrintGrid1", KV_CAPTION("Print &Grid..."), "", true, false, false},
    {A::FilePrintOrbitData1, "FilePrintOrbitData1", KV_CAPTION("Print &Orbit Data..."), "", false,
     false, false},
    {A::FileCopyGrid1, "FileCopyGrid1", KV_CAPTION("Copy Grid"), "", true, false, false},
    {A::FileCopyOrbitData1, "FileCopyOrbitData1", KV_CAPTION("Copy Orbit Data"), "", false, false,
     false},
    {A::FileExit1, "FileExit1", KV_CAPTION("&Exit"), "Alt+F4", true, false, false},
    {A::SimulationStart1, "SimulationStart1", KV_CAPTION("&Start"), "F10", true, false, false},
    {A::SimulationStartAll1, "SimulationStartAll1", KV_CAPTION("Start &All"), "Ctrl+1", true, false,
     false},
    {A::SimulationStopAll1, "SimulationStopAll1", KV_CAPTION("Sto&p All"), "Ctrl+2", false, false,
     false},
    {A::ZoomOut1, "ZoomOut1", KV_CAPTION("Zoom &Out"), "F8", true, false, false},
    {A::ZoomIn1, "ZoomIn1", KV_CAPTION("Zoom &In"), "F9", true, false, false},
    {A::ViewHints1, "ViewHints1", KV_CAPTION("&Hint"), "", true, true, true},
    {A::ViewTime1, "ViewTime1", KV_CAPTION("&Time"), "", true, true, false},
    {A::ViewTracks1, "ViewTracks1", KV_CAPTION("T&rack"), "", true, true, false},
    {A::ViewCenterofMass1, "ViewCenterofMass1", KV_CAPTION("&Center of Mass"), "", true, true,
     false},
    {A::ViewStartPosition1, "ViewStartPosition1", KV_CAPTION("&Start Position"), "", true, true,
     false},
    {A::ViewIntermediatePosition1, "ViewIntermediatePosition1",
     KV_CAPTION("&Intermediate Position"), "", true, true, false},
    {A::ViewSpeed1, "ViewSpeed1", KV_CAPTION("&Speed"), "", true, true, false},
    {A::ViewAcceleration1, "ViewAcceleration1", KV_CAPTION("&Acceleration"), "", true, true, false},
    {A::ViewDistance1, "ViewDistance1", KV_CAPTION("&Distance"), "", true, true, false},
    {A::ViewEnergy1, "ViewEnergy1", KV_CAPTION("&Energy"), "", true, true, false},
    {A::ViewVelocityVector1, "ViewVelocityVector1", KV_CAPTION("Velocity Vector"), "", true, true,
     false},
    {A::ViewAccelerationVector1, "ViewAccelerationVector1", KV_CAPTION("Acceleratio&n Vector"), "",
     true, true, false},
    {A::ViewOrbitProjection1, "ViewOrbitProjection1", KV_CAPTION("&Orbit Projection"), "", false,
     true, false},
    {A::OptionsChangedt1, "OptionsChangedt1", KV_CAPTION("&Change Time Interval..."), "", false,
     false, false},
    {A::OptionsVariabledt1, "OptionsVariabledt1", KV_CAPTION("&Variable Time Interval"), "", true,
     true, false},
    {A::OptionsTimeFormat1, "OptionsTimeFormat1", KV_CAPTION("&Time Format"), "", true, false,
     false},
    {A::OptionsSeconds1, "OptionsSeconds1", KV_CAPTION("&Seconds"), "", true, true, true},
    {A::OptionsYearsandDays1, "OptionsYearsandDays1", KV_CAPTION("&Years and Days"), "", true, true,
     false},
    {A::OptionsUpdateCoordinates1, "OptionsUpdateCoordinates1", KV_CAPTION("&Update Coordinates"),
     "", false, false, false},
    {A::OptionsChangeTrackColors1, "OptionsChangeTrackColors1", KV_CAPTION("Change Track Color..."),
     "", false, false, false},
    {A::OptionsReverseOrbits1, "OptionsReverseOrbits1", KV_CAPTION("&Reverse Orbit"), "", false,
     false, false},
    {A::OptionsEditParameters1, "OptionsEditParameters1", KV_CAPTION("&Edit Parameters..."), "",
     false, false, false},
    {A::OptionsIntermediatePositions1, "OptionsIntermediatePositions1",
     KV_CAPTION("&Edit Intermediate Position..."), "", false, false, false},
    {A::OptionsChangeG1, "OptionsChangeG1", KV_CAPTION("Change &G..."), "", true, false, false},
}};

#undef KV_CAPTION

constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kTable.size(); ++i)
    if (Index(kTable[i].id) != i)
      return false;
  return true;
}
static_assert(RowsInOrder(), "action table rows must follow ActionId");

}  // namespace

const std::array<ActionSpec, kActionCount>& ActionTable() {
  return kTable;
}

const char* SecondShortcut(ActionId id) {
  switch (id) {
    case ActionId::FileExit1:
      return "Ctrl+Q";
    case ActionId::ZoomIn1:
      return "Ctrl++";
    case ActionId::ZoomOut1:
      return "Ctrl+-";
    default:
      return "";
  }
}

}  // namespace kelvara
