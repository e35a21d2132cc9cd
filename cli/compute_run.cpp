// SPDX-License-Identifier: MIT
#include "cli/compute_run.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/batch_run.h"
#include "cli/progress_line.h"
#include "cli/report_book.h"
#include "cli/series_file.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

int Fail(std::ostream& err, int status, const std::string& what, const std::string& path) {
  err << kErrorPrefix << what << " '" << path << "': " << std::strerror(errno) << '\n';
  return status;
}

int WriteFailed(std::ostream& err, const std::string& what) {
  err << kErrorPrefix << "cannot write " << what << '\n';
  return kWriteErrorStatus;
}

int RunOneCase(const ComputeOptions& options, char separator, CommandLineStreams& streams) {
  // The series file is opened first, so that a path that cannot be written ends the run
  // before anything is printed.
  std::ofstream seriesFile;
  if (options.seriesPath) {
    errno = 0;
    seriesFile.open(*options.seriesPath, std::ios::binary | std::ios::trunc);
    if (!seriesFile) return Fail(streams.err, kCannotCreateStatus, "cannot create", *options.seriesPath);
  }

  ReportBook book(options, streams);
  if (const int status = book.Open(); status != 0) return status;

  RecordedView view;
  const CaseOutcome outcome = RunCase(view, options.inputs, separator, options.language);

  if (options.seriesPath) {
    std::string points;
    AppendSeriesCsv(points, view);
    seriesFile << points;
    seriesFile.close();
    if (!seriesFile) return WriteFailed(streams.err, "'" + *options.seriesPath + "'");
  }

  CaseReport report;
  report.variant = options.inputs.variant;
  report.outcome = outcome;
  book.AddCase(report, view, separator);
  if (const int status = book.Close(); status != 0) return status;
  std::string text;
  switch (options.format.value_or(OutputFormat::Text)) {
    case OutputFormat::Text:
      text = TextResults(outcome, options.language);
      break;
    case OutputFormat::Csv:
      AppendCsvHeader(text, false);
      AppendCsvReport(text, report, false);
      break;
    case OutputFormat::Json:
      AppendJsonReport(text, report, false);
      text += '\n';
      break;
  }
  streams.out << text << std::flush;
  if (!streams.out) return WriteFailed(streams.err, "standard output");
  if (outcome.ending != Ending::Completed) streams.err << outcome.message << '\n' << std::flush;
  return ExitStatusOf(outcome.ending);
}

int RunBatchFile(const ComputeOptions& options, char separator, CommandLineStreams& streams) {
  BatchSettings settings;
  settings.format = options.format.value_or(OutputFormat::Csv);
  settings.decimalSeparator = separator;
  settings.language = options.language;
  settings.threads = DefaultBatchThreads();

  std::ifstream file;
  std::istream* in = &streams.in;
  settings.inputBytes = streams.inBytes;
  if (*options.batchPath != "-") {
    errno = 0;
    file.open(*options.batchPath, std::ios::binary);
    if (!file) return Fail(streams.err, kNoInputStatus, "cannot open", *options.batchPath);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*options.batchPath, error);
    settings.inputBytes = error ? std::nullopt : std::optional<std::uint64_t>(size);
    in = &file;
  }

  ReportBook book(options, streams);
  if (const int status = book.Open(); status != 0) return status;
  settings.report = book.Pages();

  ProgressLine progress(streams.err, streams.errIsTerminal, ProgressLine::Clock::now());
  const BatchSummary summary = RunBatch(*in, streams.out, streams.err, settings, progress);
  if (!streams.out) return WriteFailed(streams.err, "standard output");
  if (summary.exitStatus == kBadHeaderStatus) return summary.exitStatus;
  if (const int status = book.Close(); status != 0) return status;
  return summary.exitStatus;
}

}  // namespace

int RunCompute(const ComputeOptions& options, char userSeparator, CommandLineStreams& streams) {
  const char separator = options.decimalSeparator.value_or(userSeparator);
  return options.batchPath ? RunBatchFile(options, separator, streams) : RunOneCase(options, separator, streams);
}

}  // namespace ke::cli
