// SPDX-License-Identifier: MIT
#include "cli/batch_run.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/batch_reader.h"
#include "cli/report_book.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

// Runs a batch from its input to its reports and its exit status. RunBatch reads the header and
// hands the reader to RunCases, which loops over blocks: it pulls cases from the source, has
// BlockWorkers compute them, then appends their reports to one string and writes it. Reading and
// writing stay on the calling thread, and reports are stored by index, so the rows keep their
// order. ReportOf moves the cells and the problem text out of a case, so a case can be reported
// only once.
CaseReport ReportOf(RecordedView& view, BatchCase& batchCase, const std::vector<std::string>& passThroughNames,
                    char decimalSeparator, Language language) {
  CaseReport report;
  report.line = batchCase.line;
  report.passThrough.reserve(batchCase.passThrough.size());
  for (std::size_t i = 0; i < batchCase.passThrough.size() && i < passThroughNames.size(); ++i) {
    report.passThrough.push_back({passThroughNames[i], std::move(batchCase.passThrough[i])});
  }
  if (!batchCase.inputs) {
    report.badRow = std::move(batchCase.problem);
    report.badRowCode = batchCase.problemCode;
    return report;
  }
  report.variant = batchCase.inputs->variant;
  report.outcome = RunCase(view, *batchCase.inputs, decimalSeparator, language);
  return report;
}

// The threads that compute a batch's blocks with the caller: started once, each with a
// view of its own that it keeps for the whole batch, and handed one block at a time.
class BlockWorkers {
 public:
  // `points`: the views keep the chart points (a report's pages draw them).
  BlockWorkers(unsigned helpers, bool points) : points_(points), ownView_(points) {
    threads_.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
  }

  ~BlockWorkers() {
    {
      // Set under the mutex, so that a helper between testing its condition and falling asleep
      // cannot miss it. Serve takes no stop token, so the jthreads' own stop request would not end
      // it.
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
  }  // the jthreads join here

  // Computes the cases of `block` into `reports`, the helpers and the caller together.
  // With `series`, each case's chart points go there too (for its report page).
  void Compute(std::vector<BatchCase>& block, std::vector<CaseReport>& reports,
               const std::vector<std::string>& passThroughNames, char decimalSeparator, Language language,
               std::vector<CaseSeries>* series = nullptr) {
    // Sized before a helper is woken: each thread then writes only to the elements whose index it
    // took, and neither vector grows meanwhile.
    reports.resize(block.size());
    if (series != nullptr) series->resize(block.size());
    // These plain fields reach the helpers through the mutex, when they see the new generation.
    // The pointers are borrowed and are used only until Compute returns.
    block_ = &block;
    names_ = &passThroughNames;
    reports_ = &reports;
    series_ = series;
    separator_ = decimalSeparator;
    language_ = language;
    next_ = 0;
    if (!threads_.empty() && block.size() > 1) {
      {
        const std::lock_guard lock(mutex_);
        // Counts each helper, even one that will find no case left, as each lowers the count once
        // per generation.
        busy_ = static_cast<unsigned>(threads_.size());
        ++generation_;
      }
      wake_.notify_all();
      Work(ownView_);
      std::unique_lock lock(mutex_);
      // Without this wait the caller could read unfinished reports, or refill the block while a
      // helper still uses it.
      done_.wait(lock, [this] { return busy_ == 0; });
    } else {
      Work(ownView_);
    }
  }

 private:
  void Work(RecordedView& view) {
    // The atomic counter gives each index to one thread. With 3 cases and 2 threads, 0, 1 and 2
    // are computed, and each thread then takes one index past the end and stops, leaving next_ at
    // 5.
    for (std::size_t i = next_++; i < block_->size(); i = next_++) {
      (*reports_)[i] = ReportOf(view, (*block_)[i], *names_, separator_, language_);
      // A row without an outcome gets an empty series, as the vector is reused and may still hold
      // an earlier block's points.
      if (series_ != nullptr) (*series_)[i] = (*reports_)[i].outcome ? SeriesOf(view) : CaseSeries{};
    }
  }

  void Serve() {
    RecordedView view(points_);
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        // Comparing generations makes a spurious wake-up harmless, and a helper that starts late
        // (seen 0, generation 1) still joins in.
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
      }
      Work(view);
      {
        const std::lock_guard lock(mutex_);
        --busy_;
      }
      done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::uint64_t generation_ = 0;
  unsigned busy_ = 0;
  bool stopping_ = false;
  std::vector<BatchCase>* block_ = nullptr;
  std::vector<CaseReport>* reports_ = nullptr;
  const std::vector<std::string>* names_ = nullptr;
  std::vector<CaseSeries>* series_ = nullptr;
  char separator_ = '.';
  Language language_ = Language::Russian;
  std::atomic<std::size_t> next_{0};
  bool points_;
  RecordedView ownView_;
  std::vector<std::jthread> threads_;  // last: they stop and join before the rest goes
};

}  // namespace

