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

// The texts of the eleven fields, by Field.
struct FieldTexts {
  std::array<std::string, kFieldCount> texts;

  const std::string& operator[](Field field) const { return texts.at(static_cast<std::size_t>(field)); }
  // Whether the five inputs read the same in both.
  bool SameInputs(const FieldTexts& other) const {
    for (int i = 0; i < static_cast<int>(kFirstResultField); ++i) {
      if (texts[static_cast<std::size_t>(i)] != other.texts[static_cast<std::size_t>(i)]) return false;
    }
    return true;
  }
};

// What `view`'s fields show now.
inline FieldTexts FieldTextsOf(const ComputeView& view) {
  FieldTexts fields;
  for (int i = 0; i < kFieldCount; ++i) fields.texts[static_cast<std::size_t>(i)] = view.FieldText(static_cast<Field>(i));
  return fields;
}

struct CommandResult {
  // The outcome of a Compute that ran to its end; nothing after a Clear or a Compute that
  // ended early.
  std::optional<ComputeOutcome> outcome;
  // The values behind the zones the charts show (zero after a Clear).
  charts::ZoneValues zones;
  // The texts of the eleven fields as the command left them: for a completed Compute the
  // inputs it read and the results it wrote, the case.
  FieldTexts fields;
  // The decimal separator the command read its inputs with.
  char decimalSeparator = '.';

  const std::string& Result(Field field) const { return fields[field]; }
};

}  // namespace ke
