// SPDX-License-Identifier: MIT
#pragma once

// Sweeps for plots and tables: `--sweep h=-200:200:1` runs one case per value of an input
// from start to stop (inclusive) by step, on top of the other inputs, as a batch runs its
// rows; several sweeps run every combination, the first varying slowest. The values are
// decimal: the k-th is start + k·step computed once, exactly, in decimal, and written as
// its shortest text, so 0:1:0.1 gives 0, 0.1, 0.2, … 1 without drift.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_source.h"
#include "command/compute_case.h"

namespace ke::cli {

// The most cases the sweeps of one run may give together.
inline constexpr std::uint64_t kMaxSweepCases = 10'000'000;

struct Sweep {
  std::size_t input = 0;            // the swept input, its index in kInputFields
  std::vector<std::string> values;  // the texts, in order
};

struct SweepParse {
  std::optional<Sweep> sweep;
  std::string error;  // none: why, one line ("--sweep takes NAME=START:STOP:STEP, not 'h=1'")
  // The same without the option and its text before it ("the step is 0"), for a window
  // that asks for START, STOP and STEP in fields of their own.
  std::string reason;
};

// Reads "NAME=START:STOP:STEP" (NAME one of f, r, z0, h, nf; the numbers decimal, with '.'
// or ',' as their separator and an optional exponent); the values are written with
// `separator`.
//   ("h=-1:1:0.5", '.') -> h: -1, -0.5, 0, 0.5, 1;  ("z0=1:2:0.25", ',') -> 1, 1,25, 1,5, 1,75, 2
SweepParse ParseSweep(std::string_view text, char separator);

// The cases of the sweeps over `base`, numbered from 1.
class SweepCases : public CaseSource {
 public:
  SweepCases(CaseInputs base, std::vector<Sweep> sweeps);

  bool Next(BatchCase& batchCase) override;
  // The cases handed over, standing in for the bytes of a file in the progress line.
  std::uint64_t BytesRead() const override { return done_; }
  std::uint64_t Count() const { return count_; }

 private:
  CaseInputs base_;
  std::vector<Sweep> sweeps_;
  std::uint64_t count_ = 1;
  std::uint64_t done_ = 0;
};

}  // namespace ke::cli
