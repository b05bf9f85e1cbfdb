/*
 * Builds the program's main window, which holds the simulation windows as frames in an MDI area
 * and forwards its menu commands to whichever one is active. The actions come from ActionTable and
 * are stored in actions_ by id. They serve two menu sets: a short File menu shown while no window
 * is merged, and five child menus that MergeChildMenus swaps in. windows_ numbers the open windows
 * from 1 to windowCount, each with its worker thread in simThreads, and closing a window renumbers
 * the ones above it. Exit and the frame's close box share one path: it stops the runs, asks about
 * unsaved work, ends the workers, and only then closes the frame.
 */
#include "app/Gravit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <utility>

#include "activities/ActivityCommands.h"
#include "app/FileCommands.h"
#include "app/OmBoks.h"
#include "app/ParametersPage.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"
#include "app/SimThread.h"
#include "app/SimulationView.h"
#include "core/RunCommands.h"
#include "dialogs/ChangeCol.h"
#include "dialogs/EditP.h"
#include "dialogs/GForm.h"
#include "dialogs/InterMedPos.h"
#include "dialogs/dt.h"
#include "graphs/OrbitDataBox.h"
#include "help/HelpCommands.h"
#include "output/OutputCommands.h"
#include "resources/MainWindowStrings.h"
#include "widgets/Settings.h"
#include "widgets/pointerform.h"

namespace kelvara {

namespace {

// Creates an action owned by `owner`, with its text from MainWindowText and its object name taken
// from the Latin-1 `name`.
QAction* MakeItem(QObject* owner, const char* name, MainText text) {
  auto* item = new QAction(MainWindowText(text), owner);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// Creates a menu titled from MainWindowText. Its accessible name is the title with the '&'
// mnemonic markers removed, so "&File" becomes "File".
QMenu* MakeMenu(QWidget* owner, const char* name, MainText title) {
  auto* menu = new QMenu(MainWindowText(title), owner);
  menu->setObjectName(QString::fromLatin1(name));
  menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  return menu;
}

}  // namespace

THovedVindu::THovedVindu(QWidget* parent) : QMainWindow(parent) {
  FormCreate();
}

// The frame area is disconnected first, so that activations it reports while the children are
// deleted cannot reach members that are already gone.
THovedVindu::~THovedVindu() {
  // The frame area's signals reach this window no more: while its base class deletes the children
  // below, the frame area still reports activations, and this window's members are gone by then.
  disconnect(mdiArea_, nullptr, this, nullptr);
  // Workers still in the list end before their windows go with the frame.
  windows_.appClosing = true;
  // The runs are paused and ended before their workers are terminated, so no worker is stopped in
  // the middle of a step.
  StopAllRunning();
  for (int k = 1; k <= windows_.windowCount; ++k) {
    TSimThread* thread = windows_.simThreads[k];
    // The slot is cleared before the delete, so the list never points at a deleted worker.
    windows_.simThreads[k] = nullptr;
    if (thread != nullptr) {
      thread->Terminate();
      delete thread;
    }
  }
  // With the count at zero, every loop over windows_ that runs later sees no windows.
  windows_.windowCount = 0;
}

void THovedVindu::FormCreate() {
  setObjectName(QStringLiteral("HovedVindu"));
  // Registered before anything else is built, so the pointer form can reach this window from here
  // on.
  TPointerform::SetMainWindow(this);
  // The flags list a minimise and a close button but no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  setFont(font);
  setMinimumSize(800, 600);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("MdiArea"));
  mdiArea_->setBackground(QBrush(Qt::black));
  setCentralWidget(mdiArea_);
  // Every activation of a frame is routed through SubWindowActivated, which keeps activeForm_ up
  // to date.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &THovedVindu::SubWindowActivated);

  // Actions, menus and their texts.
  CreateActions();
  // Menus must come after CreateActions, because they insert entries of actions_. Captions come
  // next, and the bar starts unmerged, showing the short File menu and Help.
  CreateMenus();
  SetMenuCaptions();
  MergeChildMenus(false);

  // Process-wide values and the activity files.
  setWindowTitle(MainWindowText(MainText::ProductCaption));
  // Must run before Process() is read on the next line.
  InitProcessValues();
  const ProcessValues& process = Process();
  const ActivityHooks& hooks = StartUpActivityHooks();
  if (hooks.ensureUserDataFolder)
    hooks.ensureUserDataFolder();
  CheckActivityVersion(process.fileVersion, process.programFolder, UserDataFolder(), hooks);
  // Empties the window list before any window can be opened.
  windows_.Reset();
  helpFile_ = process.programFolder + QStringLiteral("Help/index.html");

  // Place and folders. The window fills the screen's available area (without its panels), frame
  // included: a window manager fits the maximised window into it, and without one the window
  // keeps the area as its geometry.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->availableGeometry());
  // Asks for a maximised window. A placement saved by an earlier run then overrides both this and
  // the screen geometry.
  setWindowState(windowState() | Qt::WindowMaximized);
  // From the second start on, the window comes back where and as large as the last run left it.
  if (const QByteArray placement = ReadWindowPlacement(); !placement.isEmpty())
    restoreGeometry(placement);
  const QString userData = UserDataFolder();
  // The Open dialog starts in the user-data folder when it is named and exists. Otherwise it
  // starts in the program folder's Activities folder.
  openDialogFolder_ = !userData.isEmpty() && QDir(userData).exists()
                          ? userData
                          : process.programFolder + QStringLiteral("Activities");
  raise();
  imageDialogFolder_ = PicturesFolder();

