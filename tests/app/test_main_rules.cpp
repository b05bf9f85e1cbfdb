// The enabling rules of the main window's actions, as a table of situations of the active window.

#include <QtTest>
#include <utility>
#include <vector>

#include "app/ActionRules.h"

using namespace kelvara;
using A = ActionId;

namespace {

// Picks which rule functions a case runs, as the switch in situations() shows: UpdateViewParams
// alone, EnableStoppedActions alone, or DisableStoppedActions followed by EnableStoppedActions on
// the same states.
enum class Rules { UpdateViewParams, EnableStopped, DisableThenEnable };

// One row of the table: the active window's situation, the rules to apply, where the states start,
// and the expected flags. Only the actions listed in enabled and checked are compared; every other
// action may end up either way. The three int fields are tri-state: -1 skips the check, 0 expects
// false and 1 expects true.
struct Case {
  const char* name;
  Situation w;
  Rules rules;
  // true fills every enabled flag before the rules run, so an expected false proves the rule
  // turned the action off rather than leaving the table's starting value.
  bool startFromAllEnabled;  ///< else from the states before the first window
  std::vector<std::pair<ActionId, bool>> enabled;
  std::vector<std::pair<ActionId, bool>> checked;
  int startShowsStop = -1;  ///< -1: not checked
  int tile = -1;            ///< -1: not checked
  // A single expectation covers both maximizeEnabled and quarterSizeEnabled, as situations()
  // compares them together.
  int maximize = -1;
};

// A window on its Simulation page that is set up, not running, and one of n windows. Cases copy
// this and change only the fields they are about.
Situation OnSimulationPage(int n = 2) {
  Situation w;
  w.simulationPageCurrent = true;
  w.setUp = true;
  w.windowCount = n;
  w.anyWindowNotRunning = true;
  return w;
}

// Unlike OnSimulationPage, setUp keeps the Situation default, so the Parameters page cases rely on
// whatever that default is.
Situation OnParametersPage(int n = 2) {
  Situation w;
  w.parametersPageCurrent = true;
  w.windowCount = n;
  w.anyWindowNotRunning = true;
  return w;
}

// Builds a new vector on each call, so cases never share state. Cases without trailing ints leave
// startShowsStop, tile and maximize at -1, which skips those checks.
std::vector<Case> Cases() {
  std::vector<Case> cases;

  // Starts from the initial states, not all enabled. The trailing 0, 0, 0 expect Start not to show
  // Stop and Tile, Maximize and Quarter Size to be off on the Parameters page.
  cases.push_back({"parameters page, stopped",
                   OnParametersPage(2),
                   Rules::UpdateViewParams,
                   false,
                   {{A::FileSaveSim1, false},
                    {A::FileSaveAs1, false},
                    {A::SimulationStart1, false},
                    {A::SimulationStartAll1, false},
                    {A::SimulationStopAll1, false},
                    {A::ZoomOut1, false},
                    {A::OptionsChangedt1, false},
                    {A::FilePrintGrid1, true},
                    {A::FileCopyGrid1, true},
                    {A::FilePrintActivity1, false},
                    // Not on the Simulation page: the stopped-only actions keep their state.
                    {A::FileClose1, true},
                    {A::FileExit1, true}},
                   {},
                   0,
                   0,
                   0});

  {
    // The Simulation page of a window whose set-up never succeeded: nothing to start or change.
    Situation w = OnSimulationPage(2);
    // The only change from the helper. The failed set-up is what locks starting, zooming and
    // editing under UpdateViewParams.
    w.setUp = false;
    // Runs one situation through both rule functions. Expectations written as rules ==
    // Rules::EnableStopped flip between the two. For example, SimulationStart1 is expected off
    // after UpdateViewParams but on after EnableStoppedActions, while OptionsUpdateCoordinates1
    // and OptionsReverseOrbits1 are expected off after both.
    for (Rules rules : {Rules::UpdateViewParams, Rules::EnableStopped}) {
      cases.push_back({rules == Rules::UpdateViewParams ? "simulation page, not set up"
                                                        : "not set up, stopped actions unlocked",
                       w,
                       rules,
                       true,
                       {{A::SimulationStart1, rules == Rules::EnableStopped},
                        {A::ZoomOut1, rules == Rules::EnableStopped},
                        {A::ZoomIn1, rules == Rules::EnableStopped},
                        {A::OptionsUpdateCoordinates1, false},
                        {A::OptionsReverseOrbits1, false},
                        {A::OptionsEditParameters1, rules == Rules::EnableStopped},
                        {A::FileSaveAs1, true},
                        {A::FileClose1, true}},
                       {}});
    }
  }

  {
    Situation w = OnSimulationPage(2);
    // With the read-outs shown, the orbit-data print and copy actions are expected on and the grid
    // ones off. This is the reverse of the Parameters page case.
    w.orbitDataShown = true;
    // The trailing 0, 1, 1 expect Start not to show Stop, and Tile and Maximize to be on, because
    // there are two windows and none is running.
    cases.push_back({"simulation page, stopped, read-outs shown",
                     w,
                     Rules::UpdateViewParams,
                     false,
                     {{A::FileSaveSim1, true},
                      {A::FileSaveAs1, true},
                      {A::FileSaveAsImage1, true},
                      {A::FilePrintScreen1, true},
                      {A::SimulationStart1, true},
                      {A::SimulationStartAll1, true},
                      {A::SimulationStopAll1, false},
                      {A::OptionsChangedt1, true},
                      {A::OptionsEditParameters1, true},
                      {A::FilePrintOrbitData1, true},
                      {A::FileCopyOrbitData1, true},
                      {A::FilePrintGrid1, false},
                      {A::FileCopyGrid1, false},
                      {A::FileClose1, true},
                      {A::OptionsReverseOrbits1, true}},
                     {},
                     0,
                     1,
                     1});
  }

  {
    Situation w = OnSimulationPage(1);
    w.running = true;
    w.anyWindowRunning = true;
    // With the only window running, no window is stopped. So Start All is expected off, Stop All
    // on, and Start shows Stop (startShowsStop 1). Tile is expected off because windowCount is 1.
    w.anyWindowNotRunning = false;
    cases.push_back({"simulation page, running alone",
                     w,
                     Rules::UpdateViewParams,
                     true,
                     {{A::FileClose1, false},
                      {A::FileExit1, false},
                      {A::FileSaveSim1, false},
                      {A::FileSaveAs1, false},
                      {A::FilePrintScreen1, false},
                      {A::OptionsUpdateCoordinates1, false},
                      {A::OptionsReverseOrbits1, false},
                      {A::ZoomIn1, true},
                      {A::SimulationStart1, true},
                      {A::SimulationStartAll1, false},
                      {A::SimulationStopAll1, true}},
                     {},
                     1,
                     0,
                     1});
  }

  {
    Situation w = OnSimulationPage(3);
    // The view flags set here should come back as check marks. timeInSeconds false, for example,
    // expects Seconds unchecked and Years and Days checked. Maximize is left unchecked with -1.
    w.variableTimeStep = true;
    w.perspective = true;
    w.showOrbitProjection = true;
    w.timeInSeconds = false;
    w.showTime = false;
    w.showTracks = true;
    w.showEnergies = true;
    cases.push_back({"variable step in the 3D view",
                     w,
                     Rules::UpdateViewParams,
                     false,
                     {{A::OptionsChangedt1, false},
                      {A::OptionsVariabledt1, true},
                      {A::ViewVelocityVector1, false},
                      {A::ViewAccelerationVector1, false},
                      {A::ViewOrbitProjection1, true}},
                     {{A::OptionsVariabledt1, true},
                      {A::ViewOrbitProjection1, true},
                      {A::OptionsSeconds1, false},
                      {A::OptionsYearsandDays1, true},
                      {A::ViewTracks1, true},
                      {A::ViewEnergy1, true},
                      {A::ViewTime1, false},
                      {A::ViewSpeed1, false}},
                     0,
                     1,
                     -1});
  }

  {
    // Neither page flag is set; only the activities fields mark this case, so the rules must go by
    // activitiesSheetVisible.
    Situation w;  // Activities page current, with a page loaded
    w.activitiesSheetVisible = true;
    w.hasActivityPage = true;
    w.windowCount = 1;
    w.anyWindowNotRunning = true;
    cases.push_back({"activities page",
                     w,
                     Rules::UpdateViewParams,
                     false,
                     {{A::FilePrintActivity1, true},
                      {A::FilePrintGrid1, false},
                      {A::FileSaveSim1, false},
                      {A::ViewVelocityVector1, true},
                      {A::ViewOrbitProjection1, false}},
                     {},
                     0,
                     0,
                     1});
  }

  {
    // After a run on a window opened from a read-only file, Stop unlocks everything but Save.
    Situation w = OnSimulationPage(2);
    // Starting from all enabled, Disable then Enable must leave FileSaveSim1 off for the read-only
    // file while Save As, Close and Exit come back on. The activity print stays off because the
    // activities sheet is not visible.
    w.openedReadOnly = true;
    w.hasActivityPage = true;
    cases.push_back({"stop after a run, read-only file, no activities shown",
                     w,
                     Rules::DisableThenEnable,
                     true,
                     {{A::FileSaveSim1, false},
                      {A::FileSaveAs1, true},
                      {A::FileClose1, true},
                      {A::FileExit1, true},
                      {A::FileCopyOrbitData1, false},
                      {A::FilePrintOrbitData1, false},
                      {A::FilePrintActivity1, false},
                      {A::OptionsUpdateCoordinates1, true}},
                     {},
                     -1,
                     -1,
                     -1});
  }

  {
    // EnableStoppedActions does nothing unless the Simulation page is current.
    Situation w = OnParametersPage(2);
    // Starts all enabled, so these false expectations show that DisableStoppedActions turned the
    // actions off and the Enable step, off the Simulation page, did not restore them.
    cases.push_back({"enable off the simulation page",
                     w,
                     Rules::DisableThenEnable,
                     true,
                     {{A::FileClose1, false}, {A::FileExit1, false}, {A::FileSaveAs1, false}},
                     {},
                     -1,
                     -1,
                     -1});
  }
  return cases;
}

// The action's name from the table row, used only to label failure messages.
const char* NameOf(ActionId id) {
  return ActionRow(id).name;
}

}  // namespace

class MainRulesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Spot-checks a few entries of the starting enabled and checked states against the table.
  void initialStatesFollowTheTable() {
    const ActionStates st = InitialActionStates();
    QVERIFY(st.Enabled(A::FileNew1));
    QVERIFY(!st.Enabled(A::FilePrintScreen1));
    QVERIFY(!st.Enabled(A::SimulationStopAll1));
    QVERIFY(!st.Enabled(A::ViewOrbitProjection1));
    QVERIFY(st.Checked(A::ViewHints1));
    QVERIFY(st.Checked(A::OptionsSeconds1));
    QVERIFY(!st.Checked(A::OptionsYearsandDays1));
  }

  // Applies each case to its own fresh states and compares only what the case lists. A failure
  // names the case and the action, for example "activities page: enabled FilePrintActivity1".
  void situations() {
    for (const Case& c : Cases()) {
      ActionStates st = InitialActionStates();
      // Only the enabled flags are filled; checked flags still start from InitialActionStates().
      if (c.startFromAllEnabled)
        st.enabled.fill(true);
      switch (c.rules) {
        case Rules::UpdateViewParams:
          UpdateViewParams(c.w, st);
          break;
        case Rules::EnableStopped:
          EnableStoppedActions(c.w, st);
          break;
        case Rules::DisableThenEnable:
          DisableStoppedActions(st);
          EnableStoppedActions(c.w, st);
          break;
      }
      for (const auto& [id, on] : c.enabled) {
        const QByteArray what = QByteArray(c.name) + ": enabled " + NameOf(id);
        QVERIFY2(st.Enabled(id) == on, what.constData());
      }
      for (const auto& [id, on] : c.checked) {
        const QByteArray what = QByteArray(c.name) + ": checked " + NameOf(id);
        QVERIFY2(st.Checked(id) == on, what.constData());
      }
      // The int expectations are compared only when not -1: 1 means true and 0 means false.
      if (c.startShowsStop >= 0)
        QVERIFY2(st.startShowsStop == (c.startShowsStop == 1), c.name);
      if (c.tile >= 0)
        QVERIFY2(st.tileEnabled == (c.tile == 1), c.name);
      if (c.maximize >= 0) {
        QVERIFY2(st.maximizeEnabled == (c.maximize == 1), c.name);
        QVERIFY2(st.quarterSizeEnabled == (c.maximize == 1), c.name);
      }
    }
  }
};

QTEST_APPLESS_MAIN(MainRulesTest)
#include "test_main_rules.moc"
