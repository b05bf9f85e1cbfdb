#include "app/SimData.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "activities/ActivityPage.h"
#include "app/ActionRules.h"
#include "app/FileCommands.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/ProcessValues.h"
#include "app/SimThread.h"
#include "app/SimulationView.h"
#include "core/GridNumber.h"
#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/TimeStep.h"
#include "dialogs/EditP.h"
#include "graphs/GraphsPage.h"
#include "graphs/OrbitDataBox.h"
#include "resources/CommonStrings.h"
#include "resources/MainWindowStrings.h"
#include "resources/RunStrings.h"
#include "resources/ViewStrings.h"
#include "setup/HeadlessSetup.h"
#include "setup/InputChecks.h"
#include "view/Projection.h"
#include "view/Redraw.h"
#include "view/StarBackground.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

TSimDataForm::TSimDataForm(THovedVindu& mainWindow, QWidget* parent)
    : TPointerform(parent), main_(mainWindow) {
  setObjectName(QStringLiteral("SimDataForm"));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  setFont(font);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  pageControl_ = new QTabWidget(this);
  pageControl_->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(pageControl_);

  parameters_ = new ParametersPage(view_, pageControl_);
  parameters_->setObjectName(QStringLiteral("TabSheet1"));
  auto* activities = new QWidget(pageControl_);
  activities->setObjectName(QStringLiteral("TabSheet3"));
  oppgaveHTM_ = new ActivityViewer(activities);
  auto* activitiesLayout = new QVBoxLayout(activities);
  activitiesLayout->setContentsMargins(0, 0, 0, 0);
  activitiesLayout->addWidget(oppgaveHTM_);
  simView_ = new SimulationView(pageControl_);
  simView_->SetPage(&simPage_);
  // The run buttons sit in the window's top row beside the page tabs, not on the page, so that
  // the orbit-data box at the page's top right never covers them.
  for (QPushButton* button : {simView_->StoppBtn(), simView_->ReStartBtn(), simView_->MinkFartBtn(),
                              simView_->OkFartBtn()}) {
    button->setParent(this);
    button->hide();
  }
  graphsPage_ = new GraphsPage(pageControl_);
  auto* graphs = static_cast<QWidget*>(graphsPage_);
  orbitData_ = new OrbitDataBox(simView_);
  connect(orbitData_, &OrbitDataBox::Entered, this, &TSimDataForm::REEnter);
  connect(orbitData_, &OrbitDataBox::OrbitDataActionsEnabled, this, [this](bool enabled) {
    if (IsActive()) {
      main_.FileCopyOrbitData1()->setEnabled(enabled);
      main_.FilePrintOrbitData1()->setEnabled(enabled);
    }
  });

  for (QWidget* page :
       {static_cast<QWidget*>(parameters_), activities, static_cast<QWidget*>(simView_), graphs})
    page->setMinimumSize(0, 0);
  pageControl_->addTab(parameters_, MainWindowText(MainText::ParametersTab));
  pageControl_->addTab(activities, MainWindowText(MainText::ActivitiesTab));
  pageControl_->addTab(simView_, MainWindowText(MainText::SimulationTab));
  pageControl_->addTab(graphs, MainWindowText(MainText::GraphsTab));
  pageControl_->setTabVisible(kActivitiesPage, false);
  pageControl_->setTabVisible(kGraphsPage, false);
  pageControl_->setCurrentIndex(kParametersPage);
  pageControl_->setMinimumSize(0, 0);
  const QSize client = main_.ClientSize();
  graphsPage_->SetChartSizes(client.width(), client.height());
  for (int i = 0; i < pageControl_->count(); ++i)
    pageControl_->widget(i)->setAccessibleName(pageControl_->tabText(i).remove(QLatin1Char('&')));

  connect(pageControl_, &QTabWidget::currentChanged, this, &TSimDataForm::PageChanged);
  connect(parameters_, &ParametersPage::okClicked, this, &TSimDataForm::OKBtnClick);
  connect(parameters_, &ParametersPage::closeClicked, this, [this] { CloseWindow(); });
  connect(parameters_, &ParametersPage::paramPageHeightChanged, this,
          &TSimDataForm::ParamPageHeightChanged);
  connect(parameters_, &ParametersPage::orbitProjectionAllowed, this, [this](bool enabled) {
    main_.Action(ActionId::ViewOrbitProjection1)->setEnabled(enabled);
  });
  connect(simView_->StoppBtn(), &QPushButton::clicked, this, &TSimDataForm::StoppBtnClick);
  connect(simView_->ReStartBtn(), &QPushButton::clicked, this, &TSimDataForm::ReStartBtnClick);
  connect(simView_->MinkFartBtn(), &QPushButton::clicked, this, &TSimDataForm::MinkFartBtnClick);
  connect(simView_->OkFartBtn(), &QPushButton::clicked, this, &TSimDataForm::OkFartBtnClick);
  connect(simView_, &SimulationView::mouseDown, this, &TSimDataForm::PaintBox1MouseDown);
}

