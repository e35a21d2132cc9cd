// SPDX-License-Identifier: MIT
#include "command/compute_case.h"

#include <exception>

#include "calc/calc_error.h"
#include "command/compute_command.h"
#include "command/message_text.h"
#include "command/variants.h"

namespace ke {
namespace {

// The report of an exception that is not an std::exception, as the window words it.
constexpr std::string_view kUnknownErrorMessage = "Unknown error";

}  // namespace

CaseOutcome RunCase(RecordedView& view, const CaseInputs& inputs, char decimalSeparator, Language language) {
  view.Reset();
  if (inputs.variant) LoadVariant(view, *inputs.variant);
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    // An absent text leaves what the variant or the reset put there, whereas a present but empty
    // string is written.
    if (inputs.texts[i]) view.SetFieldText(kInputFields[i], *inputs.texts[i]);
  }

  CaseOutcome outcome;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) outcome.inputs[i] = view.Text(kInputFields[i]);
  // Only what the command itself writes counts as a result.
  view.ForgetWrites();

  try {
    outcome.computed = RunComputeCommand(view, decimalSeparator);
    // A visible label is a sure sign of a validation ending: Reset hides it, and each zero-check
    // that passes hides it again, so a completed command leaves it hidden.
    if (view.MessageVisible()) {
      outcome.ending = Ending::Message;
      outcome.message = MessageIn(language, view.MessageCaption());
      // At most one field can be red, since the command returns right after colouring it. With f
      // and h both zero, only f is reported.
      for (Field field : kInputFields) {
        if (view.FieldColour(field) == clRed) outcome.redField = field;
      }
    }
  } catch (const CalcError& error) {
    outcome.ending = Ending::Error;
    outcome.message = ReportText(error.message());
  } catch (const std::exception& error) {
    outcome.ending = Ending::Error;
    outcome.message = ReportText(error.what());
  } catch (...) {
    outcome.ending = Ending::Error;
    outcome.message = ReportText(kUnknownErrorMessage);
  }

  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    // Written is asked rather than Changed, so a result equal to the field's starting text still
    // counts. If stage 6 throws, lam and k are present and the other four are empty.
    if (view.Written(kResultFields[i])) outcome.results[i] = view.Text(kResultFields[i]);
  }
  return outcome;
}

CaseSeries SeriesOf(const CompletedCase& completed) {
  CaseInputs inputs;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) inputs.texts[i] = completed.Text(kInputFields[i]);
  RecordedView view;
  // The outcome is dropped; only the points left in `view` matter.
  RunCase(view, inputs, completed.decimalSeparator);
  return SeriesOf(view);
}

std::optional<int> ParseVariantNumber(std::string_view text) {
  // The length limit keeps `value` at 99 or below, so the sum in the loop cannot overflow.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Refuses a leading zero such as "03", while "0" alone passes.
  if (text.size() == 2 && text[0] == '0') return std::nullopt;
  if (value < kVariantMin || value > kVariantMax) return std::nullopt;
  return value;
}

}  // namespace ke
