// SPDX-License-Identifier: MIT
// Sweeps: the values from start to stop by step, exact in decimal and written shortest,
// and the cases of several sweeps in their order.
#include "cli/sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke::cli {
namespace {

using Values = std::vector<std::string>;

// A text that fails to parse is reported with the parser's error and gives an empty list, so the
// caller's comparison fails instead of reading an empty optional.
Values ValuesOf(const char* text, char separator = '.') {
  const SweepParse parsed = ParseSweep(text, separator);
  EXPECT_TRUE(parsed.sweep.has_value()) << text << ": " << parsed.error;
  return parsed.sweep ? parsed.sweep->values : Values{};
}

TEST(Sweep, Values) {
  // The separator governs the output only: "h=1,5:2:0,25" is read with commas and written with
  // points. In 1:2:0.3 the fourth value is 1.9 and the next would be 2.2, past the stop. Adding
  // 0.1 three times in binary doubles gives 0.30000000000000004, which would overshoot the stop of
  // the 0.30000000000000001 row and lose its last value.
  const struct {
    const char* text;
    char separator;
    Values values;
  } rows[] = {
      {"h=-2:2:1", '.', {"-2", "-1", "0", "1", "2"}},
      {"h=0:1:0.1", '.', {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},  // no drift
      {"r=0.3:0.1:-0.1", ',', {"0,3", "0,2", "0,1"}},
      {"z0=1:2:0.3", '.', {"1", "1.3", "1.6", "1.9"}},  // stop not reached exactly: the last before it
      {"f=1e2:3e2:1E2", '.', {"100", "200", "300"}},
      {"h=-0.05:0.05:0.05", '.', {"-0.05", "0", "0.05"}},
      {"nf=8:8:1", '.', {"8"}},
      {"h=1,5:2:0,25", '.', {"1.5", "1.75", "2"}},
      {"h=0.1:0.30000000000000001:0.1", '.', {"0.1", "0.2", "0.3"}},
      {"h=1e-20:2e-20:1e-20", '.', {"0.00000000000000000001", "0.00000000000000000002"}},  // 20 decimals
      {"h=1e-30:3e-30:1e-30",
       ',',
       {"0,000000000000000000000000000001", "0,000000000000000000000000000002", "0,000000000000000000000000000003"}},
  };
  for (const auto& row : rows) EXPECT_EQ(ValuesOf(row.text, row.separator), row.values) << row.text;
}

TEST(Sweep, CasesOfTwoSweepsOnTopOfTheBase) {
  CaseInputs base;
  base.variant = 1;
  // This text is swept by neither h nor nf, so it has to reach each case unchanged.
  base.texts[0] = "200";
  // The sweep given last varies fastest: h stays at 1 while nf runs through 3, 4 and 5, then h
  // becomes 2. That makes 2 * 3 = 6 cases.
  SweepCases cases(base, {*ParseSweep("h=1:2:1", '.').sweep, *ParseSweep("nf=3:5:1", '.').sweep});
  EXPECT_EQ(cases.Count(), 6u);
  std::vector<std::string> shown;
  BatchCase batchCase;
  while (cases.Next(batchCase)) {
    // Each case is flattened to "line:base,h,nf", where the swept values arrive in texts[3] and
    // texts[4]. The assertion comes first because inputs is dereferenced right after it.
    ASSERT_TRUE(batchCase.inputs);
    shown.push_back(std::to_string(batchCase.line) + ":" + *batchCase.inputs->texts[0] + "," +
                    *batchCase.inputs->texts[3] + "," + *batchCase.inputs->texts[4]);
    EXPECT_EQ(batchCase.inputs->variant, 1);
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"1:200,1,3", "2:200,1,4", "3:200,1,5", "4:200,2,3", "5:200,2,4", "6:200,2,5"}));
  // There is no input text behind a sweep, and after the last case this figure equals Count().
  EXPECT_EQ(cases.BytesRead(), 6u);
}

}  // namespace
}  // namespace ke::cli
