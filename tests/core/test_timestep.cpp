// The time-step choice and the change of G that the dialogs and kelvara-cli share: what they
// take, what they refuse with which message, and what they leave as it was.

#include <gtest/gtest.h>

#include <optional>

#include "StateFixtures.h"
#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/TimeStep.h"

namespace kelvara {
namespace {

TEST(TimeStepChoice, AutomaticComputesTheStepAtOnce) {
  // The Sun and the Earth at 1.5e11 m with the creation factor: about 28.4 s.
  SimulationState s;
  test::LoadBodies(s, {{2e30, 7e8, 0, 0, 0, 0, 0, 0}, {6e24, 6.4e6, 1.5e11, 0, 0, 0, 0, 0}});
  s.dtAutomatic = false;
  s.timeStep = 5.0;
  s.variableTimeStep = true;
  EXPECT_EQ(SetAutomaticTimeStep(s), std::nullopt);
  EXPECT_TRUE(s.dtAutomatic);
  EXPECT_NEAR(s.timeStep, 28.4, 0.05);
  EXPECT_EQ(s.timeStep, ComputeDeltaT(s));
  EXPECT_TRUE(s.variableTimeStep) << "the automatic step leaves the variable one as it is";
}

TEST(TimeStepChoice, ManualStepsAreCheckedAsTheDialogChecksThem) {
  struct Case {
    const char* what;
    std::optional<long double> value;
    std::optional<MessageId> refusal;
    double timeStepAfter;
  };
  const Case cases[] = {
      {"not a number", std::nullopt, MessageId::InvalidDt, 60.0},
      {"zero", 0.0L, MessageId::DtNotPositive, 60.0},
      {"negative", -5.0L, MessageId::DtNotPositive, 60.0},
      {"just below 1e-20", 9.99e-21L, MessageId::DtNotPositive, 60.0},
      {"1e-20", 1e-20L, std::nullopt, 1e-20},
      {"five seconds", 5.0L, std::nullopt, 5.0},
  };
  for (const Case& c : cases) {
    SimulationState s;
    s.dtAutomatic = true;
    s.variableTimeStep = true;
    s.timeStep = 60.0;
    EXPECT_EQ(SetManualTimeStep(s, c.value), c.refusal) << c.what;
    EXPECT_EQ(s.timeStep, c.timeStepAfter) << c.what;
    EXPECT_FALSE(s.dtAutomatic) << c.what
                                << ": a typed value ends the automatic step, taken or not";
    // Only a value taken switches the variable time step off.
    EXPECT_EQ(s.variableTimeStep.load(), c.refusal.has_value()) << c.what;
  }
  EXPECT_EQ(ResourceString(MessageId::InvalidDt), "Invalid value for dt");
  EXPECT_EQ(ResourceString(MessageId::DtNotPositive), "dt must be greater than 0.");
}

TEST(GravConstChange, TakesAnyNumberAndRefusesTheRest) {
  struct Case {
    const char* what;
    std::optional<long double> value;
    std::optional<MessageId> refusal;
    double gAfter;
  };
  const Case cases[] = {
      {"not a number", std::nullopt, MessageId::InvalidG, kDefaultGravConst},
      {"double", 2 * 6.674e-11L, std::nullopt, static_cast<double>(2 * 6.674e-11L)},
      {"zero", 0.0L, std::nullopt, 0.0},
      {"negative", -1e-10L, std::nullopt, -1e-10},
  };
  for (const Case& c : cases) {
    SimulationState s;
    EXPECT_EQ(ChangeGravConst(s, c.value), c.refusal) << c.what;
    EXPECT_EQ(s.gravConst, c.gAfter) << c.what;
  }
  EXPECT_EQ(ResourceString(MessageId::InvalidG), "Invalid value for G.");
}

// With G zero or negative the automatic step (n² / √(G · mean mass) · ...) is infinite or not a
// number. No such step may reach the stepping loop: the automatic choice, the variable step and
// a first start keep the step there was, and a first start without one is refused.
TEST(TimeStepChoice, GZeroOrNegativeNeverGivesTheLoopAStepItCannotRun) {
  for (const double g : {0.0, -6.674e-11}) {
    SCOPED_TRACE(g);
    // A window that ran before: its step stays, whoever asks for a new one.
    SimulationState s;
    test::LoadSunEarth(s);
    s.gravConst = g;
    s.timeStep = 30.0;
    EXPECT_EQ(SetAutomaticTimeStep(s), MessageId::AutomaticDtUndefined);
    EXPECT_EQ(s.timeStep, 30.0);
    EXPECT_FALSE(FinnDeltaT(s)) << "the variable step of a running window";
    EXPECT_EQ(s.timeStep, 30.0);

    // A window set up and never started, with the automatic step: nothing to keep, no start.
    SimulationState fresh;
    test::LoadSunEarth(fresh);
    fresh.gravConst = g;
    fresh.time = 7.0;
    ASSERT_TRUE(fresh.dtAutomatic);
    EXPECT_EQ(InitialiseTimeStep(fresh), MessageId::AutomaticDtUndefined);
    EXPECT_FALSE(PrepareRun(fresh, RunStart::StartAll));
    EXPECT_FALSE(fresh.running);
    EXPECT_EQ(fresh.timeStep, 0.0);
    EXPECT_EQ(fresh.time, 7.0) << "a refused Start All leaves the time as it was";

    // A typed step runs under any G.
    EXPECT_EQ(SetManualTimeStep(fresh, 5.0L), std::nullopt);
    EXPECT_TRUE(PrepareRun(fresh));
    EXPECT_TRUE(fresh.running);
    EXPECT_EQ(fresh.timeStep, 5.0);
  }
  EXPECT_EQ(ResourceString(MessageId::AutomaticDtUndefined),
            "dt cannot be computed automatically when G is zero or negative.\r"
            "Set dt manually, or give G a positive value.");
}

}  // namespace
}  // namespace kelvara
