#pragma once
// The main window: the frame that holds up to four simulation windows, the one action list
// through which every menu command runs, the menus and the window list.

#include <QMainWindow>
#include <array>

#include "app/ActionRules.h"
#include "app/ActionTable.h"
#include "app/WindowList.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace kelvara {

class TSimDataForm;

class THovedVindu : public QMainWindow {
  Q_OBJECT
 public:
  /// Runs the start-up steps of the main window.
  explicit THovedVindu(QWidget* parent = nullptr);
  ~THovedVindu() override;

  /// The action of one row of the action table.
  QAction* Action(ActionId id) const { return actions_[Index(id)]; }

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

  /// Initial folder of the open dialog.
  const QString& OpenDialogFolder() const { return openDialogFolder_; }
  /// Initial folder of the image dialog.
  const QString& ImageDialogFolder() const { return imageDialogFolder_; }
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

  // Commands of the window list.
  void FileNew1Execute();
  void FileClose1Execute();
  void FileExit1Execute();
  void Maksimeraktivtvindu1Click();
  void Minimeraktivtvindu1Click();
  void Tilewindows1Click();
  void SimuleringClick(int k);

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

  QMdiArea* mdiArea_ = nullptr;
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
  QString openDialogFolder_;
  QString imageDialogFolder_;
  QString helpFile_;
};

}  // namespace kelvara
