// SPDX-License-Identifier: MIT
#include "cli/ending_code.h"

#include "calc/calc_error.h"
#include "command/compute_command.h"
#include "command/message_text.h"

namespace ke::cli {
namespace {

// Turns the ending of a case back into a stable code by recognising its message text. EndingCodeOf
// first splits by the kind of ending, then compares texts; for a message about a zero input,
// ZeroCode names the field instead.
constexpr std::string_view kIntegerEnding = "' is not a valid integer value.";
constexpr std::string_view kFloatEnding = "' is not a valid floating point value.";

std::string_view ZeroCode(Field field) {
  switch (field) {
    case Field::f:
      return "f-zero";
    case Field::r:
      return "r-zero";
    case Field::z0:
      return "z0-zero";
    case Field::h:
      return "h-zero";
    default:
      break;
  }
  return "nf-zero";
}

}  // namespace

std::string_view EndingCodeOf(const CaseOutcome& outcome) {
  const std::string_view message = outcome.message;
  switch (outcome.ending) {
    case Ending::Completed:
      return {};
    case Ending::Message:
      // Both languages are tried, so the caller need not say which one the message was written in.
      for (const Language language : {Language::Russian, Language::English}) {
        if (message == MessageIn(language, kTooManyZonesMessage)) return "nf-too-large";
      }
      return ZeroCode(outcome.redField.value_or(Field::NF));
    case Ending::Error:
      break;
  }
  // The middle of the message quotes the input, so only its opening quote and fixed ending are
  // compared.
  if (message.starts_with('\'') && message.ends_with(kIntegerEnding)) return "invalid-integer";
  if (message.starts_with('\'') && message.ends_with(kFloatEnding)) return "invalid-float";
  if (message == ReportText(kDivisionByZeroMessage)) return "division-by-zero";
  if (message == ReportText(kInvalidOperationMessage)) return "invalid-operation";
  if (message == ReportText(kOverflowMessage)) return "overflow";
  return "error";
}

}  // namespace ke::cli
