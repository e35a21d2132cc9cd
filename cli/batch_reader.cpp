// SPDX-License-Identifier: MIT
#include "cli/batch_reader.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/case_output.h"
#include "cli/text_encoding.h"

namespace ke::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kColumnList = "f, r, z0, h, nf and variant";
constexpr std::size_t kQuotedTextLimit = 40;  // bytes of a cell quoted in a reason
// The units of the inputs, in the order of kInputFields, as a header may name them.
constexpr std::array<std::string_view, kInputCount> kUnits = {"MHz", "km", "km", "m", ""};

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

std::optional<int> BareColumnNamed(std::string_view name) {
  for (int i = 0; i < kInputCount; ++i) {
    if (SameLetters(name, FieldKey(kInputFields[static_cast<std::size_t>(i)]))) return i;
  }
  if (SameLetters(name, "variant")) return kVariantColumn;
  return std::nullopt;
}

// A name with its unit after it: "f (MHz)", "h [m]", "z0(km)" -> the name before it.
std::string_view WithoutUnit(std::string_view name) {
  if (name.size() < 3) return name;
  const char close = name.back();
  const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
  if (open == '\0') return name;
  const std::size_t at = name.rfind(open);
  if (at == std::string_view::npos || at == 0) return name;
  return TrimBlanks(name.substr(0, at));
}

std::optional<int> ColumnNamed(std::string_view name) {
  if (const std::optional<int> column = BareColumnNamed(name)) return column;
  const std::string_view bare = WithoutUnit(name);
  if (bare.size() != name.size()) return BareColumnNamed(bare);
  return std::nullopt;
}

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (static_cast<unsigned char>(c) & 0x80) != 0;
}

// The input a carried column's name looks like: an input's name and then something that
// is not a letter or a digit ("f_MHz", "h, m", "nf zones", "z0 {km}"); none for "freq",
// "height", "row".
std::optional<std::size_t> LooksLikeInput(std::string_view name) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const std::string_view key = FieldKey(kInputFields[i]);
    if (name.size() > key.size() && SameLetters(name.substr(0, key.size()), key) && !IsLetterOrDigit(name[key.size()]))
      return i;
  }
  return std::nullopt;
}

// A cell as a reason quotes it: at most kQuotedTextLimit bytes, cut before a UTF-8
// continuation byte, "…" marking the cut.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  if (text.size() <= kQuotedTextLimit) {
    quoted += text;
  } else {
    std::size_t cut = kQuotedTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    quoted += text.substr(0, cut);
    quoted += "…";
  }
  return quoted + "'";
}

struct LineRead {
  bool tooLong = false;  // longer than the limit: not all of it was kept
  bool atEnd = false;    // the input ended before a LF
};

// Reads one line, up to and without its LF, at most `limit` bytes of it, counting every
// byte taken from the input into `bytes`.
LineRead ReadLine(std::istream& in, std::string& line, std::uint64_t& bytes, std::size_t limit) {
  std::streambuf* buffer = in.rdbuf();
  line.clear();
  for (;;) {
    const int c = buffer == nullptr ? std::char_traits<char>::eof() : buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return {false, true};
    ++bytes;
    if (c == '\n') return {};
    if (line.size() == limit) return {true, false};
    line += static_cast<char>(c);
  }
}

// ';' when the line holds no ',' outside quotes but a ';' there, else ','.
char DelimiterOf(std::string_view line) {
  bool quoted = false, comma = false, semicolon = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    comma = comma || c == ',';
    semicolon = semicolon || c == ';';
  }
  return !comma && semicolon ? ';' : ',';
}

// A spreadsheet's first line that names the delimiter: "sep=;" (any letter case).
std::optional<char> SeparatorLine(std::string_view line) {
  if (line.size() != 5 || !SameLetters(line.substr(0, 4), "sep=")) return std::nullopt;
  return line[4];
}

// The names a carried-through column may not have: the columns of the reports.
bool IsReportColumn(std::string_view name) {
  for (const std::string_view reserved :
       {"row", "lam", "k", "h0", "hpr", "vf", "db", "ending", "code", "field", "message"}) {
    if (SameLetters(name, reserved)) return true;
  }
  return false;
}

}  // namespace

BatchReader::BatchReader(std::istream& in) : in_(in) {}