QWidget* TSimDataForm::PaintBox() const {
  return simView_;
}

TSimDataForm::~TSimDataForm() = default;

QMdiSubWindow* TSimDataForm::SubWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void TSimDataForm::SetBounds(int left, int top, int width, int height) {
  if (QMdiSubWindow* sub = SubWindow())
    sub->setGeometry(left, top, width, height);
}

void TSimDataForm::FormCreate(int windowCount) {
  const int n = windowCount;
  setWindowTitle(MainWindowText(MainText::Untitled));
  windowNumber = n;
  paramPageWidth = kParamPageWidth;
  const QSize sim = NewSimPageSize(main_.ClientSize(), main_.CaptionHeight(), n);
  simPageWidth = sim.width();
  simPageHeight = sim.height();
  paramPageHeight = parameters_->ParamPageHeight();
  const QPoint at = CascadePosition(n);
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setWindowState(Qt::WindowNoState);
    if (sub->layout() != nullptr)
      sub->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    sub->installEventFilter(this);
    sub->setMinimumSize(paramPageWidth, paramPageHeight);
  }
  SetBounds(at.x(), at.y(), paramPageWidth, paramPageHeight);
}

void TSimDataForm::ParamPageHeightChanged(int height) {
  paramPageHeight = height;
  QMdiSubWindow* sub = SubWindow();
  if (sub == nullptr || !parametersSheetVisible)
    return;
  sub->setMinimumSize(paramPageWidth, paramPageHeight);
  SetBounds(sub->x(), sub->y(), sub->width(), paramPageHeight);
}

void TSimDataForm::showEvent(QShowEvent* event) {
  TPointerform::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

void TSimDataForm::FormShow() {
  const QScreen* screen = this->screen();
  if (screen != nullptr && screen->depth() <= 8)
    ShowMessageBox(MainWindowText(MainText::FewColours), MsgKind::Warning);
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
  if (dpi < 96.0 || dpi > 125.0)
    ShowMessageBox(MainWindowText(MainText::FontSize), MsgKind::Warning);
  if (QPushButton* ok = parameters_->OkButton())
    ok->setFocus();
  parameters_->update();
}

void TSimDataForm::FormActivate() {
  UpdateViewParams();
  main_.Simulering(windowNumber)->setChecked(true);
  main_.MergeChildMenus(true);
}

void TSimDataForm::FormDeactivate() {
  if (state_.running)
    return;
  // The deactivated window repaints before another window's menus replace its own.
  QCoreApplication::processEvents();
  if (windowNumber >= 1 && windowNumber <= 4)
    main_.Simulering(windowNumber)->setChecked(false);
  main_.MergeChildMenus(false);
}

bool TSimDataForm::SimulationPageCurrent() const {
  return pageControl_->currentIndex() == kSimulationPage;
}

bool TSimDataForm::ParametersPageCurrent() const {
  return pageControl_->currentIndex() == kParametersPage;
}

Situation TSimDataForm::CurrentSituation() const {
  Situation w;
  w.simulationPageCurrent = SimulationPageCurrent();
  w.parametersPageCurrent = ParametersPageCurrent();
  w.activitiesSheetVisible = activitiesSheetVisible;
  w.running = state_.running;
  w.setUp = setUp_;
  w.windowCount = main_.Windows().windowCount;
  w.anyWindowRunning = main_.AnyWindowRunning();
  w.anyWindowNotRunning = main_.AnyWindowNotRunning();
  w.perspective = view_.perspective;
  w.variableTimeStep = state_.variableTimeStep.load();
  w.openedReadOnly = openedReadOnly;
  w.hasActivityPage = hasActivityPage;
  w.orbitDataShown = view_.orbitDataShown;
  w.Switches() = view_.Switches();
  return w;
}

void TSimDataForm::UpdateViewParams() {
  main_.ApplyRules(CurrentSituation(), THovedVindu::RuleSet::UpdateViewParams);
  // The Simulation menu's first item shows the picture that matches its caption.
  QAction* start = main_.SimulationStart1();
  start->setIcon(SimulationView::RunGlyph(start->text() == MainWindowText(MainText::Stop)));
}

void TSimDataForm::EnableStoppedActions() {
  main_.ApplyRules(CurrentSituation(), THovedVindu::RuleSet::EnableStopped);
}

void TSimDataForm::DisableStoppedActions() {
  main_.ApplyRules(CurrentSituation(), THovedVindu::RuleSet::DisableStopped);
}

void TSimDataForm::PageChanged(int index) {
  if (currentPage_ == kParametersPage)
    TabSheet1Hide();
  else if (currentPage_ == kSimulationPage)
    TabSheet4Hide();
  currentPage_ = index;
  switch (index) {
    case kParametersPage:
      TabSheet1Show();
      break;
    case kSimulationPage:
      TabSheet4Show();
      break;
    case kActivitiesPage:
    case kGraphsPage:
      TabSheet3Show();
      break;
    default:
      break;
  }
}

void TSimDataForm::TabSheet1Hide() {
  parametersSheetVisible = false;
}

void TSimDataForm::TabSheet4Hide() {
  simulationSheetVisible = false;
}

void TSimDataForm::TabSheet1Show() {
  activitiesSheetVisible = false;
  simulationSheetVisible = false;
  parametersSheetVisible = true;
  // The Parameters page is laid out before the window takes its size.
  QCoreApplication::processEvents();
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMinimumSize(paramPageWidth, paramPageHeight);
    SetBounds(sub->x(), sub->y(), paramPageWidth, paramPageHeight);
  }
  UpdateViewParams();
  // The resized window repaints before the next command.
  QCoreApplication::processEvents();
}

