/*
 * Turns SIGINT and SIGTERM into a termination request of the RunControl registered by the live
 * guard. The handler and the guard share only two atomics. SA_RESETHAND restores the default
 * action after one delivery, so a second signal ends the program. The destructor puts back the
 * handlers that the constructor saved.
 */
#include "cli/Interrupt.h"

#include <signal.h>

#include <atomic>

namespace kelvara::cli {
namespace {

std::atomic<RunControl*> gControl{nullptr};
std::atomic<bool> gInterrupted{false};
static_assert(std::atomic<RunControl*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction gPreviousInt, gPreviousTerm;

extern "C" void OnInterrupt(int) {
  gInterrupted.store(true);
  if (RunControl* control = gControl.load())
    control->RequestTerminationFromSignal();
}

}  // namespace

InterruptGuard::InterruptGuard(RunControl& control) {
  // Cleared first, so that a signal seen by an earlier guard does not count for this one.
  gInterrupted.store(false);
  gControl.store(&control);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, &gPreviousInt);
  sigaction(SIGTERM, &action, &gPreviousTerm);
}

InterruptGuard::~InterruptGuard() {
  sigaction(SIGINT, &gPreviousInt, nullptr);
  sigaction(SIGTERM, &gPreviousTerm, nullptr);
  gControl.store(nullptr);
}

bool InterruptGuard::Interrupted() const {
  return gInterrupted.load();
}

}  // namespace kelvara::cli
