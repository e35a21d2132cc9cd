// SPDX-License-Identifier: MIT
#pragma once

// What the window tells the tools beside its fields when a Compute or a Clear has run:
// the case its results belong to. The tools (the charts' readouts, the h0 tooltip, the
// clipboard) take this and never read a text back out of a field.

#include <array>
#include <optional>
#include <string>

#include "charts/zone_values.h"
#include "command/compute_command.h"
#include "command/compute_view.h"

namespace ke {

// The six result fields, in the order of Field.
inline constexpr Field kFirstResultField = Field::lam;
inline constexpr int kResultFieldCount = kFieldCount - static_cast<int>(kFirstResultField);

struct CommandResult {
  // The outcome of a Compute that ran to its end; nothing after a Clear or a Compute that
  // ended early.
  std::optional<ComputeOutcome> outcome;
  // The values behind the zones the charts show (zero after a Clear).
  charts::ZoneValues zones;
  // The texts of textlam .. textdb as the command left them.
  std::array<std::string, kResultFieldCount> results;
  // The decimal separator the command read its inputs with.
  char decimalSeparator = '.';

  const std::string& Result(Field field) const {
    return results.at(static_cast<std::size_t>(static_cast<int>(field) - static_cast<int>(kFirstResultField)));
  }
};

}  // namespace ke
