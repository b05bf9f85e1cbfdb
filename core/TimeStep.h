#pragma once
// The two settings a user may change while a window is stopped or even running: how the time
// step is chosen (computed from the bodies, or typed in) and the gravitational constant. The
// time-step and gravitational-constant dialogs and kelvara-cli go through these routines, so
// that they accept and refuse the same values with the same messages.
//
// The values come already read from their texts (the caller applies the numeric text rules);
// an empty value stands for a text that is not a number.

#include <optional>

#include "core/SimulationState.h"
#include "resources/ResourceStrings.h"

namespace kelvara {

/// The smallest time step a user may type [s].
inline constexpr long double kSmallestManualTimeStep = 1e-20L;

/// "Automatically": dtAutomatic := true, and the time step is computed at once from the bodies'
/// current distances (FinnDeltaTKonstant, then FinnDeltaT). When it cannot be computed (G zero
/// or negative) the time step stays as it was and AutomaticDtUndefined is returned.
std::optional<MessageId> SetAutomaticTimeStep(SimulationState& s);

/// "Manually": dtAutomatic := false; then a value that is not a number is refused with InvalidDt
/// ("Invalid value for dt") and one below 1e-20 s with DtNotPositive ("dt must be greater than
/// 0."), both leaving the time step as it was. Otherwise timeStep := the value and the variable
/// time step is switched off. Returns the refusal's message, or nothing when the value was taken.
std::optional<MessageId> SetManualTimeStep(SimulationState& s, std::optional<long double> value);

/// The new gravitational constant: a value that is not a number is refused with InvalidG
/// ("Invalid value for G.") and G stays; any number, zero and negative ones included, becomes G.
std::optional<MessageId> ChangeGravConst(SimulationState& s, std::optional<long double> value);

}  // namespace kelvara
