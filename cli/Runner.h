#pragma once
// How kelvara-cli run drives the window's stepping loop: it lets the loop run in stretches that
// end where a CSV row is due, so that every row shows one instant (positions, velocities and
// energies of the same time), and it lands on requested times by shortening the step before each
// of them. The steps themselves are the loop's own, so a run without shortened steps is bit for
// bit the window's.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/Simulation.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"

namespace kelvara::cli {

/// When a run ends and where its rows fall.
struct RunPlan {
  uint64_t maxSteps = std::numeric_limits<uint64_t>::max();
  double endTime = std::numeric_limits<double>::infinity();  ///< [s]
  bool exactEnd = false;         ///< the last step is shortened to end exactly at endTime
  uint64_t every = 0;            ///< a row every this many steps; 0: none
  std::vector<double> rowTimes;  ///< rows at these simulated times [s], ascending
};

/// Copies the bodies of `s` (masses, radii, positions, velocities, accelerations, distances, G,
/// time and time step) into `out`. With `kickDt` (a run that stopped inside a step, after its
/// distances), it completes the step on the copy: the accelerations at the new positions and the
/// velocity kick of that step, so that the copy shows one instant. `s` is not changed.
void SynchronousCopy(const SimulationState& s, std::optional<double> kickDt, SimulationState& out);

/// The progress line of a long run on a terminal: steps, simulated time and rate, rewritten in
/// place, shown once the run has taken longer than a given time.
class Progress {
 public:
  Progress(std::ostream& err, bool enabled, std::chrono::milliseconds after);
  bool Enabled() const { return enabled_; }
  void Update(uint64_t steps, double time);
  /// Clears the line, if it was shown.
  void Finish();

 private:
  std::ostream& err_;
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_, last_;
  std::chrono::milliseconds after_;
};

class Runner {
 public:
  /// `row` is called with the step count and the state at one instant whenever a row is due
  /// (the start's row is the caller's); it returns false when the row could not be written,
  /// which ends the run.
  Runner(SimulationState& s, const RunPlan& plan,
         std::function<bool(uint64_t, const SimulationState&)> row, Progress& progress);

  /// The loop's control: a signal handler may end the run through it.
  RunControl& Control() { return control_; }

  /// Runs until the plan's end, an automatic stop, a failed row or a termination request.
  void Run();

  uint64_t Steps() const { return loop_.StepsTaken(); }
  StopKind LastStop() const { return loop_.LastStop(); }
  /// The text of the stop report, or empty.
  const std::string& Message() const { return hooks_.Message(); }
  /// Whether a row could not be written.
  bool RowFailed() const { return rowFailed_; }

  /// The final state as one instant (see SynchronousCopy).
  void FinalState(SimulationState& out) const;

 private:
  class Hooks : public ReportingHooks {
   public:
    using ReportingHooks::ReportingHooks;
    void PaintStep() override;
    /// The time step of the step in which the last painting call came (the variable time step
    /// changes it after that call).
    double StepDt() const { return stepDt_; }
    const SimulationLoop* loop = nullptr;

   private:
    double stepDt_ = 0.0;
    uint64_t paintedStep_ = std::numeric_limits<uint64_t>::max();
  };

  bool Ended() const;
  /// Runs whole steps up to `stepLimit` steps in all, or until the time reaches `timeLimit`.
  void Stretch(uint64_t stepLimit, double timeLimit);
  /// Takes one step of the given length, and gives the run its own time step back afterwards.
  void ShortenedStep(double dt);
  /// Steps up to the time `target` and lands exactly on it.
  void LandOn(double target);
  void Row();

  SimulationState& s_;
  RunPlan plan_;
  std::function<bool(uint64_t, const SimulationState&)> row_;
  Progress& progress_;
  RunControl control_;
  Hooks hooks_;
  SimulationLoop loop_;
  uint64_t lastRowStep_ = 0;
  bool rowFailed_ = false;
};

}  // namespace kelvara::cli
