// SPDX-License-Identifier: MIT
#include "cli/compute_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include "cli/batch_reader.h"
#include "cli/batch_run.h"
#include "cli/input_file.h"
#include "cli/output_file.h"
#include "cli/progress_line.h"
#include "cli/report_book.h"
#include "cli/series_file.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

int Fail(std::ostream& err, int status, const std::string& what, const std::string& name, const std::string& reason) {
  err << kErrorPrefix << what << ' ' << name << ": " << reason << '\n' << std::flush;
  return status;
}

int WriteFailed(std::ostream& err, const OutputFile& file) {
  return Fail(err, kWriteErrorStatus, "cannot write", file.Name(), file.WriteError());
}

// The terminals of a run: standard error is one, and standard output is the same one.
struct Terminals {
  bool err = false;
  bool outSameAsErr = false;
};

Terminals TerminalsOfThisRun() {
  Terminals terminals;
  terminals.err = isatty(STDERR_FILENO) == 1;
  struct stat out {}, err {};
  terminals.outSameAsErr = terminals.err && isatty(STDOUT_FILENO) == 1 && fstat(STDOUT_FILENO, &out) == 0 &&
                           fstat(STDERR_FILENO, &err) == 0 && out.st_rdev == err.st_rdev;
  return terminals;
}

std::string OutputPathOf(const ComputeOptions& options) { return options.outputPath.value_or("-"); }

int RunOneCase(const ComputeOptions& options, char separator, std::ostream& err, ReportSink* reportSink) {
  // The output files and the report are opened first, so that a path that cannot be
  // written ends the run before anything is printed.
  OutputFile seriesFile, output;
  if (options.seriesPath) {
    if (const std::string reason = seriesFile.Open(*options.seriesPath); !reason.empty()) {
      return Fail(err, kCannotCreateStatus, "cannot create", seriesFile.Name(), reason);
    }
  }
  if (const std::string reason = output.Open(OutputPathOf(options)); !reason.empty()) {
    return Fail(err, kCannotCreateStatus, "cannot create", output.Name(), reason);
  }
  ReportBook book(options, reportSink, err);
  if (const int status = book.Open(); status != 0) return status;

  // The chart points only for the files that hold them.
  RecordedView view(options.seriesPath.has_value() || book.Pages() != nullptr);
  const CaseOutcome outcome = RunCase(view, options.inputs, separator, options.language);

  if (options.seriesPath) {
    std::string points;
    AppendSeriesCsv(points, view);
    seriesFile.sputn(points.data(), static_cast<std::streamsize>(points.size()));
    if (!seriesFile.Commit()) return WriteFailed(err, seriesFile);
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
    case OutputFormat::JsonLines:
      AppendJsonReport(text, report, false);
      text += '\n';
      break;
  }
  output.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  if (!output.Commit()) return WriteFailed(err, output);
  if (outcome.ending != Ending::Completed) err << kErrorPrefix << outcome.message << '\n' << std::flush;
  return ExitStatusOf(outcome.ending);
}

// Runs the cases of `source` into `output` and the pages of `book`, with the progress line
// and the summary where they belong, and the status of the whole run.
int RunSource(const ComputeOptions& options, CaseSource& source, BatchSettings settings, OutputFile& output,
              ReportBook& book, std::ostream& err) {
  const Terminals terminals = TerminalsOfThisRun();
  const bool toStandardOutput = OutputPathOf(options) == "-";
  const bool showProgress = terminals.err && !options.quiet && !(toStandardOutput && terminals.outSameAsErr);
  settings.format = options.format.value_or(OutputFormat::Csv);
  settings.language = options.language;
  settings.threads = DefaultBatchThreads();
  settings.report = book.Pages();

  std::ostream out(&output);
  ProgressLine progress(err, showProgress, ProgressLine::Clock::now());
  const BatchSummary summary = RunCases(source, out, settings, progress);
  if (summary.writeFailed) return WriteFailed(err, output);
  if (!output.Commit()) return WriteFailed(err, output);
  if (const int status = book.Close(); status != 0) return status;
  if (terminals.err && !options.quiet) err << SummaryLine(summary) << '\n' << std::flush;
  return summary.exitStatus;
}

int RunBatchFile(const ComputeOptions& options, char separator, std::ostream& err, ReportSink* reportSink) {
  InputFile input;
  if (const std::string reason = input.Open(*options.batchPath); !reason.empty()) {
    return Fail(err, kNoInputStatus, "cannot open", input.Name(), reason);
  }
  OutputFile output;
  if (const std::string reason = output.Open(OutputPathOf(options)); !reason.empty()) {
    return Fail(err, kCannotCreateStatus, "cannot create", output.Name(), reason);
  }
  ReportBook book(options, reportSink, err);
  if (const int status = book.Open(); status != 0) return status;
  auto readFailed = [&] { return Fail(err, kWriteErrorStatus, "cannot read", input.Name(), input.ReadError()); };

  std::istream in(&input);
  BatchReader reader(in);
  const std::string problem = reader.ReadHeader();
  if (!input.ReadError().empty()) return readFailed();
  if (!problem.empty()) {
    err << kErrorPrefix << problem << '\n' << std::flush;
    return kBadHeaderStatus;
  }

  BatchSettings settings;
  settings.decimalSeparator = separator;
  settings.inputBytes = input.Size();
  settings.streaming = input.Interactive();
  const int status = RunSource(options, reader, settings, output, book, err);
  // Rows read before a read error were reported; the error still ends the run.
  if (!input.ReadError().empty() && status != kWriteErrorStatus) return readFailed();
  return status;
}

int RunSweeps(const ComputeOptions& options, char separator, std::ostream& err, ReportSink* reportSink) {
  OutputFile output;
  if (const std::string reason = output.Open(OutputPathOf(options)); !reason.empty()) {
    return Fail(err, kCannotCreateStatus, "cannot create", output.Name(), reason);
  }
  ReportBook book(options, reportSink, err);
  if (const int status = book.Open(); status != 0) return status;
  SweepCases cases(options.inputs, options.sweeps);
  BatchSettings settings;
  settings.decimalSeparator = separator;
  settings.inputBytes = cases.Count();
  return RunSource(options, cases, settings, output, book, err);
}

}  // namespace

char SeparatorOf(const ComputeOptions& options, char userSeparator) {
  if (options.decimalSeparator) return *options.decimalSeparator;
  const bool forPrograms = options.batchPath || !options.sweeps.empty() ||
                           options.format.value_or(OutputFormat::Text) != OutputFormat::Text;
  return forPrograms ? '.' : userSeparator;
}

int RunCompute(const ComputeOptions& options, char userSeparator, std::ostream& err, ReportSink* report) {
  const char separator = SeparatorOf(options, userSeparator);
  if (options.batchPath) return RunBatchFile(options, separator, err, report);
  if (!options.sweeps.empty()) return RunSweeps(options, separator, err, report);
  return RunOneCase(options, separator, err, report);
}

}  // namespace ke::cli
