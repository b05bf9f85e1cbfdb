/*
 * Applies the user's time-step and gravitational-constant choices to a SimulationState, returning
 * the refusal's message id or nothing when the value was taken.
 */
#include "core/TimeStep.h"

#include "core/Physics.h"

namespace kelvara {

std::optional<MessageId> SetAutomaticTimeStep(SimulationState& s) {
  // Set before the computation, so the mode stays automatic even when AutomaticDtUndefined is
  // returned.
  s.dtAutomatic = true;
  FinnDeltaTKonstant(s);
  if (!FinnDeltaT(s))
    return MessageId::AutomaticDtUndefined;
  return std::nullopt;
}

std::optional<MessageId> SetManualTimeStep(SimulationState& s, std::optional<long double> value) {
  // Set before the checks, so a refused value still leaves automatic mode off.
  s.dtAutomatic = false;
  if (!value)
    return MessageId::InvalidDt;
  if (*value < kSmallestManualTimeStep)
    return MessageId::DtNotPositive;
  s.timeStep = static_cast<double>(*value);
  s.variableTimeStep = false;
  return std::nullopt;
}

std::optional<MessageId> ChangeGravConst(SimulationState& s, std::optional<long double> value) {
  if (!value)
    return MessageId::InvalidG;
  s.gravConst = static_cast<double>(*value);
  return std::nullopt;
}

}  // namespace kelvara
