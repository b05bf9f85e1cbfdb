#pragma once
// The simulation window: one simulation with its state, its view, its worker and its four pages
// (Parameters, Activities, Simulation, Graphs). It lives in a frame child window without a close
// box and works through the main window's actions.

#include <QPointer>
#include <optional>

#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "graphs/OrbitData.h"
#include "setup/PageRecord.h"
#include "setup/SimFile.h"
#include "view/SimulationPage.h"
#include "view/ViewSettings.h"
#include "widgets/Msgdlg.h"
#include "widgets/pointerform.h"

class QMdiSubWindow;
class QTabWidget;

namespace kelvara {

class ActivityViewer;
class GraphsPage;
class OrbitDataBox;

class THovedVindu;
class ParametersPage;
class SimulationView;
class TSimThread;
struct Situation;

/// What the edit-parameters dialog's OK sets in a window.
struct ViewChoice {
  int centreBody = 0;  ///< the body the view is centred on, 0 for the centre of mass
  int plane = 1;       ///< 1 xy, 2 xz, 3 yz, 4 the 3D view
  /// The 3D view's observer distance [scale] and elevation [degrees], as values and as typed
  /// (used with plane 4 only).
  double viewDistance = 0.5;
  double viewAngle = 20.0;
  QString distanceText;
  QString angleText;
};

class TSimDataForm : public TPointerform, public LoopHooks {
  Q_OBJECT
 public:
  /// The page indices of the page control.
  enum Page { kParametersPage = 0, kActivitiesPage = 1, kSimulationPage = 2, kGraphsPage = 3 };

  explicit TSimDataForm(THovedVindu& mainWindow, QWidget* parent = nullptr);
  ~TSimDataForm() override;

  /// What the window simulates and shows. Other windows and dialogs read them here and change
  /// them only through the commands below, which wait for the worker where they must.
  const SimulationState& State() const { return state_; }
  const ViewSettings& DisplaySettings() const { return view_; }
  /// The simulation page's bitmaps, body images and track history.
  const SimulationPage& Page() const { return simPage_; }

  // Commands. Those that change what the worker integrates wait for its pause point and refuse
  // (returning false) while the window runs; those of whole single values (time step, G, the
  // variable time step) may act on a running window. Each redraws what its change shows.
  /// The worker for this window, to be owned by the window list.
  TSimThread* MakeWorker();
  /// Fills a new window from an opened file: page, view, state, intermediate positions.
  void FillFromFile(const SimFileRecord& record, ParameterPage& page, WindowFileFields& fields);
  /// Inverts one display switch and applies what follows from it (the time read-out, the
  /// read-out box, the centre-of-mass mark). Returns the switch's new value.
  bool ToggleDisplaySwitch(bool ViewSettings::*field);
  /// Sets one display switch without side effects (the orbit projection follows the tracks).
  void SetDisplaySwitch(bool ViewSettings::*field, bool on);
  /// Seconds, or years and days, in the time read-out.
  void SetTimeInSeconds(bool seconds);
  /// A fixed time step [s] (the automatic choice off).
  void SetTimeStep(double seconds);
  /// The gravitational constant [m³/(kg·s²)].
  void SetGravConst(double g);
  /// The time-step dialog's "Automatically": the step from the bodies' current distances at
  /// once, also while the window runs. When it cannot be computed (G zero or negative) the step
  /// stays as it was and the message to show is returned.
  std::optional<MessageId> ChooseAutomaticTimeStep();
  /// The time-step dialog's "Manually" with the typed value [s] (empty: not a number); the
  /// refusal's message, or nothing when taken (the variable time step is then off).
  std::optional<MessageId> ChooseManualTimeStep(std::optional<long double> seconds);
  /// The gravitational-constant dialog's value (empty: not a number): any number becomes G, also
  /// while the window runs; the refusal's message otherwise.
  std::optional<MessageId> ChangeGravConst(std::optional<long double> g);
  /// New velocities [m/s] of bodies 1..n (index 0 unused). Stopped windows only.
  bool SetVelocities(const std::array<double, kBodySlots>& vx,
                     const std::array<double, kBodySlots>& vy,
                     const std::array<double, kBodySlots>& vz);
  /// The edit-parameters dialog's OK (stopped windows only): the view's centre and plane, with
  /// the 3D view's distance and angle, here and on the Parameters page; the View actions that
  /// follow from the plane; the velocities re-centred on the set centre-of-mass velocity; the
  /// caption's plane. The caller redraws the page. Returns false when the window runs.
  bool ApplyViewChoice(const ViewChoice& choice);
  /// The track and picture colour of body i (1..n, n + 1 the centre of mass), 0x00BBGGRR, also
  /// while the window runs; the colour column repaints, and a stopped window's page is redrawn.
  bool SetTrackColour(int body, Colour colour);
  /// The intermediate positions: interval [s], which bodies (1..n + 1, n + 1 the centre of mass),
  /// connecting lines; also while the window runs. A stopped window's page is redrawn.
  bool SetIntermediatePositions(double interval, const std::array<bool, kBodySlots>& shownFor,
                                bool connectingLines);
  /// Fixes the stellar background's random choices from the next set-up on (0: new each time).
  void SetStarSeed(uint32_t seed) { simPage_.fixedStarSeed = seed; }
  /// Exit's stop, once the caller has paused the worker: the run's state ends as Stop ends it,
  /// without the page's work.
  void EndRunForExit();

