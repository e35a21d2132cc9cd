// SPDX-License-Identifier: MIT
#include "ui/chart_view/polyline_raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace ke::ui {
namespace {

// x * a / 255 per 8-bit channel of x, rounded, two channels at a time.
inline QRgb ByteMul(QRgb x, unsigned a) {
  unsigned t = (x & 0xff00ffu) * a;
  t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  unsigned u = ((x >> 8) & 0xff00ffu) * a;
  u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return u | t;
}

// The 8-bit coverage of a winding integral (in 1 / (256 × 512) of a pixel): its magnitude
// in 256ths, the full square 255.
inline unsigned Coverage(std::int32_t winding) {
  const auto magnitude = static_cast<std::uint32_t>(winding < 0 ? -winding : winding) >> 9;
  return magnitude >= 255u ? 255u : magnitude;
}

// a / b rounded down (b > 0).
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return q * b > a ? q - 1 : q;
}

// Source over of the opaque `colour` at coverage `a` onto `pixel`.
inline void Blend(QRgb& pixel, QRgb colour, unsigned a) {
  if (a == 255u) {
    pixel = colour;
  } else if (a != 0u) {
    const QRgb source = ByteMul(colour, a);
    pixel = source + ByteMul(pixel, 255u - a);
  }
}

// A turn whose sine is at most this (two degrees) joins the side's lines where they meet:
// on the outer side the tip that leaves beyond a bevel, on the inner side the small loop
// that leaves between them and the two lines through the corner's point, are of a size
// the 256 levels of a pixel hardly tell (under a hundredth of the width squared), and each
// corner then costs one point of the outline, not two or three.
constexpr double kSlightTurn = 0.035;

// The squared lengths of segments whose root is taken directly: far from overflow and
// from the subnormal numbers.
constexpr double kLeastSquare = 0x1p-960, kGreatestSquare = 0x1p960;

// Points far off the image (beyond 2^20 pixels) are brought to this bound before they are
// taken to 256ths (see addEdge()).
constexpr double kBound = 1048576.0;
inline bool WithinBound(QPointF p) { return std::abs(p.x()) < kBound && std::abs(p.y()) < kBound; }

// A coordinate within the bound in 256ths, rounded to the nearest (halves upwards).
inline std::int64_t Fixed(double v) {
  return static_cast<std::int64_t>(v * 256.0 + 1073741824.5) - std::int64_t{1073741824};
}

}  // namespace

void PolylineRaster::stroke(QImage& image, const QRect& clip, std::span<const QPointF> points, double width,
                            QRgb colour) {
  begin(image, clip);
  add(points, width, colour);
  finish();
}

void PolylineRaster::begin(QImage& image, const QRect& clip, const FrameRuns* under) {
  image_ = &image;
  under_ = under != nullptr && under->size() == image.size() ? under : nullptr;
  copiedRows_ = 0;
  clip_ = clip & image.rect();
  colours_.clear();
  edgeCount_ = 0;
  // The cells of a band, all zero (the last fill left them so).
  columns_ = clip_.width() + 1;
  words_ = (columns_ + 63) / 64;
  constexpr auto kRows = static_cast<std::size_t>(kBandRows);
  if (clip_.isEmpty()) return;
  bands_ = (clip_.height() + kBandRows - 1) / kBandRows;
  if (bandEdges_.size() < static_cast<std::size_t>(bands_)) bandEdges_.resize(static_cast<std::size_t>(bands_));
  for (int band = 0; band < bands_; ++band) bandEdges_[static_cast<std::size_t>(band)].clear();
  if (cells_.size() < static_cast<std::size_t>(columns_) * kRows)
    cells_.resize(static_cast<std::size_t>(columns_) * kRows);
  if (bits_.size() < static_cast<std::size_t>(words_) * kRows) bits_.resize(static_cast<std::size_t>(words_) * kRows);
  rowLow_.resize(kRows, std::numeric_limits<int>::max());
  rowHigh_.resize(kRows, -1);
}

