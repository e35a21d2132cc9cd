// SPDX-License-Identifier: MIT
#pragma once

// The Compute command: ten stages in a fixed order, each starting only when the one
// before it has ended normally. Errors are not caught here: a CalcError ends the command
// at once and whatever was written to the view before it stays.

#include <optional>
#include <string_view>

#include "calc/real6.h"
#include "charts/zone_values.h"
#include "command/compute_view.h"
#include "command/language.h"

namespace ke {

// The two validation messages of the message label (message_text.h has them in English).
inline constexpr std::string_view kTooManyZonesMessage =
    KE_TRANSLATE_NOOP("MainWindow", "Число зон Френеля не может быть больше 10.");
inline constexpr std::string_view kMissingInputMessage =
    KE_TRANSLATE_NOOP("MainWindow", "Недостаточно входных данных!");

// What a completed command leaves for the features beside the result fields (tooltips,
// readouts): values of its calculation state as they were stored.
struct ComputeOutcome {
  Real6 Rz1;  // radius of the first Fresnel zone at the obstacle, m
  Real6 hpr;  // reduced clearance, the value texthpr shows
  Real6 h;    // clearance, m, as read from texth
  Real6 h0;   // the clearance the window names for a factor of 1, the value texth0 shows
};

// Runs the Compute command against `view`, reading decimals with `decimalSeparator`.
// Gives the outcome when all ten stages have run, nothing when a validation message ended
// the command. `zones`, when given, receives the zone values of the command's state however
// the command ends (after stage 2), so a chart that an error left half drawn still has the
// values behind its zones; a command that ended in stage 1 leaves it as it was.
std::optional<ComputeOutcome> RunComputeCommand(ComputeView& view, char decimalSeparator,
                                                charts::ZoneValues* zones = nullptr);

}  // namespace ke
