// SPDX-License-Identifier: MIT
#pragma once

// Where the cases of a batch come from: the rows of a batch file (BatchReader) or the
// values of a sweep (SweepCases). Each case is handed over with the line or number it is
// reported under and, from a file, the cells of the columns that are not inputs, which
// the reports carry through unchanged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/compute_case.h"

namespace ke::cli {

struct BatchCase {
  std::size_t line = 0;                  // the line the row starts on, or the sweep's case number
  std::optional<CaseInputs> inputs;      // none: the row could not be read
  std::string problem;                   // why
  std::string_view problemCode;          // and its stable code (see ending_code.h)
  std::vector<std::string> passThrough;  // one cell per PassThroughNames(), in their order
};

class CaseSource {
 public:
  virtual ~CaseSource() = default;

  // The next case; false when there are no more.
  virtual bool Next(BatchCase& batchCase) = 0;
  // The bytes of input read so far, for the progress line.
  virtual std::uint64_t BytesRead() const = 0;
  // True when Next would not wait for input (a slow pipe: false until more arrives).
  virtual bool Ready() const { return true; }
  // The names of the columns carried through, in their order.
  virtual const std::vector<std::string>& PassThroughNames() const {
    static const std::vector<std::string> kNone;
    return kNone;
  }
};

}  // namespace ke::cli
