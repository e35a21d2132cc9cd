// SPDX-License-Identifier: MIT
#include "command/completed_case.h"

#include <exception>
#include <memory>

#include "calc/calc_error.h"
#include "command/command_result.h"

namespace ke {
namespace {

// The report of an exception that is not an std::exception (none is thrown on purpose).
constexpr std::string_view kUnknownErrorMessage = "Unknown error";

// The window's view as the command sees it, noting whether the command reached a chart.
class ChartTouchWatch final : public ComputeView {
 public:
  explicit ChartTouchWatch(ComputeView& view) : view_(view) {}

  std::string FieldText(Field field) const override { return view_.FieldText(field); }
  void SetFieldText(Field field, std::string_view text) override {
    // The old text has to be read before the write is forwarded; afterwards the view would already
    // return the new one. Input fields sort below kFirstResultField and so never set the flag.
    if (field >= kFirstResultField && view_.FieldText(field) != text) resultChanged_ = true;
    view_.SetFieldText(field, text);
  }
  void SetFieldColour(Field field, Colour colour) override { view_.SetFieldColour(field, colour); }
  void SetMessageCaption(std::string_view caption) override {
    // ComputeView offers no way to read the caption back, so a copy is kept for RunRecordedCompute
    // to report.
    caption_ = caption;
    view_.SetMessageCaption(caption);
  }
  void SetMessageVisible(bool visible) override { view_.SetMessageVisible(visible); }
  charts::Series& ChartSeries(ChartId chart, int index) override {
    // Handing out a series already counts as a touch, because the caller gets a mutable reference
    // and later changes through it cannot be seen here.
    touched_ = true;
    return view_.ChartSeries(chart, index);
  }

  bool touched() const { return touched_; }
  bool resultChanged() const { return resultChanged_; }
  const std::string& caption() const { return caption_; }

 private:
  ComputeView& view_;
  bool touched_ = false;
  bool resultChanged_ = false;
  std::string caption_;
};

}  // namespace

std::vector<Field> FieldTexts::ChangedInputs(const FieldTexts& other) const {
  std::vector<Field> changed;
  // Inputs come first in Field, so i serves both as the text index and as the field's value. Texts
  // are compared, not numbers: "50" and "50.0" differ.
  for (int i = 0; i < static_cast<int>(kFirstResultField); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (texts[at] != other.texts[at]) changed.push_back(static_cast<Field>(i));
  }
  return changed;
}

FieldTexts FieldTextsOf(const ComputeView& view) {
  FieldTexts fields;
  for (int i = 0; i < kFieldCount; ++i)
    fields.texts[static_cast<std::size_t>(i)] = view.FieldText(static_cast<Field>(i));
  return fields;
}

CaseRecord RunRecordedCompute(ComputeView& view, char decimalSeparator, const CaseRecord& before,
                              charts::ZoneValues* zones) {
  ChartTouchWatch watched(view);
  const FieldTexts read = FieldTextsOf(view);
  // Starting from the previous record carries its completed case and both flags through an early
  // ending. Only the pointer is copied, so both records share one case.
  CaseRecord after = before;
  charts::ZoneValues drawn;
  std::optional<ComputeOutcome> outcome;
  try {
    // A throw leaves `outcome` empty, just as a validation message does, so both take the else
    // branch below. `drawn` is filled even while an exception unwinds, by the destructor of the
    // command's ZoneValuesKeeper.
    outcome = RunComputeCommand(watched, decimalSeparator, &drawn);
    after.lastEnding = outcome ? Ending::Completed : Ending::Message;
    after.lastEndingText = outcome ? std::string() : watched.caption();
  } catch (const CalcError& error) {
    after.lastEnding = Ending::Error;
    after.lastEndingText = error.message();
  } catch (const std::exception& error) {
    after.lastEnding = Ending::Error;
    after.lastEndingText = error.what();
  } catch (...) {
    after.lastEnding = Ending::Error;
    after.lastEndingText = kUnknownErrorMessage;
  }
  // With NF = 11 the command ends before it reaches a chart, so the caller's zones stay as they
  // were and still match the charts.
  if (watched.touched() && zones != nullptr) *zones = drawn;
  if (outcome) {
    auto completed = std::make_shared<CompletedCase>();
    completed->fields = FieldTextsOf(view);
    // The inputs as the command read them (it writes none of them).
    for (int i = 0; i < static_cast<int>(kFirstResultField); ++i)
      completed->fields.texts[static_cast<std::size_t>(i)] = read.texts[static_cast<std::size_t>(i)];
    completed->decimalSeparator = decimalSeparator;
    completed->computed = *outcome;
    completed->zones = drawn;
    after.completed = std::move(completed);
    after.chartsShowCase = true;
    after.resultsShowCase = true;
  } else {
    // The flags are only lowered here, never raised. After a completed case, a Compute with NF = 0
    // clears the charts in stage 2 but stops in stage 4 before any result is written:
    // chartsShowCase turns false and resultsShowCase keeps its value.
    if (watched.touched()) after.chartsShowCase = false;
    if (watched.resultChanged()) after.resultsShowCase = false;
  }
  return after;
}

CommandResult CompletedResult(std::shared_ptr<const CompletedCase> completed) {
  CommandResult result;
  // These copies must be made before the move below, which empties `completed`. For the same
  // reason the flags test the record's pointer, not the parameter; a null case gives both flags
  // false.
  if (completed) {
    result.zones = completed->zones;
    result.fields = completed->fields;
    result.decimalSeparator = completed->decimalSeparator;
  }
  result.record.completed = std::move(completed);
  result.record.chartsShowCase = result.record.completed != nullptr;
  result.record.resultsShowCase = result.record.chartsShowCase;
  return result;
}

}  // namespace ke
