// Every kernel set this processor runs against the plain scalar kernels: the same bits in every
// array and both distance tables, the same findings (speed, collision pair) and the same
// floating-point flags, step by step, for 2 to 10 bodies in awkward configurations.

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/Physics.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/StepKernel.h"

namespace kelvara {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Body {
  double mass, radius, x, y, z, vx, vy, vz;
};

/// A configuration of up to ten bodies; a run uses the first n.
struct Scenario {
  const char* name;
  std::vector<Body> bodies;
  double dt;
  int steps;
  /// Whether the previous accelerations start out different from the current ones (the set-up
  /// makes them equal), so that a kernel mixing up the two is caught.
  bool unevenAccelerations = false;
};

/// A small deterministic generator, so that every run sees the same "random" bodies.
class Lcg {
 public:
  explicit Lcg(uint64_t seed) : state_(seed) {}
  double Uniform() {  // [0, 1)
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
  }
  double Signed(double scale) { return (2.0 * Uniform() - 1.0) * scale; }

 private:
  uint64_t state_;
};

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> list;
  // A heavy star off the origin, a planet skimming it, a 100 kg probe, two moons a kilometre
  // apart, everything at negative coordinates somewhere: mass ratios up to 10^28.
  list.push_back({"CloseAndUnequal",
                  {{2e30, 7e8, -1e9, -2e9, 3e8, 10, -20, 5},
                   {6e24, 6.4e6, -1e9 + 7.2e8, -2e9, 3e8, 0, -4.3e5, 1e3},
                   {100, 1, -3.5e10, 4e9, -2e8, 1.2e4, 3.1e4, -50},
                   {7e22, 1.7e6, 1.5e11, -3e10, -1e9, -6e3, 2.9e4, 0},
                   {1e3, 1, 1.5e11 + 4e8, -3e10, -1e9, -6e3, 2.9e4 + 1e3, 1},
                   {1e3, 1, 1.5e11 + 4e8 + 1e3, -3e10, -1e9, -6e3, 2.9e4 + 1e3, -1},
                   {5.7e26, 6e7, -1.4e12, -2e11, 1e10, 1e3, -9.6e3, 3},
                   {1e-3, 1e-3, 2e5, -3e5, 4e5, -1, 2, -3},
                   {3e23, 2.4e6, -5.8e10, 1e3, 0, 0, -4.7e4, 0},
                   {1.9e27, 7e7, 7.8e11, 0, -4e10, 0, 1.3e4, 0}},
                  60.0,
                  400});
  // Bodies placed and moving at random over many orders of magnitude.
  Scenario random{"Random", {}, 250.0, 400, true};
  Lcg lcg(20260512);
  for (int i = 0; i < kMaxBodies; ++i) {
    random.bodies.push_back({std::pow(10.0, 30.0 * lcg.Uniform()), 1.0 + 1e5 * lcg.Uniform(),
                             lcg.Signed(1e11), lcg.Signed(1e11), lcg.Signed(1e9), lcg.Signed(2e4),
                             lcg.Signed(2e4), lcg.Signed(2e3)});
  }
  list.push_back(random);
  // Bodies 2 and 3 (in different pairs of lanes) fly at each other and collide after about 80
  // steps.
  list.push_back({"HeadOnCollision",
                  {{1e24, 1e6, 0, 5e9, 1e8, 0, 0, 0},
                   {1e24, 1e6, -6e7, 0, 0, 1e3, 0, 0},
                   {2e24, 1e6, 6e7, 1e5, 0, -1e3, 0, 0},
                   {4e23, 1e6, 5e9, -5e9, 0, 0, 0, 0},
                   {5e23, 1e6, -5e9, -5e9, 2e8, 0, 0, 0},
                   {6e23, 1e6, 8e9, 8e9, 0, 0, 0, 0},
                   {7e23, 1e6, -8e9, 8e9, 0, 0, 0, 0},
                   {8e23, 1e6, 0, -9e9, 0, 0, 0, 0},
                   {9e23, 1e6, 9e9, 0, 3e8, 0, 0, 0},
                   {1e24, 1e6, -9e9, 0, -3e8, 0, 0, 0}},
                  500.0,
                  300});
  // The pairs (1, 3), (2, 3), (4, 9), (5, 8) and (7, 10) overlap from the start, but not (1, 2):
  // the step reports the last of those among the first n bodies.
  list.push_back({"ManyOverlaps",
                  {{1e20, 1e7, -1.5e7, 0, 0, 0, 0, 0},
                   {1e20, 1e7, 1.5e7, 0, 0, 0, 0, 0},
                   {1e20, 1e7, 0, 0, 0, 0, 0, 0},
                   {1e20, 1e7, -5e9, 0, 0, 0, 0, 0},
                   {1e20, 1e7, 0, 5e9, 0, 0, 0, 0},
                   {1e20, 1e7, 5e9, 5e9, 5e9, 0, 0, 0},
                   {1e20, 1e7, 0, -5e9, 0, 0, 0, 0},
                   {1e20, 1e7, 0, 5e9, -4e6, 0, 0, 0},
                   {1e20, 1e7, -5e9, 0, 3e6, 0, 0, 0},
                   {1e20, 1e7, 5e6, -5e9, 0, 0, 0, 0}},
                  1.0,
                  10});
  // The last body falls towards the star at just under 3·10⁷ m/s and passes the limit after a
  // few steps; the first of the others moves at exactly the limit, which is allowed.
  list.push_back({"SpeedLimit",
                  {{2e30, 7e8, 0, 0, 0, 0, 0, 0},
                   {1, 1, -1e13, 0, 0, -3e7, 0, 0},
                   {1e20, 1e3, 4e11, 1e11, 0, 0, 100, 0},
                   {1e20, 1e3, -4e11, 1e11, 0, 0, 100, 0},
                   {1e20, 1e3, 4e11, -1e11, 0, 0, 100, 0},
                   {1e20, 1e3, -4e11, -1e11, 0, 0, 100, 0},
                   {1e20, 1e3, 0, 3e11, 0, 0, 100, 0},
                   {1e20, 1e3, 0, -3e11, 0, 0, 100, 0},
                   {1e20, 1e3, 2e11, 2e11, 0, 0, 100, 0},
                   {1, 1, 1e12, 0, 0, -2.9999999e7, 0, 0}},
                  3600.0,
                  300});
  // A speed that is not a number stops the step; the kernels compare quietly, so no kernel raises
  // the invalid flag for it (the test compares the flags of every piece).
  Scenario nan{"NaNVelocity", list[0].bodies, 60.0, 50};
  list.push_back(nan);
  return list;
}

