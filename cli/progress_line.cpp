// SPDX-License-Identifier: MIT
#include "cli/progress_line.h"

#include <algorithm>

namespace ke::cli {

// Keeps one status line up to date in place. Update measures the caller's times against the start
// and lastShown_ to hold back early or frequent calls, and Finish blanks the line and resets that
// state. Both rely on shownLength_ to cover what was written before.
ProgressLine::ProgressLine(std::ostream& out, bool enabled, Clock::time_point start)
    : out_(out), enabled_(enabled), start_(start) {}

void ProgressLine::Update(std::size_t cases, std::uint64_t bytesRead, std::optional<std::uint64_t> totalBytes,
                          Clock::time_point now) {
  if (!enabled_ || now - start_ < kProgressDelay) return;
  if (lastShown_ && now - *lastShown_ < kProgressInterval) return;
  lastShown_ = now;

  std::string line = "knife-edge: " + std::to_string(cases) + (cases == 1 ? " case" : " cases");
  if (totalBytes && *totalBytes > 0) {
    // 370 of 1000 bytes give 37; the limit holds the share at 100 if more is read than the size
    // told at the start.
    const std::uint64_t percent = std::min<std::uint64_t>(100, bytesRead * 100 / *totalBytes);
    line += ", " + std::to_string(percent) + "%";
  }
  // Blanks over the rest of a longer line written before.
  if (line.size() < shownLength_) line.append(shownLength_ - line.size(), ' ');
  // The padding counts too, so this length does not shrink until Finish.
  shownLength_ = line.size();
  out_ << '\r' << line << std::flush;
}

void ProgressLine::Finish() {
  if (!lastShown_) return;
  out_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
  lastShown_.reset();
  shownLength_ = 0;
}

}  // namespace ke::cli
