// SPDX-License-Identifier: MIT
#pragma once

// CSV as RFC 4180 writes it: fields separated by a delimiter, records ended by a line
// break, a field that holds the delimiter, a quote, a CR or an LF enclosed in quotes with
// every quote inside doubled. The reader takes any bytes: it reads one record at a time
// from a stream, so memory holds one record, and a record it cannot read is handed over
// with the reason instead of ending the input.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace ke::cli {

// Appends `field`, quoted when it must be, or when it starts or ends with a blank or a tab
// (readers that trim unquoted fields would lose the blanks of "   2.094").
//   "100" -> 100,  "1,5" -> "1,5",  "say \"hi\"" -> "say ""hi""",  "   2.094" -> "   2.094" (quoted)
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',');

struct CsvRecord {
  std::vector<std::string> fields;
  std::vector<bool> quoted;  // per field: it was enclosed in quotes
  std::size_t line = 0;      // the 1-based line on which the record starts
  // Why the record could not be read as CSV; empty when it could. Its fields are then
  // incomplete and are not to be used.
  std::string problem;
  std::string_view problemCode;  // its stable code: unclosed-quote, text-after-quote, row-too-long

  // An empty line: one unquoted empty field and no problem.
  bool Blank() const { return problem.empty() && fields.size() == 1 && !quoted[0] && fields[0].empty(); }
};

// The longest record the reader keeps; a longer one is read to its end and reported.
// A field of a megabyte is ordinary input (the window takes a pasted megabyte too).
inline constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;

class CsvReader {
 public:
  // Reads records from `in`; `firstLine` is the number of the line it starts on.
  CsvReader(std::istream& in, char delimiter, std::size_t firstLine = 1, std::size_t maxRecordBytes = kMaxRecordBytes);

  // The next record; false at the end of the input (nothing left to read).
  //   a,"b ""c""",d\n     -> {a, b "c", d}
  //   "a\nb",c\r\n        -> {a\nb, c} (starts on its first line; the next starts two lines on)
  //   "a"b,c\n            -> problem: text after the closing quote of field 1 (the rest of the line is skipped)
  //   "a,b<end of input>  -> problem: a quoted field is not closed
  bool Next(CsvRecord& record);

  std::uint64_t BytesRead() const { return bytesRead_; }

 private:
  int Get();
  int Peek();
  // Reads on to the end of the physical line, keeping nothing.
  void SkipLine();

  std::streambuf* buffer_;
  char delimiter_;
  std::size_t line_;
  std::size_t maxRecordBytes_;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace ke::cli