void PolylineRaster::add(std::span<const QPointF> points, double width, QRgb colour) {
  if (image_ == nullptr || clip_.isEmpty() || !(width > 0.0)) return;
  points_.clear();
  for (const QPointF& p : points) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    if (points_.empty() || p != points_.back()) points_.push_back(p);
  }
  const std::size_t n = points_.size();
  if (n < 2) return;

  // The left normals of the segments, half the width long. A segment's length is the
  // root of its square, where the square neither overflows nor loses its digits to
  // underflow (a point far off, or two a rounding apart); there std::hypot, which scales.
  const double half = width / 2.0;
  normals_.resize(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const QPointF d = points_[i + 1] - points_[i];
    const double square = d.x() * d.x() + d.y() * d.y();
    const double length =
        square > kLeastSquare && square < kGreatestSquare ? std::sqrt(square) : std::hypot(d.x(), d.y());
    normals_[i] = QPointF(-d.y(), d.x()) * (half / length);
  }

  // Step 1: the left side forward, step 2: the flat end, the right side backward (whose
  // left it is) and the flat start.
  outline_.clear();
  addSide<true>();
  addSide<false>();
  colours_.push_back(colour | 0xff000000u);
  // Each point taken to 256ths once, for the edge to it and the one from it.
  const std::size_t m = outline_.size();
  bool within = WithinBound(outline_[0]);
  std::int64_t x = within ? Fixed(outline_[0].x()) : 0, y = within ? Fixed(outline_[0].y()) : 0;
  for (std::size_t i = 0; i < m; ++i) {
    const QPointF& to = outline_[(i + 1) % m];
    const bool toWithin = WithinBound(to);
    const std::int64_t toX = toWithin ? Fixed(to.x()) : 0, toY = toWithin ? Fixed(to.y()) : 0;
    if (within && toWithin) {
      addFixedEdge(x, y, toX, toY);
    } else {
      addEdge(outline_[i], to);
    }
    within = toWithin;
    x = toX;
    y = toY;
  }
}

void PolylineRaster::finish() {
  QImage* const image = std::exchange(image_, nullptr);
  if (image == nullptr) return;
  if (edgeCount_ == 0) {
    copyUnder(*image, image->height());
    return;
  }
  // Step 3: band by band and polyline by polyline, the cells of its edges in the band, then
  // the coverage of each row from them, blended in.
  for (int band = 0; band < bands_; ++band) {
    const std::vector<Edge>& edges = bandEdges_[static_cast<std::size_t>(band)];
    if (edges.empty()) continue;
    bandTop_ = clip_.top() + band * kBandRows;
    bandRows_ = std::min(kBandRows, clip_.bottom() + 1 - bandTop_);
    copyUnder(*image, bandTop_ + bandRows_);
    bandPixels_ = reinterpret_cast<const QRgb*>(image->scanLine(bandTop_)) + clip_.left();
    stride_ = image->bytesPerLine() / 4;
    int stroke = edges.front().stroke;
    for (const Edge& edge : edges) {
      if (edge.stroke != stroke) {
        fillBand(*image, colours_[static_cast<std::size_t>(stroke)]);
        stroke = edge.stroke;
      }
      walkEdge(edge);
    }
    fillBand(*image, colours_[static_cast<std::size_t>(stroke)]);
  }
  copyUnder(*image, image->height());
}

void PolylineRaster::copyUnder(QImage& image, int end) {
  if (under_ == nullptr || end <= copiedRows_) return;
  under_->copy(image, QRect(0, copiedRows_, image.width(), end - copiedRows_));
  copiedRows_ = end;
  if (end >= image.height()) under_ = nullptr;
}

// One side of the stroke, the left (kLeft) or the right, at plus or minus the left normals,
// walked forward along the points on the left and backward on the right. A corner that turns
// away from the side gets a bevel: the side's two lines joined straight. At one that turns
// towards it each line runs to the corner's end and the side passes through the corner's
// point, so the inside of the bend is covered twice (and counts once).
template <bool kLeft>
void PolylineRaster::addSide() {
  const std::size_t n = points_.size();
  const auto point = [&](std::size_t k) { return kLeft ? points_[k] : points_[n - 1 - k]; };
  // The offset of segment k of the walk (from point(k) to point(k + 1)).
  const auto offset = [&](std::size_t k) { return kLeft ? normals_[k] : -normals_[n - 2 - k]; };
  outline_.push_back(point(0) + offset(0));
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const QPointF corner = point(k);
    const QPointF before = offset(k - 1), after = offset(k);
    const QPointF end = corner + before, start = corner + after;
    if (end == start) continue;
    // The sine of the turn, times half the width squared.
    const double turn = before.x() * after.y() - before.y() * after.x();
    const double square = QPointF::dotProduct(before, before), along = QPointF::dotProduct(before, after);
    if (std::abs(turn) <= kSlightTurn * square && along > 0.0) {
      // A slight turn either way: the two lines meet at one point, their mitre.
      outline_.push_back(corner + (before + after) * (square / (square + along)));
      continue;
    }
    if (turn <= 0.0) {
      outline_.push_back(end);
      outline_.push_back(start);
      continue;
    }
    outline_.push_back(end);
    outline_.push_back(corner);
    outline_.push_back(start);
  }
  outline_.push_back(point(n - 1) + offset(n - 2));
}