  // The shared dialogs, which live as long as the main window.
  dtForm_ = new TdtForm(Action(ActionId::OptionsVariabledt1), this);
  changeGForm_ = new TChangeGForm(this);
  editPForm_ = new TEditPForm(*this);
}

// Makes one action per row of ActionTable and stores it at Index(row.id). An action gets zero, one
// or two shortcuts, because empty key strings are skipped.
void THovedVindu::CreateActions() {
  for (const ActionSpec& row : ActionTable()) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(row.name));
    QList<QKeySequence> keys;
    for (const char* key : {row.shortcut, SecondShortcut(row.id)})
      if (key[0] != '\0')
        keys.append(QKeySequence(QString::fromLatin1(key)));
    action->setShortcuts(keys);
    action->setCheckable(row.checkable);
    action->setChecked(row.checked);
    action->setEnabled(row.enabled);
    actions_[Index(row.id)] = action;
  }

  maximize_ = MakeItem(this, "Maksimeraktivtvindu1", MainText::Maximize);
  quarterSize_ = MakeItem(this, "Minimeraktivtvindu1", MainText::QuarterSize);
  tile_ = MakeItem(this, "TileWindows1", MainText::Tile);
  // Four Window-menu entries, Simulering1 to Simulering4, stay hidden until a window takes their
  // number. Each one captures its own k, so a click brings window k forward.
  for (int k = 1; k <= 4; ++k) {
    const QByteArray name = "Simulering" + QByteArray::number(k);
    entries_[k] = MakeItem(this, name.constData(), MainText::Untitled);
    entries_[k]->setCheckable(true);
    entries_[k]->setVisible(false);
    connect(entries_[k], &QAction::triggered, this, [this, k] { SimuleringClick(k); });
  }
  contents_ = MakeItem(this, "Contents1", MainText::HelpContents);
  contents_->setShortcut(QKeySequence(Qt::Key_F1));
  checkForUpdates_ = MakeItem(this, "Checkforupdates1", MainText::CheckForUpdates);
  about_ = MakeItem(this, "Om1", MainText::About);

  using A = ActionId;
  connect(Action(A::FileNew1), &QAction::triggered, this, &THovedVindu::FileNew1Execute);
  connect(Action(A::FileClose1), &QAction::triggered, this, &THovedVindu::FileClose1Execute);
  connect(Action(A::FileExit1), &QAction::triggered, this, &THovedVindu::FileExit1Execute);
  connect(maximize_, &QAction::triggered, this, &THovedVindu::Maksimeraktivtvindu1Click);
  connect(quarterSize_, &QAction::triggered, this, &THovedVindu::Minimeraktivtvindu1Click);
  connect(tile_, &QAction::triggered, this, &THovedVindu::Tilewindows1Click);
  connect(Action(A::SimulationStart1), &QAction::triggered, this,
          &THovedVindu::SimulationStart1Execute);
  connect(Action(A::SimulationStartAll1), &QAction::triggered, this,
          &THovedVindu::SimulationStartAll1Execute);
  connect(Action(A::SimulationStopAll1), &QAction::triggered, this,
          &THovedVindu::SimulationStopAll1Execute);
  connect(Action(A::OptionsReverseOrbits1), &QAction::triggered, this,
          &THovedVindu::OptionsReverseOrbits1Execute);
  connect(Action(A::OptionsUpdateCoordinates1), &QAction::triggered, this,
          &THovedVindu::OptionsUpdateCoordinates1Execute);
  // Open, Save and Save As.
  ConnectFileCommands(*this);
  // Printing and copying the body grid, the page as an image.
  ConnectOutputCommands(*this);
  // Print Activities, and the about box.
  ConnectActivityCommands(*this);
  connect(about_, &QAction::triggered, this, [this] { Om1Click(this); });
  // The manual and the release check.
  ConnectHelpCommands(*this);
  // The orbit-data read-out of the active window.
  connect(Action(A::FileCopyOrbitData1), &QAction::triggered, this, [this] {
    if (TSimDataForm* form = ActiveSimWindow())
      form->OrbitData()->CopyOrbitData();
  });
  connect(Action(A::FilePrintOrbitData1), &QAction::triggered, this, [this] {
    if (TSimDataForm* form = ActiveSimWindow())
      form->OrbitData()->PrintOrbitData();
  });
  // Zoom, the View switches and the time formats.
  connect(Action(A::ZoomOut1), &QAction::triggered, this,
          [this] { ZoomOut1Execute(Action(ActionId::ZoomOut1)); });
  connect(Action(A::ZoomIn1), &QAction::triggered, this,
          [this] { ZoomOut1Execute(Action(ActionId::ZoomIn1)); });
  // The View switches and time formats whose handlers set the check mark themselves. The loop
  // further down uses this table to leave them out.
  const std::pair<ActionId, void (THovedVindu::*)()> viewCommands[] = {
      {A::ViewTime1, &THovedVindu::ViewTime1Execute},
      {A::ViewTracks1, &THovedVindu::ViewTracks1Execute},
      {A::ViewCenterofMass1, &THovedVindu::ViewCenterofMass1Execute},
      {A::ViewStartPosition1, &THovedVindu::ViewStartPosition1Execute},
      {A::ViewIntermediatePosition1, &THovedVindu::ViewIntermediatePosition1Execute},
      {A::ViewSpeed1, &THovedVindu::ViewSpeed1Execute},
      {A::ViewAcceleration1, &THovedVindu::ViewAcceleration1Execute},
      {A::ViewDistance1, &THovedVindu::ViewDistance1Execute},
      {A::ViewEnergy1, &THovedVindu::ViewEnergy1Execute},
      {A::ViewVelocityVector1, &THovedVindu::ViewVelocityVector1Execute},
      {A::ViewAccelerationVector1, &THovedVindu::ViewAccelerationVector1Execute},
      {A::ViewOrbitProjection1, &THovedVindu::ViewOrbitProjection1Execute},
      {A::ViewHints1, &THovedVindu::ViewHints1Execute},
      {A::OptionsSeconds1, &THovedVindu::OptionsSeconds1Execute},
      {A::OptionsYearsandDays1, &THovedVindu::OptionsYearsandDays1Execute},
      {A::OptionsVariabledt1, &THovedVindu::OptionsVariabledt1Execute},
  };
  for (const auto& [id, handler] : viewCommands)
    connect(Action(id), &QAction::triggered, this, handler);
  // The Options dialogs.
  connect(Action(A::OptionsChangedt1), &QAction::triggered, this,
          &THovedVindu::OptionsChangedt1Execute);
  connect(Action(A::OptionsChangeG1), &QAction::triggered, this,
          &THovedVindu::OptionsChangeG1Execute);
  connect(Action(A::OptionsChangeTrackColors1), &QAction::triggered, this,
          &THovedVindu::OptionsChangeTrackColors1Execute);
  connect(Action(A::OptionsIntermediatePositions1), &QAction::triggered, this,
          &THovedVindu::OptionsIntermediatePositions1Execute);
  connect(Action(A::OptionsEditParameters1), &QAction::triggered, this, [this] {
    if (activeForm_ != nullptr)
      editPForm_->Execute(*activeForm_);
  });
  // The filter is installed on the whole application, so eventFilter sees the tooltip events of
  // every widget.
  qApp->installEventFilter(this);

  // The commands whose windows come later change nothing yet: a check mark that a click
  // toggled is put back from the active window's fields.
  for (const ActionSpec& row : ActionTable()) {
    const bool handled =
        std::any_of(std::begin(viewCommands), std::end(viewCommands),
                    [&row](const auto& command) { return command.first == row.id; });
    if (!row.checkable || handled)
      continue;
    connect(actions_[Index(row.id)], &QAction::triggered, this, [this] {
      if (activeForm_ != nullptr)
        activeForm_->UpdateViewParams();
    });
  }
}

