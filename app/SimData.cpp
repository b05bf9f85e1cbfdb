#include "app/SimData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ActionRules.h"
#include "app/Gravit.h"
#include "app/Msgdlg.h"
#include "app/ParametersPage.h"
#include "app/SimThread.h"
#include "core/RunCommands.h"
#include "resources/CommonStrings.h"
#include "resources/MainWindowStrings.h"
#include "setup/InputChecks.h"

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

  parameters_ = new ParametersPage(view, pageControl_);
  parameters_->setObjectName(QStringLiteral("TabSheet1"));
  auto* activities = new QWidget(pageControl_);
  activities->setObjectName(QStringLiteral("TabSheet3"));
  paintBox_ = new QWidget(pageControl_);
  paintBox_->setObjectName(QStringLiteral("PaintBox1"));
  QPalette black = paintBox_->palette();
  black.setColor(QPalette::Window, Qt::black);
  paintBox_->setPalette(black);
  paintBox_->setAutoFillBackground(true);
  auto* graphs = new QWidget(pageControl_);
  graphs->setObjectName(QStringLiteral("TabSheet5"));

  for (QWidget* page : {static_cast<QWidget*>(parameters_), activities, paintBox_, graphs})
    page->setMinimumSize(0, 0);
  pageControl_->addTab(parameters_, MainWindowText(MainText::ParametersTab));
  pageControl_->addTab(activities, MainWindowText(MainText::ActivitiesTab));
  pageControl_->addTab(paintBox_, MainWindowText(MainText::SimulationTab));
  pageControl_->addTab(graphs, MainWindowText(MainText::GraphsTab));
  pageControl_->setTabVisible(kActivitiesPage, false);
  pageControl_->setTabVisible(kGraphsPage, false);
  pageControl_->setCurrentIndex(kParametersPage);
  pageControl_->setMinimumSize(0, 0);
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
  if (state.running)
    return;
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
  w.running = state.running;
  w.windowCount = main_.Windows().windowCount;
  w.anyWindowRunning = main_.AnyWindowRunning();
  w.anyWindowNotRunning = main_.AnyWindowNotRunning();
  w.perspective = view.perspective;
  w.variableTimeStep = state.variableTimeStep.load();
  w.openedReadOnly = openedReadOnly;
  w.hasActivityPage = hasActivityPage;
  w.orbitDataShown = view.orbitDataShown;
  w.showTime = view.showTime;
  w.showCentreOfMass = view.showCentreOfMass;
  w.showTracks = view.showTracks;
  w.showStartPositions = view.showStartPositions;
  w.showIntermediatePositions = view.showIntermediatePositions;
  w.showSpeeds = view.showSpeeds;
  w.showAccelerations = view.showAccelerations;
  w.showDistances = view.showDistances;
  w.showEnergies = view.showEnergies;
  w.showVelocityVectors = view.showVelocityVectors;
  w.showAccelerationVectors = view.showAccelerationVectors;
  w.showOrbitProjection = view.showOrbitProjection;
  w.timeInSeconds = view.timeInSeconds;
  return w;
}

void TSimDataForm::UpdateViewParams() {
  main_.ApplyRules(CurrentSituation(), THovedVindu::RuleSet::UpdateViewParams);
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
  QCoreApplication::processEvents();
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMinimumSize(paramPageWidth, paramPageHeight);
    SetBounds(sub->x(), sub->y(), paramPageWidth, paramPageHeight);
  }
  UpdateViewParams();
  QCoreApplication::processEvents();
}

void TSimDataForm::TabSheet4Show() {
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
  QCoreApplication::processEvents();
  paintBox_->update();
  UpdateViewParams();
  QCoreApplication::processEvents();
}

void TSimDataForm::TabSheet3Show() {
  activitiesSheetVisible = true;
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->setMinimumSize(320, 240);
    SetBounds(sub->x(), sub->y(), simPageWidth, simPageHeight);
  }
  UpdateViewParams();
  QCoreApplication::processEvents();
}

bool TSimDataForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SubWindow() && event->type() == QEvent::Resize && state.readyToRun &&
      !parametersSheetVisible) {
    const QSize size = SubWindow()->size();
    simPageWidth = size.width();
    simPageHeight = size.height();
  }
  return TPointerform::eventFilter(watched, event);
}

void TSimDataForm::OKBtnClick() {
  ParameterPage page;
  parameters_->ReadPage(page);
  state.bodyCount = page.bodyCount;
  InputStageFields fields;
  CheckReport report;
  const bool ok = RunInputStage(page, state, view, fields, report);
  // What the input stage took over stays, also after a failure: the filled and normalised cells.
  parameters_->WriteBackTexts(page);
  for (const Message& message : report.messages)
    ShowMessageBox(strings::MessageText(message), KindOf(message.kind));
  if (!ok) {
    // Each message put the focus on its field in turn, so the last one with a field keeps it.
    for (auto it = report.messages.rbegin(); it != report.messages.rend(); ++it) {
      if (it->focus != FocusField::None) {
        parameters_->FocusField(*it);
        break;
      }
    }
  }
}

bool TSimDataForm::CloseWindow() {
  QMdiSubWindow* sub = SubWindow();
  return sub != nullptr ? sub->close() : close();
}

void TSimDataForm::closeEvent(QCloseEvent* event) {
  // FormCloseQuery: a running window stays open.
  if (state.running || closing_) {
    event->ignore();
    return;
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

// The painting and the stop reports arrive with the simulation page; until then a call only
// keeps the worker from running on after a report.
void TSimDataForm::PaintStep() {}

void TSimDataForm::PumpMessages() {}

void TSimDataForm::StopPathUi() {}

void TSimDataForm::HaltFromReport() {
  HaltRun(state);
  if (TSimThread* thread = main_.Windows().simThreads[windowNumber])
    thread->Pause();
}

void TSimDataForm::ReportCollision() {
  HaltFromReport();
}

void TSimDataForm::ReportSpeedLimit() {
  HaltFromReport();
}

void TSimDataForm::ReportArithmeticFault() {
  HaltFromReport();
}

}  // namespace kelvara
