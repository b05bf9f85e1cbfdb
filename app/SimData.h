#pragma once
// The simulation window: one simulation with its state, its view, its worker and its four pages
// (Parameters, Activities, Simulation, Graphs). It lives in a frame child window without a close
// box and works through the main window's actions.

#include <QPointer>

#include "app/pointerform.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "view/ViewSettings.h"

class QMdiSubWindow;
class QTabWidget;

namespace kelvara {

class THovedVindu;
class ParametersPage;
struct Situation;

class TSimDataForm : public TPointerform, public LoopHooks {
  Q_OBJECT
 public:
  /// The page indices of the page control.
  enum Page { kParametersPage = 0, kActivitiesPage = 1, kSimulationPage = 2, kGraphsPage = 3 };

  explicit TSimDataForm(THovedVindu& mainWindow, QWidget* parent = nullptr);
  ~TSimDataForm() override;

  SimulationState state;
  ViewSettings view;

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

  /// "OK" on the Parameters page: the input stage of the set-up.
  void OKBtnClick();

  /// Applies the enabling rules to the main window's actions for this window.
  void UpdateViewParams();
  void EnableStoppedActions();
  void DisableStoppedActions();
  /// What the enabling rules see of this window.
  Situation CurrentSituation() const;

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
  QWidget* PaintBox() const { return paintBox_; }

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
  void ParamPageHeightChanged(int height);
  void HaltFromReport();

  THovedVindu& main_;
  QTabWidget* pageControl_ = nullptr;
  ParametersPage* parameters_ = nullptr;
  QWidget* paintBox_ = nullptr;
  int currentPage_ = kParametersPage;
  bool closing_ = false;
};

}  // namespace kelvara
