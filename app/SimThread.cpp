#include "app/SimThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <mutex>

#include "core/FloatingPoint.h"

namespace kelvara {

/// Runs the worker's synchronous calls on the main thread, where it lives. The worker hands a
/// call over under a lock and then asks for it by name. Nothing the worker writes for a call is
/// read on the main thread except through that lock: the request itself carries no data, so tools
/// that cannot see the toolkit's own locks still find every crossing ordered.
class MainThreadServer : public QObject {
  Q_OBJECT
 public:
  /// Worker: runs `job` on the main thread and waits for it.
  void RunAndWait(std::function<void()> job) {
    {
      std::lock_guard lock(lock_);
      pending_ = std::move(job);
    }
    QMetaObject::invokeMethod(this, "Serve", Qt::BlockingQueuedConnection);
  }

  Q_INVOKABLE void Serve() {
    std::function<void()> job;
    {
      std::lock_guard lock(lock_);
      job = std::move(pending_);
      pending_ = nullptr;
    }
    if (job)
      job();
  }

 private:
  std::mutex lock_;
  std::function<void()> pending_;
};

/// The loop's hooks as the worker sees them: each one runs the window's hook on the main thread
/// and waits for it.
class TSimThread::MainThreadCalls : public LoopHooks {
 public:
  MainThreadCalls(TSimThread& thread, LoopHooks& windowCalls)
      : thread_(thread), windowCalls_(windowCalls) {}

  // Only the painting computes with the simulation's numbers. The other calls are user-interface
  // work (message pumping, actions, the stop reports with their message boxes), whose
  // floating-point flags belong to the toolkit and say nothing about the step.
  void PaintStep() override { Call(&LoopHooks::PaintStep, FlagsCount::Yes); }
  void PumpMessages() override { Call(&LoopHooks::PumpMessages, FlagsCount::No); }
  void StopPathUi() override { Call(&LoopHooks::StopPathUi, FlagsCount::No); }
  void ReportCollision() override { Call(&LoopHooks::ReportCollision, FlagsCount::No); }
  void ReportSpeedLimit() override { Call(&LoopHooks::ReportSpeedLimit, FlagsCount::No); }
  void ReportArithmeticFault() override { Call(&LoopHooks::ReportArithmeticFault, FlagsCount::No); }

 private:
  /// Whether a floating-point fault flag raised during a call counts as a fault of the step.
  enum class FlagsCount { No, Yes };

  /// Runs `hook` of the window on the main thread and waits; raises its exception in the
  /// worker, or ArithmeticFaultError for a floating-point fault met there when `flags` count.
  void Call(void (LoopHooks::*hook)(), FlagsCount flags) {
    CallResult result;
    thread_.waiting_.store(true, std::memory_order_release);
    server_.RunAndWait([this, hook, &result] { RunOnMainThread(hook, result); });
    thread_.waiting_.store(false, std::memory_order_release);
    // The handoff lock orders the call's writes before the worker reads them, also for tools
    // that do not see the toolkit's own synchronisation.
    std::lock_guard lock(handoff_);
    if (result.error)
      std::rethrow_exception(result.error);
    if (result.fault && flags == FlagsCount::Yes)
      throw ArithmeticFaultError{};
  }

  struct CallResult {
    std::exception_ptr error;  ///< what the hook threw
    bool fault = false;        ///< the hook raised a floating-point fault flag
  };

  /// The main thread's side of a call: clean flags before, their test after.
  void RunOnMainThread(void (LoopHooks::*hook)(), CallResult& result) {
    ++thread_.callsBeingServed_;
    ClearFpFlags();
    std::exception_ptr error;
    try {
      (windowCalls_.*hook)();
    } catch (...) {
      error = std::current_exception();
    }
    const bool fault = FpFaultRaisedAnyUnit();
    if (fault)
      ClearFpFlags();
    --thread_.callsBeingServed_;
    std::lock_guard lock(handoff_);
    result.error = error;
    result.fault = fault;
  }

  TSimThread& thread_;
  LoopHooks& windowCalls_;
  std::mutex handoff_;
  MainThreadServer server_;  ///< made on the main thread, so it serves there
};

TSimThread::TSimThread(SimulationState& state, QObject* window, LoopHooks& windowCalls,
                       QObject* parent)
    : QThread(parent),
      window_(window),
      calls_(new MainThreadCalls(*this, windowCalls)),
      loop_(new SimulationLoop(state, *calls_, control_)) {
  // The control starts paused: the worker waits at its first pause point until Resume.
  start();
}

TSimThread::~TSimThread() {
  if (callsBeingServed_ > 0) {
    qFatal("A simulation worker was destroyed inside one of its own synchronous calls");
  }
  control_.RequestTermination();
  // The worker may be blocked in a synchronous call: keep serving them until its loop has ended.
  // The end is told by ended_, the worker's last touch of this object, not by Qt's finished
  // signal: its acquire pairs with that release, so that even tools that cannot see Qt's own
  // locks find every touch of this object by the worker before the deletion. The wait is short:
  // the worker only has to reach its next pause point.
  while (!ended_.load(std::memory_order_acquire)) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(1);
  }
  wait();
  delete loop_;
  delete calls_;
}

void TSimThread::run() {
  try {
    loop_->Run();
  } catch (const std::exception& e) {
    qCritical("Simulation worker ended by an exception: %s", e.what());
  } catch (...) {
    qCritical("Simulation worker ended by an exception");
  }
  // The last touch of this object by the worker: from here on it may be gone.
  ended_.store(true, std::memory_order_release);
}

}  // namespace kelvara

#include "SimThread.moc"