void TSimDataForm::TabSheet4Show() {
  // The page change settles before the Simulation page's sizes are read.
  QCoreApplication::processEvents();
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMaximumSize(main_.ClientSize());
    sub->setMinimumSize(320, 240);
    simulationSheetVisible = true;
    parametersSheetVisible = false;
    SetBounds(sub->x(), sub->y(), simPageWidth, simPageHeight);
  } else {
    simulationSheetVisible = true;
    parametersSheetVisible = false;
  }
  // The page is laid out before the window takes the Simulation page's size.
  QCoreApplication::processEvents();
  simView_->update();
  UpdateViewParams();
  // The drawing area repaints at its new size before the actions are set.
  QCoreApplication::processEvents();
}

void TSimDataForm::TabSheet3Show() {
  activitiesSheetVisible = true;
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMinimumSize(320, 240);
    SetBounds(sub->x(), sub->y(), simPageWidth, simPageHeight);
  }
  UpdateViewParams();
  // The resized window repaints before the next command.
  QCoreApplication::processEvents();
}

bool TSimDataForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SubWindow() && event->type() == QEvent::Resize)
    FormResize();
  return TPointerform::eventFilter(watched, event);
}

QSize TSimDataForm::DrawingAreaSize() const {
  const int caption = main_.CaptionHeight();
  const int menuBar = main_.menuBar()->sizeHint().height();
  return {std::max(1, simPageWidth - 16), std::max(1, simPageHeight - caption - menuBar - 20)};
}

bool TSimDataForm::OKBtnClick() {
  // The set-up rewrites the state the worker integrates: never while it runs, and only once it
  // rests at its pause point.
  if (state_.running || !WaitForPausePoint())
    return false;

  ParameterPage page;
  parameters_->ReadPage(page);
  InputStageFields fields;
  CheckReport report;
  const QSize area = DrawingAreaSize();
  const SetupGeometry geometry{area.width(), area.height(), simPageWidth};
  // The data steps: colours and anchors, the input stage, SI units and the centre-of-mass frame,
  // distances, scale, radii, origin, start accelerations, arrow scales, the time-step preview.
  const bool ok = SetUpSimulation(page, state_, view_, fields, report,
                                  simPage_.intermediateInterval, geometry, ProcessSeparators());
  // What the input stage took over stays, also after a failure: the filled and normalised cells.
  parameters_->WriteBackTexts(page);
  for (const Message& message : report.messages)
    ShowMessageBox(strings::MessageText(message), KindOf(message.kind));
  setUp_ = ok;
  if (!ok) {
    // The state may now hold grid values in grid units: it cannot be run until a good set-up.
    state_.readyToRun = false;
    simView_->StoppBtn()->setEnabled(false);
    if (!ParametersPageCurrent())
      pageControl_->setCurrentIndex(kParametersPage);
    // Each message put the focus on its field in turn, so the last one with a field keeps it.
    for (auto it = report.messages.rbegin(); it != report.messages.rend(); ++it) {
      if (it->focus != FocusField::None) {
        parameters_->FocusField(*it);
        break;
      }
    }
    return false;
  }

  for (int i = 1; i <= kMaxBodies; ++i)
    orbitNames[static_cast<size_t>(i)] = fields.shortBodyName[static_cast<size_t>(i)];

  // The page: bitmaps, body images, track history, background layers and start positions.
  simView_->SetBackground(page.blackBackground);
  simPage_.SetUp(state_, view_, page.blackBackground, Process().programFolder);
  main_.SimulationStart1()->setEnabled(true);
  main_.SimulationStartAll1()->setEnabled(true);
  if (!state_.variableTimeStep)
    main_.OptionsChangedt1()->setEnabled(true);
  simView_->StaticText3()->setText(RunWindowText(RunText::ZeroSecondsBare));
  if (!openedReadOnly)
    main_.FileSaveSim1()->setEnabled(true);
  UpdateCaptionSuffix();
  if (view_.showTime)
    simView_->StaticText3()->show();

  // The graphs start empty, in the bodies' colours; the read-out waits hidden at its place.
  graphsPage_->ClearAndColourSeries(view_, state_.bodyCount, orbitNames);
  orbitData_->hide();
  orbitData_->PlaceOnPage(simPageWidth);

  // Tabs and the start positions.
  pageControl_->setTabVisible(kGraphsPage, false);
  pageControl_->setTabVisible(kSimulationPage, true);
  parameters_->SetLastSetupPerspective(view_.perspective);
  if (SimulationPageCurrent())
    UpdateViewParams();
  else
    pageControl_->setCurrentIndex(kSimulationPage);

  // The read-out for the new bodies (its height follows their number).
  RefreshOrbitData();

  main_.ViewVelocityVector1()->setEnabled(!view_.perspective);
  main_.ViewAccelerationVector1()->setEnabled(!view_.perspective);
  view_.timeInSeconds = main_.OptionsSeconds1()->isChecked();
  simView_->StaticText3()->setText(
      RunWindowText(view_.timeInSeconds ? RunText::ZeroSeconds : RunText::ZeroYearsDays));

  // The run buttons.
  PlasserStoppBtn();
  simView_->ShowRunState(false);
  simView_->ShowButtons(true);
  simView_->ReStartBtn()->setEnabled(false);
  simView_->StoppBtn()->setEnabled(true);
  main_.OptionsIntermediatePositions1()->setEnabled(true);
  // The whole page is new: repaint all of it, and let the next step repaint only what it changes.
  simPage_.TakeDirtyRect();
  simView_->update();
  return state_.readyToRun;
}

