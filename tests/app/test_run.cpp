// The simulation window's set-up, run control and the worker's calls: OK, Start/Stop, Start All,
// Stop All, ReStart, the stop reports, Reverse Orbits and Update Coordinates, with real workers.

#include <QAction>
#include <QChart>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QXYSeries>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "FormAccess.h"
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
    QVERIFY(form->State().readyToRun);
    QVERIFY(!form->State().running);
    QVERIFY(!form->State().runStarted);
    QCOMPARE(form->State().time, 0.0);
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
    QCOMPARE(form->Page().frameBitmap().size(), form->DrawingAreaSize());
    QCOMPARE(form->Page().historyCapacity, 320000 / 3);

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
    QVERIFY(form->DisplaySettings().orbitDataShown);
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
    QVERIFY(!form->State().readyToRun);
    QVERIFY(form->ParametersPageCurrent());
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    // Start waits for a set-up that succeeds, in the menu and on the page.
    QVERIFY(!w_->SimulationStart1()->isEnabled());
    QVERIFY(!form->View()->StoppBtn()->isEnabled());
    QVERIFY(!w_->ZoomIn1()->isEnabled());
    QVERIFY(!w_->OptionsUpdateCoordinates1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(!form->State().running);
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    form->Parameters()->WritePage(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    QVERIFY(w_->SimulationStart1()->isEnabled());
    QVERIFY(form->View()->StoppBtn()->isEnabled());
  }

  void variableTimeIntervalSwitchesAlsoWhileRunning() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    QVERIFY(!form->State().variableTimeStep.load());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(form->State().variableTimeStep.load());
    QVERIFY(w_->OptionsVariabledt1()->isChecked());
    QVERIFY(!w_->OptionsChangedt1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(!form->State().variableTimeStep.load());
    QVERIFY(!w_->OptionsVariabledt1()->isChecked());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
    // The page's rules keep what the switch set.
    form->UpdateViewParams();
    QVERIFY(!w_->OptionsVariabledt1()->isChecked());
    QVERIFY(w_->OptionsChangedt1()->isEnabled());
  }

  void commandsWaitForAStoppedWindowWhereTheyMust() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    std::array<double, kBodySlots> vx{}, vy{}, vz{};
    vy[2] = 30000.0;
    std::array<bool, kBodySlots> shown{};
    shown.fill(true);
    shown[1] = false;
    const Colour red = RgbColour(255, 0, 0);

    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QTRY_VERIFY(TimeShown(form) != QStringLiteral("0 s "));  // a track to redraw
    // What the worker integrates stays as it is while the window runs ...
    QVERIFY(!form->SetVelocities(vx, vy, vz));
    // ... but single whole values may change during a run, and so may colours and intermediate
    // positions, which only the painting on this thread reads.
    QVERIFY(form->SetIntermediatePositions(2e6, shown, false));
    QCOMPARE(form->Page().intermediateInterval, 2e6);
    QVERIFY(!form->Page().showIntermediateFor[1]);
    QVERIFY(form->State().running);
    const Colour blue = RgbColour(0, 0, 255);
    QVERIFY(form->SetTrackColour(1, blue));
    QCOMPARE(form->DisplaySettings().bodyColour[1], blue);
    form->SetTimeStep(120.0);
    form->SetGravConst(6.7e-11);
    QCOMPARE(form->State().timeStep.load(), 120.0);
    QVERIFY(!form->State().dtAutomatic);
    QCOMPARE(form->State().gravConst.load(), 6.7e-11);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());

    QVERIFY(form->SetVelocities(vx, vy, vz));
    QCOMPARE(form->State().velY[2], 30000.0);
    QCOMPARE(form->State().velY[1], 0.0);
    QVERIFY(form->SetTrackColour(2, red));
    QCOMPARE(form->DisplaySettings().bodyColour[2], red);
    QVERIFY(form->SetTrackColour(3, blue));   // the centre of mass's slot
    QVERIFY(!form->SetTrackColour(4, blue));  // beyond it there is none
    QVERIFY(form->SetIntermediatePositions(1e6, shown, true));
    QCOMPARE(form->Page().intermediateInterval, 1e6);
    QVERIFY(form->Page().connectingLines);
    QVERIFY(!form->Page().showIntermediateFor[1]);
    // The redraw drew the Earth's track in its new colour.
    const QImage& page = form->Page().frameBitmap();
    bool redSeen = false;
    for (int y = 0; y < page.height() && !redSeen; ++y)
      for (int x = 0; x < page.width() && !redSeen; ++x)
        redSeen = page.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(redSeen);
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
    QVERIFY(!form->State().running);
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
    QVERIFY(form->State().running);
    QVERIFY(form->State().runStarted);
    QVERIFY(form->State().timeStep > 0.0);
    QCOMPARE(form->View()->StoppBtn()->text(), QStringLiteral("Stop"));
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    QVERIFY(!form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(!w_->FileExit1()->isEnabled());
    QVERIFY(!w_->OptionsReverseOrbits1()->isEnabled());
    QVERIFY(!form->View()->ReStartBtn()->isEnabled());
    QVERIFY(!form->CloseWindow());
    // The worker paints: the time read-out moves on.
    QTRY_VERIFY(form->View()->StaticText3()->text() != QStringLiteral("0 s "));

    const double dt = form->State().timeStep;
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keyClick(w_.get(), Qt::Key_F10);  // Stop
    QVERIFY(!form->State().running);
    QVERIFY(form->State().paused);
    QVERIFY(form->WaitForPausePoint());
    QCOMPARE(form->View()->StoppBtn()->text(), QStringLiteral("Start"));
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(form->View()->ReStartBtn()->isEnabled());
    QVERIFY(w_->FileExit1()->isEnabled());
    QVERIFY(form->SimulationPageCurrent());

    // A later Start keeps the run's time step.
    TestAccess::State(*form).dtFactor = 1e-3;
    const QString shown = TimeShown(form);
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QCOMPARE(form->State().timeStep.load(), dt);
    QTRY_VERIFY(TimeShown(form) != shown);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  void runGlyphsAreMadeOnce() {
    // Start and Stop, Start All and Stop All five hundred times each: the button and the menu item
    // show the same two icons all along, so nothing the glyphs hold grows with the changes.
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    std::set<qint64> buttonIcons, itemIcons;
    auto note = [&] {
      buttonIcons.insert(form->View()->StoppBtn()->icon().cacheKey());
      itemIcons.insert(w_->SimulationStart1()->icon().cacheKey());
    };
    for (int k = 0; k < 500; ++k) {
      w_->SimulationStart1Execute();
      note();
      w_->SimulationStart1Execute();
      note();
      w_->SimulationStartAll1Execute();
      note();
      w_->SimulationStopAll1Execute();
      note();
    }
    QVERIFY(!form->State().running);
    const std::set<qint64> glyphs = {SimulationView::RunGlyph(false).cacheKey(),
                                     SimulationView::RunGlyph(true).cacheKey()};
    QCOMPARE(buttonIcons, glyphs);
    QCOMPARE(itemIcons, glyphs);
  }

  void stopAndStopAllFormatTheGraphsWithTheWorkerAtRest() {
    // The stopped tabs format the graphs from the worker's time and samples: Stop and Stop All do
    // so only once the worker rests at its pause point, whether it was stepping freely or waiting
    // for the main thread just then. (Under ThreadSanitizer an earlier read is a reported race.)
    enum class How { Stop, StopAll };
    for (How how : {How::Stop, How::StopAll}) {
      ParameterPage page = SunAndEarth();
      page.graphs = true;
      TSimDataForm* form = NewWindow(page);
      QVERIFY(form->OKBtnClick());
      TSimThread* worker = form->Worker();
      QVERIFY(worker != nullptr);
      // Formatting hands the new samples to the charts: note whether the worker rests just then.
      QChart* chart = form->Graphs()->ChartView(GraphsPage::kDistance)->chart();
      auto* series = qobject_cast<QXYSeries*>(chart->series().front());
      QVERIFY(series != nullptr);
      std::vector<bool> restingWhenFormatted;
      QObject::connect(series, &QXYSeries::pointsReplaced, form,
                       [&] { restingWhenFormatted.push_back(worker->Control().Parked()); });
      for (bool workerWaits : {false, true}) {
        const char* what = how == How::Stop
                               ? (workerWaits ? "Stop, worker waiting" : "Stop")
                               : (workerWaits ? "Stop All, worker waiting" : "Stop All");
        w_->SimulationStart1Execute();
        QVERIFY(form->State().running);
        const QString shown = TimeShown(form);
        QTRY_VERIFY(TimeShown(form) != shown);  // new samples to format
        if (workerWaits) {
          // Keep the main thread busy until the worker waits for its painting call.
          QElapsedTimer waited;
          waited.start();
          while (!worker->WaitingForMainThread() && waited.elapsed() < 10000)
            QThread::msleep(1);
          QVERIFY(worker->WaitingForMainThread());
        }
        restingWhenFormatted.clear();
        if (how == How::Stop)
          form->StopCommand();
        else
          w_->SimulationStopAll1Execute();
        QVERIFY2(!form->State().running, what);
        QVERIFY2(worker->Control().Parked(), what);
        QVERIFY2(form->PageControl()->isTabVisible(TSimDataForm::kGraphsPage), what);
        QVERIFY2(!restingWhenFormatted.empty(), what);
        QVERIFY2(std::count(restingWhenFormatted.begin(), restingWhenFormatted.end(), false) == 0,
                 what);
      }
      recorder_->SetAnswer(MsgDiscard);  // the window ran: its work is let go
      QVERIFY(form->CloseWindow());
      recorder_->SetAnswer(MsgOk);
    }
  }

  void startNeedsTheSimulationPage() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    w_->SimulationStart1Execute();
    QVERIFY(!form->State().running);
    // OK is refused while the window runs.
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QVERIFY(!form->OKBtnClick());
    QVERIFY(form->State().running);
    QVERIFY(form->State().runStarted);
    w_->SimulationStopAll1Execute();
  }

  void startAllAndStopAllAcrossThreeWindows() {
    TSimDataForm* running = NewWindow(SunAndEarth());
    QVERIFY(running->OKBtnClick());
    w_->SimulationStart1Execute();
    QVERIFY(running->State().running);
    TSimDataForm* ready = NewWindow(SunAndEarth());
    QVERIFY(ready->OKBtnClick());
    TSimDataForm* onParameters = NewWindow(SunAndEarth());
    QVERIFY(onParameters->OKBtnClick());
    onParameters->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    Activate(ready);
    // A stale track end for the Earth at the page's left edge: Start All must record the start
    // positions of a window never started (in window coordinates) before its worker paints, or
    // the first painting step draws the Earth's track from there across the page.
    TestAccess::View(*ready).lastScreenX[2] = 5;

    w_->SimulationStartAll1Execute();
    QVERIFY(running->State().running);
    QVERIFY(ready->State().running);
    QVERIFY(!onParameters->State().running);
    QVERIFY(!w_->SimulationStartAll1()->isEnabled());
    QVERIFY(w_->SimulationStopAll1()->isEnabled());
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    QVERIFY(!ready->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    // Start All leaves runStarted to the next stop.
    QVERIFY(!ready->State().runStarted);
    const QString readyShown = TimeShown(ready);
    const QString runningShown = TimeShown(running);
    QTRY_VERIFY(TimeShown(ready) != readyShown && TimeShown(running) != runningShown);

    w_->SimulationStopAll1Execute();
    for (TSimDataForm* form : {running, ready, onParameters}) {
      QVERIFY(!form->State().running);
      QVERIFY(form->WaitForPausePoint());
    }
    // The Earth (on the right, in blue) drew its track from its start position only: nothing
    // of it left of the Sun.
    const QImage& trail = ready->Page().trailBitmap();
    const int leftOfTheSun =
        ready->DisplaySettings().screenX[1] - ready->DisplaySettings().screenRadius[1] - 2;
    QVERIFY(leftOfTheSun > 100);
    QCOMPARE(CountOf(trail.copy(0, 0, leftOfTheSun, trail.height()), qRgb(0, 0, 255)), 0);
    QVERIFY(ready->State().runStarted);
    QVERIFY(!w_->SimulationStopAll1()->isEnabled());
    QVERIFY(w_->SimulationStartAll1()->isEnabled());
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(ready->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    const QString stoppedAt = TimeShown(ready);

    w_->SimulationStartAll1Execute();
    QVERIFY(running->State().running);
    QVERIFY(ready->State().running);
    QVERIFY(!onParameters->State().running);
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
    QVERIFY(other->State().running);

    const QString report = QStringLiteral("A and B have collided!\rSimulation terminated.");
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().front().text, report);
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Information);
    QVERIFY(form->State().collided);
    QVERIFY(!form->State().readyToRun);
    QVERIFY(!form->State().running);
    QVERIFY(form->State().runStarted);
    QVERIFY(form->WaitForPausePoint());
    QVERIFY(form->PageControl()->isTabVisible(TSimDataForm::kParametersPage));
    QVERIFY(form->View()->ReStartBtn()->isEnabled());
    // The active window goes on.
    QVERIFY(other->State().running);
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Stop"));
    other->StopCommand();

    // Start does nothing after the report.
    const double collidedAt = form->State().time;
    Activate(form);
    w_->SimulationStart1Execute();
    QVERIFY(!form->State().running);
    QCOMPARE(form->State().time, collidedAt);

    // ReStart sets the same bodies up again and collides at the same simulated time.
    recorder_->Clear();
    form->View()->ReStartBtn()->click();
    QVERIFY(form->State().running);
    QVERIFY(!form->State().collided);
    QVERIFY(!form->View()->ReStartBtn()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().front().text, report);
    QCOMPARE(form->State().time, collidedAt);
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
    QVERIFY(form->State().speedLimitHit);
    QVERIFY(!form->State().collided);
    QVERIFY(!form->State().readyToRun);
    QVERIFY(!form->State().running);
    QCOMPARE(w_->SimulationStart1()->text(), QStringLiteral("Start"));
    QVERIFY(w_->FileExit1()->isEnabled());
  }

  void arithmeticFaultReportAndTheNextSetUp() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    w_->SimulationStart1Execute();
    // A gravitational constant changed during the run so far that the accelerations overflow.
    TestAccess::State(*form).gravConst = 1e300;
    QTRY_VERIFY_WITH_TIMEOUT(!recorder_->Messages().empty(), 20000);
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Error);
    QCOMPARE(recorder_->Messages().front().text,
             QStringLiteral("The program tried to perform an illegal floating point operation.\r"
                            "The simulation rate (i.e. dt) may be too large,\r"
                            "the distance between two bodies has become very large,\r"
                            "or you have entered implausible values for some of the parameters."));
    QVERIFY(!form->State().readyToRun);
    QVERIFY(!form->State().running);
    QVERIFY(form->WaitForPausePoint());
    QVERIFY(form->State().arithmeticFault);

    // The next set-up starts with the smaller factor of the variable time step.
    TestAccess::State(*form).gravConst = kDefaultGravConst;
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    QVERIFY(form->OKBtnClick());
    QVERIFY(!form->State().arithmeticFault);
    QCOMPARE(form->State().dtFactor.load(), 2e-6);
  }

  void paintingStepRepaintsOnlyWhatChanged() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    SimulationView* view = form->View();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCoreApplication::processEvents();
    // The Earth moves a little; the worker is paused, so the main thread may paint itself.
    TestAccess::State(*form).posY[2] += 2e9;
    TestAccess::State(*form).time = 1234.0;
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
    const auto vx = form->State().velX;
    const auto vy = form->State().velY;
    const auto px = form->State().posX;
    const double time = form->State().time;
    w_->OptionsReverseOrbits1()->trigger();
    QCOMPARE(form->State().velY[2], -vy[2]);
    QCOMPARE(form->State().posX, px);
    QCOMPARE(form->State().time, time);
    w_->OptionsReverseOrbits1()->trigger();
    QVERIFY(std::memcmp(&form->State().velX, &vx, sizeof vx) == 0);
    QVERIFY(std::memcmp(&form->State().velY, &vy, sizeof vy) == 0);
  }

  void updateCoordinatesWritesTheGrid() {
    TSimDataForm* form = NewWindow(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    TestAccess::State(*form).posX[1] = 1.5e11;
    TestAccess::State(*form).posY[1] = -2500.0;
    TestAccess::State(*form).velX[2] = 0.5;
    TestAccess::State(*form).velY[2] = 29780.4;
    TestAccess::State(*form).velZ[2] = -3.25;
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
    QVERIFY(first->State().running && second->State().running);
    QTRY_VERIFY(TimeShown(first) != QStringLiteral("0 s "));
    // Both windows ran since they were made: each asks about its work once they have stopped.
    recorder_->SetAnswer(MsgDiscard);
    recorder_->SetWhileShown([&] { QVERIFY(!first->State().running && !second->State().running); });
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