// Column `fromColumn`..`toColumn` of row `row` (indices of the clip's cells) may hold cells.
inline void PolylineRaster::addCells(int row, int fromColumn, int toColumn) {
  std::uint64_t* bits = bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(words_);
  const int first = fromColumn >> 6, last = toColumn >> 6;
  const std::uint64_t low = ~std::uint64_t{0} << (fromColumn & 63);
  const std::uint64_t high = ~std::uint64_t{0} >> (63 - (toColumn & 63));
  if (first == last) {
    bits[first] |= low & high;
  } else {
    bits[first] |= low;
    for (int w = first + 1; w < last; ++w) bits[w] = ~std::uint64_t{0};
    bits[last] |= high;
  }
  // The pixels the fill will blend them into, fetched meanwhile.
  const QRgb* const pixels = bandPixels_ + static_cast<std::ptrdiff_t>(row) * stride_;
  __builtin_prefetch(pixels + std::max(fromColumn - 1, 0));
  __builtin_prefetch(pixels + std::max(toColumn - 1, 0));
  int& lowest = rowLow_[static_cast<std::size_t>(row)];
  int& highest = rowHigh_[static_cast<std::size_t>(row)];
  lowest = std::min(lowest, fromColumn);
  highest = std::max(highest, toColumn);
}

// The piece of an edge within row `row` of the clip, from x `xa` to `xb` (256ths), crossing
// the row by `height` 256ths (signed by the edge's direction, +1 downwards). Within a row
// the heights the piece gives each pixel depend on its extent across alone, so it is
// walked rightwards. The height up to a pixel boundary X is floor(|height| × (X − left
// end) / width) wherever the walk starts, so a clip cuts the walk without changing it.
inline void PolylineRaster::addRowPiece(int row, std::int64_t xa, std::int64_t xb, int height) {
  if (xa > xb) std::swap(xa, xb);
  Cell* const cells = cells_.data() + static_cast<std::ptrdiff_t>(row) * columns_;
  const std::int64_t left = std::int64_t{clip_.left()} * 256, right = std::int64_t{clip_.right() + 1} * 256;
  // Left of the clip only the cover counts, gathered in column 0; right of it nothing.
  if (xb <= left) {
    cells[0].cover += height;
    addCells(row, 0, 0);
    return;
  }
  if (xa >= right) return;
  const auto column = [&](std::int64_t cell) { return static_cast<int>(cell - clip_.left() + 1); };
  const std::int64_t ca = xa >> 8;
  const int fa = static_cast<int>(xa & 255);
  if (xa == xb || ca == ((xb - 1) >> 8)) {
    // Within one pixel (a vertical piece on a pixel boundary counts to the pixel right of it).
    const int fb = xa == xb ? fa : static_cast<int>(xb - ca * 256);
    Cell& cell = cells[column(ca)];
    cell.area += height * (512 - fa - fb);
    cell.cover += height;
    addCells(row, column(ca), column(ca));
    return;
  }
  const int sign = height < 0 ? -1 : 1;
  const std::int64_t h = std::abs(height), width = xb - xa;
  // The walk from pixel boundary `x` (or the left end) with `done` of the height behind it
  // and `rest` / width of a 256th more.
  std::int64_t x = xa, done = 0, rest = 0;
  if (xa < left) {
    const std::int64_t numerator = h * (left - xa);
    done = numerator / width;
    rest = numerator % width;
    cells[0].cover += sign * static_cast<int>(done);
    x = left;
  }
  const std::int64_t lastCell = std::min((xb - 1) >> 8, std::int64_t{clip_.right()});
  std::int64_t cell = x >> 8;
  const int from = column(cell), to = column(lastCell);
  addCells(row, xa < left ? 0 : from, to);
  // The first pixel, from x to its right boundary (or the piece's end).
  const std::int64_t lift = h * 256 / width, liftRest = h * 256 % width;
  for (int c = from; c <= to; ++c, ++cell) {
    const std::int64_t boundary = (cell + 1) * 256;
    const int fx = static_cast<int>(x - cell * 256);
    std::int64_t next = 0;
    int fb = 256;
    if (boundary >= xb) {
      next = h;
      fb = static_cast<int>(xb - cell * 256);
    } else if (x == cell * 256 && c != from) {
      next = done + lift;
      rest += liftRest;
      if (rest >= width) {
        rest -= width;
        ++next;
      }
    } else {
      const std::int64_t numerator = h * (boundary - xa);
      next = numerator / width;
      rest = numerator % width;
    }
    const int piece = sign * static_cast<int>(next - done);
    cells[c].area += piece * (512 - fx - fb);
    cells[c].cover += piece;
    done = next;
    x = boundary;
  }
}

