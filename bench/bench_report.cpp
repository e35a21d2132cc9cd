// SPDX-License-Identifier: MIT
// A book of answer keys: a batch of 30 cases (the ten variants with NF from 1 to 10 in
// turn) computed on one thread and drawn as 30 report pages into one PDF file, as
// `knife-edge compute --batch cases.csv --report answers.pdf` makes it (the application
// on the offscreen platform made once, by the first report); one page alone; and one page
// of a row with a long field, 64 KiB to 4 MiB.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "cli/batch_run.h"
#include "ui/report/pdf_report_sink.h"

namespace {

std::string Cases(int count) {
  std::string text = "variant,nf\n";
  for (int i = 0; i < count; ++i) text += std::to_string(i % 10 + 1) + "," + std::to_string(i % 10 + 1) + "\n";
  return text;
}

void RunBook(benchmark::State& state, const std::string& text, int cases) {
  static ke::ui::PdfReportSink report;
  const QTemporaryDir folder;
  const std::string path = QDir(folder.path()).filePath(QStringLiteral("answers.pdf")).toStdString();
  ke::cli::BatchSettings settings;
  settings.threads = 1;
  settings.report = &report;
  for (auto _ : state) {
    std::istringstream in(text);
    std::ostringstream out, errors, progressText;
    ke::cli::ProgressLine progress(progressText, false, ke::cli::ProgressLine::Clock::now());
    if (!report.Open(path, ke::Language::Russian).empty()) state.SkipWithError("the report cannot be created");
    const ke::cli::BatchSummary summary = ke::cli::RunBatch(in, out, errors, settings, progress);
    if (!report.Close().empty()) state.SkipWithError("the report cannot be written");
    benchmark::DoNotOptimize(summary.rows);
  }
  state.counters["pages"] = cases;
  state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}

void BM_ReportBook30(benchmark::State& state) { RunBook(state, Cases(30), 30); }
BENCHMARK(BM_ReportBook30)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportPage(benchmark::State& state) { RunBook(state, Cases(1), 1); }
BENCHMARK(BM_ReportPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// One page of a row that ends with a long field that is no number (its error quotes it):
// the time grows with the length of the row, not with its square.
void BM_ReportPageOfALongField(benchmark::State& state) {
  RunBook(state, "f,r,z0,h,nf\n100,100,10,50," + std::string(static_cast<std::size_t>(state.range(0)), 'x') + "\n", 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportPageOfALongField)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
