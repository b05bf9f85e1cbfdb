#pragma once
// The main window: the frame that holds up to four simulation windows, the one action list
// through which every menu command runs, the menus and the window list.

#include <QMainWindow>
#include <array>

#include "app/ActionRules.h"
#include "app/ActionTable.h"
#include "app/WindowList.h"
#include "view/ViewSettings.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace kelvara {

class TChangeGForm;
class TSimDataForm;
class TdtForm;
class TEditPForm;

class THovedVindu : public QMainWindow {
  Q_OBJECT
 public:
  /// Runs the start-up steps of the main window.
  explicit THovedVindu(QWidget* parent = nullptr);
  ~THovedVindu() override;

  /// The action of one row of the action table.
  QAction* Action(ActionId id) const { return actions_[Index(id)]; }

  /// The actions by name.
  QAction* FileNew1() const { return Action(ActionId::FileNew1); }
  QAction* FileOpenSim1() const { return Action(ActionId::FileOpenSim1); }
  QAction* FileSaveSim1() const { return Action(ActionId::FileSaveSim1); }
  QAction* FileSaveAs1() const { return Action(ActionId::FileSaveAs1); }
  QAction* FileClose1() const { return Action(ActionId::FileClose1); }
  QAction* FilePrintScreen1() const { return Action(ActionId::FilePrintScreen1); }
  QAction* FileSaveAsImage1() const { return Action(ActionId::FileSaveAsImage1); }
  QAction* FileCopyImage1() const { return Action(ActionId::FileCopyImage1); }
  QAction* FilePrintActivity1() const { return Action(ActionId::FilePrintActivity1); }
  QAction* FilePrintGrid1() const { return Action(ActionId::FilePrintGrid1); }
  QAction* FilePrintOrbitData1() const { return Action(ActionId::FilePrintOrbitData1); }
  QAction* FileCopyGrid1() const { return Action(ActionId::FileCopyGrid1); }
  QAction* FileCopyOrbitData1() const { return Action(ActionId::FileCopyOrbitData1); }
  QAction* FileExit1() const { return Action(ActionId::FileExit1); }
  QAction* SimulationStart1() const { return Action(ActionId::SimulationStart1); }
  QAction* SimulationStartAll1() const { return Action(ActionId::SimulationStartAll1); }
  QAction* SimulationStopAll1() const { return Action(ActionId::SimulationStopAll1); }
  QAction* ZoomOut1() const { return Action(ActionId::ZoomOut1); }
  QAction* ZoomIn1() const { return Action(ActionId::ZoomIn1); }
  QAction* ViewHints1() const { return Action(ActionId::ViewHints1); }
  QAction* ViewTime1() const { return Action(ActionId::ViewTime1); }
  QAction* ViewTracks1() const { return Action(ActionId::ViewTracks1); }
  QAction* ViewCenterofMass1() const { return Action(ActionId::ViewCenterofMass1); }
  QAction* ViewStartPosition1() const { return Action(ActionId::ViewStartPosition1); }
  QAction* ViewIntermediatePosition1() const { return Action(ActionId::ViewIntermediatePosition1); }
  QAction* ViewSpeed1() const { return Action(ActionId::ViewSpeed1); }
  QAction* ViewAcceleration1() const { return Action(ActionId::ViewAcceleration1); }
  QAction* ViewDistance1() const { return Action(ActionId::ViewDistance1); }
  QAction* ViewEnergy1() const { return Action(ActionId::ViewEnergy1); }
  QAction* ViewVelocityVector1() const { return Action(ActionId::ViewVelocityVector1); }
  QAction* ViewAccelerationVector1() const { return Action(ActionId::ViewAccelerationVector1); }
  QAction* ViewOrbitProjection1() const { return Action(ActionId::ViewOrbitProjection1); }
  QAction* OptionsChangedt1() const { return Action(ActionId::OptionsChangedt1); }
  QAction* OptionsVariabledt1() const { return Action(ActionId::OptionsVariabledt1); }
  QAction* OptionsTimeFormat1() const { return Action(ActionId::OptionsTimeFormat1); }
  QAction* OptionsSeconds1() const { return Action(ActionId::OptionsSeconds1); }
  QAction* OptionsYearsandDays1() const { return Action(ActionId::OptionsYearsandDays1); }
  QAction* OptionsUpdateCoordinates1() const { return Action(ActionId::OptionsUpdateCoordinates1); }
  QAction* OptionsChangeTrackColors1() const { return Action(ActionId::OptionsChangeTrackColors1); }
  QAction* OptionsReverseOrbits1() const { return Action(ActionId::OptionsReverseOrbits1); }
  QAction* OptionsEditParameters1() const { return Action(ActionId::OptionsEditParameters1); }
  QAction* OptionsIntermediatePositions1() const {
    return Action(ActionId::OptionsIntermediatePositions1);
  }
  QAction* OptionsChangeG1() const { return Action(ActionId::OptionsChangeG1); }

