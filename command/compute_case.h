// SPDX-License-Identifier: MIT
#pragma once

// One case of the Compute command run without a window: an optional variant loaded into
// the input fields, then the texts given for single fields written over it, then the
// command itself against a RecordedView. The outcome says how the command ended, as the
// window would show it: completed, with a message in the message label (and the red
// field), or with the text of the error report.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "command/completed_case.h"
#include "command/compute_command.h"
#include "command/compute_view.h"
#include "command/language.h"
#include "command/recorded_view.h"

namespace ke {

struct CaseInputs {
  std::optional<int> variant;                                 // 0..10, loaded first
  std::array<std::optional<std::string>, kInputCount> texts;  // then these, in the order of kInputFields
};

struct CaseOutcome {
  Ending ending = Ending::Completed;
  // Message: the message label's caption (in the language asked for); Error: the error report's text ("'x' is not a
  // valid integer value."); Completed: empty.
  std::string message;
  std::optional<Field> redField;                // Message: the input field the command turned red
  std::array<std::string, kInputCount> inputs;  // the texts the command read
  // The texts the command wrote into the result fields; a field it did not reach (the
  // command ended before it) holds none.
  std::array<std::optional<std::string>, kResultCount> results;
  // Completed: what the command left beside the fields (the first zone's radius behind
  // the h0 facts of a report).
  std::optional<ComputeOutcome> computed;
};

// Runs one case in `view` (reset first; it keeps the charts' points afterwards). The
// outcome's message is in `language`; the view keeps the window's own text.
CaseOutcome RunCase(RecordedView& view, const CaseInputs& inputs, char decimalSeparator,
                    Language language = Language::Russian);

// The points of the charts of `completed`, drawn again by the command in a view of their
// own: the same inputs and separator give the same points the window drew.
CaseSeries SeriesOf(const CompletedCase& completed);

// A variant number as the command line takes it: one or two decimal digits, 0 to 10.
//   "3" -> 3, "10" -> 10, "011", "11", " 3", "+3", "" -> none
std::optional<int> ParseVariantNumber(std::string_view text);

}  // namespace ke
