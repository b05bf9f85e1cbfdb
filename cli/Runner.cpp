#include "cli/Runner.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "core/StepKernel.h"
#include "resources/CliStrings.h"

namespace kelvara::cli {
namespace {

/// Steps between two looks at the clock while the progress line is on.
constexpr uint64_t kProgressStretch = uint64_t{1} << 17;
constexpr std::chrono::milliseconds kProgressRefresh{250};

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

/// A number with six significant digits, for the progress line.
std::string Rounded(double value) {
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

void SynchronousCopy(const SimulationState& s, std::optional<double> kickDt, SimulationState& out) {
  out.bodyCount = s.bodyCount;
  out.mass = s.mass;
  out.radius = s.radius;
  out.posX = s.posX;
  out.posY = s.posY;
  out.posZ = s.posZ;
  out.velX = s.velX;
  out.velY = s.velY;
  out.velZ = s.velZ;
  out.accPrevX = s.accPrevX;
  out.accPrevY = s.accPrevY;
  out.accPrevZ = s.accPrevZ;
  out.accX = s.accX;
  out.accY = s.accY;
  out.accZ = s.accZ;
  out.distSquared = s.distSquared;
  out.distance = s.distance;
  out.gravConst = s.gravConst.load();
  out.time = s.time;
  out.timeStep = s.timeStep.load();
  out.gridName = s.gridName;
  if (!kickDt)
    return;
  // The rest of the stopped step, as the kernels would have done it: the accelerations at the
  // new positions, then the velocities' kick.
  const double dt = *kickDt;
  ComputeAccelerationsScalar(out, out.gravConst, out.accX, out.accY, out.accZ);
  for (int j = 1; j <= out.bodyCount; ++j) {
    out.velX[j] = ((out.accPrevX[j] + out.accX[j]) * 0.5 * dt) + out.velX[j];
    out.velY[j] = ((out.accPrevY[j] + out.accY[j]) * 0.5 * dt) + out.velY[j];
    out.velZ[j] = ((out.accPrevZ[j] + out.accZ[j]) * 0.5 * dt) + out.velZ[j];
    out.accPrevX[j] = out.accX[j];
    out.accPrevY[j] = out.accY[j];
    out.accPrevZ[j] = out.accZ[j];
  }
}

Progress::Progress(std::ostream& err, bool enabled, std::chrono::milliseconds after)
    : err_(err),
      enabled_(enabled),
      start_(std::chrono::steady_clock::now()),
      last_(start_),
      after_(after) {}

void Progress::Update(uint64_t steps, double time) {
  if (!enabled_)
    return;
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < after_ || (shown_ && now - last_ < kProgressRefresh))
    return;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(steps) / seconds : 0.0;
  err_ << '\r'
       << CliText(CliTextId::Progress, {std::to_string(steps), Rounded(time), Rounded(rate)})
       << "\x1b[K" << std::flush;
  shown_ = true;
  last_ = now;
}

void Progress::Finish() {
  if (shown_)
    err_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

void Runner::Hooks::PaintStep() {
  // The stop path paints again in the step that stopped; the step's own time step is the one
  // seen at the first painting call of that step.
  if (loop != nullptr && loop->StepsTaken() != paintedStep_) {
    paintedStep_ = loop->StepsTaken();
    stepDt_ = s_.timeStep;
  }
}

Runner::Runner(SimulationState& s, const RunPlan& plan,
               std::function<bool(uint64_t, const SimulationState&)> row, Progress& progress)
    : s_(s),
      plan_(plan),
      row_(std::move(row)),
      progress_(progress),
      hooks_(s, control_),
      loop_(s, hooks_, control_) {
  hooks_.loop = &loop_;
}

bool Runner::Ended() const {
  return control_.TerminationRequested();
}

void Runner::Stretch(uint64_t stepLimit, double timeLimit) {
  loop_.SetLimits(stepLimit, timeLimit);
  loop_.Run();
}

void Runner::ShortenedStep(double dt) {
  const double own = s_.timeStep;
  s_.timeStep = dt;
  Stretch(Steps() + 1, std::numeric_limits<double>::infinity());
  // A painting step of a variable time step has set the next step's time step itself.
  const bool recomputed = s_.variableTimeStep && loop_.PaintCounter() == 0;
  if (!recomputed)
    s_.timeStep = own;
}

void Runner::LandOn(double target) {
  const double dt = s_.timeStep;
  if (s_.time + dt <= target) {
    Stretch(Steps() + 1, std::numeric_limits<double>::infinity());
    return;
  }
  ShortenedStep(target - s_.time);
  // target − time and back is exact whenever the step is not longer than the time so far; when
  // it is, the sum may miss the target by its last bit.
  if (!Ended() && s_.time != target)
    s_.time = target;
}

void Runner::Row() {
  if (Steps() == lastRowStep_)
    return;
  lastRowStep_ = Steps();
  if (!row_(Steps(), s_)) {
    rowFailed_ = true;
    control_.RequestTermination();
  }
}

void Runner::Run() {
  constexpr double kNoTime = std::numeric_limits<double>::infinity();
  control_.Resume();
  size_t nextTime = 0;
  uint64_t nextEvery = plan_.every != 0 ? plan_.every : std::numeric_limits<uint64_t>::max();
  while (!Ended()) {
    progress_.Update(Steps(), s_.time);
    if (nextTime < plan_.rowTimes.size() && s_.time >= plan_.rowTimes[nextTime]) {
      if (s_.time == plan_.rowTimes[nextTime])
        Row();
      ++nextTime;
      continue;
    }
    if (s_.time >= plan_.endTime || Steps() >= plan_.maxSteps)
      break;

    uint64_t stepLimit = std::min(plan_.maxSteps, nextEvery);
    if (progress_.Enabled())
      stepLimit = std::min(stepLimit, SaturatingAdd(Steps(), kProgressStretch));
    double timeLimit = plan_.exactEnd ? kNoTime : plan_.endTime;
    double target = nextTime < plan_.rowTimes.size() ? plan_.rowTimes[nextTime] : kNoTime;
    if (plan_.exactEnd)
      target = std::min(target, plan_.endTime);

    bool landed = false;
    if (target < kNoTime) {
      if (!(s_.timeStep > 0.0))
        break;  // the time cannot grow
      // A variable time step changes at painting steps; the stretch ends after the next one, so
      // that the approach below uses the time step in force.
      if (s_.variableTimeStep)
        stepLimit = std::min(
            stepLimit,
            Steps() + static_cast<uint64_t>(SimulationLoop::kPaintInterval - loop_.PaintCounter()));
      // Whole steps run on while one more cannot pass the target; the last ones go singly.
      const double approach = target - s_.timeStep;
      if (s_.time < approach) {
        timeLimit = std::min(timeLimit, approach);
      } else {
        LandOn(target);
        landed = true;
      }
    }
    if (!landed)
      Stretch(stepLimit, timeLimit);
    if (Steps() >= nextEvery) {
      if (Steps() == nextEvery)
        Row();
      nextEvery = SaturatingAdd(nextEvery, plan_.every);
    }
  }
  progress_.Finish();
}

void Runner::FinalState(SimulationState& out) const {
  const StopKind stop = LastStop();
  const bool insideStep = stop == StopKind::Collision || stop == StopKind::SpeedLimit;
  SynchronousCopy(s_, insideStep ? std::optional<double>(hooks_.StepDt()) : std::nullopt, out);
}

}  // namespace kelvara::cli
