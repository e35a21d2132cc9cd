// SPDX-License-Identifier: MIT
// The stable code of every ending the command reaches, whatever the language, and the
// table the manual page lists them from.
#include "cli/ending_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "command/recorded_view.h"

namespace ke::cli {
namespace {

// The texts go by position: f, r, z0, h, nf. Positions left out at the end become nullopt, so
// {std::nullopt, "0"} sets r alone.
CaseInputs Inputs(std::optional<int> variant, std::array<std::optional<std::string>, kInputCount> texts) {
  CaseInputs inputs;
  inputs.variant = variant;
  inputs.texts = std::move(texts);
  return inputs;
}

TEST(EndingCode, OnePerEnding) {
  // Variant 1 without texts completes and has the empty code; with neither variant nor texts, f is
  // the first to be reported as zero. The row whose f contains the wording of the floating point
  // message must still give invalid-integer, so finding that phrase somewhere in a message is not
  // enough to choose the code.
  const struct {
    CaseInputs inputs;
    const char* code;
  } rows[] = {
      {Inputs(1, {}), ""},
      {Inputs(std::nullopt, {}), "f-zero"},
      {Inputs(1, {std::nullopt, "0"}), "r-zero"},
      {Inputs(1, {std::nullopt, std::nullopt, "0"}), "z0-zero"},
      {Inputs(1, {std::nullopt, std::nullopt, std::nullopt, "0"}), "h-zero"},
      {Inputs(1, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "0"}), "nf-zero"},
      {Inputs(1, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "11"}), "nf-too-large"},
      {Inputs(1, {"abc"}), "invalid-integer"},
      {Inputs(1, {"' is not a valid floating point value."}), "invalid-integer"},
      {Inputs(1, {std::nullopt, "1,5"}), "invalid-float"},
      {Inputs(1, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "-1"}), "division-by-zero"},
      {Inputs(1, {std::nullopt, "10", "20"}), "invalid-operation"},
      {Inputs(1, {std::nullopt, "1e39"}), "overflow"},
  };
  for (const auto& row : rows) {
    // The same case runs in both languages and must give the same code.
    for (const Language language : {Language::Russian, Language::English}) {
      RecordedView view;
      EXPECT_EQ(EndingCodeOf(RunCase(view, row.inputs, '.', language)), row.code) << row.code;
    }
  }
  // Built by hand to reach the fallback: an error whose message matches no known one gets the
  // plain code "error".
  CaseOutcome other;
  other.ending = Ending::Error;
  other.message = "Unknown error";
  EXPECT_EQ(EndingCodeOf(other), "error");
}

TEST(EndingCode, TheTableNamesEachCodeOnce) {
  std::set<std::string_view> codes;
  for (const EndingCode& code : kEndingCodes) {
    // insert reports false for a code already in the set, which is how a duplicate shows.
    EXPECT_TRUE(codes.insert(code.code).second) << code.code;
    EXPECT_TRUE(std::all_of(code.code.begin(), code.code.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    })) << code.code;
  }
}

}  // namespace
}  // namespace ke::cli
