// SPDX-License-Identifier: MIT
#pragma once

// The cases of a batch file: a header line that names the columns, then one case per
// line, as CSV. The inputs are the columns f, r, z0, h, nf and variant, in any order and
// letter case, each also with its unit after it in parentheses or brackets ("f (MHz)",
// "h [m]", "z0(km)"); every other named column is carried through to the reports as it
// is (a student's name, an id). A carried column whose name looks like an input's
// ("f_MHz", "h, m", "nf zones") is named in a warning, as it may be one misspelt. The delimiter is ',' or, when the
// header holds no ',' but a ';',
// ';' (as spreadsheets write CSV where the decimal symbol is ','); a first line "sep=C",
// as spreadsheets write it, names it instead. A UTF-8 byte order mark, empty lines before
// the header and between rows, and one delimiter at the end of the header (and of each
// row) are skipped.
//
// A cell is the text of its field exactly as typed, blanks included; an empty cell
// leaves the field as it was (the variant's text, or the window's "0"), while a quoted
// empty cell ("") is the empty text. A variant cell holds 0 to 10. A row that cannot be
// read (a CSV fault, a different number of cells than the header has columns, a variant
// that is not 0 to 10) is handed over with the reason, and reading goes on with the next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/case_source.h"
#include "cli/csv.h"
#include "command/compute_case.h"

namespace ke::cli {

// The column a header name stands for: the five inputs in the order of kInputFields, then
// the variant, then a column carried through.
inline constexpr int kVariantColumn = kInputCount;
inline constexpr int kPassThroughColumn = kInputCount + 1;
inline constexpr std::size_t kMaxHeaderBytes = std::size_t{64} * 1024;

class BatchReader : public CaseSource {
 public:
  explicit BatchReader(std::istream& in);

  // Reads the header line. Empty when it names at least one input column, and each
  // column once; otherwise what is wrong with it, and no case can be read.
  std::string ReadHeader();
  // The header's warnings, one line each without the program's name:
  //   "warning: column 'f_MHz' is carried through, not read as the input f; name it 'f' or 'f (MHz)'"
  const std::vector<std::string>& Warnings() const { return warnings_; }

  // How Ready asks whether the next row has arrived (a pipe's file: a whole line is
  // there); without it, whether any byte has.
  void SetReadiness(std::function<bool()> ready) { readiness_ = std::move(ready); }

  bool Next(BatchCase& batchCase) override;
  std::uint64_t BytesRead() const override { return headerBytes_ + (records_ ? records_->BytesRead() : 0); }
  bool Ready() const override;
  const std::vector<std::string>& PassThroughNames() const override { return passThroughNames_; }

 private:
  std::istream& in_;
  char delimiter_ = ',';
  std::vector<int> columns_;        // per cell of a row: its column (0..4 an input, kVariantColumn, kPassThroughColumn)
  bool trailingDelimiter_ = false;  // the header ends with a delimiter: a row may too
  std::vector<std::string> passThroughNames_;
  std::vector<std::string> warnings_;
  std::function<bool()> readiness_;
  std::optional<CsvReader> records_;
  std::uint64_t headerBytes_ = 0;
  CsvRecord record_;
};

}  // namespace ke::cli
