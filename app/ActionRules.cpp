/*
 * Computes the enabled and checked states of the main window's actions from a Situation, without
 * touching any widget. InitialActionStates copies the action table's columns. UpdateViewParams
 * writes check marks and enabling rules in numbered steps, and a later step overrides an earlier
 * one for the same action. It ends with either DisableStoppedActions or EnableStoppedActions,
 * which has the last word on the stopped-only actions.
 */
#include "app/ActionRules.h"

#include <initializer_list>

namespace kelvara {

namespace {

using A = ActionId;

void SetEnabled(ActionStates& st, std::initializer_list<ActionId> ids, bool on) {
  for (ActionId id : ids)
    st.enabled[Index(id)] = on;
}

void SetChecked(ActionStates& st, ActionId id, bool on) {
  st.checked[Index(id)] = on;
}

}  // namespace

ActionStates InitialActionStates() {
  ActionStates st;
  for (const ActionSpec& row : ActionTable()) {
    st.enabled[Index(row.id)] = row.enabled;
    st.checked[Index(row.id)] = row.checked;
  }
  return st;
}

void DisableStoppedActions(ActionStates& st) {
  SetEnabled(
      st,
      {A::FileClose1, A::FileSaveAs1, A::FileSaveSim1, A::FileSaveAsImage1, A::FileCopyOrbitData1,
       A::FilePrintScreen1, A::FilePrintActivity1, A::FilePrintOrbitData1, A::FileCopyImage1,
       A::FileExit1, A::OptionsUpdateCoordinates1, A::OptionsReverseOrbits1},
      false);
}

void EnableStoppedActions(const Situation& w, ActionStates& st) {
  // Off the Simulation page nothing is re-enabled, so the values from UpdateViewParams' earlier
  // steps stay.
  if (!w.simulationPageCurrent)
    return;
  SetEnabled(st, {A::FileClose1}, true);
  if (!w.openedReadOnly)
    SetEnabled(st, {A::FileSaveSim1}, true);
  SetEnabled(st, {A::FileSaveAs1, A::FileSaveAsImage1}, true);
  if (w.orbitDataShown)
    SetEnabled(st, {A::FileCopyOrbitData1, A::FilePrintOrbitData1}, true);
  SetEnabled(st, {A::FilePrintScreen1}, true);
  // This only ever enables, so when the condition fails the value step 8 set for Print Activities
  // stands.
  if (w.hasActivityPage && w.activitiesSheetVisible)
    SetEnabled(st, {A::FilePrintActivity1}, true);
  SetEnabled(st, {A::FileCopyImage1, A::FileExit1}, true);
  // Positions and velocities exist only after a set-up that succeeded.
  SetEnabled(st, {A::OptionsUpdateCoordinates1, A::OptionsReverseOrbits1}, w.setUp);
}

void UpdateViewParams(const Situation& w, ActionStates& st) {
  const bool s = w.simulationPageCurrent;
  const bool p = w.parametersPageCurrent;

  // 1. Check marks from the window's fields.
  SetChecked(st, A::ViewTime1, w.showTime);
  SetChecked(st, A::ViewCenterofMass1, w.showCentreOfMass);
  SetChecked(st, A::ViewTracks1, w.showTracks);
  SetChecked(st, A::ViewStartPosition1, w.showStartPositions);
  SetChecked(st, A::ViewIntermediatePosition1, w.showIntermediatePositions);
  SetChecked(st, A::ViewSpeed1, w.showSpeeds);
  SetChecked(st, A::ViewAcceleration1, w.showAccelerations);
  SetChecked(st, A::ViewDistance1, w.showDistances);
  SetChecked(st, A::ViewEnergy1, w.showEnergies);
  SetChecked(st, A::ViewVelocityVector1, w.showVelocityVectors);
  SetChecked(st, A::ViewAccelerationVector1, w.showAccelerationVectors);
  SetChecked(st, A::ViewOrbitProjection1, w.showOrbitProjection);
  SetChecked(st, A::OptionsVariabledt1, w.variableTimeStep);
  SetChecked(st, A::OptionsSeconds1, w.timeInSeconds);
  // Seconds and Years and Days are set as a pair from one field, so exactly one of them is
  // checked.
  SetChecked(st, A::OptionsYearsandDays1, !w.timeInSeconds);

  // 2. Arrows only in a plane, the orbit projection only in 3D.
  SetEnabled(st, {A::ViewVelocityVector1, A::ViewAccelerationVector1}, !w.perspective);
  SetEnabled(st, {A::ViewOrbitProjection1}, w.perspective);

  // 3. Commands of the Simulation page.
  SetEnabled(
      st,
      {A::FileSaveSim1, A::FileSaveAs1, A::FileSaveAsImage1, A::FileCopyImage1, A::FilePrintScreen1,
       A::SimulationStart1, A::ZoomOut1, A::ZoomIn1, A::OptionsVariabledt1,
       A::OptionsUpdateCoordinates1, A::OptionsEditParameters1, A::OptionsReverseOrbits1,
       A::OptionsChangeTrackColors1, A::OptionsIntermediatePositions1},
      s);

  // Commands that work on the simulation itself wait for a set-up that succeeded.
  SetEnabled(st,
             {A::SimulationStart1, A::ZoomOut1, A::ZoomIn1, A::OptionsUpdateCoordinates1,
              A::OptionsEditParameters1, A::OptionsReverseOrbits1},
             s && w.setUp);

  // 4. Read-outs.
  SetEnabled(st, {A::FilePrintOrbitData1, A::FileCopyOrbitData1}, s && w.orbitDataShown);

  // 5. Start or Stop.
  st.startShowsStop = s && w.running;

  // 6. Start All and Stop All.
  SetEnabled(st, {A::SimulationStartAll1}, s && w.anyWindowNotRunning);
  SetEnabled(st, {A::SimulationStopAll1}, s && w.anyWindowRunning);

  // 7. The time-step dialog only for a fixed step.
  SetEnabled(st, {A::OptionsChangedt1}, s && !w.variableTimeStep);

  // 8. Grid and activity output.
  SetEnabled(st, {A::FilePrintGrid1, A::FileCopyGrid1}, p);
  SetEnabled(st, {A::FilePrintActivity1}, w.activitiesSheetVisible);

  // 9. Window arrangement.
  st.maximizeEnabled = !p;
  st.quarterSizeEnabled = !p;
  // Tile needs at least two windows: windowCount 1 disables it, while 2 enables it unless the
  // Parameters page is current.
  st.tileEnabled = !p && w.windowCount > 1;

  // 10. The stopped-only actions.
  if (w.running && s)
    DisableStoppedActions(st);
  else
    EnableStoppedActions(w, st);
}

}  // namespace kelvara