/// Loads the first n bodies of a scenario and sets them up as the program does. Every slot and
/// table entry the step must not touch holds a NaN or an infinity, so that a kernel which reads
/// them into a result or a flag, or writes them, is caught.
void Load(SimulationState& s, const Scenario& sc, int n) {
  BodyArray* arrays[] = {&s.mass, &s.radius,   &s.posX,     &s.posY,    &s.posZ,
                         &s.velX, &s.velY,     &s.velZ,     &s.accX,    &s.accY,
                         &s.accZ, &s.accPrevX, &s.accPrevY, &s.accPrevZ};
  for (BodyArray* a : arrays)
    a->fill(kNaN);
  for (auto& row : s.distSquared)
    row.fill(-std::numeric_limits<double>::infinity());
  for (auto& row : s.distance)
    row.fill(kNaN);
  s.bodyCount = n;
  s.timeStep = sc.dt;
  for (int i = 1; i <= n; ++i) {
    const Body& b = sc.bodies[i - 1];
    s.mass[i] = b.mass;
    s.radius[i] = b.radius;
    s.posX[i] = b.x;
    s.posY[i] = b.y;
    s.posZ[i] = b.z;
    s.velX[i] = b.vx;
    s.velY[i] = b.vy;
    s.velZ[i] = b.vz;
  }
  // The last body: for an odd count it shares its pair of lanes with no other body.
  if (std::string(sc.name) == "NaNVelocity")
    s.velY[n] = kNaN;
  FinnAvstander(s);
  FinnStartAksel(s);
  if (sc.unevenAccelerations) {
    for (int i = 1; i <= n; ++i) {
      s.accPrevX[i] = 0.75 * s.accX[i] - 1e-3 * i;
      s.accPrevY[i] = -1.25 * s.accY[i];
      s.accPrevZ[i] = s.accZ[i] + 1e-2;
    }
  }
  s.collided = false;
  StoreCentreOfMass(s);
}