void TSimDataForm::UpdateCaptionSuffix() {
  static const QString kPlane = QStringLiteral("plane");
  QString caption = windowTitle();
  if (caption.endsWith(kPlane))
    caption.chop(std::min<qsizetype>(caption.size(), kPlane.size() + 6));
  const QString view3D = ProjectionSuffix(4);
  if (caption.endsWith(view3D))
    caption.chop(view3D.size());
  caption += ProjectionSuffix(view_.projectionPlane);
  setWindowTitle(caption);
  if (windowNumber >= 1 && windowNumber <= 4)
    main_.Simulering(windowNumber)->setText(caption);
}

// ---------------------------------------------------------------------------------------------
// Zoom, resize and page layout

QString TSimDataForm::ScaleText() const {
  ParameterPage page;
  parameters_->ReadPage(page);
  return QString::fromStdString(page.scaleText);
}

void TSimDataForm::SetScaleText(const QString& text) {
  ParameterPage page;
  parameters_->ReadPage(page);
  page.scaleText = text.toStdString();
  parameters_->WriteBackTexts(page);
}

bool TSimDataForm::RedrawPage(RedrawSender sender) {
  // Without a set-up that succeeded the state may hold grid units: nothing to draw from.
  if (!setUp_ || simPage_.historyCapacity <= 0)
    return false;
  const double rowTime = state_.timeStep.load() * 2000;
  if (sender == RedrawSender::ZoomOut)
    view_.scale = view_.scale * kZoomFactor;
  else if (sender == RedrawSender::ZoomIn)
    view_.scale = view_.scale / kZoomFactor;
  const QChar decimal = QLatin1Char(Process().decimalSeparator);
  SetScaleText(ScaleEditText(view_.scale, decimal));
  const bool zoomLimitReached =
      simPage_.TilordnBilder(state_, view_, state_.gridName, Process().programFolder);
  if (zoomLimitReached && sender == RedrawSender::ZoomIn) {
    view_.scale = view_.scale * kZoomFactor;
    SetScaleText(ScaleEditText(view_.scale, decimal));
  }
  simPage_.RedrawFromHistory(state_, view_, rowTime);
  simPage_.TakeDirtyRect();
  simView_->update();
  if (zoomLimitReached)
    ShowMessageBox(ViewWindowText(ViewText::ZoomLimit), MsgKind::Information);
  return zoomLimitReached;
}

void TSimDataForm::FormResize() {
  QMdiSubWindow* sub = SubWindow();
  if (sub == nullptr || !state_.readyToRun || parametersSheetVisible)
    return;
  simPageWidth = sub->width();
  simPageHeight = sub->height();
  const QSize area = DrawingAreaSize();
  // The set-up gives the window the size its page was drawn for: nothing to redraw then (a redraw
  // would lose the start-position stamps of the set-up).
  if (area == QSize(view_.viewWidth, view_.viewHeight) && simPage_.frameBitmap().size() == area) {
    PlasserStoppBtn();
    return;
  }
  view_.viewWidth = area.width();
  view_.viewHeight = area.height();
  PlasserStoppBtn();
  PlaceOrigin(view_);
  RedrawPage(RedrawSender::Other);
  parameters_->update();
}

void TSimDataForm::PlasserStoppBtn() {
  if (QMdiSubWindow* sub = SubWindow())
    simPageWidth = sub->width();
  simView_->PlaceButtons(simPageWidth);
  orbitData_->PlaceOnPage(simPageWidth);
}

void TSimDataForm::REEnter() {
  if (simView_->StoppBtn()->isEnabled())
    simView_->StoppBtn()->setFocus(Qt::OtherFocusReason);
  else
    simView_->OkFartBtn()->setFocus(Qt::OtherFocusReason);
}