// Sets each table action's text through TranslateResource from the row's caption.
void THovedVindu::SetMenuCaptions() {
  for (const ActionSpec& row : ActionTable()) {
    QAction* action = actions_[Index(row.id)];
    action->setText(TranslateResource(row.caption));
  }
}

// The main File menu, with New, Open and Exit only, is the one shown while no window's menus are
// merged.
void THovedVindu::CreateMenus() {
  using A = ActionId;
  fileMenu_ = MakeMenu(this, "File1", MainText::FileMenu);
  fileMenu_->addAction(Action(A::FileNew1));
  fileMenu_->addAction(Action(A::FileOpenSim1));
  fileMenu_->addAction(Action(A::FileExit1));

  windowMenu_ = MakeMenu(this, "Vindu1", MainText::WindowMenu);
  windowMenu_->addAction(maximize_);
  windowMenu_->addAction(quarterSize_);
  windowMenu_->addAction(tile_);
  windowMenu_->addSeparator();
  for (int k = 1; k <= 4; ++k)
    windowMenu_->addAction(entries_[k]);

  helpMenu_ = MakeMenu(this, "Help1", MainText::HelpMenu);
  helpMenu_->addAction(contents_);
  helpMenu_->addSeparator();
  helpMenu_->addAction(checkForUpdates_);
  helpMenu_->addSeparator();
  helpMenu_->addAction(about_);

  // The simulation window's menus: every item is an action of this window's list.
  auto add = [this](QMenu* menu, std::initializer_list<int> items) {
    for (int item : items) {
      if (item < 0)
        menu->addSeparator();
      else
        menu->addAction(actions_[static_cast<std::size_t>(item)]);
    }
  };
  auto i = [](ActionId id) { return static_cast<int>(id); };
  constexpr int sep = -1;

  QMenu* file = MakeMenu(this, "ChildFile1", MainText::FileMenu);
  add(file, {i(A::FileNew1), i(A::FileOpenSim1), sep, i(A::FileSaveSim1), i(A::FileSaveAs1),
             i(A::FileSaveAsImage1), i(A::FileClose1), sep, i(A::FileCopyImage1),
             i(A::FileCopyOrbitData1), i(A::FileCopyGrid1), sep, i(A::FilePrintScreen1),
             i(A::FilePrintActivity1), i(A::FilePrintGrid1), i(A::FilePrintOrbitData1), sep,
             i(A::FileExit1)});
  QMenu* sim = MakeMenu(this, "ChildSimulation1", MainText::SimulationMenu);
  add(sim, {i(A::SimulationStart1), i(A::SimulationStartAll1), i(A::SimulationStopAll1)});
  QMenu* zoom = MakeMenu(this, "ChildZoom1", MainText::ZoomMenu);
  add(zoom, {i(A::ZoomOut1), i(A::ZoomIn1)});
  QMenu* viewMenu = MakeMenu(this, "ChildView1", MainText::ViewMenu);
  add(viewMenu,
      {i(A::ViewHints1), sep, i(A::ViewTracks1), i(A::ViewCenterofMass1), sep, i(A::ViewTime1),
       i(A::ViewSpeed1), i(A::ViewAcceleration1), i(A::ViewDistance1), i(A::ViewEnergy1), sep,
       i(A::ViewVelocityVector1), i(A::ViewAccelerationVector1), sep, i(A::ViewStartPosition1),
       i(A::ViewIntermediatePosition1), i(A::ViewOrbitProjection1)});
  QMenu* options = MakeMenu(this, "ChildOptions1", MainText::OptionsMenu);
  add(options, {i(A::OptionsChangedt1), i(A::OptionsVariabledt1)});
  // The two time formats go into a submenu hung on the Time Format action, so that action opens
  // the submenu instead of running a command.
  timeFormatMenu_ = new QMenu(options);
  timeFormatMenu_->setObjectName(QStringLiteral("TimeFormatMenu"));
  timeFormatMenu_->addAction(Action(A::OptionsSeconds1));
  timeFormatMenu_->addAction(Action(A::OptionsYearsandDays1));
  QAction* timeFormat = Action(A::OptionsTimeFormat1);
  timeFormat->setMenu(timeFormatMenu_);
  options->addAction(timeFormat);
  add(options, {sep, i(A::OptionsChangeTrackColors1), i(A::OptionsReverseOrbits1), sep,
                i(A::OptionsEditParameters1), i(A::OptionsIntermediatePositions1),
                i(A::OptionsChangeG1), sep, i(A::OptionsUpdateCoordinates1)});
  // This order is the order the menus take on the bar when merged.
  childMenus_ = {file, sim, zoom, viewMenu, options};
}