/// The bits of every array, both tables and the step's scalar fields that differ, as text.
std::string Differences(const SimulationState& a, const SimulationState& b) {
  std::ostringstream out;
  auto same = [](double u, double v) {
    return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v);
  };
  const std::pair<const char*, const BodyArray SimulationState::*> arrays[] = {
      {"mass", &SimulationState::mass},         {"radius", &SimulationState::radius},
      {"posX", &SimulationState::posX},         {"posY", &SimulationState::posY},
      {"posZ", &SimulationState::posZ},         {"velX", &SimulationState::velX},
      {"velY", &SimulationState::velY},         {"velZ", &SimulationState::velZ},
      {"accX", &SimulationState::accX},         {"accY", &SimulationState::accY},
      {"accZ", &SimulationState::accZ},         {"accPrevX", &SimulationState::accPrevX},
      {"accPrevY", &SimulationState::accPrevY}, {"accPrevZ", &SimulationState::accPrevZ}};
  for (const auto& [name, member] : arrays) {
    for (int i = 0; i < kBodySlots; ++i) {
      if (!same((a.*member)[i], (b.*member)[i]))
        out << name << "[" << i << "] " << (a.*member)[i] << " vs " << (b.*member)[i] << "\n";
    }
  }
  const std::pair<const char*, const PairTable SimulationState::*> tables[] = {
      {"distSquared", &SimulationState::distSquared}, {"distance", &SimulationState::distance}};
  for (const auto& [name, member] : tables) {
    for (int i = 0; i <= kMaxBodies; ++i) {
      for (int j = 0; j <= kMaxBodies; ++j) {
        if (!same((a.*member)[i][j], (b.*member)[i][j]))
          out << name << "[" << i << "][" << j << "]\n";
      }
    }
  }
  if (!same(a.time, b.time))
    out << "time\n";
  if (!same(a.timeStep, b.timeStep))
    out << "timeStep\n";
  if (a.collided != b.collided)
    out << "collided\n";
  if (a.speedLimitHit != b.speedLimitHit)
    out << "speedLimitHit\n";
  if (a.arithmeticFault != b.arithmeticFault)
    out << "arithmeticFault\n";
  if (a.collisionName1 != b.collisionName1 || a.collisionName2 != b.collisionName2)
    out << "collision names\n";
  return out.str();
}

/// What one step of a kernel set did.
struct Outcome {
  StepFindings found;
  int flags[3] = {};  ///< the floating-point flags (FE_…) raised by each piece, or by the whole
};

/// The floating-point flags raised since the last call.
int TakeFlags() {
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  return flags;
}

/// One step, whole or in its three pieces; the pieces stop where the whole step stops.
Outcome RunStep(const StepKernels& k, SimulationState& s, bool inPieces) {
  const double dt = s.timeStep;
  const double g = s.gravConst;
  TakeFlags();
  Outcome r;
  if (inPieces) {
    r.found.tooFast = k.movePositions(s, dt);
    r.flags[0] = TakeFlags();
    r.found.hitPair = k.measureDistances(s);
    r.flags[1] = TakeFlags();
    if (!r.found.tooFast && r.found.hitPair == 0)
      k.accelerateAndKick(s, dt, g);
    r.flags[2] = TakeFlags();
  } else {
    r.found = k.wholeStep(s, dt, g);
    r.flags[0] = TakeFlags();
  }
  return r;
}

struct KernelCase {
  const StepKernels* kernels;
  Scenario scenario;
};

std::vector<KernelCase> KernelCases() {
  std::vector<KernelCase> cases;
  for (int k = 1; k < AvailableKernelCount(); ++k) {
    for (const Scenario& sc : Scenarios())
      cases.push_back({&AvailableKernels(k), sc});
  }
  return cases;
}

void PrintTo(const KernelCase& c, std::ostream* os) {
  *os << c.kernels->name << " kernels, " << c.scenario.name;
}

std::string CaseName(const ::testing::TestParamInfo<KernelCase>& info) {
  return std::string(info.param.kernels->name) + "_" + info.param.scenario.name;
}

class KernelsMatchScalar : public ::testing::TestWithParam<KernelCase> {};

