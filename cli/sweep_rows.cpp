// SPDX-License-Identifier: MIT
#include "cli/sweep_rows.h"

#include "command/recorded_view.h"

namespace ke::cli {

std::vector<SweepRow> RunSweepRows(const CaseInputs& base, const Sweep& sweep, char separator, Language language) {
  std::vector<SweepRow> rows;
  rows.reserve(sweep.values.size());
  SweepCases cases(base, {sweep});
  RecordedView view;
  BatchCase batchCase;
  for (std::size_t i = 0; cases.Next(batchCase); ++i) {
    rows.push_back({sweep.values[i], RunCase(view, *batchCase.inputs, separator, language)});
  }
  return rows;
}

}  // namespace ke::cli
