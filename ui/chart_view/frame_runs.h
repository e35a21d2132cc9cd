// SPDX-License-Identifier: MIT
#pragma once

// An image of 32-bit pixels that is mostly one colour (a chart's frame layer: its
// background, with grid lines, axes and texts over it), kept as rows of runs: each row
// the background colour except for a few spans, whose pixels lie packed in one pool.
// Copying the image somewhere then reads only the pool, which is small enough to stay in
// the cache, and the row written just before (a row of the plot is mostly the one above
// it): the same pixels as copying the image, bit for bit, without reading the image's
// megabytes from memory at every copy.
//
//   row   W W W g g W W W W W W t T t W W      (W the background, width 16)
//   spans [3, 5) [11, 14)                       pool  g g t T t
//
// Invariants of what record() leaves:
// - the spans of a row are ordered, apart by at least kJoin pixels of the background
//   (a shorter gap is taken into the span before it, its pixels into the pool), and
//   every pixel of a row outside its spans is the background;
// - a span's pixels are the `width` pixels of the pool from `pool`; a span that holds the
//   same pixels at the same columns as one of the row before it shares that one's pool
//   (a grid line crossing the plot up or down is kept once);
// - from its column `repeats_` on, a row has the pixels of the row before it (at the right
//   of the axis, every row of the plot between two grid lines across it);
// - the runs belong to the image as record() saw it, named by its cache key: any change of
//   the image through QImage (a painter begun on it, scanLine(), a new image in its place)
//   gives it another key, and holds() then answers false.

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <utility>
#include <vector>

namespace ke::ui {

class FrameRuns {
 public:
  FrameRuns() = default;
  FrameRuns(const FrameRuns&) = default;
  FrameRuns& operator=(const FrameRuns&) = default;
  // The runs moved elsewhere leave none behind: holds() answers false for every image.
  FrameRuns(FrameRuns&& other) noexcept { *this = std::move(other); }
  FrameRuns& operator=(FrameRuns&& other) noexcept;
  ~FrameRuns() = default;

  // Records `image` (ARGB32 premultiplied or RGB32) as runs of the pixels that are not
  // `background` (a 32-bit pixel as the image holds it).
  void record(const QImage& image, QRgb background);
  // Whether the runs are those of `image` as it is now: recorded from it, unchanged since.
  bool holds(const QImage& image) const { return !size_.isEmpty() && image.cacheKey() == key_; }
  // The size of the image recorded; empty before the first record().
  QSize size() const { return size_; }

  // Writes the recorded pixels within `rect` (inside the recorded size) onto `to`, an image
  // of 32-bit pixels at least as large, at the same places: what copying them from the
  // image recorded would write there.
  void copy(QImage& to, const QRect& rect) const;

  // The pixels held in the pool: what a copy of the whole image reads.
  std::size_t poolPixels() const { return pool_.size(); }

 private:
  // Gaps of the background shorter than this go into the span before them: fewer spans,
  // each a copy, for the texts' antialiased glyphs.
  static constexpr int kJoin = 8;

  struct Span {
    std::int32_t left, width;  // columns [left, left + width)
    std::uint32_t pool;        // the index of its first pixel in the pool
  };

  QSize size_;
  qint64 key_ = 0;
  QRgb background_ = 0;
  // The spans of row y are spans_[rows_[y]] up to spans_[rows_[y + 1]]. From column
  // repeats_[y] to its end row y has the pixels of row y − 1 (the image's width where none,
  // and in row 0).
  std::vector<std::uint32_t> rows_;
  std::vector<int> repeats_;
  std::vector<Span> spans_;
  std::vector<QRgb> pool_;
};

}  // namespace ke::ui
