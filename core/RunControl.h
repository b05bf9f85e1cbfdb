#pragma once
// Pausing, resuming and terminating a stepping loop from another thread.
//
// The loop calls PausePoint() between steps; nothing else in the loop ever waits. A paused loop
// sleeps on a condition variable and uses no processor time. Requests are taken at the next
// pause point, never inside a step. A new control starts paused, like a worker created suspended.
//
// Locking contract: all members may be called from any thread. PausePoint() is for the loop's
// thread only. No member blocks except PausePoint() and WaitUntilParked(), so the main thread can
// request a pause and go on serving the loop's synchronous calls.

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kelvara {

class RunControl {
 public:
  RunControl() = default;
  RunControl(const RunControl&) = delete;
  RunControl& operator=(const RunControl&) = delete;

  /// The loop's pause point: waits while a pause is requested; returns false when termination
  /// has been requested (the loop then returns). The fast path is one atomic load.
  bool PausePoint() {
    if (!attention_.load(std::memory_order_acquire))
      return true;
    return PausePointSlow();
  }

  /// The loop stops at its next pause point.
  void RequestPause();
  /// A paused loop begins a new step; a pause requested but not yet reached is cancelled.
  void Resume();
  /// The loop returns at its next pause point (also when it is paused).
  void RequestTermination();
  /// The same request from a signal handler: it only stores two lock-free atomics, which is
  /// async-signal-safe. A running loop takes it at its next pause point; a loop that waits at a
  /// pause point takes it when it is next woken.
  void RequestTerminationFromSignal() noexcept;

  bool PauseRequested() const;
  bool TerminationRequested() const;
  /// True while the loop waits at a pause point.
  bool Parked() const;
  /// Waits until the loop waits at a pause point or has been asked to terminate. For callers that
  /// know the loop is not blocked in a synchronous call of theirs (tests, headless runs).
  void WaitUntilParked();

 private:
  bool PausePointSlow();
  void UpdateAttention();           // with mutex_ held
  void TakeSignalledTermination();  // with mutex_ held

  static_assert(std::atomic<bool>::is_always_lock_free);

  std::atomic<bool> attention_{true};
  std::atomic<bool> signalled_{false};  ///< a termination request from a signal handler
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable parkedChanged_;
  bool pauseRequested_ = true;
  bool terminationRequested_ = false;
  bool parked_ = false;
};

}  // namespace kelvara
