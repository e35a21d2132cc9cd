// SPDX-License-Identifier: MIT
#pragma once

// One sweep computed row by row as `compute --sweep` computes its cases: each value
// written over its input in `base`, the case run by RunCase, the outcome kept with the
// value. Blocks of rows run on up to eight threads, each in a view of its own; the rows
// come back in the sweep's order. The window's series of computations shows these rows.

#include <string>
#include <vector>

#include "cli/sweep.h"
#include "command/compute_case.h"

namespace ke::cli {

struct SweepRow {
  std::string value;    // the swept input's text, as the sweep wrote it
  CaseOutcome outcome;  // the case's six result texts, or the message that ended it
};

// The rows of `sweep` over `base`, in the sweep's order; messages in `language`.
std::vector<SweepRow> RunSweepRows(const CaseInputs& base, const Sweep& sweep, char separator, Language language);

}  // namespace ke::cli