// Rebuilds the bar from scratch: the child menus or the short File menu, then Window only while a
// window is open, then Help. For example, with no windows and merged false, the bar reads File,
// Help.
void THovedVindu::MergeChildMenus(bool merged) {
  childMenusMerged_ = merged;
  QMenuBar* bar = menuBar();
  bar->clear();
  if (merged) {
    for (QMenu* menu : childMenus_)
      bar->addMenu(menu);
  } else {
    bar->addMenu(fileMenu_);
  }
  if (windows_.windowCount > 0)
    bar->addMenu(windowMenu_);
  bar->addMenu(helpMenu_);
}

// The MDI area's visible interior, which the page-size calculations below use.
QSize THovedVindu::ClientSize() const {
  return mdiArea_->viewport()->size();
}

int THovedVindu::CaptionHeight() const {
  return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdiArea_);
}

// These three checks skip empty slots. They differ only in which state of a window makes them
// return true.
bool THovedVindu::AnyWindowRunning() const {
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (const TSimDataForm* form = windows_.Window(k); form != nullptr && form->State().running)
      return true;
  return false;
}

bool THovedVindu::AnyWindowNotRunning() const {
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (const TSimDataForm* form = windows_.Window(k); form != nullptr && !form->State().running)
      return true;
  return false;
}

bool THovedVindu::AnyWindowReadyNotRunning() const {
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (const TSimDataForm* form = windows_.Window(k);
        form != nullptr && form->State().readyToRun && !form->State().running)
      return true;
  return false;
}

// Copies every action's enabled and checked state, plus the Start caption and the three
// Window-menu items, into st. The chosen rule set then edits st, and the results are written back.
void THovedVindu::ApplyRules(const Situation& w, RuleSet rules) {
  ActionStates st;
  for (std::size_t i = 0; i < kActionCount; ++i) {
    st.enabled[i] = actions_[i]->isEnabled();
    st.checked[i] = actions_[i]->isChecked();
  }
  QAction* start = Action(ActionId::SimulationStart1);
  // Whether Start currently shows the Stop caption. Only the UpdateViewParams rules write the
  // caption back.
  st.startShowsStop = start->text() == MainWindowText(MainText::Stop);
  st.maximizeEnabled = maximize_->isEnabled();
  st.quarterSizeEnabled = quarterSize_->isEnabled();
  st.tileEnabled = tile_->isEnabled();

  switch (rules) {
    case RuleSet::UpdateViewParams:
      UpdateViewParams(w, st);
      start->setText(MainWindowText(st.startShowsStop ? MainText::Stop : MainText::Start));
      break;
    case RuleSet::EnableStopped:
      EnableStoppedActions(w, st);
      break;
    case RuleSet::DisableStopped:
      DisableStoppedActions(st);
      break;
  }

  for (std::size_t i = 0; i < kActionCount; ++i) {
    actions_[i]->setEnabled(st.enabled[i]);
    // Check marks are written only to checkable actions. Enabled states are written to all of
    // them.
    if (actions_[i]->isCheckable())
      actions_[i]->setChecked(st.checked[i]);
  }
  maximize_->setEnabled(st.maximizeEnabled);
  quarterSize_->setEnabled(st.quarterSizeEnabled);
  tile_->setEnabled(st.tileEnabled);
}

