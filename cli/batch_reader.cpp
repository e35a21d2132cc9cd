// SPDX-License-Identifier: MIT
#include "cli/batch_reader.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "cli/case_output.h"

namespace ke::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kColumnList = "f, r, z0, h, nf and variant";
constexpr std::size_t kQuotedTextLimit = 40;  // bytes of a cell quoted in a reason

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

std::optional<int> ColumnNamed(std::string_view name) {
  for (int i = 0; i < kInputCount; ++i) {
    if (SameLetters(name, FieldKey(kInputFields[static_cast<std::size_t>(i)]))) return i;
  }
  if (SameLetters(name, "variant")) return kVariantColumn;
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

// Reads the first line, up to and without its LF, at most `limit` bytes; false when the
// line is longer.
bool ReadFirstLine(std::istream& in, std::string& line, std::uint64_t& bytes, std::size_t limit) {
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    const int c = buffer == nullptr ? std::char_traits<char>::eof() : buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return true;
    ++bytes;
    if (c == '\n') return true;
    if (line.size() == limit) return false;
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

}  // namespace

BatchReader::BatchReader(std::istream& in) : in_(in) {}

std::string BatchReader::ReadHeader() {
  std::string line;
  if (!ReadFirstLine(in_, line, headerBytes_, kMaxHeaderBytes)) {
    return "the header line is longer than " + std::to_string(kMaxHeaderBytes / 1024) + " KiB";
  }
  if (line.empty() && headerBytes_ == 0) return "the batch is empty: it has no header line";
  if (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (TrimBlanks(line).empty()) return "the header line is empty";

  delimiter_ = DelimiterOf(line);
  std::istringstream headerStream(line);
  CsvReader headerReader(headerStream, delimiter_);
  CsvRecord header;
  headerReader.Next(header);
  if (!header.problem.empty()) return "the header line cannot be read: " + header.problem;

  std::array<bool, kInputCount + 1> seen{};
  for (const std::string& cell : header.fields) {
    const std::string_view name = TrimBlanks(cell);
    const std::optional<int> column = ColumnNamed(name);
    if (!column) return "unknown column " + Quoted(name) + " in the header (the columns are " + std::string(kColumnList) + ")";
    if (seen[static_cast<std::size_t>(*column)]) return "column " + Quoted(name) + " appears twice in the header";
    seen[static_cast<std::size_t>(*column)] = true;
    columns_.push_back(*column);
  }
  records_.emplace(in_, delimiter_, 2);
  return {};
}

bool BatchReader::Next(BatchCase& batchCase) {
  if (!records_) return false;
  do {
    if (!records_->Next(record_)) return false;
  } while (record_.Blank());

  batchCase.line = record_.line;
  batchCase.inputs.reset();
  batchCase.problem.clear();
  if (!record_.problem.empty()) {
    batchCase.problem = record_.problem;
    return true;
  }
  if (record_.fields.size() != columns_.size()) {
    batchCase.problem = "the row has " + std::to_string(record_.fields.size()) + " cells, the header " +
                        std::to_string(columns_.size());
    return true;
  }

  CaseInputs inputs;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    std::string& cell = record_.fields[i];
    if (cell.empty() && !record_.quoted[i]) continue;  // not given
    const auto column = static_cast<std::size_t>(columns_[i]);
    if (column == kVariantColumn) {
      inputs.variant = ParseVariantNumber(cell);
      if (!inputs.variant) {
        batchCase.problem = "variant " + Quoted(cell) + " is not a number from 0 to 10";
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
