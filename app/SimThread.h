#pragma once
// The worker thread of one simulation window: a thin QThread around the stepping loop. It starts
// paused (as if created suspended); the run control resumes and pauses it; every call the loop
// makes to the window runs synchronously on the main thread while the worker waits.
//
// Threads: the worker touches only the window's SimulationState, and only while it steps. The
// main thread touches that state only while the worker is paused or blocked in one of the
// synchronous calls. Destroying a worker asks its loop to end and waits while handling events, so
// that calls the worker is blocked in are still served and nothing deadlocks.
//
// The window must outlive its worker: destroy the worker first, then the window. A worker must
// not be destroyed from inside one of its own synchronous calls (the call would have to return
// before the worker can end); the program prevents that because its reports are modal, and the
// destructor stops the program with a message rather than hang if it happens.
//
// A synchronous call clears the main thread's floating-point flags before the hook and tests them
// afterwards: a fault met while painting reaches the loop as ArithmeticFaultError. The other calls
// are user-interface work whose flags are cleared and not counted, so a stop report never turns
// into an arithmetic fault. Any other exception a hook throws is raised again in the worker.

#include <QThread>
#include <atomic>

#include "core/RunControl.h"
#include "core/SimulationLoop.h"

namespace kelvara {

class TSimThread : public QThread {
  Q_OBJECT
 public:
  /// `window` receives the synchronous calls (it lives on the main thread); `windowCalls` are
  /// the window's hooks, run there. The worker starts at once but waits at its first pause point.
  TSimThread(SimulationState& state, QObject* window, LoopHooks& windowCalls,
             QObject* parent = nullptr);
  /// Asks the loop to end and waits for it while still serving its synchronous calls.
  ~TSimThread() override;

  RunControl& Control() { return control_; }
  /// The window this worker advances.
  QObject* simWindow() const { return window_; }

  /// Resumes a paused worker (Start).
  void Resume() { control_.Resume(); }
  /// The worker stops at its next pause point (Stop); does not wait.
  void Pause() { control_.RequestPause(); }
  /// The loop ends at its next pause point; does not wait.
  void Terminate() { control_.RequestTermination(); }

  /// True while the worker waits for one of its synchronous calls to be run on the main thread.
  bool WaitingForMainThread() const { return waiting_.load(std::memory_order_acquire); }

 protected:
  void run() override;

 private:
  class MainThreadCalls;
  QObject* window_;
  RunControl control_;
  MainThreadCalls* calls_;
  SimulationLoop* loop_;
  std::atomic<bool> waiting_{false};
  std::atomic<bool> ended_{false};  ///< set by the worker when its loop has ended
  int callsBeingServed_ = 0;        ///< main thread: synchronous calls of this worker now running
};

}  // namespace kelvara