std::string BatchReader::ReadHeader() {
  // Step 1: the header line, after any empty lines and a spreadsheet's "sep=" line.
  std::string line;
  std::size_t lineNumber = 0;
  std::optional<char> separator;
  for (;;) {
    const LineRead read = ReadLine(in_, line, headerBytes_, kMaxHeaderBytes);
    ++lineNumber;
    if (read.tooLong) return "the header line is longer than " + std::to_string(kMaxHeaderBytes / 1024) + " KiB";
    if (lineNumber == 1) {
      if (std::string problem = TextProblemOfStart(line, "the batch"); !problem.empty()) return problem;
    }
    if (lineNumber == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\r') != std::string::npos) return "line ends are CR only: save with LF or CRLF";
    if (lineNumber == 1 && (separator = SeparatorLine(line)) && !read.atEnd) continue;
    if (!TrimBlanks(line).empty() && !(lineNumber == 1 && separator)) break;
    if (read.atEnd) {
      if (separator) return std::string("the batch has no header line after 'sep=") + *separator + "'";
      return headerBytes_ == 0 ? "the batch is empty: it has no header line" : "the header line is empty";
    }
  }

  // Step 2: its cells.
  delimiter_ = separator.value_or(DelimiterOf(line));
  std::istringstream headerStream(line);
  CsvReader headerReader(headerStream, delimiter_);
  CsvRecord header;
  headerReader.Next(header);
  if (!header.problem.empty()) return "the header line cannot be read: " + header.problem;
  if (header.fields.size() > 1 && TrimBlanks(header.fields.back()).empty() && !header.quoted.back()) {
    header.fields.pop_back();
    trailingDelimiter_ = true;
  }

  // Step 3: each cell names an input or a column to carry through, each once.
  std::array<bool, kInputCount + 1> seen{};
  bool anInput = false;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view name = TrimBlanks(header.fields[i]);
    if (name.empty()) return "column " + std::to_string(i + 1) + " of the header has no name";
    const std::optional<int> column = ColumnNamed(name);
    if (!column) {
      if (IsReportColumn(name)) return "column " + Quoted(name) + " has the name of a result column; rename it";
      for (const std::string& known : passThroughNames_) {
        if (SameLetters(known, name)) return "column " + Quoted(name) + " appears twice in the header";
      }
      passThroughNames_.emplace_back(name);
      columns_.push_back(kPassThroughColumn);
      if (const std::optional<std::size_t> input = LooksLikeInput(name)) {
        const std::string key(FieldKey(kInputFields[*input]));
        const std::string_view unit = kUnits[*input];
        std::string warning = "warning: column ";
        warning.append(Quoted(name)).append(" is carried through, not read as the input ").append(key);
        warning.append("; name it '").append(key).append("'");
        if (!unit.empty()) warning.append(" or '").append(key).append(" (").append(unit).append(")'");
        warnings_.push_back(std::move(warning));
      }
      continue;
    }
    if (seen[static_cast<std::size_t>(*column)]) return "column " + Quoted(name) + " appears twice in the header";
    seen[static_cast<std::size_t>(*column)] = true;
    anInput = true;
    columns_.push_back(*column);
  }
  if (!anInput) return "the header names none of the columns " + std::string(kColumnList);
  records_.emplace(in_, delimiter_, lineNumber + 1);
  return {};
}

bool BatchReader::Ready() const {
  if (readiness_) return readiness_();
  std::streambuf* buffer = in_.rdbuf();
  return buffer == nullptr || buffer->in_avail() != 0;
}

bool BatchReader::Next(BatchCase& batchCase) {
  if (!records_) return false;
  do {
    if (!records_->Next(record_)) return false;
  } while (record_.Blank());

  batchCase.line = record_.line;
  batchCase.inputs.reset();
  batchCase.problem.clear();
  batchCase.problemCode = {};
  batchCase.passThrough.assign(passThroughNames_.size(), std::string());
  if (!record_.problem.empty()) {
    batchCase.problem = record_.problem;
    batchCase.problemCode = record_.problemCode;
    return true;
  }
  // A row may end with one delimiter more, as the header did.
  if (trailingDelimiter_ && record_.fields.size() == columns_.size() + 1 && record_.fields.back().empty() &&
      !record_.quoted.back()) {
    record_.fields.pop_back();
    record_.quoted.pop_back();
  }
  // The carried-through cells, of a row that cannot be read too, as far as it has them.
  for (std::size_t i = 0, passed = 0; i < columns_.size() && i < record_.fields.size(); ++i) {
    if (columns_[i] == kPassThroughColumn) batchCase.passThrough[passed++] = record_.fields[i];
  }
  if (record_.fields.size() != columns_.size()) {
    batchCase.problem = "the row has " + std::to_string(record_.fields.size()) + " cells, the header " +
                        std::to_string(columns_.size());
    batchCase.problemCode = "cell-count";
    return true;
  }

  CaseInputs inputs;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    std::string& cell = record_.fields[i];
    const auto column = static_cast<std::size_t>(columns_[i]);
    if (column == kPassThroughColumn || (cell.empty() && !record_.quoted[i])) continue;  // not an input, not given
    if (column == kVariantColumn) {
      inputs.variant = ParseVariantNumber(cell);
      if (!inputs.variant) {
        batchCase.problem = "variant " + Quoted(cell) + " is not a number from 0 to 10";
        batchCase.problemCode = "invalid-variant";
        return true;
      }
    } else {
      inputs.texts[column] = std::move(cell);
    }
  }
  batchCase.inputs = std::move(inputs);
  return true;
}

}  // namespace ke::cli
