// Pausing, resuming and terminating a loop that runs on another thread: requests take effect at
// pause points only, never inside a step.

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <limits>
#include <thread>

#include "RecordingHooks.h"
#include "StateFixtures.h"

namespace kelvara {
namespace {

class WorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadSunEarth(s);
    s.timeStep = 60.0;
  }
  void StartWorker() {
    worker = std::thread([this] { loop.Run(); });
  }
  void TearDown() override {
    control.RequestTermination();
    if (worker.joinable())
      worker.join();
  }
  SimulationState s;
  RunControl control;
  test::RecordingHooks hooks{s, control};
  SimulationLoop loop{s, hooks, control};
  std::thread worker;
};

TEST_F(WorkerTest, ANewWorkerWaitsBeforeItsFirstStep) {
  StartWorker();
  control.WaitUntilParked();
  EXPECT_TRUE(control.Parked());
  EXPECT_EQ(loop.StepsTaken(), 0u);
  EXPECT_EQ(s.time, 0.0);
}

TEST_F(WorkerTest, APauseRequestedInsideAStepTakesEffectAfterTheWholeStep) {
  // The request arrives while the worker is inside step 2000 (in its painting call).
  hooks.onPaint = [this] { control.RequestPause(); };
  StartWorker();
  control.Resume();
  control.WaitUntilParked();
  ASSERT_EQ(hooks.paints, 1);
  EXPECT_EQ(loop.StepsTaken(), 2000u);
  // The step was completed: velocities kicked and both acceleration arrays equal.
  EXPECT_EQ(s.accPrevX, s.accX);
  EXPECT_EQ(s.accPrevY, s.accY);
  EXPECT_DOUBLE_EQ(s.time, 2000 * 60.0);

  // Resumed, it begins a new step and stops again at the next request.
  hooks.onPaint = [this] { control.RequestPause(); };
  control.Resume();
  control.WaitUntilParked();
  EXPECT_EQ(loop.StepsTaken(), 4000u);
}

TEST_F(WorkerTest, TerminationEndsAPausedWorker) {
  StartWorker();
  control.WaitUntilParked();
  control.RequestTermination();
  worker.join();
  EXPECT_EQ(loop.StepsTaken(), 0u);
}

TEST_F(WorkerTest, TerminationEndsARunningWorkerAtAPausePoint) {
  hooks.onPaint = [this] { control.RequestTermination(); };
  StartWorker();
  control.Resume();
  worker.join();
  EXPECT_EQ(loop.StepsTaken(), 2000u);
  EXPECT_EQ(s.accPrevX, s.accX);
}

TEST_F(WorkerTest, AStopReportPausesTheWorkerAfterTheStopPath) {
  test::LoadBodies(s, {{1e20, 1000, 0, 0, 0, 0, 0, 0}, {1e20, 1000, 1e6, 0, 0, 0, 0, 0}});
  s.timeStep = 5.0;
  StartWorker();
  control.Resume();
  worker.join();  // the recording report asks for termination as well as the pause
  EXPECT_TRUE(s.collided);
  EXPECT_FALSE(s.readyToRun);
  EXPECT_TRUE(control.PauseRequested());
}

// A signal handler may end the run: the request only stores atomics, and the loop takes it at its
// next pause point, after a whole step.
std::atomic<RunControl*> signalledControl{nullptr};
extern "C" void EndTheRunOnSignal(int) {
  signalledControl.load()->RequestTerminationFromSignal();
}

TEST_F(WorkerTest, ASignalHandlerEndsARunningWorkerAtAPausePoint) {
  signalledControl = &control;
  struct sigaction action {
  }, previous{};
  action.sa_handler = EndTheRunOnSignal;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
  // The signal arrives while the worker is inside step 2000 (in its painting call).
  hooks.onPaint = [] { ::raise(SIGUSR1); };
  loop.SetLimits(10000, std::numeric_limits<double>::infinity());  // without the request
  StartWorker();
  control.Resume();
  worker.join();
  ::sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(loop.StepsTaken(), 2000u);
  EXPECT_EQ(s.accPrevX, s.accX) << "the step was completed";
  EXPECT_TRUE(control.TerminationRequested());
}

}  // namespace
}  // namespace kelvara
