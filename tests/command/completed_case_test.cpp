// SPDX-License-Identifier: MIT
// The record of the last completed case as the command makes it: a completed Compute makes
// a new case of the texts it read and wrote; one that ends with a message or an error keeps
// the case before it and says how it ended, and whether the charts and the results still
// show that case; the inputs that differ from the case, in field order.
#include "command/completed_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/recorded_view_helpers.h"

namespace ke::test {
namespace {

struct Row {
  const char* name;
  const char* f;
  const char* r;
  const char* z0;
  const char* h;
  const char* NF;
  Ending ending;
  const char* endingText;
  bool chartsShowCase;  // the variant 1 case, or the new one
  bool resultsShowCase;
};

const Row kRows[] = {
    {"completed: the new case", "100", "100", "10", "60", "8", Ending::Completed, "", true, true},
    // Stage 1 ends before anything is cleared.
    {"NF pre-check: the case still shown", "100", "100", "10", "60", "11", Ending::Message,
     "Число зон Френеля не может быть больше 10.", true, true},
    // Stage 4, after the charts were cleared; no result written.
    {"zero h: charts cleared, results kept", "100", "100", "10", "0", "8", Ending::Message,
     "Недостаточно входных данных!", false, true},
    // Stage 3 reads every input after the clearing.
    {"a text that is no number", "100", "100", "10", "7O", "8", Ending::Error,
     "'7O' is not a valid floating point value", false, true},
    // Stage 9: h0 was written in stage 8.
    {"division by zero after the first results", "100", "100", "100", "50", "8", Ending::Error,
     "Floating point division by zero", false, false},
};

TEST(CompletedCase, EachEndingOfTheNextCompute) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    RecordedView view;
    LoadVariant(view, 1);
    const CaseRecord first = RunRecordedCompute(view, '.', {});
    ASSERT_TRUE(first.HasCase());
    const std::shared_ptr<const CompletedCase> variant1 = first.completed;
    EXPECT_EQ(variant1->Text(Field::h), "50");
    EXPECT_EQ(variant1->Text(Field::db), "  -2.397");
    EXPECT_EQ(variant1->h(), 50.0);

    SetInputs(view, row.f, row.r, row.z0, row.h, row.NF);
    const CaseRecord next = RunRecordedCompute(view, '.', first);
    EXPECT_EQ(next.lastEnding, row.ending);
    EXPECT_EQ(next.lastEndingText, row.endingText);
    EXPECT_EQ(next.chartsShowCase, row.chartsShowCase);
    EXPECT_EQ(next.resultsShowCase, row.resultsShowCase);
    ASSERT_TRUE(next.HasCase());
    if (row.ending == Ending::Completed) {
      EXPECT_NE(next.completed, variant1);
      EXPECT_EQ(next.completed->Text(Field::h), row.h);
      EXPECT_EQ(next.completed->Text(Field::hpr), "  -0.516");
    } else {
      // The very record of the case before, unchanged.
      EXPECT_EQ(next.completed, variant1);
      EXPECT_EQ(next.completed->Text(Field::h), "50");
    }
    // Computing the fields again gives the completed case only after a completed Compute.
    EXPECT_EQ(next.Shows(FieldTextsOf(view)), row.ending == Ending::Completed);
  }
}

// The inputs are the texts read, not what the command wrote back; the separator is kept.
TEST(CompletedCase, TheInputsAsReadAndTheSeparator) {
  RecordedView view;
  SetInputs(view, " 100", "100,5", "10", "+50", "8");
  const CaseRecord record = RunRecordedCompute(view, ',', {});
  ASSERT_TRUE(record.HasCase());
  EXPECT_EQ(record.completed->Text(Field::f), " 100");
  EXPECT_EQ(record.completed->Text(Field::r), "100,5");
  EXPECT_EQ(record.completed->Text(Field::h), "+50");
  EXPECT_EQ(record.completed->decimalSeparator, ',');
  EXPECT_GT(record.completed->R1(), 0.0);
  EXPECT_EQ(record.completed->zones.Rz[1], record.completed->computed.Rz1);
}

TEST(CompletedCase, ChangedInputsInFieldOrder) {
  FieldTexts a;
  a.texts.fill("1");
  FieldTexts b = a;
  EXPECT_TRUE(a.ChangedInputs(b).empty());
  const std::string two = "2";
  b[Field::lam] = two;  // a result is no input
  EXPECT_TRUE(a.SameInputs(b));
  b[Field::NF] = two;
  b[Field::f] = two;
  EXPECT_EQ(a.ChangedInputs(b), (std::vector<Field>{Field::f, Field::NF}));
}

}  // namespace
}  // namespace ke::test
