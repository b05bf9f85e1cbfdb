// The worker thread of a simulation window: it starts paused, runs the window's calls on the
// main thread while it waits, turns a floating-point fault met there into the loop's arithmetic
// path, and can be destroyed at any time without hanging.

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "StateFixtures.h"
#include "app/SimThread.h"
#include "core/FloatingPoint.h"
#include "core/RunCommands.h"

namespace kelvara {
namespace {

/// A stand-in for the simulation window: its hooks note the thread they run on and act on the
/// run control as the window's reports do.
class FakeWindow : public QObject, public LoopHooks {
 public:
  explicit FakeWindow(SimulationState& s) : s_(s) {}

  TSimThread* thread = nullptr;
  std::function<void()> onPaint;
  std::function<void()> onUiCall;  ///< run by every call that is not the painting
  int paints = 0;
  int arithmeticReports = 0;
  int otherReports = 0;
  bool allOnMainThread = true;

  void PaintStep() override {
    Note();
    ++paints;
    if (onPaint)
      onPaint();
  }
  void PumpMessages() override { UiCall(); }
  void StopPathUi() override { UiCall(); }
  void ReportCollision() override { Stop(otherReports); }
  void ReportSpeedLimit() override { Stop(otherReports); }
  void ReportArithmeticFault() override { Stop(arithmeticReports); }

 private:
  void Note() {
    if (QThread::currentThread() != qApp->thread())
      allOnMainThread = false;
  }
  void UiCall() {
    Note();
    if (onUiCall)
      onUiCall();
  }
  void Stop(int& counter) {
    UiCall();
    ++counter;
    HaltRun(s_);
    thread->Pause();
  }
  SimulationState& s_;
};

/// Waits, without serving any events, until `done` holds (at most 10 s).
bool SpinUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10000)
      return false;
    QThread::msleep(1);
  }
  return true;
}

/// Raises the division-by-zero flag of the calling thread.
void DivideByZero() {
  volatile double zero = 0.0;
  volatile double result = 1.0 / zero;
  (void)result;
}

}  // namespace

class SimThreadTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    s = std::make_unique<SimulationState>();
    test::LoadSunEarth(*s);
    s->timeStep = 60.0;
    window = std::make_unique<FakeWindow>(*s);
  }
  void cleanup() {
    window.reset();
    s.reset();
  }

  void startsPausedAndIsDestroyedWhilePaused() {
    auto* worker = new TSimThread(*s, window.get(), *window);
    window->thread = worker;
    QVERIFY(worker->isRunning());
    QTRY_VERIFY(worker->Control().Parked());
    QCOMPARE(s->time, 0.0);
    delete worker;
    QCOMPARE(window->paints, 0);
  }

  void paintsOnTheMainThreadWhileRunning() {
    DivideByZero();  // a stale flag of the main thread is not the painting's fault
    TSimThread worker(*s, window.get(), *window);
    window->thread = &worker;
    QCOMPARE(worker.simWindow(), window.get());
    const double startX = s->posX[2];
    worker.Resume();
    QTRY_VERIFY(window->paints >= 3);
    worker.Pause();
    QTRY_VERIFY(worker.Control().Parked());
    QVERIFY(window->allOnMainThread);
    QVERIFY(!s->arithmeticFault);
    QCOMPARE(window->arithmeticReports, 0);
    QVERIFY(s->time >= 3 * 2000 * 60.0);
    QVERIFY(s->posX[2] != startX);
  }

  void destroyedWhileBlockedInACallToTheMainThread() {
    auto* worker = new TSimThread(*s, window.get(), *window);
    window->thread = worker;
    worker->Resume();
    // The main thread serves nothing meanwhile, so the worker stays blocked in its first
    // painting call.
    QVERIFY(SpinUntil([worker] { return worker->WaitingForMainThread(); }));
    QCOMPARE(window->paints, 0);
    delete worker;  // serves the pending call, then the loop ends
    QCOMPARE(window->paints, 1);
    QVERIFY(window->allOnMainThread);
  }

  void faultOnTheMainThreadTakesTheArithmeticPath_data() {
    QTest::addColumn<bool>("throwFault");
    QTest::newRow("division by zero in the call") << false;
    QTest::newRow("call reports the fault") << true;
  }
  void faultOnTheMainThreadTakesTheArithmeticPath() {
    QFETCH(bool, throwFault);
    window->onPaint = [throwFault] {
      if (throwFault)
        throw ArithmeticFaultError{};
      DivideByZero();
    };
    TSimThread worker(*s, window.get(), *window);
    window->thread = &worker;
    worker.Resume();
    QTRY_COMPARE(window->arithmeticReports, 1);
    QTRY_VERIFY(worker.Control().Parked());
    QVERIFY(s->arithmeticFault);
    QCOMPARE(window->paints, 1);
    QCOMPARE(s->time, 2000 * 60.0);  // the step that painted was the last
    QVERIFY(window->allOnMainThread);
    QVERIFY(!FpFaultRaisedAnyUnit());  // the main thread's flags are clean again
  }

  void flagsOfUserInterfaceCallsAreNotAFaultOfTheStep_data() {
    QTest::addColumn<bool>("speedStop");
    QTest::newRow("collision report") << false;
    QTest::newRow("speed report") << true;
  }
  void flagsOfUserInterfaceCallsAreNotAFaultOfTheStep() {
    // A message box's event loop may leave floating-point flags on the main thread; the stop
    // report and the calls before it must not turn them into an arithmetic fault.
    QFETCH(bool, speedStop);
    if (speedStop)
      test::LoadBodies(
          *s, {{1e30, 1e6, 0, 0, 0, 3e7, 0, 0, "A"}, {1e30, 1e6, 1e12, 0, 0, -3e7, 0, 0, "B"}});
    else
      test::LoadBodies(
          *s, {{1e30, 1e6, -1e9, 0, 0, 0, 0, 0, "A"}, {1e30, 1e6, 1e9, 0, 0, 0, 0, 0, "B"}});
    s->timeStep = 1.0;
    window->onUiCall = [] { DivideByZero(); };
    TSimThread worker(*s, window.get(), *window);
    window->thread = &worker;
    worker.Resume();
    QTRY_COMPARE_WITH_TIMEOUT(window->otherReports, 1, 20000);
    QTRY_VERIFY(worker.Control().Parked());
    QCOMPARE(s->collided, !speedStop);
    QCOMPARE(s->speedLimitHit, speedStop);
    QCOMPARE(window->arithmeticReports, 0);
    QVERIFY(!s->arithmeticFault);
    QVERIFY(!FpFaultRaisedAnyUnit());  // the main thread's flags are clean again
  }

  void otherExceptionsOfACallEndTheWorker() {
    window->onPaint = [] { throw std::runtime_error("painting failed"); };
    TSimThread worker(*s, window.get(), *window);
    window->thread = &worker;
    QTest::ignoreMessage(QtCriticalMsg, "Simulation worker ended by an exception: painting failed");
    worker.Resume();
    QTRY_VERIFY(worker.isFinished());
    QCOMPARE(window->paints, 1);
    QCOMPARE(window->arithmeticReports, 0);
  }

 private:
  std::unique_ptr<SimulationState> s;
  std::unique_ptr<FakeWindow> window;
};

}  // namespace kelvara

QTEST_MAIN(kelvara::SimThreadTest)
#include "test_common_thread.moc"