void PolylineRaster::addEdge(QPointF from, QPointF to) {
  // Points far off the image (beyond 2^20 pixels) are brought to that bound first: the part
  // of an edge above or below it is left out, the part left or right of it runs along it,
  // which leaves every pixel's winding as it was. The cut does not depend on the clip.
  if (WithinBound(from) && WithinBound(to)) {
    addFixedEdge(Fixed(from.x()), Fixed(from.y()), Fixed(to.x()), Fixed(to.y()));
    return;
  }
  // Walked from the end nearer the image, so that where the edge meets the bound is a
  // parameter near 0 with all its digits: from a point far off (10^17 pixels and more)
  // it would be a rounding from 1, and the part within the bound would be lost.
  const auto reach = [](QPointF p) { return std::max(std::abs(p.x()), std::abs(p.y())); };
  const bool backwards = reach(to) < reach(from);
  const QPointF start = backwards ? to : from, end = backwards ? from : to;
  // Cut to the rows within the bound.
  const QPointF d = end - start;
  double t0 = 0.0, t1 = 1.0;
  if (d.y() == 0.0) {
    if (std::abs(start.y()) >= kBound) return;
  } else {
    double ta = (-kBound - start.y()) / d.y(), tb = (kBound - start.y()) / d.y();
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 >= t1) return;
  }
  // Split where it crosses the bound across, each part's x held within it.
  std::array<double, 4> cuts = {t0, t1, t1, t1};
  std::size_t count = 1;
  if (d.x() != 0.0) {
    double ta = (-kBound - start.x()) / d.x(), tb = (kBound - start.x()) / d.x();
    if (ta > tb) std::swap(ta, tb);
    for (const double t : {ta, tb}) {
      if (t > t0 && t < t1) cuts[count++] = t;
    }
  }
  cuts[count++] = t1;
  const auto at = [&](double t) {
    const QPointF p = t == 1.0 ? end : start + t * d;
    return QPointF(std::clamp(p.x(), -kBound, kBound), std::clamp(p.y(), -kBound, kBound));
  };
  // The parts in the edge's own direction.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    QPointF a = at(cuts[i]), b = at(cuts[i + 1]);
    if (backwards) std::swap(a, b);
    addFixedEdge(Fixed(a.x()), Fixed(a.y()), Fixed(b.x()), Fixed(b.y()));
  }
}

// Keeps an edge in 256ths that crosses the clip's rows, downwards.
void PolylineRaster::addFixedEdge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  if (y0 == y1) return;  // a horizontal edge covers nothing
  int sign = 1;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    sign = -1;
  }
  const std::int64_t top = std::int64_t{clip_.top()} * 256, bottom = std::int64_t{clip_.bottom() + 1} * 256;
  if (y1 <= top || y0 >= bottom) return;
  const auto band = [&](std::int64_t y) { return static_cast<int>((y >> 8) - clip_.top()) / kBandRows; };
  const Edge edge = {static_cast<std::int32_t>(x0),
                     static_cast<std::int32_t>(y0),
                     static_cast<std::int32_t>(x1),
                     static_cast<std::int32_t>(y1),
                     sign,
                     static_cast<int>(colours_.size()) - 1};
  for (int b = band(std::max(y0, top)), last = band(std::min(y1, bottom) - 1); b <= last; ++b)
    bandEdges_[static_cast<std::size_t>(b)].push_back(edge);
  ++edgeCount_;
}