void TSimDataForm::PaintBox1MouseDown(Qt::MouseButton button, QPoint at) {
  if (button == Qt::RightButton) {
    simView_->SetHintsShown(false);
    QToolTip::hideText();
    simView_->SetHintsShown(true);
  } else if (button == Qt::LeftButton) {
    EditParametersAt(at);
  }
}

void TSimDataForm::EditParametersAt(QPoint at) {
  if (!setUp_ || state_.running || main_.EditPForm() == nullptr)
    return;
  if (const int body = BodyAtPixel(view_, state_.bodyCount, at.x(), at.y()))
    main_.EditPForm()->Execute(*this, body);
}

void TSimDataForm::RefreshOrbitData() {
  orbitData_->PlaceOnPage(simPageWidth);
  orbitData_->Banedata(state_.bodyCount, view_);
  // A running worker writes the state: the next painting step fills the new read-outs in.
  if (!state_.running)
    orbitData_->WriteReadouts(state_, view_, orbitNames, ProcessSeparators().decimal);
}

void TSimDataForm::MinkFartBtnClick() {
  if (state_.variableTimeStep)
    state_.dtFactor = state_.dtFactor.load() / 2;
  else
    state_.timeStep = state_.timeStep.load() / 2;
}

void TSimDataForm::OkFartBtnClick() {
  if (state_.variableTimeStep)
    state_.dtFactor = state_.dtFactor.load() * 2;
  else
    state_.timeStep = state_.timeStep.load() * 2;
}

void TSimDataForm::UpdateTimeDisplay() {
  simView_->StaticText3()->setText(SimulationPage::TimeText(
      state_.time, view_.timeInSeconds, QLatin1Char(ProcessSeparators().decimal),
      RunWindowText(RunText::YearsDays)));
}

TSimThread* TSimDataForm::Worker() const {
  const WindowList& list = main_.Windows();
  if (windowNumber < 1 || windowNumber > list.windowCount)
    return nullptr;
  TSimThread* thread = list.simThreads[static_cast<size_t>(windowNumber)];
  return thread != nullptr && thread->simWindow() == this ? thread : nullptr;
}

bool TSimDataForm::WaitForPausePoint() {
  TSimThread* thread = Worker();
  if (thread == nullptr || !thread->isRunning() || thread->Control().Parked())
    return true;
  thread->Pause();
  // From inside one of the worker's calls the worker cannot reach its pause point before that call
  // returns; it stops there afterwards.
  if (inWorkerCall_ > 0)
    return false;
  // The worker's calls are served meanwhile; the user's input waits until the worker rests, so
  // that no command runs in the middle of the one that waits.
  while (thread->isRunning() && !thread->Control().Parked())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  return true;
}

bool TSimDataForm::IsActive() const {
  return main_.ActiveSimWindow() == this;
}

void TSimDataForm::ShowStartCaption(bool stop) {
  QAction* start = main_.SimulationStart1();
  start->setText(MainWindowText(stop ? MainText::Stop : MainText::Start));
  start->setIcon(SimulationView::RunGlyph(stop));
}

void TSimDataForm::HideRunTabs() {
  pageControl_->setTabVisible(kGraphsPage, false);
  pageControl_->setTabVisible(kParametersPage, false);
  pageControl_->setTabVisible(kActivitiesPage, false);
  pageControl_->setCurrentIndex(kSimulationPage);
}

void TSimDataForm::ShowStoppedTabs() {
  pageControl_->setTabVisible(kParametersPage, true);
  if (hasActivityPage)
    pageControl_->setTabVisible(kActivitiesPage, true);
  if (view_.showGraphs) {
    graphsPage_->FormaterGrafer(state_.time);
    pageControl_->setTabVisible(kGraphsPage, true);
  }
}

void TSimDataForm::StoppBtnClick() {
  if (!IsActive() && SubWindow() != nullptr)
    main_.MdiArea()->setActiveSubWindow(SubWindow());
  if (IsActive())
    main_.SimulationStart1Execute();
}

void TSimDataForm::SimulationStart() {
  if (!state_.readyToRun)
    return;
  if (state_.running) {
    StopCommand();
    return;
  }
  simView_->SetHintsShown(false);
  if (!SimulationPageCurrent() || RefuseStart())
    return;
  DisableStoppedActions();
  simView_->ReStartBtn()->setEnabled(false);
  main_.OptionsEditParameters1()->setEnabled(false);
  // The state side of Start, up to the page's start-position stamps: running, the time step.
  PrepareRun(state_);
  ranSinceSave = true;
  main_.SimulationStartAll1()->setEnabled(main_.AnyWindowReadyNotRunning());
  main_.SimulationStopAll1()->setEnabled(true);
  ShowStartCaption(true);
  simView_->ShowRunState(true);
  HideRunTabs();
  // The hidden tabs and the Stop caption show before the run starts.
  QCoreApplication::processEvents();
  if (view_.showStartPositions) {
    simPage_.PlottStartPos(state_, view_);
    simView_->ShowFrame(simPage_.TakeDirtyRect());
    // The start-position stamps show before the run starts.
    QCoreApplication::processEvents();
  }
  MarkRunStarted(state_);
  // Pending input reaches the window before its worker takes the state.
  QCoreApplication::processEvents();
  if (TSimThread* thread = Worker(); thread != nullptr && state_.running)
    thread->Resume();
}

