// SPDX-License-Identifier: MIT
// A batch of 1000 cases through the batch reader, the Compute command and the CSV writer,
// computed one at a time and several at once, and as rows per second on one thread
// (BM_BatchRows; bench/peer/numpy_batch.py is its peer); and 1000 rows that end early (a conversion
// error or a row that cannot be read), where the reading and writing are all the cost.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli/batch_run.h"

namespace {

// 1000 cases: the ten variants with NF from 1 to 10 in turn.
std::string ComputedCases() {
  std::string text = "variant,nf\n";
  for (int i = 0; i < 1000; ++i) text += std::to_string(i % 10 + 1) + "," + std::to_string(i % 10 + 1) + "\n";
  return text;
}

// 1000 rows of which half end in the integer parse and half cannot be read.
std::string EarlyEndings() {
  std::string text = "f,nf\n";
  for (int i = 0; i < 1000; ++i) text += i % 2 == 0 ? "abc,8\n" : "1,2,3\n";
  return text;
}

void RunBatchOf(benchmark::State& state, const std::string& text, unsigned threads) {
  ke::cli::BatchSettings settings;
  settings.threads = threads;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::istringstream in(text);
    std::ostringstream out, errors, progressText;
    ke::cli::ProgressLine progress(progressText, false, ke::cli::ProgressLine::Clock::now());
    const ke::cli::BatchSummary summary = ke::cli::RunBatch(in, out, errors, settings, progress);
    benchmark::DoNotOptimize(summary.rows);
    bytes = out.str().size();
  }
  state.counters["cases"] = 1000;
  state.counters["output_bytes"] = static_cast<double>(bytes);
}

void BM_Batch1000(benchmark::State& state) {
  static const std::string text = ComputedCases();
  RunBatchOf(state, text, static_cast<unsigned>(state.range(0)));
}
BENCHMARK(BM_Batch1000)->Arg(1)->Arg(ke::cli::DefaultBatchThreads())->Unit(benchmark::kMillisecond)->UseRealTime();

// What `compute --batch` answers per second on one thread, with neither --series nor
// --report (so no chart points are built): the 1000 cases above read, computed and written
// as CSV. The rate counter is rows per second of the whole batch.
void BM_BatchRows(benchmark::State& state) {
  static const std::string text = ComputedCases();
  RunBatchOf(state, text, 1);
  state.counters["rows"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BatchRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Batch1000EarlyEndings(benchmark::State& state) {
  static const std::string text = EarlyEndings();
  RunBatchOf(state, text, static_cast<unsigned>(state.range(0)));
}
BENCHMARK(BM_Batch1000EarlyEndings)
    ->Arg(1)
    ->Arg(ke::cli::DefaultBatchThreads())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
