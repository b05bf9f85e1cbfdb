#include "core/RunControl.h"

namespace kelvara {

void RunControl::UpdateAttention() {
  attention_.store(pauseRequested_ || terminationRequested_, std::memory_order_release);
}

bool RunControl::PausePointSlow() {
  std::unique_lock lock(mutex_);
  while (pauseRequested_ && !terminationRequested_) {
    parked_ = true;
    parkedChanged_.notify_all();
    wake_.wait(lock);
  }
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

bool RunControl::PauseRequested() const {
  std::lock_guard lock(mutex_);
  return pauseRequested_;
}

bool RunControl::TerminationRequested() const {
  std::lock_guard lock(mutex_);
  return terminationRequested_;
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