// The pieces of `edge` within each row of the current band. The x where it crosses a row
// boundary Y is x0 + floor((Y − y0) × dx / dy), the same whatever rows a band or the clip
// holds.
void PolylineRaster::walkEdge(const Edge& edge) {
  const std::int64_t x0 = edge.x0, y0 = edge.y0, x1 = edge.x1, y1 = edge.y1;
  const int sign = edge.sign;
  const std::int64_t top = std::int64_t{bandTop_} * 256, bottom = std::int64_t{bandTop_ + bandRows_} * 256;
  if (y1 <= top || y0 >= bottom) return;
  const std::int64_t y = std::max(y0, top), yEnd = std::min(y1, bottom);
  const std::int64_t firstRow = y >> 8, lastRow = (yEnd - 1) >> 8;
  const int first = static_cast<int>(firstRow - bandTop_), last = static_cast<int>(lastRow - bandTop_);
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  std::int64_t x = y == y0 ? x0 : x0 + FloorDiv((y - y0) * dx, dy);
  const std::int64_t xEnd = yEnd == y1 ? x1 : x0 + FloorDiv((yEnd - y0) * dx, dy);
  if (first == last) {
    // Within one row: the common short edge.
    addRowPiece(first, x, xEnd, sign * static_cast<int>(yEnd - y));
    return;
  }
  // The x at the first row boundary below y, then a step of 256 × dx / dy per row.
  const std::int64_t boundary = (firstRow + 1) * 256;
  const std::int64_t numerator = (boundary - y0) * dx;
  std::int64_t xq = FloorDiv(numerator, dy), xr = numerator - xq * dy;
  const std::int64_t lift = FloorDiv(256 * dx, dy), liftRest = 256 * dx - lift * dy;
  addRowPiece(first, x, x0 + xq, sign * static_cast<int>(boundary - y));
  x = x0 + xq;
  for (int row = first + 1; row < last; ++row) {
    xq += lift;
    xr += liftRest;
    if (xr >= dy) {
      xr -= dy;
      ++xq;
    }
    addRowPiece(row, x, x0 + xq, sign * 256);
    x = x0 + xq;
  }
  addRowPiece(last, x, xEnd, sign * static_cast<int>(yEnd - lastRow * 256));
}

void PolylineRaster::fillBand(QImage& image, QRgb colour) {
  const int left = clip_.left();
  const auto columns = static_cast<std::size_t>(columns_);
  for (int row = 0; row < bandRows_; ++row) {
    int& lowest = rowLow_[static_cast<std::size_t>(row)];
    int& highest = rowHigh_[static_cast<std::size_t>(row)];
    if (lowest > highest) continue;
    Cell* const cells = cells_.data() + static_cast<std::ptrdiff_t>(row) * columns_;
    std::uint64_t* const bits = bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(words_);
    auto* const line = reinterpret_cast<QRgb*>(image.scanLine(bandTop_ + row)) + left - 1;
    std::int32_t winding = 0;                       // 512 × the covers so far
    auto after = static_cast<std::size_t>(lowest);  // the first column not yet drawn
    for (int word = lowest >> 6; word <= highest >> 6; ++word) {
      for (std::uint64_t set = bits[word]; set != 0; set &= set - 1) {
        const std::size_t c = static_cast<std::size_t>(word) * 64 + static_cast<std::size_t>(std::countr_zero(set));
        // The columns between the last cell and this one all lie inside or all outside.
        if (const unsigned a = Coverage(winding); a == 255u) {
          std::fill(line + after, line + c, colour);
        } else if (a != 0u) {
          for (std::size_t px = after; px < c; ++px) Blend(line[px], colour, a);
        }
        Cell& cell = cells[c];
        if (c > 0) {
          // Blend() without its branches, which a cell's coverage leaves hard to foretell:
          // at 255 and 0 the products give the colour and the pixel exactly.
          const unsigned a = Coverage(winding + cell.area);
          line[c] = ByteMul(colour, a) + ByteMul(line[c], 255u - a);
        }
        winding += cell.cover * 512;
        cell = {0, 0};
        after = c + 1;
      }
      bits[word] = 0;
    }
    if (const unsigned a = Coverage(winding); a == 255u) {
      std::fill(line + after, line + columns, colour);
    } else if (a != 0u) {
      for (std::size_t px = after; px < columns; ++px) Blend(line[px], colour, a);
    }
    lowest = std::numeric_limits<int>::max();
    highest = -1;
  }
}

}  // namespace ke::ui
