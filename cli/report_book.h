// SPDX-License-Identifier: MIT
#pragma once

// The report of one run of `knife-edge compute`, when --report asks for one, through the
// program's ReportSink. It is opened with the other output files, before any case is
// computed, so that a name that cannot be written ends the run before anything is
// printed (exit status 73, as for --output and --series), takes one page per case in the
// order of the cases, and is written at the end (74 when that fails, the file left as it
// was):
//
//   knife-edge: cannot create '/ro/answers.pdf': Permission denied
//   knife-edge: cannot write '/full/answers.pdf': No space left on device
//
// A book that is not closed (the run failed first) is dropped with its sink, and a file
// that was there stays as it was.

#include <ostream>
#include <string>
#include <vector>

#include "cli/case_output.h"
#include "cli/compute_run.h"
#include "cli/report_sink.h"

namespace ke::cli {

// The cells a report's page carries at the top: its row's pass-through columns (a
// student's name), in the order of the header; none for a single case.
std::vector<PassThroughCell> HeadingOf(const CaseReport& report);

class ReportBook {
 public:
  // A book only when `options` ask for a report; `sink` makes its pages (nullptr: a
  // program that cannot, which refuses the option).
  ReportBook(const ComputeOptions& options, ReportSink* sink, std::ostream& err);

  // 0 when there is no report to make or it has been opened; else the exit status, the
  // reason told on `err`.
  int Open();
  // The page of a single case that `view` holds.
  void AddCase(const CaseReport& report, const RecordedView& view, char decimalSeparator);
  // Where a batch puts its pages: the sink of an open book, else nullptr.
  ReportSink* Pages() const { return open_ ? sink_ : nullptr; }
  // 0 when there is no report or it has been written; else the exit status, as Open.
  int Close();

 private:
  std::string Name() const { return "'" + *options_.reportPath + "'"; }

  const ComputeOptions& options_;
  ReportSink* sink_;
  std::ostream& err_;
  bool open_ = false;
};

}  // namespace ke::cli