// Step by step, whole steps and (on steps 1, 4, 7, …) the three pieces, until the scalar kernels
// stop: the same state bits, findings and flags after every step and every piece.
TEST_P(KernelsMatchScalar, StepByStep) {
  const KernelCase& c = GetParam();
  const StepKernels& scalar = ScalarKernels();
  bool stopped = false;
  for (int n = 2; n <= kMaxBodies; ++n) {
    SCOPED_TRACE(testing::Message() << n << " bodies");
    SimulationState expected, actual;
    Load(expected, c.scenario, n);
    Load(actual, c.scenario, n);
    ASSERT_EQ(Differences(expected, actual), "");
    for (int step = 1; step <= c.scenario.steps; ++step) {
      const bool inPieces = step % 3 == 1;
      const Outcome want = RunStep(scalar, expected, inPieces);
      const Outcome got = RunStep(*c.kernels, actual, inPieces);
      ASSERT_EQ(got.found.tooFast, want.found.tooFast) << "step " << step;
      ASSERT_EQ(got.found.hitPair, want.found.hitPair) << "step " << step;
      for (int piece = 0; piece < 3; ++piece)
        ASSERT_EQ(got.flags[piece], want.flags[piece]) << "step " << step << " piece " << piece;
      ASSERT_EQ(Differences(expected, actual), "") << "step " << step;
      if (want.found.tooFast || want.found.hitPair != 0) {
        stopped = true;
        break;
      }
    }
  }
  // The stopping scenarios must really stop, or they test nothing of the stop.
  const std::string name = c.scenario.name;
  if (name == "HeadOnCollision" || name == "ManyOverlaps" || name == "SpeedLimit" ||
      name == "NaNVelocity") {
    EXPECT_TRUE(stopped);
  }
}

/// Hooks that count paintings and note the stop; a report ends the run, as the window's stop
/// would pause it.
class StopRecorder final : public LoopHooks {
 public:
  explicit StopRecorder(RunControl& control) : control_(control) {}
  void PaintStep() override { ++paints; }
  void PumpMessages() override {}
  void StopPathUi() override {}
  void ReportCollision() override { control_.RequestTermination(); }
  void ReportSpeedLimit() override { control_.RequestTermination(); }
  void ReportArithmeticFault() override { control_.RequestTermination(); }
  int paints = 0;

 private:
  RunControl& control_;
};

/// The whole stepping loop with a kernel set, for up to `steps` steps.
struct LoopRun {
  SimulationState s;
  RunControl control;
  StopRecorder hooks{control};
  StopKind stop = StopKind::None;
  uint64_t steps = 0;

  LoopRun(const StepKernels& kernels, const Scenario& sc, int n, uint64_t maxSteps) {
    Load(s, sc, n);
    // The painting step also computes the next time step from the distance tables.
    s.variableTimeStep = true;
    FinnDeltaTKonstant(s);
    SimulationLoop loop(s, hooks, control, kernels);
    loop.SetLimits(maxSteps, std::numeric_limits<double>::infinity());
    control.Resume();
    loop.Run();
    stop = loop.LastStop();
    steps = loop.StepsTaken();
  }
};

// The loop itself, past its first painting step (where it calls the kernels in pieces and takes
// the next time step from the distance tables): the same stop at the same step, and the same
// state.
TEST_P(KernelsMatchScalar, InTheSteppingLoop) {
  const KernelCase& c = GetParam();
  for (int n : {2, 3, 7, 10}) {
    SCOPED_TRACE(testing::Message() << n << " bodies");
    const LoopRun want(ScalarKernels(), c.scenario, n, SimulationLoop::kPaintInterval + 50);
    const LoopRun got(*c.kernels, c.scenario, n, SimulationLoop::kPaintInterval + 50);
    EXPECT_EQ(got.stop, want.stop);
    EXPECT_EQ(got.steps, want.steps);
    EXPECT_EQ(got.hooks.paints, want.hooks.paints);
    EXPECT_EQ(Differences(want.s, got.s), "");
  }
}

INSTANTIATE_TEST_SUITE_P(AllKernelSets, KernelsMatchScalar, ::testing::ValuesIn(KernelCases()),
                         CaseName);
// Only the scalar kernels on a processor without AVX2: nothing to compare.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KernelsMatchScalar);

TEST(StepKernelSets, ScalarComesFirstAndTheSelectedSetIsTheLast) {
  ASSERT_GE(AvailableKernelCount(), 1);
  EXPECT_EQ(&AvailableKernels(0), &ScalarKernels());
  EXPECT_EQ(&SelectedKernels(), &AvailableKernels(AvailableKernelCount() - 1));
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) {
    EXPECT_GE(AvailableKernelCount(), 2);
  }
#endif
}

}  // namespace
}  // namespace kelvara
