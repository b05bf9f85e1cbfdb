// The number-text rules and the whole set-up on arbitrary bytes.
//
// Every line of the input goes through the number-text rules with "." and with "," as the decimal
// separator: either is accepted as the decimal point, so both must read a text alike. A record that
// decodes fills a new window's page twice, once for each separator, and is set up as OK does; the
// two set-ups must agree bit for bit (success, messages, state and view). A set-up that succeeds is
// started and runs a few steps.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "setup/HeadlessSetup.h"
#include "setup/NumberText.h"
#include "setup/PageRecord.h"
#include "setup/SimFile.h"

namespace {

using namespace kelvara;

constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};
constexpr size_t kMaxLines = 64;       // lines of one input put through the text rules
constexpr size_t kMaxLineBytes = 256;  // longer lines are cut
constexpr uint64_t kStepsAfterSetUp = 8;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_setup: %s\n", what);
    std::abort();
  }
}

bool SameDouble(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameNumber(const std::optional<long double>& a, const std::optional<long double>& b) {
  if (a.has_value() != b.has_value())
    return false;
  return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

/// One text through the rules of a number field, as the set-up reads it.
std::optional<long double> ReadNumber(std::string_view text, const Separators& sep) {
  std::string normalised(text);
  NormaliseNumberText(normalised, sep);
  StripRelativePrefix(normalised);
  return ParseNumber(normalised, sep);
}

void CheckNumberText(std::string_view text) {
  for (const Separators& sep : {kDot, kComma}) {
    Check(NormaliseNumberText50(text, sep).size() <= 50, "a file string longer than 50");
    Check(NormaliseNumberText30(text, sep).size() <= 30, "a file field longer than 30");
  }
  const std::optional<long double> dot = ReadNumber(text, kDot);
  Check(SameNumber(dot, ReadNumber(text, kComma)), "the separators read a text differently");
  Check(!dot || std::isfinite(*dot), "a number text read as infinite or not a number");
}

void CheckNumberTexts(std::string_view bytes) {
  size_t lines = 0;
  while (!bytes.empty() && lines++ < kMaxLines) {
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    CheckNumberText(line.substr(0, kMaxLineBytes));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
}

/// A window's worth of data, set up from a record.
struct Window {
  ParameterPage page;
  ViewSettings view;
  SimulationState state;
  WindowFileFields fields;
  InputStageFields inputFields;
  CheckReport report;
  bool ready = false;
};

/// Made on the heap: clang 14 crashes compiling a ParameterPage on the stack (the nested array of
/// strings in its grid member).
std::unique_ptr<Window> SetUp(const SimFileRecord& record, const Separators& sep) {
  auto w = std::make_unique<Window>();
  FillWindowFromRecord(record, w->page, w->view, w->state, w->fields, sep);
  w->ready = SetUpSimulation(w->page, w->state, w->view, w->inputFields, w->report,
                             w->fields.intermediateInterval, SetupGeometry{}, sep);
  Check(w->ready == w->report.ok, "the set-up's result and its report disagree");
  Check(w->ready || !w->report.messages.empty(), "a failed set-up without a message");
  Check(w->ready == w->state.readyToRun, "a set-up's result and readyToRun disagree");
  return w;
}

bool SameArrays(const BodyArray& a, const BodyArray& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameDouble(a[i], b[i]))
      return false;
  return true;
}

bool SameTables(const PairTable& a, const PairTable& b) {
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < a[i].size(); ++j)
      if (!SameDouble(a[i][j], b[i][j]))
        return false;
  return true;
}

bool SameState(const SimulationState& a, const SimulationState& b) {
  const BodyArray SimulationState::*arrays[] = {
      &SimulationState::mass,     &SimulationState::radius,  &SimulationState::posX,
      &SimulationState::posY,     &SimulationState::posZ,    &SimulationState::velX,
      &SimulationState::velY,     &SimulationState::velZ,    &SimulationState::accX,
      &SimulationState::accY,     &SimulationState::accZ,    &SimulationState::accPrevX,
      &SimulationState::accPrevY, &SimulationState::accPrevZ};
  for (const auto member : arrays)
    if (!SameArrays(a.*member, b.*member))
      return false;
  return a.bodyCount == b.bodyCount && SameTables(a.distSquared, b.distSquared) &&
         SameTables(a.distance, b.distance) && SameDouble(a.time, b.time) &&
         SameDouble(a.timeStep, b.timeStep) && SameDouble(a.dtConstant, b.dtConstant) &&
         SameDouble(a.dtFactor, b.dtFactor) && SameDouble(a.gravConst, b.gravConst) &&
         SameDouble(a.cmVelX, b.cmVelX) && SameDouble(a.cmVelY, b.cmVelY) &&
         SameDouble(a.cmVelZ, b.cmVelZ) && a.readyToRun == b.readyToRun &&
         a.collided == b.collided && a.gridName == b.gridName;
}

bool SameMessages(const CheckReport& a, const CheckReport& b) {
  if (a.messages.size() != b.messages.size())
    return false;
  for (size_t i = 0; i < a.messages.size(); ++i) {
    const Message& x = a.messages[i];
    const Message& y = b.messages[i];
    if (x.id != y.id || x.kind != y.kind || x.focus != y.focus || x.column != y.column ||
        x.row != y.row)
      return false;
  }
  return true;
}

bool SameView(const ViewSettings& a, const ViewSettings& b) {
  return SameDouble(a.scale, b.scale) && a.viewWidth == b.viewWidth &&
         a.viewHeight == b.viewHeight && a.perspective == b.perspective &&
         a.projectionPlane == b.projectionPlane && a.centreBody == b.centreBody &&
         a.originX == b.originX && a.originY == b.originY;
}

/// Hooks that take a stop report as a window does: the run halts and the loop ends.
class HaltingHooks final : public LoopHooks {
 public:
  HaltingHooks(SimulationState& s, RunControl& control) : s_(s), control_(control) {}
  void PaintStep() override {}
  void PumpMessages() override {}
  void StopPathUi() override { s_.runStarted = true; }
  void ReportCollision() override { Halt(); }
  void ReportSpeedLimit() override { Halt(); }
  void ReportArithmeticFault() override { Halt(); }
  bool halted = false;

 private:
  void Halt() {
    halted = true;
    HaltRun(s_);
    control_.RequestTermination();
  }
  SimulationState& s_;
  RunControl& control_;
};

void RunAFewSteps(SimulationState& s) {
  // Start refuses only a run whose time step cannot be used (a G of zero or below, or a stored
  // dt of 0 without the automatic choice).
  if (!BeginRun(s)) {
    Check(!UsableTimeStep(s.timeStep), "a window set up with a usable time step cannot start");
    return;
  }
  RunControl control;
  HaltingHooks hooks(s, control);
  SimulationLoop loop(s, hooks, control);
  loop.SetLimits(kStepsAfterSetUp, std::numeric_limits<double>::infinity());
  control.Resume();
  loop.Run();
  Check(loop.StepsTaken() <= kStepsAfterSetUp, "the loop ran past its limit");
  Check(hooks.halted == (loop.LastStop() != StopKind::None), "a stop without its report");
  Check(hooks.halted != s.readyToRun, "a stopped run still ready, or a running one not");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckNumberTexts(std::string_view(reinterpret_cast<const char*>(data), size));

  const SimFileReadResult read = DecodeSimFile(data, size);
  if (read.error != SimFileError::None)
    return 0;
  const std::unique_ptr<Window> dot = SetUp(read.record, kDot);
  const std::unique_ptr<Window> comma = SetUp(read.record, kComma);
  Check(dot->ready == comma->ready, "the separators disagree on the set-up's success");
  Check(SameMessages(dot->report, comma->report), "the separators give different messages");
  Check(SameState(dot->state, comma->state), "the separators give different states");
  Check(SameView(dot->view, comma->view), "the separators give different views");
  Check(SameDouble(dot->fields.intermediateInterval, comma->fields.intermediateInterval),
        "the separators give different intermediate intervals");
  if (dot->ready)
    RunAFewSteps(dot->state);
  return 0;
}
