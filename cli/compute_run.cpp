// SPDX-License-Identifier: MIT
#include "cli/compute_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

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

// Prints one line, such as "knife-edge: cannot create out.csv: <reason>", and hands `status` back
// unchanged, so a caller can report and leave with a single `return Fail(...)`.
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
  struct stat out {
  }, err{};
  terminals.outSameAsErr = terminals.err && isatty(STDOUT_FILENO) == 1 && fstat(STDOUT_FILENO, &out) == 0 &&
                           fstat(STDERR_FILENO, &err) == 0 && out.st_rdev == err.st_rdev;
  return terminals;
}

std::string OutputPathOf(const ComputeOptions& options) { return options.outputPath.value_or("-"); }

// A file of the run as it is compared with the others: its device and inode when it is
// there (through a link, its target's), and its absolute path with the links of its
// folder followed, for a file still to be made.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;

  bool SameAs(const FileIdentity& other) const {
    if (exists && other.exists) return device == other.device && inode == other.inode;
    return path == other.path;
  }
};

std::string AbsolutePath(const std::string& path) {
  if (char* resolved = realpath(path.c_str(), nullptr)) {
    std::string absolute = resolved;
    std::free(resolved);
    return absolute;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (char* resolved = realpath(folder.c_str(), nullptr)) {
    std::string absolute = resolved;
    std::free(resolved);
    return absolute + (absolute.ends_with('/') ? "" : "/") + name;
  }
  return path;
}

FileIdentity IdentityOf(const std::string& path) {
  FileIdentity identity;
  identity.path = AbsolutePath(path);
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
  }
  return identity;
}

// Refuses, before anything is read or written, an output that is the batch's input (the
// answers would replace the cases) or another output of the run (one would be lost).
int RefuseSharedFiles(const ComputeOptions& options, std::ostream& err) {
  struct Named {
    const char* option;
    std::string path;
    FileIdentity identity;
  };
  std::vector<Named> outputs;
  const std::array<std::pair<const char*, const std::optional<std::string>*>, 3> paths = {{
      {"--output", &options.outputPath},
      {"--series", &options.seriesPath},
      {"--report", &options.reportPath},
  }};
  for (const auto& [option, path] : paths) {
    if (*path && **path != "-") outputs.push_back({option, **path, IdentityOf(**path)});
  }
  if (options.batchPath) {
    FileIdentity input;
    struct stat status {};
    if (*options.batchPath == "-") {
      input.exists = fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode);
    } else {
      input.path = AbsolutePath(*options.batchPath);
      input.exists = stat(options.batchPath->c_str(), &status) == 0;
    }
    input.device = status.st_dev;
    input.inode = status.st_ino;
    for (const Named& output : outputs) {
      if (input.exists && output.identity.SameAs(input)) {
        err << kErrorPrefix << output.option << " '" << output.path
            << "' is the batch's input: the results would replace the cases; give them another file\n"
            << std::flush;
        return kCannotCreateStatus;
      }
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (outputs[i].identity.SameAs(outputs[j].identity)) {
        err << kErrorPrefix << outputs[j].option << " '" << outputs[j].path << "' and " << outputs[i].option << " '"
            << outputs[i].path << "' are the same file: one would be lost; give each a file of its own\n"
            << std::flush;
        return kCannotCreateStatus;
      }
    }
  }
  return 0;
}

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
// and the summary where they belong, and the status of the whole run. An input that
// stopped being text on the way (`input`) ends the run with its reason, the files not
// put in place.
int RunSource(const ComputeOptions& options, CaseSource& source, BatchSettings settings, OutputFile& output,
              ReportBook& book, std::ostream& err, const InputFile* input = nullptr) {
  const Terminals terminals = TerminalsOfThisRun();
  const bool toStandardOutput = OutputPathOf(options) == "-";
  const bool showProgress = terminals.err && !options.quiet && !(toStandardOutput && terminals.outSameAsErr);
  settings.format = options.format.value_or(OutputFormat::Csv);
  settings.language = options.language;
  settings.threads = options.jobs.value_or(DefaultBatchThreads());
  settings.report = book.Pages();

  std::ostream out(&output);
  ProgressLine progress(err, showProgress, ProgressLine::Clock::now());
  const BatchSummary summary = RunCases(source, out, settings, progress);
  if (summary.writeFailed) return WriteFailed(err, output);
  if (input != nullptr && !input->TextProblem().empty()) {
    err << kErrorPrefix << input->TextProblem() << '\n' << std::flush;
    return kBadHeaderStatus;
  }
  if (!output.Commit()) return WriteFailed(err, output);
  if (const int status = book.Close(); status != 0) return status;
  if (terminals.err && !options.quiet) err << SummaryLine(summary) << '\n' << std::flush;
  return summary.exitStatus;
}

int RunBatchFile(const ComputeOptions& options, char separator, std::ostream& err, ReportSink* reportSink) {
  InputFile input;
  if (const std::string reason = input.Open(*options.batchPath, options.encoding); !reason.empty()) {
    return Fail(err, kNoInputStatus, "cannot open", input.Name(), reason);
  }
  // A file that is not a text the program reads is refused before anything is written.
  auto notText = [&] {
    err << kErrorPrefix << input.TextProblem() << '\n' << std::flush;
    return kBadHeaderStatus;
  };
  if (!input.TextProblem().empty()) return notText();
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
  if (!input.TextProblem().empty()) return notText();
  if (!problem.empty()) {
    err << kErrorPrefix << problem << '\n' << std::flush;
    return kBadHeaderStatus;
  }
  if (!options.quiet) {
    for (const std::string& warning : reader.Warnings()) err << kErrorPrefix << warning << '\n';
    err << std::flush;
  }

  BatchSettings settings;
  settings.decimalSeparator = separator;
  // The progress line's share of the file counts the bytes the reader took, which a
  // conversion from CP1251 makes more than the file has: it then counts rows only.
  if (options.encoding == TextEncoding::Utf8) settings.inputBytes = input.Size();
  settings.streaming = input.Interactive();
  if (settings.streaming) reader.SetReadiness([&input] { return input.LineReady(); });
  const int status = RunSource(options, reader, settings, output, book, err, &input);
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
  // For a sweep the total is the number of cases rather than bytes, since there is no input file
  // to measure.
  settings.inputBytes = cases.Count();
  return RunSource(options, cases, settings, output, book, err);
}

}  // namespace

char SeparatorOf(const ComputeOptions& options, char userSeparator) {
  if (options.decimalSeparator) return *options.decimalSeparator;
  const bool forPrograms =
      options.batchPath || !options.sweeps.empty() || options.format.value_or(OutputFormat::Text) != OutputFormat::Text;
  return forPrograms ? '.' : userSeparator;
}

int RunCompute(const ComputeOptions& options, char userSeparator, std::ostream& err, ReportSink* report) {
  if (const int status = RefuseSharedFiles(options, err); status != 0) return status;
  const char separator = SeparatorOf(options, userSeparator);
  if (options.batchPath) return RunBatchFile(options, separator, err, report);
  if (!options.sweeps.empty()) return RunSweeps(options, separator, err, report);
  return RunOneCase(options, separator, err, report);
}

}  // namespace ke::cli
