// SPDX-License-Identifier: MIT
#include "cli/batch_run.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "cli/batch_reader.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

constexpr unsigned kMaxThreads = 8;

CaseReport ReportOf(RecordedView& view, BatchCase& batchCase, char decimalSeparator) {
  CaseReport report;
  report.line = batchCase.line;
  if (!batchCase.inputs) {
    report.badRow = std::move(batchCase.problem);
    return report;
  }
  report.variant = batchCase.inputs->variant;
  report.outcome = RunCase(view, *batchCase.inputs, decimalSeparator);
  return report;
}

// Computes the cases of one block, `threads` at a time, each worker in a view of its own.
void ComputeBlock(std::vector<BatchCase>& block, std::vector<CaseReport>& reports, const BatchSettings& settings) {
  reports.resize(block.size());
  if (block.empty()) return;
  const unsigned workers = std::clamp<unsigned>(settings.threads, 1, static_cast<unsigned>(block.size()));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    RecordedView view;
    for (std::size_t i = next++; i < block.size(); i = next++) {
      reports[i] = ReportOf(view, block[i], settings.decimalSeparator);
    }
  };
  if (workers == 1) {
    work();
    return;
  }
  std::vector<std::jthread> pool;
  pool.reserve(workers - 1);
  for (unsigned i = 1; i < workers; ++i) pool.emplace_back(work);
  work();
}

}  // namespace

unsigned DefaultBatchThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads); }

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& errors, const BatchSettings& settings,
                      ProgressLine& progress) {
  BatchSummary summary;
  BatchReader reader(in);
  if (const std::string problem = reader.ReadHeader(); !problem.empty()) {
    errors << "knife-edge compute: " << problem << '\n';
    summary.exitStatus = kBadHeaderStatus;
    return summary;
  }

  const bool json = settings.format == OutputFormat::Json;
  std::string text;
  if (json) {
    text = "[";
  } else {
    AppendCsvHeader(text, true);
  }

  std::vector<BatchCase> block;
  std::vector<CaseReport> reports;
  bool more = true;
  while (more) {
    // Step 1: read one block.
    block.clear();
    const std::uint64_t blockStart = reader.BytesRead();
    while (block.size() < kBlockCases && reader.BytesRead() - blockStart < kBlockBytes) {
      BatchCase& batchCase = block.emplace_back();
      if (!reader.Next(batchCase)) {
        block.pop_back();
        more = false;
        break;
      }
    }
    // Step 2: compute it; step 3: write its reports in the order of the rows.
    ComputeBlock(block, reports, settings);
    for (const CaseReport& report : reports) {
      if (json) {
        text += summary.rows == 0 ? "\n" : ",\n";
        AppendJsonReport(text, report, true);
      } else {
        AppendCsvReport(text, report, true);
      }
      summary.exitStatus = std::max(summary.exitStatus, report.ExitStatus());
      ++summary.rows;
    }
    reports.clear();
    out << text;
    text.clear();
    progress.Update(summary.rows, reader.BytesRead(), settings.inputBytes, ProgressLine::Clock::now());
  }
  if (json) out << (summary.rows == 0 ? "]\n" : "\n]\n");
  out.flush();
  progress.Finish();
  return summary;
}

}  // namespace ke::cli
