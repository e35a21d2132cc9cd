// SPDX-License-Identifier: MIT
// libFuzzer target of the batch: any bytes as a batch file, every case computed by the
// real Compute command, the reports written as CSV or JSON. Whatever the bytes, either the
// header is refused with nothing written, or every row is reported once, in order, with
// one of the four endings; the CSV reads back row for row and the JSON is well-formed
// UTF-8. A broken property aborts, which libFuzzer reports as a finding.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_reader.h"
#include "cli/batch_run.h"
#include "cli/csv.h"
#include "cli/json_text.h"

namespace {

// Each line may be a full Compute command of ten zones: a bound on the lines keeps one
// input well inside the run's time-out under the sanitizers.
constexpr std::size_t kMaxLines = 32;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "batch_fuzzer: %s\n", what);
  std::abort();
}

void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The lines the rows start on, as a second reader sees them.
std::vector<std::size_t> RowLines(const std::string& text) {
  std::istringstream in(text);
  ke::cli::BatchReader reader(in);
  std::vector<std::size_t> lines;
  if (!reader.ReadHeader().empty()) return lines;
  ke::cli::BatchCase batchCase;
  while (reader.Next(batchCase)) {
    Expect(batchCase.inputs.has_value() != !batchCase.problem.empty(), "a case is either read or has a reason");
    lines.push_back(batchCase.line);
  }
  Expect(reader.BytesRead() == text.size(), "the reader stopped before the end");
  return lines;
}

void CheckCsv(const std::string& out, const std::vector<std::size_t>& lines) {
  std::istringstream in(out);
  ke::cli::CsvReader reader(in, ',');
  ke::cli::CsvRecord record;
  Expect(reader.Next(record) && record.problem.empty() && record.fields.size() == 17 && record.fields[0] == "row",
         "no CSV header");
  for (const std::size_t line : lines) {
    Expect(reader.Next(record), "a row is missing");
    Expect(record.problem.empty(), "a written row does not read back");
    Expect(record.fields.size() == 17, "a row has the wrong number of cells");
    Expect(record.fields[0] == std::to_string(line), "rows out of order");
    const std::string& ending = record.fields[13];
    Expect(ending == "completed" || ending == "message" || ending == "error" || ending == "bad-row",
           "an unknown ending");
  }
  Expect(!reader.Next(record), "more rows than cases");
}

void CheckJson(const std::string& out, const std::vector<std::size_t>& lines) {
  Expect(ke::cli::IsWellFormedUtf8(out), "JSON that is not UTF-8");
  Expect(out.starts_with("[") && out.ends_with("]\n"), "not a JSON array");
  std::size_t objects = 0;
  for (std::size_t at = out.find("\n{\"row\":"); at != std::string::npos; at = out.find("\n{\"row\":", at + 1)) {
    ++objects;
  }
  Expect(objects == lines.size(), "a JSON object per row");
  for (std::size_t i = 0; i < out.size(); ++i) {
    Expect(static_cast<unsigned char>(out[i]) >= 0x20 || out[i] == '\n', "a raw control character in JSON");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > kMaxLines) return -1;

  ke::cli::BatchSettings settings;
  settings.format = size % 2 == 0 ? ke::cli::OutputFormat::Csv : ke::cli::OutputFormat::Json;
  settings.decimalSeparator = size % 3 == 0 ? ',' : '.';
  settings.threads = 1;
  std::istringstream in(text);
  std::ostringstream out, errors, progressText;
  ke::cli::ProgressLine progress(progressText, false, ke::cli::ProgressLine::Clock::now());
  const ke::cli::BatchSummary summary = ke::cli::RunBatch(in, out, errors, settings, progress);

  if (summary.exitStatus == ke::cli::kBadHeaderStatus) {
    Expect(out.str().empty() && !errors.str().empty(), "a refused header is told on the errors only");
    return 0;
  }
  Expect(summary.exitStatus >= 0 && summary.exitStatus <= 2, "an exit status other than 0, 1, 2");
  Expect(errors.str().empty(), "errors written for a batch that was read");
  const std::vector<std::size_t> lines = RowLines(text);
  Expect(summary.rows == lines.size(), "not every row was reported");
  Expect(std::is_sorted(lines.begin(), lines.end()), "rows out of order");
  if (settings.format == ke::cli::OutputFormat::Csv) {
    CheckCsv(out.str(), lines);
  } else {
    CheckJson(out.str(), lines);
  }
  return 0;
}