  QMdiArea* MdiArea() const { return mdiArea_; }
  WindowList& Windows() { return windows_; }
  const WindowList& Windows() const { return windows_; }
  /// The active simulation window, or null when none is open.
  TSimDataForm* ActiveSimWindow() const { return activeForm_; }
  /// The frame's client size, which window sizes are measured against [px].
  QSize ClientSize() const;
  /// Height of a child window's caption [px].
  int CaptionHeight() const;

  QAction* Maksimeraktivtvindu1() const { return maximize_; }
  QAction* Minimeraktivtvindu1() const { return quarterSize_; }
  QAction* TileWindows1() const { return tile_; }
  /// Window-menu entry k (1..4).
  QAction* Simulering(int k) const { return entries_[k]; }
  QMenu* Vindu1() const { return windowMenu_; }
  /// The Help menu's items "Kelvara Help" and "Check for New Release...".
  QAction* Contents1() const { return contents_; }
  QAction* Checkforupdates1() const { return checkForUpdates_; }

  /// Initial folder of the open dialog.
  const QString& OpenDialogFolder() const { return openDialogFolder_; }
  /// Initial folder of the image dialog.
  const QString& ImageDialogFolder() const { return imageDialogFolder_; }
  /// The image dialog starts in `folder` from now on (the folder of the last image saved).
  void SetImageDialogFolder(const QString& folder) { imageDialogFolder_ = folder; }
  /// The help file.
  const QString& HelpFile() const { return helpFile_; }

  /// Applies the enabling rules for a window in the given situation; the mode picks the rule set.
  enum class RuleSet { UpdateViewParams, EnableStopped, DisableStopped };
  void ApplyRules(const Situation& w, RuleSet rules);

  /// Shows the active window's menus (or only File and Help without one).
  void MergeChildMenus(bool merged);

  /// Whether some open window runs / is not running.
  bool AnyWindowRunning() const;
  bool AnyWindowNotRunning() const;
  /// Whether some open window is ready to run and not running.
  bool AnyWindowReadyNotRunning() const;

  // Commands of the window list.
  void FileNew1Execute();
  void FileClose1Execute();
  /// Exit: stops the running windows, asks about each window's unsaved work, then closes every
  /// window and the frame. Returns whether the program is closing (false after a Cancel).
  bool FileExit1Execute();
  void Maksimeraktivtvindu1Click();
  void Minimeraktivtvindu1Click();
  void Tilewindows1Click();
  void SimuleringClick(int k);

  // Run control.
  /// Start or Stop for the active window (F10, the menu, the window's Start button).
  void SimulationStart1Execute();
  /// Starts every ready window that shows its Simulation page, in window-list order.
  void SimulationStartAll1Execute();
  /// Stops every running window, in window-list order.
  void SimulationStopAll1Execute();
  /// Reverses the orbits of the active (stopped) window.
  void OptionsReverseOrbits1Execute();
  /// Copies the active (stopped) window's positions and velocities into its grid.
  void OptionsUpdateCoordinates1Execute();