void TSimDataForm::StopCommand() {
  simView_->SetHintsShown(true);
  // The worker's state is read below (the graphs' time): wait until the worker rests at its pause
  // point. From a stop report the worker is blocked in that call, which is as good.
  WaitForPausePoint();
  // The main window's actions follow the active window only.
  const bool active = IsActive();
  if (active) {
    EnableStoppedActions();
    main_.OptionsEditParameters1()->setEnabled(true);
  }
  simView_->ReStartBtn()->setEnabled(true);
  simView_->ShowRunState(false);
  if (active)
    ShowStartCaption(false);
  EndRun(state_);
  main_.SimulationStartAll1()->setEnabled(main_.AnyWindowNotRunning());
  main_.SimulationStopAll1()->setEnabled(main_.AnyWindowRunning());
  ShowStoppedTabs();
}

bool TSimDataForm::RefuseStart() {
  const std::optional<MessageId> refusal = InitialiseTimeStep(state_);
  if (refusal)
    ShowMessageBox(strings::Message(*refusal), MsgKind::Error);
  return refusal.has_value();
}

void TSimDataForm::StartFromStartAll() {
  if (!state_.readyToRun || !SimulationPageCurrent())
    return;
  if (!state_.running && RefuseStart())
    return;
  main_.SimulationStartAll1()->setEnabled(false);
  main_.SimulationStopAll1()->setEnabled(true);
  simView_->ReStartBtn()->setEnabled(false);
  main_.OptionsEditParameters1()->setEnabled(false);
  if (!state_.running) {
    // The start positions in window coordinates, for the start-position stamps (2D only).
    if (!state_.runStarted && !view_.perspective) {
      for (int j = 1; j <= state_.bodyCount + 1; ++j) {
        const PixelPoint p =
            ProjectPoint2D(RelativePosition(state_, view_, j), view_, ProjectionLimit::None);
        view_.lastScreenX[static_cast<size_t>(j)] = p.x;
        view_.lastScreenY[static_cast<size_t>(j)] = p.y;
      }
    }
    // The state side of Start All: the time back to 0 and the time step at a first start, then
    // running (runStarted waits for the next stop).
    PrepareRun(state_, RunStart::StartAll);
    ranSinceSave = true;
    DisableStoppedActions();
    simView_->ShowRunState(true);
    HideRunTabs();
    // The hidden tabs and the Stop caption show before the run starts.
    QCoreApplication::processEvents();
    if (TSimThread* thread = Worker(); thread != nullptr && state_.running)
      thread->Resume();
    // The window repaints once its worker runs, before Start All goes to the next window.
    QCoreApplication::processEvents();
  }
  main_.SimulationStart1()->setIcon(SimulationView::RunGlyph(true));
}

void TSimDataForm::StopFromStopAll() {
  if (state_.running) {
    // The worker rests at its pause point before the stopped tabs read its state.
    WaitForPausePoint();
    if (IsActive())
      EnableStoppedActions();
    simView_->ReStartBtn()->setEnabled(true);
    ShowStoppedTabs();
    simView_->ShowRunState(false);
    EndRun(state_, RunStop::StopAll);
    pageControl_->setCurrentIndex(kSimulationPage);
    // The stopped window repaints before Stop All goes to the next window.
    QCoreApplication::processEvents();
  }
  main_.SimulationStart1()->setIcon(SimulationView::RunGlyph(false));
}

void TSimDataForm::ReStartBtnClick() {
  if (OKBtnClick())
    StoppBtnClick();
  simView_->ReStartBtn()->setEnabled(false);
}

void TSimDataForm::SetVariableTimeStep(bool on) {
  state_.variableTimeStep.store(on);
}

// ---------------------------------------------------------------------------------------------
// The window's commands for the main window and the dialogs

TSimThread* TSimDataForm::MakeWorker() {
  return new TSimThread(state_, this, *this);
}

void TSimDataForm::FillFromFile(const SimFileRecord& record, ParameterPage& page,
                                WindowFileFields& fields) {
  FillWindowFromRecord(record, page, view_, state_, fields);
  // The intermediate positions are the page's own settings from now on.
  simPage_.intermediateInterval = fields.intermediateInterval;
  for (size_t i = 1; i < simPage_.showIntermediateFor.size(); ++i)
    simPage_.showIntermediateFor[i] = fields.showIntermediateFor[i];
  simPage_.connectingLines = fields.connectingLines;
  parameters_->SetLastSetupPerspective(view_.perspective);
  parameters_->WritePage(page);
  view_.orbitDataShown = false;  // no read-outs yet: their copy and print stay locked
}

