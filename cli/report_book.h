// SPDX-License-Identifier: MIT
#pragma once

// The report of one run of `knife-edge compute`, when --report asks for one, through the
// program's ReportSink. It is opened before any case is computed, so that a name that
// cannot be written ends the run before anything is printed (exit status 73, as for the
// series file), takes one page per case in the order of the cases, and is written at the
// end (74 when that fails, the file left as it was):
//
//   knife-edge compute: cannot create '/ro/answers.pdf': Permission denied
//   knife-edge compute: cannot write '/full/answers.pdf': No space left on device

#include <string>
#include <vector>

#include "cli/batch_reader.h"
#include "cli/compute_run.h"
#include "cli/report_sink.h"

namespace ke::cli {

// The columns of a batch row that its page carries at the top, in the order of the row.
// The reader keeps only the columns of the inputs, so a row carries none.
std::vector<HeadingLine> HeadingOf(const BatchCase& batchCase);

class ReportBook {
 public:
  // A book only when `options` ask for a report.
  ReportBook(const ComputeOptions& options, CommandLineStreams& streams);

  // 0 when there is no report to make or it has been opened; else the exit status, the
  // reason told on standard error.
  int Open();
  // The page of a single case that `view` holds.
  void AddCase(const CaseReport& report, const RecordedView& view, char decimalSeparator);
  // Where a batch puts its pages: the sink of an open book, else nullptr.
  ReportSink* Pages() const { return open_ ? streams_.report : nullptr; }
  // 0 when there is no report or it has been written; else the exit status, as Open.
  int Close();

 private:
  const ComputeOptions& options_;
  CommandLineStreams& streams_;
  bool open_ = false;
};

}  // namespace ke::cli