  int windowNumber = 0;     ///< place 1..4 in the window list
  int paramPageWidth = 0;   ///< window width while the Parameters page is current [px]
  int paramPageHeight = 0;  ///< window height while the Parameters page is current [px]
  int simPageWidth = 0;     ///< window width on the other pages [px]
  int simPageHeight = 0;    ///< window height on the other pages [px]
  bool parametersSheetVisible = true;
  bool activitiesSheetVisible = false;
  bool simulationSheetVisible = false;
  bool openedReadOnly = false;   ///< the simulation came from a read-only file
  bool hasActivityPage = false;  ///< an activity page is loaded
  bool ranSinceSave = false;     ///< a run was started since the window was last saved

  /// The window-list part of creation, run once the window sits in the frame: caption, number,
  /// page sizes and the cascade position of window n = windowCount.
  void FormCreate(int windowCount);
  /// Each time the window is shown: display warnings, focus on OK.
  void FormShow();
  /// The window became the active one: action states, its Window-menu entry, its menus.
  void FormActivate();
  /// Another window became active: unless this one runs, its entry and menus go.
  void FormDeactivate();

  /// Parameters page shown.
  void TabSheet1Show();
  /// Activities or Graphs page shown.
  void TabSheet3Show();
  /// Simulation page shown.
  void TabSheet4Show();
  void TabSheet1Hide();
  void TabSheet4Hide();

  /// "OK" on the Parameters page: the whole set-up, ending on the Simulation page with the run
  /// ready. Refused while the window runs. Returns whether the window is now ready to run.
  bool OKBtnClick();
  /// Puts the projection suffix on the caption and copies the caption to the Window menu.
  void UpdateCaptionSuffix();

  // Zoom, resize and page layout.
  /// Who asked for a redraw: only the two zoom actions change the scale.
  enum class RedrawSender { ZoomOut, ZoomIn, Other };
  /// Rebuilds the whole page from the track history at the current scale, size and projection,
  /// after scaling by 1.5 for Zoom Out or by 1 / 1.5 for Zoom In (a Zoom In past the zoom limit
  /// is taken back and reported). Returns whether the zoom limit was reached.
  bool RedrawPage(RedrawSender sender);
  /// The window was resized: the drawing area follows it and the page is redrawn (only while a
  /// set-up simulation exists and the Parameters page is not shown).
  void FormResize();
  /// Places the run buttons for the window's current width, which becomes simPageWidth.
  void PlasserStoppBtn();
  /// The orbit-data box received the focus: it moves on to Start, or to the faster button.
  void REEnter();
  /// A mouse button on the paint box: the right one switches its hints off and on again (which
  /// closes a hint that is showing); the left one is for the edit-parameters dialog.
  void PaintBox1MouseDown(Qt::MouseButton button, QPoint at);
  /// Halves the time step: dtFactor with the variable time step, else timeStep.
  void MinkFartBtnClick();
  /// Doubles the time step: dtFactor with the variable time step, else timeStep.
  void OkFartBtnClick();
  /// Writes the current time into the time box in the chosen format.
  void UpdateTimeDisplay();
  /// The scale field's text (km), as the scale field of the Parameters page shows it.
  QString ScaleText() const;
  /// Lays out and writes the orbit-data read-out for the current switches. Empty until the
  /// read-out exists: the read-out's code goes here.
  void RefreshOrbitData();
  /// A click at `at` [px] on a body of a stopped simulation opens the edit-parameters dialog with
  /// that body's velocity.
  void EditParametersAt(QPoint at);