// Returns the frame's form only when it is listed in windows_. A null frame, a frame whose widget
// is no TSimDataForm, and a form already removed from the list all give null.
TSimDataForm* THovedVindu::FormOf(QMdiSubWindow* sub) const {
  if (sub == nullptr)
    return nullptr;
  auto* form = qobject_cast<TSimDataForm*>(sub->widget());
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (windows_.Window(k) == form)
      return form;
  return nullptr;
}

// Unknown frames are ignored, and so is activating the window that is already active. Otherwise
// the old window is deactivated before the new one is activated, so each FormActivate is paired
// with a FormDeactivate.
void THovedVindu::SubWindowActivated(QMdiSubWindow* sub) {
  TSimDataForm* form = FormOf(sub);
  if (form == nullptr || form == activeForm_)
    return;
  if (activeForm_ != nullptr)
    activeForm_->FormDeactivate();
  activeForm_ = form;
  form->FormActivate();
}

void THovedVindu::FileNew1Execute() {
  // Does nothing during shutdown or when the list is full.
  if (windows_.appClosing || windows_.windowCount >= windows_.maxWindows)
    return;
  const int n = ++windows_.windowCount;
  // Rebuilds the bar with the same merge state, which adds the Window menu now that the count is
  // above zero.
  MergeChildMenus(childMenusMerged_);
  entries_[1]->setVisible(true);
  entries_[n]->setVisible(true);
  entries_[n]->setChecked(true);

  auto* form = new TSimDataForm(*this);
  auto* sub =
      new QMdiSubWindow(mdiArea_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Closing the frame does not delete it. The frame's lifetime stays under this window's control.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWidget(form);
  mdiArea_->addSubWindow(sub);
  // The form is set up only after its frame is in the area, and it receives its number n.
  form->FormCreate(n);
  // The worker is stored in slot n, matching the window's number.
  windows_.simThreads[n] = form->MakeWorker();
  sub->show();
  mdiArea_->setActiveSubWindow(sub);
  // Calling the handler directly makes sure the new window is active. If the area's signal already
  // activated it, this call returns at once.
  SubWindowActivated(sub);

  // When the last free number is taken, New and Open are disabled. Closing a window enables them
  // again.
  if (n == windows_.maxWindows) {
    Action(ActionId::FileNew1)->setEnabled(false);
    Action(ActionId::FileOpenSim1)->setEnabled(false);
  }
  Action(ActionId::SimulationStartAll1)->setEnabled(false);
  entries_[n]->setText(MainWindowText(MainText::Untitled));
  // A new window counts as saved, so closing it right away asks nothing.
  MarkSaved(*this, *form);  // nothing to save in a new window yet
}

void THovedVindu::FileClose1Execute() {
  if (activeForm_ != nullptr)
    activeForm_->CloseWindow();
}

// Called when a window closes. During shutdown only the deactivation happens: Exit itself ends the
// workers and clears the list.
void THovedVindu::SimWindowClosed(TSimDataForm& form) {
  if (activeForm_ == &form) {
    form.FormDeactivate();
    activeForm_ = nullptr;
  }
  if (windows_.appClosing)
    return;

  // n is the count before removal and k is the closing window's number.
  const int n = windows_.windowCount;
  const int k = form.windowNumber;
  if (n < 3)
    windows_.windowsTiled = false;
  if (n == 1)
    entries_[1]->setText(MainWindowText(MainText::Untitled));
  // The highest entry disappears, and the entries above k shift down by one in the loop below.
  entries_[n]->setVisible(false);
  entries_[n]->setChecked(false);

  // Remove hands back the window's worker, which is ended and deleted here.
  TSimThread* thread = windows_.Remove(k);
  if (thread != nullptr) {
    thread->Terminate();
    delete thread;
  }
  // Each window now at slot j takes number j, and entry j takes entry j+1's caption and check
  // mark. For example, with n = 3 and k = 2, the window that was 3 becomes 2 and entry 3 is
  // hidden.
  for (int j = k; j <= n - 1; ++j) {
    if (TSimDataForm* moved = windows_.Window(j))
      moved->windowNumber = j;
    entries_[j]->setText(entries_[j + 1]->text());
    entries_[j]->setChecked(entries_[j + 1]->isChecked());
  }

  const int count = windows_.windowCount;
  if (count == 1)
    tile_->setEnabled(false);
  if (count < 4) {
    Action(ActionId::FileNew1)->setEnabled(true);
    Action(ActionId::FileOpenSim1)->setEnabled(true);
  }
  // A single remaining window is moved to the top-left corner and gets the sizes for a lone
  // window, for both its simulation page and its parameter page.
  if (count == 1) {
    windows_.windowsTiled = false;
    TSimDataForm* last = windows_.Window(1);
    const QSize sim = LastWindowSimPageSize(ClientSize(), CaptionHeight());
    last->simPageWidth = sim.width();
    last->simPageHeight = sim.height();
    if (QMdiSubWindow* sub = last->SubWindow())
      sub->move(0, 0);
    last->paramPageWidth = kLastWindowParamPageWidth;
    last->paramPageHeight = LastWindowParamPageHeight(last->Parameters()->ParamPageHeight());
  }
  ActivateRemainingWindow(&form);
}

// With no windows left, the menus are unmerged. Otherwise the most recently activated frame that
// is known and not the one closing becomes active; the history list is walked from its end.
void THovedVindu::ActivateRemainingWindow(TSimDataForm* closing) {
  if (windows_.windowCount == 0) {
    MergeChildMenus(false);
    return;
  }
  const QList<QMdiSubWindow*> history = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = history.crbegin(); it != history.crend(); ++it) {
    TSimDataForm* form = FormOf(*it);
    if (form != nullptr && form != closing) {
      mdiArea_->setActiveSubWindow(*it);
      SubWindowActivated(*it);
      return;
    }
  }
}

