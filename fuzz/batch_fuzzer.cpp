// SPDX-License-Identifier: MIT
// libFuzzer target of the batch: any bytes as a batch file, every case computed by the
// real Compute command, the reports written as CSV, JSON or JSON Lines, one case at a time
// or by the pool of workers (the input's size picks). Whatever the bytes, either the header
// is refused with nothing written, or every row is reported once, in order, with one of
// the four endings and the header's carried-through columns; the CSV reads back row for
// row and the JSON is well-formed UTF-8; and the UTF-8 check of a batch file agrees with
// the JSON writer's, however the bytes arrive. A broken property aborts, which libFuzzer
// reports as a finding. scripts/fuzz.sh gives it inputs of up to 2 MiB, so that its seeds'
// megabyte fields and multi-line records fit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_reader.h"
#include "cli/batch_run.h"
#include "cli/csv.h"
#include "cli/json_text.h"
#include "cli/text_encoding.h"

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

// The lines the rows start on, as a second reader sees them, and the number of columns
// carried through.
std::vector<std::size_t> RowLines(const std::string& text, std::size_t& passThrough) {
  std::istringstream in(text);
  ke::cli::BatchReader reader(in);
  std::vector<std::size_t> lines;
  if (!reader.ReadHeader().empty()) return lines;
  passThrough = reader.PassThroughNames().size();
  ke::cli::BatchCase batchCase;
  while (reader.Next(batchCase)) {
    Expect(batchCase.inputs.has_value() != !batchCase.problem.empty(), "a case is either read or has a reason");
    Expect(batchCase.passThrough.size() == passThrough, "a carried-through cell per column");
    lines.push_back(batchCase.line);
  }
  Expect(reader.BytesRead() == text.size(), "the reader stopped before the end");
  return lines;
}

void CheckCsv(const std::string& out, const std::vector<std::size_t>& lines, std::size_t passThrough) {
  std::istringstream in(out);
  ke::cli::CsvReader reader(in, ',');
  ke::cli::CsvRecord record;
  const std::size_t width = 17 + passThrough;
  Expect(reader.Next(record) && record.problem.empty() && record.fields.size() == width && record.fields[0] == "row",
         "no CSV header");
  for (const std::size_t line : lines) {
    Expect(reader.Next(record), "a row is missing");
    Expect(record.problem.empty(), "a written row does not read back");
    Expect(record.fields.size() == width, "a row has the wrong number of cells");
    Expect(record.fields[0] == std::to_string(line), "rows out of order");
    const std::string& ending = record.fields[13 + passThrough];
    Expect(ending == "completed" || ending == "message" || ending == "error" || ending == "bad-row",
           "an unknown ending");
  }
  Expect(!reader.Next(record), "more rows than cases");
}

void CheckJson(const std::string& out, const std::vector<std::size_t>& lines, bool jsonLines) {
  Expect(ke::cli::IsWellFormedUtf8(out), "JSON that is not UTF-8");
  if (jsonLines) {
    Expect(out.empty() || (out.starts_with("{\"row\":") && out.ends_with("}\n")), "not JSON Lines");
  } else {
    Expect(out.starts_with("[") && out.ends_with("]\n"), "not a JSON array");
  }
  const std::string start = jsonLines ? "{\"row\":" : "\n{\"row\":";
  std::size_t objects = 0;
  for (std::size_t at = out.find(start); at != std::string::npos; at = out.find(start, at + 1)) {
    if (!jsonLines || at == 0 || out[at - 1] == '\n') ++objects;
  }
  Expect(objects == lines.size(), "a JSON object per row");
  for (std::size_t i = 0; i < out.size(); ++i) {
    Expect(static_cast<unsigned char>(out[i]) >= 0x20 || out[i] == '\n', "a raw control character in JSON");
  }
}

// The check of a batch's UTF-8 finds a fault exactly when the JSON writer's own check
// does, and the same one wherever the text is cut into two pieces.
void CheckUtf8Checker(std::string_view text) {
  ke::cli::Utf8Checker whole, cut;
  std::optional<ke::cli::Utf8Checker::Fault> one = whole.Feed(text);
  if (!one) one = whole.Finish();
  const std::size_t at = text.size() / 2;
  std::optional<ke::cli::Utf8Checker::Fault> two = cut.Feed(text.substr(0, at));
  if (!two) two = cut.Feed(text.substr(at));
  if (!two) two = cut.Finish();
  Expect(one.has_value() == !ke::cli::IsWellFormedUtf8(text), "the UTF-8 checks disagree");
  Expect(one.has_value() == two.has_value(), "a cut changes whether the text is UTF-8");
  if (one) Expect(one->line == two->line && one->byte == two->byte, "a cut moves the fault");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckUtf8Checker(text);
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > kMaxLines) return -1;

  ke::cli::BatchSettings settings;
  constexpr ke::cli::OutputFormat kFormats[] = {ke::cli::OutputFormat::Csv, ke::cli::OutputFormat::Json,
                                                ke::cli::OutputFormat::JsonLines};
  settings.format = kFormats[size % 3];
  settings.decimalSeparator = size % 4 == 0 ? ',' : '.';
  settings.threads = size % 5 < 2 ? 4 : 1;  // the pool of workers, or the caller alone
  settings.streaming = size % 7 == 0;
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
  std::size_t passThrough = 0;
  const std::vector<std::size_t> lines = RowLines(text, passThrough);
  Expect(summary.rows == lines.size(), "not every row was reported");
  Expect(std::is_sorted(lines.begin(), lines.end()), "rows out of order");
  if (settings.format == ke::cli::OutputFormat::Csv) {
    CheckCsv(out.str(), lines, passThrough);
  } else {
    CheckJson(out.str(), lines, settings.format == ke::cli::OutputFormat::JsonLines);
  }
  return 0;
}
