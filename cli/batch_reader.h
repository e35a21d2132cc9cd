// SPDX-License-Identifier: MIT
#pragma once

// The cases of a batch file: a header line that names the columns (any of f, r, z0, h,
// nf and variant, in any order and letter case), then one case per line, as CSV. The
// delimiter is ',' or, when the header holds no ',' but a ';', ';' (as spreadsheets write
// CSV where the decimal symbol is ','). A UTF-8 byte order mark before the header is
// skipped, and so are empty lines.
//
// A cell is the text of its field exactly as typed, blanks included; an empty cell
// leaves the field as it was (the variant's text, or the window's "0"), while a quoted
// empty cell ("") is the empty text. A variant cell holds 0 to 10. A row that cannot be
// read (a CSV fault, a different number of cells than the header has columns, a variant
// that is not 0 to 10) is handed over with the reason, and reading goes on with the next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "command/compute_case.h"

namespace ke::cli {

// The column a header name stands for: the five inputs in the order of kInputFields, then
// the variant.
inline constexpr int kVariantColumn = kInputCount;
inline constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

struct BatchCase {
  std::size_t line = 0;           // the line the row starts on
  std::optional<CaseInputs> inputs;  // none: the row could not be read
  std::string problem;            // why
};

class BatchReader {
 public:
  explicit BatchReader(std::istream& in);

  // Reads the header line. Empty when it names known columns, each once; otherwise what
  // is wrong with it, and no case can be read.
  std::string ReadHeader();

  // The next case; false at the end of the input.
  bool Next(BatchCase& batchCase);

  std::uint64_t BytesRead() const { return headerBytes_ + (records_ ? records_->BytesRead() : 0); }

 private:
  std::istream& in_;
  char delimiter_ = ',';
  std::vector<int> columns_;  // per cell of a row: its column (0..4 an input, kVariantColumn)
  std::optional<CsvReader> records_;
  std::uint64_t headerBytes_ = 0;
  CsvRecord record_;
};

}  // namespace ke::cli