unsigned DefaultBatchThreads() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  // The call fails where the kernel's mask is larger than cpu_set_t; the count of hardware threads
  // then serves, and as that may be 0, it is raised to 1.
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
  return std::max(std::thread::hardware_concurrency(), 1u);
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& errors, const BatchSettings& settings,
                      ProgressLine& progress) {
  BatchReader reader(in);
  if (const std::string problem = reader.ReadHeader(); !problem.empty()) {
    errors << "knife-edge: " << problem << '\n';
    BatchSummary summary;
    summary.exitStatus = kBadHeaderStatus;
    return summary;
  }
  return RunCases(reader, out, settings, progress);
}

BatchSummary RunCases(CaseSource& source, std::ostream& out, const BatchSettings& settings, ProgressLine& progress) {
  BatchSummary summary;
  const bool json = settings.format == OutputFormat::Json;
  const bool jsonLines = settings.format == OutputFormat::JsonLines;
  std::string text;
  if (json) {
    text = "[";
  } else if (!jsonLines) {
    AppendCsvHeader(text, true, source.PassThroughNames());
  }
  // The header goes out before the first row has arrived.
  auto write = [&] {
    out << text;
    text.clear();
    if (settings.streaming) out.flush();
    // Unless streaming, text may still sit in the stream's buffer here, so a failure may show only
    // at a later write or at the final flush.
    summary.writeFailed = !out;
    return !summary.writeFailed;
  };
  if (settings.streaming && !write()) return summary;

  // The caller computes too, so 4 threads mean 3 helpers, and 0 or 1 mean none.
  BlockWorkers workers(std::max(settings.threads, 1u) - 1, settings.report != nullptr);
  std::vector<BatchCase> block;
  std::vector<CaseReport> reports;
  std::vector<CaseSeries> series;
  bool more = true;
  while (more) {
    // Step 1: read one block.
    block.clear();
    const std::uint64_t blockStart = source.BytesRead();
    // The bytes are tested before each read, so the last row may carry a block past the limit, and
    // a huge row still gets through, alone if it comes first.
    while (block.size() < kBlockCases && source.BytesRead() - blockStart < kBlockBytes) {
      BatchCase& batchCase = block.emplace_back();
      if (!source.Next(batchCase)) {
        // Drops the slot made for a case that did not come; the cases read before it are still
        // computed and written.
        block.pop_back();
        more = false;
        break;
      }
      if (settings.streaming && !source.Ready()) break;
    }
    // Step 2: compute it; step 3: write its reports in the order of the rows.
    workers.Compute(block, reports, source.PassThroughNames(), settings.decimalSeparator, settings.language,
                    settings.report != nullptr ? &series : nullptr);
    for (std::size_t i = 0; i < reports.size(); ++i) {
      const CaseReport& report = reports[i];
      if (settings.report != nullptr) {
        ReportPage page;
        // rows is raised only further down, hence the 1: the first page is number 1.
        page.number = summary.rows + 1;
        page.numbered = true;
        page.heading = HeadingOf(report);
        page.report = &report;
        page.series = report.outcome ? &series[i] : nullptr;
        page.decimalSeparator = settings.decimalSeparator;
        settings.report->AddPage(page);
      }
      if (json) {
        // The comma goes before each row but the first, so none is left hanging before the closing
        // bracket.
        text += summary.rows == 0 ? "\n" : ",\n";
        AppendJsonReport(text, report, true);
      } else if (jsonLines) {
        AppendJsonReport(text, report, true);
        text += '\n';
      } else {
        AppendCsvReport(text, report, true);
      }
      summary.exitStatus = std::max(summary.exitStatus, report.ExitStatus());
      ++summary.rows;
      if (!report.outcome) {
        ++summary.badRows;
      } else {
        switch (report.outcome->ending) {
          case Ending::Completed:
            ++summary.completed;
            break;
          case Ending::Message:
            ++summary.messages;
            break;
          case Ending::Error:
            ++summary.errors;
            break;
        }
      }
    }
    reports.clear();
    if (!write()) break;
    progress.Update(summary.rows, source.BytesRead(), settings.inputBytes, ProgressLine::Clock::now());
  }
  progress.Finish();
  if (summary.writeFailed) return summary;
  // No rows give "[]", two give "[", the objects on lines of their own, and "]" on the last line.
  // After a failed write the array stays open.
  if (json) text += summary.rows == 0 ? "]\n" : "\n]\n";
  out << text;
  // Forces out what is still buffered, so that a full disk, say, is noticed before the summary is
  // returned.
  out.flush();
  summary.writeFailed = !out;
  return summary;
}

std::string SummaryLine(const BatchSummary& summary) {
  auto count = [](std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return "knife-edge: " + count(summary.rows, "row", "rows") + ": " +
         count(summary.completed, "completed", "completed") + ", " + count(summary.messages, "message", "messages") +
         ", " + count(summary.errors, "error", "errors") + ", " + count(summary.badRows, "bad row", "bad rows");
}

}  // namespace ke::cli