// Pauses each running window's worker, then keeps handling events in 10 ms slices until the worker
// is parked or finished. The wait gives up after 10 s, and the run is ended for exit either way.
void THovedVindu::StopAllRunning() {
  for (int k = 1; k <= windows_.windowCount; ++k) {
    TSimDataForm* form = windows_.Window(k);
    TSimThread* thread = windows_.simThreads[k];
    if (form == nullptr || thread == nullptr || !form->State().running)
      continue;
    thread->Pause();
    // The worker may be inside one of its calls to the window: keep serving them until it waits.
    QElapsedTimer waited;
    waited.start();
    while (thread->isRunning() && !thread->Control().Parked() && waited.elapsed() < 10000)
      // Serves the worker's pending call so that it can reach its pause point.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    form->EndRunForExit();
  }
}

bool THovedVindu::FileExit1Execute() {
  // A second call made while shutdown is already under way reports success and does nothing more.
  if (exiting_)
    return true;
  // Exit chosen while a worker waits in one of its window's calls (which let pending messages
  // through) runs once that call has returned: the worker could not reach its pause point before.
  for (int k = 1; k <= windows_.windowCount; ++k) {
    if (const TSimDataForm* form = windows_.Window(k); form != nullptr && form->InWorkerCall()) {
      QMetaObject::invokeMethod(
          this, [this] { FileExit1Execute(); }, Qt::QueuedConnection);
      return false;
    }
  }
  // Running windows stop as Stop All stops them; then each window's unsaved work is offered for
  // saving, and a Cancel keeps the program open.
  if (AnyWindowRunning())
    SimulationStopAll1Execute();
  // Every worker must reach its pause point before the save questions, so no window changes while
  // its file is written.
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (TSimDataForm* form = windows_.Window(k))
      form->WaitForPausePoint();
  for (int k = 1; k <= windows_.windowCount; ++k) {
    TSimDataForm* form = windows_.Window(k);
    // On a Cancel the program stays open, and the menu states are refreshed from the active
    // window. The stopped runs stay stopped.
    if (form != nullptr && !MayCloseWindow(*this, *form)) {
      if (activeForm_ != nullptr)
        activeForm_->UpdateViewParams();
      return false;
    }
  }
  exiting_ = true;
  StopAllRunning();
  // Once appClosing is set, SimWindowClosed returns early. The list is then not renumbered while
  // this loop walks it by k.
  windows_.appClosing = true;
  for (int k = 1; k <= windows_.windowCount; ++k) {
    TSimDataForm* form = windows_.Window(k);
    TSimThread* thread = windows_.simThreads[k];
    if (form != nullptr)
      form->CloseWindow();
    // The closed window's page and menus go from the screen before its worker ends.
    QCoreApplication::processEvents();
    if (thread != nullptr) {
      thread->Terminate();
      // The worker's last call to its window is served before the worker is deleted.
      QCoreApplication::processEvents();
      delete thread;
    }
    windows_.simThreads[k] = nullptr;
  }
  windows_.windowCount = 0;
  // With the count at zero, the bar loses its Window menu. Because exiting_ is set, close()
  // reaches closeEvent's saving branch.
  MergeChildMenus(false);
  close();
  return true;
}

// Until Exit has finished, the close request is refused here and handed to Exit. Exit is skipped
// while the active window is running.
void THovedVindu::closeEvent(QCloseEvent* event) {
  if (!exiting_) {
    // The frame's close box follows Exit: refused while the active window runs; otherwise Exit
    // stops the running windows, asks about unsaved work and closes the frame itself.
    event->ignore();
    if (activeForm_ == nullptr || !activeForm_->State().running)
      FileExit1Execute();
    return;
  }
  // The placement written here is what the next start restores.
  WriteWindowPlacement(saveGeometry());
  QMainWindow::closeEvent(event);
}

