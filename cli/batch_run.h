// SPDX-License-Identifier: MIT
#pragma once

// A batch: every case of a batch file (or of a sweep) computed as the window would
// compute it, and one report per row, in the order of the rows, written as CSV (the
// header line first), as a JSON array or as JSON Lines. It never stops at a row: a row
// that cannot be read is reported with its reason, and the next is read. It stops at the
// first write that fails, since nothing after it could be delivered.
//
// The cases are computed in blocks, several at once, each in a view of its own; the
// reports still come out in the order of the rows. A block ends after kBlockCases cases
// or kBlockBytes of input, and, when the input streams (a pipe, a terminal), as soon as
// the next row has not arrived yet: each report is then written, and flushed, as soon as
// it and all before it are ready.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

#include "cli/case_output.h"
#include "cli/case_source.h"
#include "cli/progress_line.h"
#include "cli/report_sink.h"

namespace ke::cli {

// A block holds at most this many cases, or the cases of this many bytes of input.
inline constexpr std::size_t kBlockCases = 64;
inline constexpr std::uint64_t kBlockBytes = std::uint64_t{8} << 20;

// The exit status of a batch whose header cannot be read (EX_DATAERR).
inline constexpr int kBadHeaderStatus = 65;

struct BatchSettings {
  OutputFormat format = OutputFormat::Csv;  // Csv, Json or JsonLines
  char decimalSeparator = '.';
  Language language = Language::Russian;    // of the messages
  unsigned threads = 1;                     // cases computed at once
  std::optional<std::uint64_t> inputBytes;  // the size of the input, when known
  bool streaming = false;                   // the input may come slowly: write each row at once
  ReportSink* report = nullptr;             // takes a page per row, in order, when given
};

struct BatchSummary {
  std::size_t rows = 0;                                              // rows reported
  std::size_t completed = 0, messages = 0, errors = 0, badRows = 0;  // of them, by ending
  bool writeFailed = false;  // the batch stopped at a write to `out` that failed
  // 0 when every case completed, 1 when the worst ending was a message, 2 when a case
  // ended with an error or a row could not be read; kBadHeaderStatus when the header
  // could not be read (its reason is on `errors`, nothing on `out`).
  int exitStatus = 0;
};

// Reads the header of `in` (a header that cannot be read is told on `errors`, with the
// program's name), then runs its rows.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& errors, const BatchSettings& settings,
                      ProgressLine& progress);

// Runs the cases of `source` (its header, if any, already read).
BatchSummary RunCases(CaseSource& source, std::ostream& out, const BatchSettings& settings, ProgressLine& progress);

// The summary line of a finished batch:
//   "knife-edge: 5 rows: 2 completed, 1 message, 1 error, 1 bad row"
std::string SummaryLine(const BatchSummary& summary);

// The number of cases a batch computes at once unless --jobs says: the cores this process
// may run on (its affinity mask, which taskset and container limits narrow).
unsigned DefaultBatchThreads();

}  // namespace ke::cli