bool TSimDataForm::ToggleDisplaySwitch(bool ViewSettings::*field) {
  bool& value = view_.*field;
  value = !value;
  if (field == &ViewSettings::showTime) {
    simView_->StaticText3()->setVisible(value);
  } else if (field == &ViewSettings::showCentreOfMass) {
    // The mark shows at once on a stopped page; a running one shows it at its next painting.
    if (value && state_.readyToRun && !state_.running && WaitForPausePoint()) {
      simPage_.PlottStartPos(state_, view_);
      simView_->ShowFrame(simPage_.TakeDirtyRect());
    }
  } else if (field == &ViewSettings::showSpeeds || field == &ViewSettings::showAccelerations ||
             field == &ViewSettings::showDistances || field == &ViewSettings::showEnergies) {
    view_.orbitDataShown =
        view_.showSpeeds || view_.showAccelerations || view_.showDistances || view_.showEnergies;
    RefreshOrbitData();
    UpdateViewParams();
  }
  return value;
}

void TSimDataForm::SetDisplaySwitch(bool ViewSettings::*field, bool on) {
  view_.*field = on;
}

void TSimDataForm::SetTimeInSeconds(bool seconds) {
  view_.timeInSeconds = seconds;
  // A running worker writes the time: the next painting step shows it in the new format.
  if (!state_.running)
    UpdateTimeDisplay();
}

void TSimDataForm::SetTimeStep(double seconds) {
  state_.dtAutomatic = false;
  state_.timeStep = seconds;
}

void TSimDataForm::SetGravConst(double g) {
  state_.gravConst = g;
}

std::optional<MessageId> TSimDataForm::ChooseAutomaticTimeStep() {
  // The automatic step reads the distances the worker writes: a running window works it out
  // while its worker rests at the pause point (or waits in one of its calls), then goes on.
  const bool resume = state_.running;
  if (resume)
    WaitForPausePoint();
  const std::optional<MessageId> result = kelvara::SetAutomaticTimeStep(state_);
  if (TSimThread* thread = Worker(); resume && thread != nullptr && state_.running)
    thread->Resume();
  return result;
}

std::optional<MessageId> TSimDataForm::ChooseManualTimeStep(std::optional<long double> seconds) {
  return kelvara::SetManualTimeStep(state_, seconds);
}

std::optional<MessageId> TSimDataForm::ChangeGravConst(std::optional<long double> g) {
  return kelvara::ChangeGravConst(state_, g);
}

bool TSimDataForm::SetVelocities(const std::array<double, kBodySlots>& vx,
                                 const std::array<double, kBodySlots>& vy,
                                 const std::array<double, kBodySlots>& vz) {
  if (state_.running || !WaitForPausePoint())
    return false;
  for (int i = 1; i <= state_.bodyCount; ++i) {
    state_.velX[i] = vx[static_cast<size_t>(i)];
    state_.velY[i] = vy[static_cast<size_t>(i)];
    state_.velZ[i] = vz[static_cast<size_t>(i)];
  }
  RedrawPage(RedrawSender::Other);  // the velocity arrows
  return true;
}

bool TSimDataForm::ApplyViewChoice(const ViewChoice& choice) {
  if (state_.running || !WaitForPausePoint())
    return false;
  const bool onBody = choice.centreBody >= 1 && choice.centreBody <= state_.bodyCount;
  view_.centreBody = onBody ? choice.centreBody : 0;
  view_.centreOnCentreOfMass = !onBody;
  view_.projectionPlane = std::clamp(choice.plane, 1, 4);
  view_.perspective = view_.projectionPlane == 4;
  if (view_.perspective) {
    view_.viewDistance = choice.viewDistance;
    view_.viewAngle = choice.viewAngle;
  }
  parameters_->ChooseViewReference(onBody ? 1 : 0, view_.centreBody, view_.projectionPlane - 1);
  if (view_.perspective)
    parameters_->SetViewDistanceTexts(choice.distanceText, choice.angleText);
  // The page now shows this view: the plane's handler on the Parameters page reads it from here.
  parameters_->SetLastSetupPerspective(view_.perspective);
  main_.ViewVelocityVector1()->setEnabled(!view_.perspective);
  main_.ViewAccelerationVector1()->setEnabled(!view_.perspective);
  main_.ViewOrbitProjection1()->setEnabled(view_.perspective && view_.showTracks);
  RecentreVelocities(state_);
  UpdateCaptionSuffix();
  return true;
}

bool TSimDataForm::SetTrackColour(int body, Colour colour) {
  if (body < 1 || body > state_.bodyCount + 1)
    return false;
  view_.bodyColour[static_cast<size_t>(body)] = colour;
  parameters_->RepaintColours();
  // Painting runs on this thread: a running window draws with the colour from its next painting
  // step, a stopped one redraws its page now.
  if (!state_.running && WaitForPausePoint())
    RedrawPage(RedrawSender::Other);
  return true;
}

