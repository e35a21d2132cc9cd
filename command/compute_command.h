// SPDX-License-Identifier: MIT
#pragma once

// The Compute command: ten stages in a fixed order, each starting only when the one
// before it has ended normally. Errors are not caught here: a CalcError ends the command
// at once and whatever was written to the view before it stays.

#include <string_view>

#include "command/compute_view.h"

namespace ke {

// The two validation messages of the message label.
inline constexpr std::string_view kTooManyZonesMessage = "Число зон Френеля не может быть больше 10.";
inline constexpr std::string_view kMissingInputMessage = "Недостаточно входных данных!";

// Runs the Compute command against `view`, reading decimals with `decimalSeparator`.
void RunComputeCommand(ComputeView& view, char decimalSeparator);

}  // namespace ke
