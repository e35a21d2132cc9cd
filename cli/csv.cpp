// SPDX-License-Identifier: MIT
#include "cli/csv.h"

namespace ke::cli {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool NeedsQuotes(std::string_view field, char delimiter) {
  if (field.empty()) return false;
  if (field.front() == ' ' || field.front() == '\t' || field.back() == ' ' || field.back() == '\t') return true;
  return field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string_view::npos;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
  if (!NeedsQuotes(field, delimiter)) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

CsvReader::CsvReader(std::istream& in, char delimiter, std::size_t firstLine, std::size_t maxRecordBytes)
    : buffer_(in.rdbuf()), delimiter_(delimiter), line_(firstLine), maxRecordBytes_(maxRecordBytes) {}

int CsvReader::Get() {
  const int c = buffer_ == nullptr ? kEnd : buffer_->sbumpc();
  if (c == kEnd) return kEnd;
  ++bytesRead_;
  if (c == '\n') ++line_;
  return c;
}

int CsvReader::Peek() { return buffer_ == nullptr ? kEnd : buffer_->sgetc(); }

void CsvReader::SkipLine() {
  for (int c = Get(); c != kEnd && c != '\n'; c = Get()) {
  }
}

bool CsvReader::Next(CsvRecord& record) {
  record.fields.clear();
  record.quoted.clear();
  record.problem.clear();
  record.problemCode = {};
  record.line = line_;
  if (Peek() == kEnd) return false;

  // Step 1: the fields, one at a time. Each starts unquoted or with a quote. What is kept
  // counts against the record's limit: every byte of text, and every field the size of
  // its string, so that a line of delimiters costs no more than a line of text.
  std::size_t kept = 0;
  std::string discarded;  // where text goes once the limit is reached
  auto overLimit = [&] {
    if (record.problem.empty()) {
      record.problem = "the row is longer than " + std::to_string(maxRecordBytes_ >> 20) + " MiB";
      record.problemCode = "row-too-long";
    }
  };
  for (;;) {
    int c = Get();
    const bool quoted = c == '"';
    std::string* field = &discarded;
    if (kept + sizeof(std::string) <= maxRecordBytes_) {
      kept += sizeof(std::string);
      field = &record.fields.emplace_back();
      record.quoted.push_back(quoted);
    } else {
      overLimit();
    }
    auto keep = [&](int byte) {
      if (field != &discarded && kept < maxRecordBytes_) {
        *field += static_cast<char>(byte);
        ++kept;
      } else {
        overLimit();
      }
    };

    if (quoted) {
      // Step 2a: a quoted field runs to the quote that is not doubled.
      for (;;) {
        c = Get();
        if (c == kEnd) {
          if (record.problem.empty()) {
            record.problem = "a quoted field is not closed";
            record.problemCode = "unclosed-quote";
          }
          return true;
        }
        if (c == '"') {
          if (Peek() != '"') break;
          c = Get();
        }
        keep(c);
      }
      c = Get();
      if (c == '\r' && Peek() == '\n') c = Get();
      if (c != kEnd && c != '\n' && c != delimiter_) {
        if (record.problem.empty()) {
          record.problem = "text after the closing quote of field " + std::to_string(record.fields.size());
          record.problemCode = "text-after-quote";
        }
        SkipLine();
        return true;
      }
    } else {
      // Step 2b: an unquoted field runs to the delimiter or the line break; a quote or a
      // lone CR inside it is text.
      while (c != kEnd && c != '\n' && c != delimiter_) {
        if (c == '\r' && Peek() == '\n') {
          c = Get();
          break;
        }
        keep(c);
        c = Get();
      }
    }
    // Step 3: the delimiter starts the next field; a line break or the end ends the record.
    if (c != delimiter_) return true;
  }
}

}  // namespace ke::cli