bool TSimDataForm::SetIntermediatePositions(double interval,
                                            const std::array<bool, kBodySlots>& shownFor,
                                            bool connectingLines) {
  simPage_.intermediateInterval = interval;
  simPage_.showIntermediateFor = shownFor;
  simPage_.connectingLines = connectingLines;
  // Painting runs on this thread: a running window stamps with the new settings from its next
  // painting step, a stopped one redraws its page now.
  if (!state_.running && WaitForPausePoint())
    RedrawPage(RedrawSender::Other);
  return true;
}

void TSimDataForm::EndRunForExit() {
  EndRun(state_);
}

void TSimDataForm::ReverseOrbitsCommand() {
  if (!setUp_ || state_.running || !WaitForPausePoint())
    return;
  ReverseOrbits(state_);
}

void TSimDataForm::UpdateCoordinatesCommand() {
  if (!setUp_ || state_.running || !WaitForPausePoint())
    return;
  ParameterPage page;
  parameters_->ReadPage(page);
  const char decimal = Process().decimalSeparator;
  for (int i = 1; i <= state_.bodyCount && i < kGridRows; ++i) {
    auto& row = page.grid[static_cast<size_t>(i)];
    row[kColX] = FormatGridNumber(state_.posX[i], false, decimal);
    row[kColY] = FormatGridNumber(state_.posY[i], false, decimal);
    row[kColZ] = FormatGridNumber(state_.posZ[i], false, decimal);
    row[kColVx] = FormatGridNumber(state_.velX[i], true, decimal);
    row[kColVy] = FormatGridNumber(state_.velY[i], true, decimal);
    row[kColVz] = FormatGridNumber(state_.velZ[i], true, decimal);
  }
  parameters_->WriteBackTexts(page);
}

bool TSimDataForm::CloseWindow() {
  QMdiSubWindow* sub = SubWindow();
  return sub != nullptr ? sub->close() : close();
}

void TSimDataForm::closeEvent(QCloseEvent* event) {
  // FormCloseQuery: a running window stays open.
  if (state_.running || closing_ || inWorkerCall_ > 0) {
    event->ignore();
    return;
  }
  // Work not saved is offered for saving first; Exit has asked already.
  if (!main_.Windows().appClosing) {
    closing_ = true;  // the question's box must not let a second close through
    const bool mayClose = MayCloseWindow(main_, *this);
    closing_ = false;
    if (!mayClose || state_.running) {
      event->ignore();
      return;
    }
  }
  closing_ = true;
  event->accept();
  // FormClose: the pictures and the track history go with the window; then the window list.
  main_.SimWindowClosed(*this);
  if (QMdiSubWindow* sub = SubWindow())
    sub->deleteLater();
  else
    deleteLater();
}

namespace {

/// Marks the time the worker waits in one of the window's calls.
class WorkerCall {
 public:
  explicit WorkerCall(int& depth) : depth_(depth) { ++depth_; }
  ~WorkerCall() { --depth_; }
  WorkerCall(const WorkerCall&) = delete;
  WorkerCall& operator=(const WorkerCall&) = delete;

 private:
  int& depth_;
};

}  // namespace

void TSimDataForm::PaintStep() {
  WorkerCall call(inWorkerCall_);
  if (view_.perspective)
    simPage_.PaintStep3D(state_, view_);
  else
    simPage_.PaintStep2D(state_, view_);
  if (view_.showGraphs)
    graphsPage_->AddGraphPoints(state_);
  if (view_.orbitDataShown)
    orbitData_->WriteReadouts(state_, view_, orbitNames, ProcessSeparators().decimal);
  UpdateTimeDisplay();
  simView_->ShowFrame(simPage_.TakeDirtyRect());
}

void TSimDataForm::PumpMessages() {
  WorkerCall call(inWorkerCall_);
  QCoreApplication::processEvents();
}

void TSimDataForm::StopPathUi() {
  WorkerCall call(inWorkerCall_);
  state_.runStarted = true;
  if (IsActive())
    EnableStoppedActions();
  parameters_->setEnabled(true);
  // The unlocked actions and the Parameters tab show before the report's box.
  QCoreApplication::processEvents();
}

void TSimDataForm::Report(const QString& text, MsgKind kind) {
  WorkerCall call(inWorkerCall_);
  ShowMessageBox(text, kind);
  // The screen under the closed box repaints before the window stops.
  QCoreApplication::processEvents();
  StopCommand();
  // The stopped window repaints before the worker goes on to its pause point.
  QCoreApplication::processEvents();
  HaltRun(state_);
}

void TSimDataForm::ReportCollision() {
  Report(strings::Message(MessageId::Collision)
             .arg(QString::fromStdString(state_.collisionName1),
                  QString::fromStdString(state_.collisionName2)),
         MsgKind::Information);
}

void TSimDataForm::ReportSpeedLimit() {
  Report(strings::Message(MessageId::SpeedLimit), MsgKind::Information);
}

void TSimDataForm::ReportArithmeticFault() {
  Report(strings::Message(MessageId::ArithmeticFault), MsgKind::Error);
}

}  // namespace kelvara