// Gives the active window the maximised page size computed from the area's interior and places it
// at the top-left corner.
void THovedVindu::Maksimeraktivtvindu1Click() {
  TSimDataForm* form = activeForm_;
  if (form == nullptr)
    return;
  const QSize size = MaximizedSize(ClientSize());
  form->simPageWidth = size.width();
  form->simPageHeight = size.height();
  form->SetBounds(0, 0, size.width(), size.height());
}

// Same as maximise, but with a quarter of the area.
void THovedVindu::Minimeraktivtvindu1Click() {
  TSimDataForm* form = activeForm_;
  if (form == nullptr)
    return;
  const QSize size = QuarterSize(ClientSize());
  form->simPageWidth = size.width();
  form->simPageHeight = size.height();
  form->SetBounds(0, 0, size.width(), size.height());
}

// Marks the windows as tiled and gives every window a quarter size. Only the first four are
// placed, each at its TilePosition.
void THovedVindu::Tilewindows1Click() {
  windows_.windowsTiled = true;
  const QSize size = QuarterSize(ClientSize());
  for (int k = 1; k <= windows_.windowCount; ++k) {
    TSimDataForm* form = windows_.Window(k);
    form->simPageWidth = size.width();
    form->simPageHeight = size.height();
  }
  for (int k = 1; k <= windows_.windowCount && k <= 4; ++k) {
    TSimDataForm* form = windows_.Window(k);
    const QPoint at = TilePosition(k, size);
    form->SetBounds(at.x(), at.y(), form->simPageWidth, form->simPageHeight);
  }
}

// Brings window k forward; window 1 is shown in normal size first. Its Window-menu entry is
// checked only if the window actually became active.
void THovedVindu::SimuleringClick(int k) {
  TSimDataForm* form = windows_.Window(k);
  if (form == nullptr)
    return;
  QMdiSubWindow* sub = form->SubWindow();
  if (k == 1)
    sub->showNormal();
  mdiArea_->setActiveSubWindow(sub);
  sub->raise();
  SubWindowActivated(sub);
  if (activeForm_ == form)
    entries_[k]->setChecked(true);
}

void THovedVindu::SimulationStart1Execute() {
  // A page change queued before Start takes effect before Start looks at the page.
  QCoreApplication::processEvents();
  if (activeForm_ != nullptr)
    activeForm_->SimulationStart();
}

// Starts every window the way Start All does and shows the Stop caption on Start. Stop All
// reverses this and enables Start All and Edit Parameters again.
void THovedVindu::SimulationStartAll1Execute() {
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (TSimDataForm* form = windows_.Window(k))
      form->StartFromStartAll();
  SimulationStart1()->setText(MainWindowText(MainText::Stop));
}

void THovedVindu::SimulationStopAll1Execute() {
  SimulationStopAll1()->setEnabled(false);
  SimulationStartAll1()->setEnabled(true);
  OptionsEditParameters1()->setEnabled(true);
  for (int k = 1; k <= windows_.windowCount; ++k)
    if (TSimDataForm* form = windows_.Window(k))
      form->StopFromStopAll();
  SimulationStart1()->setText(MainWindowText(MainText::Start));
}

void THovedVindu::OptionsVariabledt1Execute() {
  TSimDataForm* form = activeForm_;
  if (form == nullptr)
    return;
  // Flips the active window's variable-time-step setting. The check mark follows the new value,
  // and Change dt is enabled only while the step is fixed.
  const bool variable = !form->VariableTimeStep();
  form->SetVariableTimeStep(variable);
  Action(ActionId::OptionsVariabledt1)->setChecked(variable);
  Action(ActionId::OptionsChangedt1)->setEnabled(!variable);
}

void THovedVindu::OptionsChangedt1Execute() {
  if (activeForm_ != nullptr)
    dtForm_->Execute(*activeForm_);
}

void THovedVindu::OptionsChangeG1Execute() {
  if (activeForm_ != nullptr)
    changeGForm_->Execute(*activeForm_);
}

void THovedVindu::OptionsChangeTrackColors1Execute() {
  if (activeForm_ == nullptr)
    return;
  // These dialogs are built for each use, run modally on the active window, and destroyed on
  // return, unlike the shared dt and G dialogs.
  TChangeColForm dialog(*activeForm_);
  dialog.exec();
}

void THovedVindu::OptionsIntermediatePositions1Execute() {
  if (activeForm_ == nullptr)
    return;
  TIMPosForm dialog(*activeForm_);
  dialog.exec();
}

void THovedVindu::OptionsReverseOrbits1Execute() {
  if (activeForm_ != nullptr)
    activeForm_->ReverseOrbitsCommand();
}

void THovedVindu::OptionsUpdateCoordinates1Execute() {
  if (activeForm_ != nullptr)
    activeForm_->UpdateCoordinatesCommand();
}

}  // namespace kelvara

