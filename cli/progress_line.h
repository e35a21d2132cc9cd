// SPDX-License-Identifier: MIT
#pragma once

// The progress line of a long batch on a terminal: nothing for the first second, then
// one line, rewritten in place at most ten times a second, that counts the cases and, when
// the size of the input is known, the share read:
//   knife-edge: 1234 cases, 37%
// It is erased when the batch ends, so the terminal is left as it was. Disabled (standard
// error is not a terminal), it writes nothing.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace ke::cli {

inline constexpr std::chrono::milliseconds kProgressDelay{1000};
inline constexpr std::chrono::milliseconds kProgressInterval{100};

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  ProgressLine(std::ostream& out, bool enabled, Clock::time_point start);

  // `cases` reported so far, `bytesRead` of `totalBytes` (none: unknown), at `now`.
  void Update(std::size_t cases, std::uint64_t bytesRead, std::optional<std::uint64_t> totalBytes,
              Clock::time_point now);
  // Erases the line if one was written.
  void Finish();

 private:
  std::ostream& out_;
  bool enabled_;
  Clock::time_point start_;
  std::optional<Clock::time_point> lastShown_;
  std::size_t shownLength_ = 0;
};

}  // namespace ke::cli