  // Run control.
  /// The Start/Stop command for this window: Stop when it runs, else Start (only when it is
  /// ready and shows its Simulation page).
  void SimulationStart();
  /// The Stop command: pauses the worker, waits for its pause point (serving its calls meanwhile;
  /// from inside one of its calls the worker is blocked there anyway) and brings the stopped
  /// state back.
  void StopCommand();
  /// Start All's part for this window (only when ready and on the Simulation page).
  void StartFromStartAll();
  /// Stop All's part for this window: as Stop, the worker rests before its state is read.
  void StopFromStopAll();
  /// "ReStart": the set-up with the grid's data, then Start.
  void ReStartBtnClick();
  /// The window's Start button: runs the Start/Stop action for this window.
  void StoppBtnClick();
  /// The variable time step: the worker takes a change at its next painting step.
  bool VariableTimeStep() const { return state_.variableTimeStep.load(); }
  void SetVariableTimeStep(bool on);
  /// Reverses the velocities of every body (stopped windows only).
  void ReverseOrbitsCommand();
  /// Writes the current positions [km] and velocities [m/s] into the grid (stopped windows only).
  void UpdateCoordinatesCommand();
  /// Pauses the worker and waits, still serving its calls, until it rests at a pause point.
  /// Returns false when that cannot happen now (called from inside one of the worker's own calls:
  /// the worker then pauses once that call has returned).
  bool WaitForPausePoint();
  /// True while the worker waits in one of this window's calls (the window cannot go then).
  bool InWorkerCall() const { return inWorkerCall_ > 0; }
  /// This window's worker, or null.
  TSimThread* Worker() const;
  /// The drawing area from the simulation-page size (SetBitmapData) [px].
  QSize DrawingAreaSize() const;

  /// Applies the enabling rules to the main window's actions for this window.
  void UpdateViewParams();
  void EnableStoppedActions();
  void DisableStoppedActions();
  /// What the enabling rules see of this window.
  Situation CurrentSituation() const;

  /// Whether the last set-up succeeded, so that there is a simulation to start, zoom or change.
  bool IsSetUp() const { return setUp_; }
  bool SimulationPageCurrent() const;
  bool ParametersPageCurrent() const;

  /// Asks the window to close (refused while it runs). Returns whether it closed.
  bool CloseWindow();

  /// The frame child window that holds this window.
  QMdiSubWindow* SubWindow() const;
  /// Sets the frame child window's bounds [px].
  void SetBounds(int left, int top, int width, int height);

  QTabWidget* PageControl() const { return pageControl_; }
  ParametersPage* Parameters() const { return parameters_; }
  QWidget* PaintBox() const;
  SimulationView* View() const { return simView_; }
  /// The orbit-data read-out laid over the simulation page (RE).
  OrbitDataBox* OrbitData() const { return orbitData_; }
  /// The Graphs page (TabSheet5).
  GraphsPage* Graphs() const { return graphsPage_; }
  /// The viewer of the Activities page (TabSheet3).
  ActivityViewer* OppgaveHTM() const { return oppgaveHTM_; }

  /// The bodies' short names of the last set-up, for the read-out.
  ShortNames orbitNames{};

  // The worker's calls (run on the main thread while the worker waits).
  void PaintStep() override;
  void PumpMessages() override;
  void StopPathUi() override;
  void ReportCollision() override;
  void ReportSpeedLimit() override;
  void ReportArithmeticFault() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PageChanged(int index);
  /// Start's check of the time step the run would take: when it is not usable the user is told
  /// and true is returned (the window stays as it is).
  bool RefuseStart();
  void ParamPageHeightChanged(int height);
  void Report(const QString& text, MsgKind kind);
  void HideRunTabs();
  void ShowStoppedTabs();
  bool IsActive() const;
  void ShowStartCaption(bool stop);
  void SetScaleText(const QString& text);

  friend struct TestAccess;  ///< the widget tests' way to the state and the page

  SimulationState state_;
  ViewSettings view_;
  SimulationPage simPage_;

  THovedVindu& main_;
  QTabWidget* pageControl_ = nullptr;
  ParametersPage* parameters_ = nullptr;
  SimulationView* simView_ = nullptr;
  OrbitDataBox* orbitData_ = nullptr;
  GraphsPage* graphsPage_ = nullptr;
  ActivityViewer* oppgaveHTM_ = nullptr;
  int inWorkerCall_ = 0;  ///< the worker waits in one of this window's calls
  int currentPage_ = kParametersPage;
  bool setUp_ = false;  ///< the last set-up succeeded: there is a simulation to run or change
  bool closing_ = false;
};

}  // namespace kelvara