namespace kelvara {

// ---------------------------------------------------------------------------------------------
// Zoom and the View menu

void THovedVindu::ZoomOut1Execute(QObject* sender) {
  // The direction is taken from the sending action: the Zoom Out action, the Zoom In action, or
  // anything else as Other.
  TSimDataForm* form = activeForm_;
  if (form == nullptr)
    return;
  using Sender = TSimDataForm::RedrawSender;
  Sender kind = Sender::Other;
  if (sender == ZoomOut1())
    kind = Sender::ZoomOut;
  else if (sender == ZoomIn1())
    kind = Sender::ZoomIn;
  form->RedrawPage(kind);
}

// With no active window the action is unchecked and null is returned. Otherwise the mark takes the
// value ToggleDisplaySwitch returns, and the form is returned so the caller can follow up.
TSimDataForm* THovedVindu::ToggleSwitch(ActionId id, bool ViewSettings::*field) {
  TSimDataForm* form = activeForm_;
  if (form == nullptr) {
    Action(id)->setChecked(false);
    return nullptr;
  }
  Action(id)->setChecked(form->ToggleDisplaySwitch(field));
  return form;
}

void THovedVindu::ViewTime1Execute() {
  ToggleSwitch(ActionId::ViewTime1, &ViewSettings::showTime);
}

void THovedVindu::ViewTracks1Execute() {
  TSimDataForm* form = ToggleSwitch(ActionId::ViewTracks1, &ViewSettings::showTracks);
  if (form == nullptr)
    return;
  // The projection is available only while tracks are shown in perspective. The window draws it
  // only when it is both available and checked. Hiding tracks therefore turns the projection off
  // but keeps its check mark, so it returns when tracks are shown again.
  QAction* projection = ViewOrbitProjection1();
  const ViewSettings& view = form->DisplaySettings();
  projection->setEnabled(view.showTracks && view.perspective);
  form->SetDisplaySwitch(&ViewSettings::showOrbitProjection,
                         projection->isEnabled() && projection->isChecked());
}

void THovedVindu::ViewCenterofMass1Execute() {
  ToggleSwitch(ActionId::ViewCenterofMass1, &ViewSettings::showCentreOfMass);
}

void THovedVindu::ViewStartPosition1Execute() {
  ToggleSwitch(ActionId::ViewStartPosition1, &ViewSettings::showStartPositions);
}

void THovedVindu::ViewIntermediatePosition1Execute() {
  ToggleSwitch(ActionId::ViewIntermediatePosition1, &ViewSettings::showIntermediatePositions);
}

void THovedVindu::ViewSpeed1Execute() {
  ToggleSwitch(ActionId::ViewSpeed1, &ViewSettings::showSpeeds);
}

void THovedVindu::ViewAcceleration1Execute() {
  ToggleSwitch(ActionId::ViewAcceleration1, &ViewSettings::showAccelerations);
}

void THovedVindu::ViewDistance1Execute() {
  ToggleSwitch(ActionId::ViewDistance1, &ViewSettings::showDistances);
}

void THovedVindu::ViewEnergy1Execute() {
  ToggleSwitch(ActionId::ViewEnergy1, &ViewSettings::showEnergies);
}

void THovedVindu::ViewVelocityVector1Execute() {
  ToggleSwitch(ActionId::ViewVelocityVector1, &ViewSettings::showVelocityVectors);
}

void THovedVindu::ViewAccelerationVector1Execute() {
  ToggleSwitch(ActionId::ViewAccelerationVector1, &ViewSettings::showAccelerationVectors);
}

void THovedVindu::ViewOrbitProjection1Execute() {
  ToggleSwitch(ActionId::ViewOrbitProjection1, &ViewSettings::showOrbitProjection);
}

// Hints are one setting for the whole program. Turning them off also hides any tooltip already on
// screen.
void THovedVindu::ViewHints1Execute() {
  hintsOn_ = !hintsOn_;
  ViewHints1()->setChecked(hintsOn_);
  if (!hintsOn_)
    QToolTip::hideText();
}

bool THovedVindu::eventFilter(QObject* watched, QEvent* event) {
  // While hints are off, every tooltip event in the application is consumed here, so no tooltip
  // appears.
  if (event->type() == QEvent::ToolTip && !hintsOn_)
    return true;
  return QMainWindow::eventFilter(watched, event);
}

// The new format is the opposite of the active window's current one. With no window, it is the
// opposite of the Seconds mark. For example, a window showing seconds switches to years and days,
// and the two marks are always set opposite to each other.
void THovedVindu::ToggleTimeFormat() {
  TSimDataForm* form = activeForm_;
  const bool seconds =
      !(form != nullptr ? form->DisplaySettings().timeInSeconds : OptionsSeconds1()->isChecked());
  OptionsSeconds1()->setChecked(seconds);
  OptionsYearsandDays1()->setChecked(!seconds);
  if (form != nullptr)
    form->SetTimeInSeconds(seconds);
}

// Both format items call the same toggle, so a click on either one flips the format.
void THovedVindu::OptionsSeconds1Execute() {
  ToggleTimeFormat();
}

void THovedVindu::OptionsYearsandDays1Execute() {
  ToggleTimeFormat();
}

}  // namespace kelvara
