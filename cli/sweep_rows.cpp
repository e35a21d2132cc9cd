// SPDX-License-Identifier: MIT
#include "cli/sweep_rows.h"

#include <algorithm>
#include <thread>

#include "command/recorded_view.h"

namespace ke::cli {
namespace {

constexpr unsigned kMaxThreads = 8;
constexpr std::size_t kRowsPerThread = 64;  // fewer rows are not worth a thread

// Rows [first, last) of `rows`, in a view of their own.
void RunRows(const CaseInputs& base, const Sweep& sweep, char separator, Language language, std::vector<SweepRow>& rows,
             std::size_t first, std::size_t last) {
  RecordedView view;
  CaseInputs inputs = base;
  for (std::size_t i = first; i < last; ++i) {
    // The case SweepCases hands over for value i: the base with the value over its input.
    inputs.texts[sweep.input] = sweep.values[i];
    rows[i] = {sweep.values[i], RunCase(view, inputs, separator, language)};
  }
}

}  // namespace

std::vector<SweepRow> RunSweepRows(const CaseInputs& base, const Sweep& sweep, char separator, Language language) {
  const std::size_t count = sweep.values.size();
  std::vector<SweepRow> rows(count);
  const std::size_t wanted = std::max<std::size_t>(1, count / kRowsPerThread);
  const std::size_t threads =
      std::min<std::size_t>({wanted, kMaxThreads, std::max(1u, std::thread::hardware_concurrency())});
  const std::size_t block = (count + threads - 1) / std::max<std::size_t>(1, threads);
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
      const std::size_t first = std::min(count, t * block), last = std::min(count, (t + 1) * block);
      helpers.emplace_back([&, first, last] { RunRows(base, sweep, separator, language, rows, first, last); });
    }
    RunRows(base, sweep, separator, language, rows, 0, std::min(count, block));
  }  // the helpers join here
  return rows;
}

}  // namespace ke::cli
