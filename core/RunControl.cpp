/*
 * Every flag change takes mutex_ and then UpdateAttention, so the loop's single atomic load sees
 * any pending pause, termination or signal. A signal's request touches only atomics and turns into
 * terminationRequested_ when PausePointSlow next takes the mutex.
 */
#include "core/RunControl.h"

namespace kelvara {

void RunControl::UpdateAttention() {
  attention_.store(pauseRequested_ || terminationRequested_ || signalled_.load(),
                   std::memory_order_release);
}

void RunControl::TakeSignalledTermination() {
  if (signalled_.load())
    terminationRequested_ = true;
}

bool RunControl::PausePointSlow() {
  std::unique_lock lock(mutex_);
  TakeSignalledTermination();
  while (pauseRequested_ && !terminationRequested_) {
    // parked_ is set and announced before waiting so that WaitUntilParked can return; a wake
    // without a request goes round the loop again.
    parked_ = true;
    parkedChanged_.notify_all();
    wake_.wait(lock);
    TakeSignalledTermination();
  }
  // Resume may have cleared parked_ already; otherwise a loop leaving for termination announces it
  // here.
  if (parked_) {
    parked_ = false;
    parkedChanged_.notify_all();
  }
  return !terminationRequested_;
}

void RunControl::RequestPause() {
  std::lock_guard lock(mutex_);
  pauseRequested_ = true;
  UpdateAttention();
}

void RunControl::Resume() {
  std::lock_guard lock(mutex_);
  pauseRequested_ = false;
  parked_ = false;  // from now on the loop counts as running, even before it wakes
  UpdateAttention();
  wake_.notify_all();
}

void RunControl::RequestTermination() {
  std::lock_guard lock(mutex_);
  terminationRequested_ = true;
  UpdateAttention();
  wake_.notify_all();
}

void RunControl::RequestTerminationFromSignal() noexcept {
  // No mutex and no notification here, so a parked loop sees the request only when next woken.
  signalled_.store(true);
  attention_.store(true, std::memory_order_release);
}

bool RunControl::PauseRequested() const {
  std::lock_guard lock(mutex_);
  return pauseRequested_;
}

bool RunControl::TerminationRequested() const {
  std::lock_guard lock(mutex_);
  return terminationRequested_ || signalled_.load();
}

bool RunControl::Parked() const {
  std::lock_guard lock(mutex_);
  return parked_;
}

void RunControl::WaitUntilParked() {
  std::unique_lock lock(mutex_);
  parkedChanged_.wait(lock, [this] { return parked_ || terminationRequested_; });
}

}  // namespace kelvara
