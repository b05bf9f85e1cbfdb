#pragma once
// Ctrl-C (SIGINT) and SIGTERM during a run: instead of ending the program they end the run at
// its next step, so that the command can still write what it has. The handler only stores
// lock-free atomics (async-signal-safe); a second signal of the same kind ends the program as
// usual.

#include "core/RunControl.h"

namespace kelvara::cli {

/// Catches SIGINT and SIGTERM for the life of the object and turns them into a termination
/// request of `control`; the handlers found before are put back afterwards.
class InterruptGuard {
 public:
  explicit InterruptGuard(RunControl& control);
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  /// Whether a signal has arrived since the object was made.
  bool Interrupted() const;
};

}  // namespace kelvara::cli