  // Zoom and the View menu.
  /// The redraw of the active window's page (RedrawPage): the sender ZoomOut1 or ZoomIn1 scales
  /// it, any other sender redraws at the same scale.
  void ZoomOut1Execute(QObject* sender);
  void ViewTime1Execute();
  void ViewTracks1Execute();
  void ViewCenterofMass1Execute();
  void ViewStartPosition1Execute();
  void ViewIntermediatePosition1Execute();
  void ViewSpeed1Execute();
  void ViewAcceleration1Execute();
  void ViewDistance1Execute();
  void ViewEnergy1Execute();
  void ViewVelocityVector1Execute();
  void ViewAccelerationVector1Execute();
  void ViewOrbitProjection1Execute();
  /// The program-wide hint setting (initially on): hints show only while it is on.
  void ViewHints1Execute();
  bool HintsOn() const { return hintsOn_; }
  /// Both time-format items switch to the other format.
  void OptionsSeconds1Execute();
  void OptionsYearsandDays1Execute();
  void OptionsTimeFormat1Execute() {}
  /// Switches the active window's variable time step (also while it runs); the time-step dialog
  /// is offered exactly when the step is fixed.
  void OptionsVariabledt1Execute();
  /// The time-step dialog for the active window (also while it runs).
  void OptionsChangedt1Execute();
  /// The gravitational-constant dialog for the active window (also while it runs).
  void OptionsChangeG1Execute();
  /// A new track-colour dialog for the active window (also while it runs).
  void OptionsChangeTrackColors1Execute();
  /// A new intermediate-positions dialog for the active window (also while it runs).
  void OptionsIntermediatePositions1Execute();
  /// The shared dialogs, created once with the main window.
  TdtForm* dtForm() const { return dtForm_; }
  TChangeGForm* ChangeGForm() const { return changeGForm_; }
  TEditPForm* EditPForm() const { return editPForm_; }

  /// The window-list part of a simulation window's close (called by the window as it closes).
  void SimWindowClosed(TSimDataForm& form);
  /// Stops every running simulation and waits until each worker has paused.
  void StopAllRunning();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void SetMenuCaptions();
  void CreateActions();
  void CreateMenus();
  void SubWindowActivated(QMdiSubWindow* sub);
  void ActivateRemainingWindow(TSimDataForm* closing);
  TSimDataForm* FormOf(QMdiSubWindow* sub) const;
  /// Toggles one display switch of the active window and sets its action's check mark.
  TSimDataForm* ToggleSwitch(ActionId id, bool ViewSettings::*field);
  void ToggleTimeFormat();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QMdiArea* mdiArea_ = nullptr;
  TdtForm* dtForm_ = nullptr;
  TChangeGForm* changeGForm_ = nullptr;
  TEditPForm* editPForm_ = nullptr;
  std::array<QAction*, kActionCount> actions_{};
  QAction* maximize_ = nullptr;
  QAction* quarterSize_ = nullptr;
  QAction* tile_ = nullptr;
  std::array<QAction*, 5> entries_{};  ///< Simulering1..4 at 1..4
  QAction* contents_ = nullptr;
  QAction* checkForUpdates_ = nullptr;
  QAction* about_ = nullptr;

  QMenu* fileMenu_ = nullptr;           ///< File1: New, Open, Exit
  QMenu* windowMenu_ = nullptr;         ///< Vindu1
  QMenu* helpMenu_ = nullptr;           ///< Help1
  std::array<QMenu*, 5> childMenus_{};  ///< the simulation window's File .. Options
  QMenu* timeFormatMenu_ = nullptr;

  WindowList windows_;
  TSimDataForm* activeForm_ = nullptr;
  bool childMenusMerged_ = false;
  bool exiting_ = false;
  bool hintsOn_ = true;
  QString openDialogFolder_;
  QString imageDialogFolder_;
  QString helpFile_;
};

}  // namespace kelvara
