// SPDX-License-Identifier: MIT
#include "ui/chart_view/frame_runs.h"

#include <algorithm>
#include <cstring>

namespace ke::ui {
namespace {

// Pixels `from` up to `to` set to `value`, 32 at a time where they can be: a plain loop's
// compare and jump per four pixels cost as much as the stores.
inline void Fill(QRgb* from, QRgb* to, QRgb value) {
#pragma GCC unroll 8
  for (QRgb* p = from; p < to; ++p) *p = value;
}

// `count` pixels from `source` onto `to`. A span of a few (a grid line, an axis) is copied
// in place, where a call of memcpy would cost more.
inline void Copy(QRgb* to, const QRgb* source, int count) {
  if (count <= 4) {
    for (int i = 0; i < count; ++i) to[i] = source[i];
  } else {
    std::memcpy(to, source, static_cast<std::size_t>(count) * sizeof(QRgb));
  }
}

}  // namespace

FrameRuns& FrameRuns::operator=(FrameRuns&& other) noexcept {
  if (this == &other) return *this;
  size_ = std::exchange(other.size_, QSize());
  key_ = std::exchange(other.key_, 0);
  background_ = other.background_;
  rows_ = std::move(other.rows_);
  repeats_ = std::move(other.repeats_);
  spans_ = std::move(other.spans_);
  pool_ = std::move(other.pool_);
  return *this;
}

void FrameRuns::record(const QImage& image, QRgb background) {
  size_ = image.size();
  key_ = image.cacheKey();
  background_ = background;
  rows_.assign(1, 0);
  repeats_.clear();
  spans_.clear();
  pool_.clear();
  const int width = image.width();
  std::size_t above = 0;  // the first span of the row before
  for (int y = 0; y < image.height(); ++y) {
    const auto* const line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Where the row starts to be the one before it, up to its end.
    int repeat = width;
    if (y > 0) {
      const auto* const before = reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
      while (repeat > 0 && line[repeat - 1] == before[repeat - 1]) --repeat;
    }
    repeats_.push_back(repeat);
    const std::size_t first = spans_.size();
    std::size_t match = above;  // the first span of the row before not left of this one
    int x = 0;
    for (;;) {
      // Step 1: the next pixel that is not the background starts a span.
      while (x < width && line[x] == background) ++x;
      if (x == width) break;
      // Step 2: it ends after the last such pixel before kJoin of the background.
      const int left = x;
      int end = x + 1;
      for (++x; x < width && x - end < kJoin; ++x) {
        if (line[x] != background) end = x + 1;
      }
      // Step 3: its pixels, shared with the span of the row before at the same columns
      // where they are the same.
      const auto bytes = static_cast<std::size_t>(end - left) * sizeof(QRgb);
      while (match < first && spans_[match].left < left) ++match;
      const bool same = match < first && spans_[match].left == left && spans_[match].width == end - left &&
                        std::memcmp(pool_.data() + spans_[match].pool, line + left, bytes) == 0;
      const auto pool = same ? spans_[match].pool : static_cast<std::uint32_t>(pool_.size());
      if (!same) pool_.insert(pool_.end(), line + left, line + end);
      spans_.push_back({left, end - left, pool});
    }
    above = first;
    rows_.push_back(static_cast<std::uint32_t>(spans_.size()));
  }
}

void FrameRuns::copy(QImage& to, const QRect& rect) const {
  const QRect area = rect & QRect(QPoint(0, 0), size_);
  if (area.isEmpty()) return;
  const int left = area.left(), right = area.right() + 1;
  uchar* const bits = to.bits();
  const qsizetype stride = to.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* const line = reinterpret_cast<QRgb*>(bits + y * stride);
    // Step 1: up to where the row repeats the one before it, when that was written here:
    // the row's background in one pass, then the spans there over it (a few pixels written
    // twice cost less than a fill of each gap between them).
    const int repeat = y > area.top() ? std::clamp(repeats_[static_cast<std::size_t>(y)], left, right) : right;
    Fill(line + left, line + repeat, background_);
    for (std::uint32_t s = rows_[static_cast<std::size_t>(y)], last = rows_[static_cast<std::size_t>(y) + 1]; s < last;
         ++s) {
      const Span& span = spans_[s];
      if (span.left >= repeat) break;
      const int from = std::max(span.left, left), end = std::min(span.left + span.width, repeat);
      if (end > from) Copy(line + from, pool_.data() + span.pool + (from - span.left), end - from);
    }
    // Step 2: the rest, a copy of the row before, as just written (still in the cache).
    if (repeat < right)
      std::memcpy(line + repeat, bits + (y - 1) * stride + repeat * qsizetype{sizeof(QRgb)},
                  static_cast<std::size_t>(right - repeat) * sizeof(QRgb));
  }
}

}  // namespace ke::ui
