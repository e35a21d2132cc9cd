// SPDX-License-Identifier: MIT
#pragma once

// `knife-edge compute` once its arguments are read: one case, a batch or a sweep,
// computed by the window's own commands without a window, its results on standard output
// (or in the file of --output), a message or an error report on standard error, and the
// exit status of the ending.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_output.h"
#include "cli/sweep.h"
#include "cli/text_encoding.h"
#include "command/compute_case.h"

namespace ke::cli {

class ReportSink;

// Exit statuses besides those of the endings (0, 1, 2), from sysexits.h.
inline constexpr int kUsageStatus = 64;         // EX_USAGE: the arguments cannot be used
inline constexpr int kNoInputStatus = 66;       // EX_NOINPUT: the batch file cannot be opened
inline constexpr int kCannotCreateStatus = 73;  // EX_CANTCREAT: an output or report file cannot be created
inline constexpr int kWriteErrorStatus = 74;    // EX_IOERR: an output could not be written, an input read

// Every message of the program starts with its name, as those of POSIX tools do.
inline constexpr std::string_view kErrorPrefix = "knife-edge: ";

struct ComputeOptions {
  CaseInputs inputs;
  std::optional<char> decimalSeparator;   // none: '.' for files and forms for programs, else the user's
  std::optional<OutputFormat> format;     // none: text, csv for a batch or a sweep
  std::optional<std::string> seriesPath;  // "-": standard output
  std::optional<std::string> batchPath;   // "-": standard input
  std::optional<std::string> outputPath;  // none or "-": standard output
  std::optional<std::string> reportPath;  // the report's pages (report_sink.h)
  std::vector<Sweep> sweeps;
  TextEncoding encoding = TextEncoding::Utf8;  // of the batch file
  std::optional<unsigned> jobs;                // cases computed at once; none: DefaultBatchThreads()
  bool quiet = false;                          // no progress line, no summary, no warnings
  Language language = Language::Russian;       // of the captions, units and messages
};

// The decimal separator of a run: the one asked for; else '.' when the inputs come from a
// file or a sweep or the results go to a program (csv, json, jsonl), so that one file
// gives the same answers on every machine; else the user's, as the window reads it.
char SeparatorOf(const ComputeOptions& options, char userSeparator);

// Runs the command; `userSeparator` is the user's decimal separator; messages go to
// `err` (standard error: the progress line and the summary look whether it is a terminal);
// `report` makes the pages of --report (none: the option is refused).
int RunCompute(const ComputeOptions& options, char userSeparator, std::ostream& err, ReportSink* report = nullptr);

}  // namespace ke::cli
