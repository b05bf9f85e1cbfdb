// The simulation window's set-up, run control and the worker's calls: OK, Start/Stop, Start All,
// Stop All, ReStart, the stop reports, Reverse Orbits and Update Coordinates, with real workers.

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cstring>
#include <memory>

#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimThread.h"
#include "app/SimulationView.h"
#include "graphs/GraphsPage.h"
#include "graphs/OrbitDataBox.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

struct Body {
  const char* name;
  const char* mass;    // kg
  const char* radius;  // km
  const char* x;       // km
  const char* vy;      // m/s
};

/// A page with the given bodies on the x axis, moving along y.
ParameterPage PageOf(std::initializer_list<Body> bodies, int projectionItem = 0) {
  ParameterPage page;
  page.bodyCount = static_cast<int>(bodies.size());
  page.projectionItem = projectionItem;
  int row = 1;
  for (const Body& b : bodies) {
    auto& cells = page.grid[static_cast<size_t>(row++)];
    cells[kColName] = b.name;
    cells[kColMass] = b.mass;
    cells[kColRadius] = b.radius;
    cells[kColX] = b.x;
    cells[kColY] = "0";
    cells[kColZ] = "0";
    cells[kColVx] = "0";
    cells[kColVy] = b.vy;
    cells[kColVz] = "0";
  }
  return page;
}

/// The Sun and the Earth: a run that goes on for a long time.
ParameterPage SunAndEarth(int projectionItem = 0) {
  return PageOf(
      {{"Sun", "1.989E30", "696000", "0", "0"}, {"Earth", "5.97E24", "6371", "1.496E8", "29780"}},
      projectionItem);
}

/// Two bodies at rest 10000 km apart: they fall together within about an hour.
ParameterPage FallingPair() {
  return PageOf({{"A", "1E24", "1000", "0", "0"}, {"B", "1E24", "1000", "10000", "0"}});
}

/// The time read-out, which each painting step updates on the main thread.
QString TimeShown(TSimDataForm* form) {
  return form->View()->StaticText3()->text();
}

int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

QString GridText(TSimDataForm* form, int row, int column) {
  ParameterPage page;
  form->Parameters()->ReadPage(page);
  return QString::fromStdString(page.grid[static_cast<size_t>(row)][static_cast<size_t>(column)]);
}

}  // namespace

class RunTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void setUpEndsReadyOnTheSimulationPage() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(form->state.readyToRun);
    QVERIFY(!form->state.running);
    QVERIFY(!form->state.runStarted);
    QCOMPARE(form->state.time, 0.0);
    QVERIFY(form->SimulationPageCurrent());
    QVERIFY(!form->PageControl()->isTabVisible(TSimDataForm::kGraphsPage));
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - xy plane")));
    QCOMPARE(w_->Simulering(1)->text(), form->windowTitle());

    SimulationView* view = form->View();
    QCOMPARE(view->StaticText3()->text(), QStringLiteral("0 s "));
    QCOMPARE(form->ScaleText(), QStringLiteral("6E8"));  // the automatic scale, in km
    QVERIFY(view->StaticText3()->isVisible());
    QVERIFY(view->StoppBtn()->isVisible());
    QVERIFY(view->StoppBtn()->isEnabled());
    QCOMPARE(view->StoppBtn()->text(), QStringLiteral("Start"));
    QVERIFY(view->ReStartBtn()->isVisible());
    QVERIFY(!view->ReStartBtn()->isEnabled());

    // The page: bitmaps of the drawing area, a history of 320000 div 3 rows.
    QCOMPARE(form->simPage.frameBitmap().size(), form->DrawingAreaSize());
    QCOMPARE(form->simPage.historyCapacity, 320000 / 3);

    for (QAction* a : {w_->SimulationStart1(), w_->SimulationStartAll1(), w_->FileSaveSim1(),
                       w_->OptionsIntermediatePositions1(), w_->OptionsReverseOrbits1(),
                       w_->OptionsUpdateCoordinates1(), w_->ViewVelocityVector1()})
      QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!w_->SimulationStopAll1()->isEnabled());
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
  }

  void runFeedsTheGraphsAndTheReadout() {
    ParameterPage page = SunAndEarth();
    page.graphs = true;
    TSimDataForm* form = NewWindow(page);
    w_->ViewEnergy1()->trigger();  // a read-out section: the box shows once set up
    QVERIFY(form->OKBtnClick());
    QVERIFY(form->view.orbitDataShown);
    QVERIFY(form->OrbitData()->isVisible());
    const QString atStart = form->OrbitData()->toPlainText();
    QVERIFY(!atStart.isEmpty());
    QVERIFY(form->Graphs()->Recorder().Times().empty());

    form->SimulationStart();
    QTRY_VERIFY(form->Graphs()->Recorder().Times().size() >= 2);
    QTRY_VERIFY(form->OrbitData()->toPlainText() != atStart);
    form->SimulationStart();  // Stop: the graphs are formatted and their tab comes back
    QVERIFY(form->WaitForPausePoint());
    QVERIFY(form->PageControl()->isTabVisible(TSimDataForm::kGraphsPage));
  }

  void failedSetUpStaysOnTheParametersPage() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    // A second set-up that fails leaves nothing to start.
    ParameterPage bad = SunAndEarth();
    bad.grid[2][kColMass] = "-1";
    form->Parameters()->WritePage(bad);
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    QVERIFY(!form->OKBtnClick());
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QVERIFY(!form->state.readyToRun);
    QVERIFY(form->ParametersPageCurrent());
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    // Start waits for a set-up that succeeds, in the menu and on the page.
    QVERIFY(!w_->SimulationStart1()->isEnabled());
    QVERIFY(!form->View()->StoppBtn()->isEnabled());
    QVERIFY(!w_->ZoomIn1()->isEnabled());
    QVERIFY(!w_->OptionsUpdateCoordinates1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(!form->state.running);
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    form->Parameters()->WritePage(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    QVERIFY(w_->SimulationStart1()->isEnabled());
    QVERIFY(form->View()->StoppBtn()->isEnabled());
  }

  void variableTimeIntervalSwitchesAlsoWhileRunning() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    QVERIFY(!form->state.variableTimeStep.load());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(form->state.variableTimeStep.load());
    QVERIFY(w_->OptionsVariabledt1()->isChecked());
    QVERIFY(!w_->OptionsChangedt1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(form->state.running);
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(!form->state.variableTimeStep.load());
    QVERIFY(!w_->OptionsVariabledt1()->isChecked());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
    // The page's rules keep what the switch set.
    form->UpdateViewParams();
    QVERIFY(!w_->OptionsVariabledt1()->isChecked());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
  }

  void windowNeverSetUpKeepsItsGrid() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    form->PageControl()->setTabVisible(TSimDataForm::kSimulationPage, true);
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    QVERIFY(form->SimulationPageCurrent());
    for (QAction* a :
         {w_->SimulationStart1(), w_->ZoomIn1(), w_->ZoomOut1(), w_->OptionsUpdateCoordinates1(),
          w_->OptionsReverseOrbits1(), w_->OptionsEditParameters1()})
      QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    // The commands themselves leave the grid and the state alone as well.
    w_->OptionsUpdateCoordinates1Execute();
    w_->OptionsReverseOrbits1Execute();
    w_->ZoomOut1Execute(w_->ZoomOut1());
    w_->SimulationStart1Execute();
    QCOMPARE(GridText(form, 2, kColX), QStringLiteral("1.496E8"));
    QCOMPARE(GridText(form, 2, kColVy), QStringLiteral("29780"));
    QVERIFY(!form->state.running);
    QVERIFY(recorder_->Messages().empty());
  }

  void captionCarriesOneSuffix() {
    TSimDataForm* form = NewWindow(SunAndEarth(1));
    QVERIFY(form->OKBtnClick());
    QCOMPARE(form->windowTitle(), QStringLiteral("Untitled - xz plane"));
    for (const auto& [item, caption] :
         {std::pair{3, "Untitled - 3D view"}, std::pair{2, "Untitled - yz plane"},
          std::pair{2, "Untitled - yz plane"}, std::pair{0, "Untitled - xy plane"}}) {
      form->Parameters()->WritePage(SunAndEarth(item));
      form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
      QVERIFY(form->OKBtnClick());
      QCOMPARE(form->windowTitle(), QString::fromLatin1(caption));
      QCOMPARE(w_->Simulering(1)->text(), QString::fromLatin1(caption));
    }
    // The 3D view leaves the arrows out.
    form->Parameters()->WritePage(SunAndEarth(3));
    QVERIFY(form->OKBtnClick());
    QVERIFY(!w_->ViewVelocityVector1()->isEnabled());
    QVERIFY(!w_->ViewAccelerationVector1()->isEnabled());
  }

  void startAndStopTheActiveWindow() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    form->View()->StoppBtn()->click();
    QVERIFY(form->state.running);
    QVERIFY(form->state.runStarted);
    QVERIFY(form->state.timeStep > 0.0);
    QCOMPARE(form->View()->StoppBtn()->text(), QStringLiteral("Stop"));
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    QVERIFY(!form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(!w_->FileExit1()->isEnabled());
    QVERIFY(!w_->OptionsReverseOrbits1()->isEnabled());
    QVERIFY(!form->View()->ReStartBtn()->isEnabled());
    QVERIFY(!form->CloseWindow());
    // The worker paints: the time read-out moves on.
    QTRY_VERIFY(form->View()->StaticText3()->text() != QStringLiteral("0 s "));

    const double dt = form->state.timeStep;
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keyClick(w_.get(), Qt::Key_F10);  // Stop
    QVERIFY(!form->state.running);
    QVERIFY(form->state.paused);
    QVERIFY(form->WaitForPausePoint());
    QCOMPARE(form->View()->StoppBtn()->text(), QStringLiteral("Start"));
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(form->View()->ReStartBtn()->isEnabled());
    QVERIFY(w_->FileExit1()->isEnabled());
    QVERIFY(form->SimulationPageCurrent());

    // A later Start keeps the run's time step.
    form->state.dtFactor = 1e-3;
    const QString shown = TimeShown(form);
    w_->SimulationStart1Execute();
    QVERIFY(form->state.running);
    QCOMPARE(form->state.timeStep.load(), dt);
    QTRY_VERIFY(TimeShown(form) != shown);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  void startNeedsTheSimulationPage() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    w_->SimulationStart1Execute();
    QVERIFY(!form->state.running);
    // OK is refused while the window runs.
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    w_->SimulationStart1Execute();
    QVERIFY(form->state.running);
    QVERIFY(!form->OKBtnClick());
    QVERIFY(form->state.running);
    QVERIFY(form->state.runStarted);
    w_->SimulationStopAll1Execute();
  }

  void startAllAndStopAllAcrossThreeWindows() {
    TSimDataForm* running = NewWindow(SunAndEarth());
    QVERIFY(running->OKBtnClick());
    w_->SimulationStart1Execute();
    QVERIFY(running->state.running);
    TSimDataForm* ready = NewWindow(SunAndEarth());
    QVERIFY(ready->OKBtnClick());
    TSimDataForm* onParameters = NewWindow(SunAndEarth());
    QVERIFY(onParameters->OKBtnClick());
    onParameters->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    Activate(ready);
    // A stale track end for the Earth at the page's left edge: Start All must record the start
    // positions of a window never started (in window coordinates) before its worker paints, or
    // the first painting step draws the Earth's track from there across the page.
    ready->view.lastScreenX[2] = 5;

    w_->SimulationStartAll1Execute();
    QVERIFY(running->state.running);
    QVERIFY(ready->state.running);
    QVERIFY(!onParameters->state.running);
    QVERIFY(!w_->SimulationStartAll1()->isEnabled());
    QVERIFY(w_->SimulationStopAll1()->isEnabled());
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    QVERIFY(!ready->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    // Start All leaves runStarted to the next stop.
    QVERIFY(!ready->state.runStarted);
    const QString readyShown = TimeShown(ready);
    const QString runningShown = TimeShown(running);
    QTRY_VERIFY(TimeShown(ready) != readyShown && TimeShown(running) != runningShown);

    w_->SimulationStopAll1Execute();
    for (TSimDataForm* form : {running, ready, onParameters}) {
      QVERIFY(!form->state.running);
      QVERIFY(form->WaitForPausePoint());
    }
    // The Earth (on the right, in blue) drew its track from its start position only: nothing
    // of it left of the Sun.
    const QImage& trail = ready->simPage.trailBitmap();
    const int leftOfTheSun = ready->view.screenX[1] - ready->view.screenRadius[1] - 2;
    QVERIFY(leftOfTheSun > 100);
    QCOMPARE(CountOf(trail.copy(0, 0, leftOfTheSun, trail.height()), qRgb(0, 0, 255)), 0);
    QVERIFY(ready->state.runStarted);
    QVERIFY(!w_->SimulationStopAll1()->isEnabled());
    QVERIFY(w_->SimulationStartAll1()->isEnabled());
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(ready->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    const QString stoppedAt = TimeShown(ready);

    w_->SimulationStartAll1Execute();
    QVERIFY(running->state.running);
    QVERIFY(ready->state.running);
    QVERIFY(!onParameters->state.running);
    QTRY_VERIFY(TimeShown(ready) != stoppedAt);
    w_->SimulationStopAll1Execute();
  }

  void collisionReportHaltsTheWindow() {
    TSimDataForm* form = NewWindow(FallingPair());
    QVERIFY(form->OKBtnClick());
    NewWindow(SunAndEarth());  // another window is active when the pair collides
    TSimDataForm* other = w_->ActiveSimWindow();
    QVERIFY(other->OKBtnClick());
    Activate(form);
    w_->SimulationStart1Execute();
    Activate(other);
    w_->SimulationStart1Execute();
    QVERIFY(other->state.running);

    const QString report = QStringLiteral("A and B have collided!\rSimulation terminated.");
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().front().text, report);
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Information);
    QVERIFY(form->state.collided);
    QVERIFY(!form->state.readyToRun);
    QVERIFY(!form->state.running);
    QVERIFY(form->state.runStarted);
    QVERIFY(form->WaitForPausePoint());
    QVERIFY(form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(form->View()->ReStartBtn()->isEnabled());
    // The active window goes on.
    QVERIFY(other->state.running);
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    other->StopCommand();

    // Start does nothing after the report.
    const double collidedAt = form->state.time;
    Activate(form);
    w_->SimulationStart1Execute();
    QVERIFY(!form->state.running);
    QCOMPARE(form->state.time, collidedAt);

    // ReStart sets the same bodies up again and collides at the same simulated time.
    recorder_->Clear();
    form->View()->ReStartBtn()->click();
    QVERIFY(form->state.running);
    QVERIFY(!form->state.collided);
    QVERIFY(!form->View()->ReStartBtn()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().front().text, report);
    QCOMPARE(form->state.time, collidedAt);
  }

  void speedReportHaltsTheWindow() {
    // Two heavy bodies flying at each other at the speed limit: the first step makes them faster.
    ParameterPage page =
        PageOf({{"A", "1E30", "1000", "0", "0"}, {"B", "1E30", "1000", "1E8", "0"}});
    page.grid[1][kColVx] = "3E7";
    page.grid[2][kColVx] = "-3E7";
    TSimDataForm* form = NewWindow(page);
    QVERIFY(form->OKBtnClick());
    w_->SimulationStart1Execute();
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages().front().text,
             QStringLiteral("The speed has become greater than 10% of the speed of light!\r"
                            "May be due to unrealistic values of some of the parameters.\r"
                            "Simulation terminated."));
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Information);
    QVERIFY(form->state.speedLimitHit);
    QVERIFY(!form->state.collided);
    QVERIFY(!form->state.readyToRun);
    QVERIFY(!form->state.running);
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(w_->FileExit1()->isEnabled());
  }

  void arithmeticFaultReportAndTheNextSetUp() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    w_->SimulationStart1Execute();
    // A gravitational constant changed during the run so far that the accelerations overflow.
    form->state.gravConst = 1e300;
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Error);
    QCOMPARE(recorder_->Messages().front().text,
             QStringLiteral("The program tried to perform an illegal floating point operation.\r"
                            "The simulation rate (i.e. dt) may be too large,\r"
                            "the distance between two bodies has become very large,\r"
                            "or you have entered implausible values for some of the parameters."));
    QVERIFY(!form->state.readyToRun);
    QVERIFY(!form->state.running);
    QVERIFY(form->WaitForPausePoint());
    QVERIFY(form->state.arithmeticFault);

    // The next set-up starts with the smaller factor of the variable time step.
    form->state.gravConst = kDefaultGravConst;
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    QVERIFY(form->OKBtnClick());
    QVERIFY(!form->state.arithmeticFault);
    QCOMPARE(form->state.dtFactor.load(), 2e-6);
  }

  void paintingStepRepaintsOnlyWhatChanged() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    SimulationView* view = form->View();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCoreApplication::processEvents();
    // The Earth moves a little; the worker is paused, so the main thread may paint itself.
    form->state.posY[2] += 2e9;
    form->state.time = 1234.0;
    form->PaintStep();
    QCoreApplication::processEvents();
    const QRect painted = view->LastPaintedRect();
    QVERIFY(!painted.isEmpty());
    QVERIFY(painted.width() < view->width() / 2);
    QVERIFY(painted.height() < view->height() / 2);
    QCOMPARE(view->StaticText3()->text(), QStringLiteral("1234 s "));
  }

  void reverseOrbitsTwiceGivesTheVelocitiesBack() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    w_->SimulationStart1Execute();
    QTRY_VERIFY(TimeShown(form) != QStringLiteral("0 s "));
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
    const auto vx = form->state.velX;
    const auto vy = form->state.velY;
    const auto px = form->state.posX;
    const double time = form->state.time;
    w_->OptionsReverseOrbits1()->trigger();
    QCOMPARE(form->state.velY[2], -vy[2]);
    QCOMPARE(form->state.posX, px);
    QCOMPARE(form->state.time, time);
    w_->OptionsReverseOrbits1()->trigger();
    QVERIFY(std::memcmp(&form->state.velX, &vx, sizeof vx) == 0);
    QVERIFY(std::memcmp(&form->state.velY, &vy, sizeof vy) == 0);
  }

  void updateCoordinatesWritesTheGrid() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    form->state.posX[1] = 1.5e11;
    form->state.posY[1] = -2500.0;
    form->state.velX[2] = 0.5;
    form->state.velY[2] = 29780.4;
    form->state.velZ[2] = -3.25;
    w_->OptionsUpdateCoordinates1()->trigger();
    QCOMPARE(GridText(form, 1, kColX), QStringLiteral("1.5E8"));
    QCOMPARE(GridText(form, 1, kColY), QStringLiteral("-2.5"));
    QCOMPARE(GridText(form, 2, kColVx), QStringLiteral("0.50"));
    QCOMPARE(GridText(form, 2, kColVy), QStringLiteral("29780"));
    QCOMPARE(GridText(form, 2, kColVz), QStringLiteral("-3.3"));
    // Names and masses stay.
    QCOMPARE(GridText(form, 2, kColName), QStringLiteral("Earth"));
    QCOMPARE(GridText(form, 1, kColMass), QStringLiteral("1.989E30"));
  }

  void exitWithWindowsRunning() {
    TSimDataForm* first = NewWindow(SunAndEarth());
    QVERIFY(first->OKBtnClick());
    TSimDataForm* second = NewWindow(SunAndEarth());
    QVERIFY(second->OKBtnClick());
    w_->SimulationStartAll1Execute();
    QVERIFY(first->state.running && second->state.running);
    QTRY_VERIFY(TimeShown(first) != QStringLiteral("0 s "));
    // Both windows ran since they were made: each asks about its work once they have stopped.
    recorder_->SetAnswer(MsgDiscard);
    recorder_->SetWhileShown([&] { QVERIFY(!first->state.running && !second->state.running); });
    QVERIFY(w_->FileExit1Execute());
    QCOMPARE(recorder_->Messages().size(), size_t{2});
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Save changes to Untitled?"));
    QCOMPARE(recorder_->Messages()[0].buttons, unsigned{MsgSave | MsgDiscard | MsgCancel});
    QCOMPARE(w_->Windows().windowCount, 0);
    QVERIFY(!w_->isVisible());
  }

  void workerWaitingForTheMainThreadIsPausedAndDestroyed() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    w_->SimulationStart1Execute();
    TSimThread* worker = form->Worker();
    QVERIFY(worker != nullptr);
    // Keep the main thread busy until the worker waits for its painting call.
    QElapsedTimer waited;
    waited.start();
    while (!worker->WaitingForMainThread() && waited.elapsed() < 10000)
      QThread::msleep(1);
    QVERIFY(worker->WaitingForMainThread());
    form->StopCommand();
    recorder_->SetAnswer(MsgDiscard);
    QPointer<TSimDataForm> closing = form;
    w_->FileClose1Execute();
    QCOMPARE(w_->Windows().windowCount, 0);
    QTRY_VERIFY(closing.isNull());
  }

 private:
  TSimDataForm* NewWindow(const ParameterPage& page) {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    form->Parameters()->WritePage(page);
    return form;
  }

  void Activate(TSimDataForm* form) {
    w_->SimuleringClick(form->windowNumber);
    QCOMPARE(w_->ActiveSimWindow(), form);
  }

  test::MainWindowKit kit_;
  std::unique_ptr<MessageRecorder>& recorder_ = kit_.recorder;
  std::unique_ptr<THovedVindu>& w_ = kit_.window;
};

QTEST_MAIN(RunTest)
#include "test_run.moc"
