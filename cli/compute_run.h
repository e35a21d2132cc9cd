// SPDX-License-Identifier: MIT
#pragma once

// `knife-edge compute` once its arguments are read: one case, or a batch, computed by the
// window's own commands without a window, its results on standard output, a message or
// an error report on standard error, and the exit status of the ending.

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/case_output.h"
#include "command/compute_case.h"

namespace ke::cli {

class ReportSink;

// Exit statuses besides those of the endings (0, 1, 2), from sysexits.h.
inline constexpr int kUsageStatus = 64;      // EX_USAGE: the arguments cannot be used
inline constexpr int kNoInputStatus = 66;    // EX_NOINPUT: the batch file cannot be opened
inline constexpr int kCannotCreateStatus = 73;  // EX_CANTCREAT: the series or report file cannot be created
inline constexpr int kWriteErrorStatus = 74;  // EX_IOERR: an output could not be written

inline constexpr std::string_view kErrorPrefix = "knife-edge compute: ";

struct ComputeOptions {
  CaseInputs inputs;
  std::optional<char> decimalSeparator;  // none: the user's
  std::optional<OutputFormat> format;    // none: text, csv for a batch
  std::optional<std::string> seriesPath;
  std::optional<std::string> batchPath;  // "-": standard input
  std::optional<std::string> reportPath;  // the report's pages (report_sink.h)
  Language language = Language::Russian;  // of the captions, units and messages
};

struct CommandLineStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  std::optional<std::uint64_t> inBytes;  // the size of standard input, when it is a file
  ReportSink* report = nullptr;  // what makes the report's pages; none: --report is refused
};

// Runs the command; `userSeparator` is the user's decimal separator.
int RunCompute(const ComputeOptions& options, char userSeparator, CommandLineStreams& streams);

}  // namespace ke::cli
