// SPDX-License-Identifier: MIT
#include "ui/chart_view/polyline_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// The 8-bit coverage of a winding integral: its magnitude in 256ths, the full square 255.
inline unsigned Coverage(double winding) {
  const double magnitude = std::abs(winding) * 256.0;
  return magnitude >= 255.0 ? 255u : static_cast<unsigned>(magnitude);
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

// A turn towards the side whose sine is at most this (two degrees) joins the side's lines
// straight, as a bevel does: the small loop that leaves between them and the two lines
// through the corner's point are both of a size the 256 levels of a pixel hardly tell
// (under a hundredth of the width squared), and each corner then costs one edge.
constexpr double kSlightTurn = 0.035;

}  // namespace

void PolylineRaster::stroke(QImage& image, const QRect& clip, std::span<const QPointF> points, double width,
                            QRgb colour) {
  clip_ = clip & image.rect();
  if (clip_.isEmpty() || !(width > 0.0)) return;
  points_.clear();
  for (const QPointF& p : points) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    if (points_.empty() || p != points_.back()) points_.push_back(p);
  }
  const std::size_t n = points_.size();
  if (n < 2) return;
  if (rows_.size() < static_cast<std::size_t>(clip_.height())) rows_.resize(static_cast<std::size_t>(clip_.height()));
  firstRow_ = clip_.height();
  lastRow_ = -1;

  // The left normals of the segments, half the width long.
  const double half = width / 2.0;
  normals_.resize(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const QPointF d = points_[i + 1] - points_[i];
    normals_[i] = QPointF(-d.y(), d.x()) * (half / std::hypot(d.x(), d.y()));
  }

  // Step 1: the left side forward, step 2: the flat end, the right side backward (whose
  // left it is) and the flat start.
  outline_.clear();
  addSide(1.0);
  addSide(-1.0);
  for (std::size_t i = 0; i < outline_.size(); ++i) addEdge(outline_[i], outline_[(i + 1) % outline_.size()]);

  // Step 3: the coverage of each row from its cells, blended in.
  fillRows(image, colour);
}

// One side of the stroke, at `side` (+1 left, -1 right) times the left normals, walked
// forward along the points on the left and backward on the right. A corner that turns
// away from the side gets a bevel: the side's two lines joined straight. At one that turns
// towards it each line runs to the corner's end and the side passes through the corner's
// point, so the inside of the bend is covered twice (and counts once).
void PolylineRaster::addSide(double side) {
  const std::size_t n = points_.size();
  const auto point = [&](std::size_t k) { return side > 0.0 ? points_[k] : points_[n - 1 - k]; };
  // The offset of segment k of the walk (from point(k) to point(k + 1)).
  const auto offset = [&](std::size_t k) { return side > 0.0 ? normals_[k] : -normals_[n - 2 - k]; };
  outline_.push_back(point(0) + offset(0));
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const QPointF corner = point(k);
    const QPointF before = offset(k - 1), after = offset(k);
    const QPointF end = corner + before, start = corner + after;
    if (end == start) continue;
    // The sine of the turn, times half the width squared.
    const double turn = before.x() * after.y() - before.y() * after.x();
    if (turn <= kSlightTurn * QPointF::dotProduct(before, before)) {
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

inline void PolylineRaster::addCell(int row, int x, double area, double cover) {
  const int index = row - clip_.top();
  std::vector<Cell>& cells = rows_[static_cast<std::size_t>(index)];
  if (!cells.empty() && cells.back().x == x) {
    cells.back().area += static_cast<float>(area);
    cells.back().cover += static_cast<float>(cover);
    return;
  }
  cells.push_back({x, static_cast<float>(area), static_cast<float>(cover)});
}

// The piece of an edge within row `row`, from (xa, ya) to (xb, yb), the y in the row's
// own 0..1 with ya < yb; `sign` is the edge's direction (+1 downwards).
inline void PolylineRaster::addRowPiece(int row, double xa, double ya, double xb, double yb, double sign) {
  const double dy = yb - ya;
  if (xa > xb) std::swap(xa, xb);  // the pieces' heights depend on their widths alone
  const int left = clip_.left(), right = clip_.left() + clip_.width();
  // Left of the clip only the cover counts; right of it nothing.
  if (xb <= left) {
    addCell(row, left - 1, 0.0, sign * dy);
    return;
  }
  if (xa >= right) return;
  const int c0 = static_cast<int>(std::floor(xa));
  const int c1 = static_cast<int>(std::floor(xb));
  if (c0 == c1) {
    addCell(row, c0, sign * dy * (1.0 - ((xa + xb) * 0.5 - c0)), sign * dy);
    return;
  }
  const double dydx = dy / (xb - xa);
  double x = xa;
  if (x < left) {
    addCell(row, left - 1, 0.0, sign * (left - x) * dydx);
    x = left;
  }
  const double end = std::min(xb, static_cast<double>(right));
  for (int c = static_cast<int>(std::floor(x)); x < end; ++c) {
    const double next = std::min(end, c + 1.0);
    const double h = (next - x) * dydx;
    addCell(row, c, sign * h * (1.0 - ((x + next) * 0.5 - c)), sign * h);
    x = next;
  }
}

void PolylineRaster::addEdge(QPointF from, QPointF to) {
  if (from.y() == to.y()) return;  // a horizontal edge covers nothing
  double sign = 1.0;
  if (from.y() > to.y()) {
    std::swap(from, to);
    sign = -1.0;
  }
  const double top = clip_.top(), bottom = clip_.top() + clip_.height();
  if (to.y() <= top || from.y() >= bottom) return;
  const double dxdy = (to.x() - from.x()) / (to.y() - from.y());
  const auto xAt = [&](double y) { return y == to.y() ? to.x() : from.x() + (y - from.y()) * dxdy; };
  double y = std::max(from.y(), top);
  const double yEnd = std::min(to.y(), bottom);
  double x = xAt(y);
  int row = static_cast<int>(std::floor(y));
  firstRow_ = std::min(firstRow_, row - clip_.top());
  lastRow_ = std::max(lastRow_, static_cast<int>(std::ceil(yEnd)) - 1 - clip_.top());
  while (y < yEnd) {
    const double yNext = std::min(yEnd, row + 1.0);
    const double xNext = xAt(yNext);
    addRowPiece(row, x, y - row, xNext, yNext - row, sign);
    x = xNext;
    y = yNext;
    ++row;
  }
}

void PolylineRaster::fillRows(QImage& image, QRgb colour) {
  colour |= 0xff000000u;
  const int left = clip_.left(), width = clip_.width();
  // One row at a time in pixels of its own: column c of the clip at c + 1, the cover of
  // everything left of the clip at 0; a bit per column that has a cell.
  const std::size_t columns = static_cast<std::size_t>(width) + 1;
  rowArea_.assign(columns, 0.0f);
  rowCover_.assign(columns, 0.0f);
  rowBits_.assign((columns + 63) / 64, 0);
  for (int index = firstRow_; index <= lastRow_; ++index) {
    std::vector<Cell>& cells = rows_[static_cast<std::size_t>(index)];
    if (cells.empty()) continue;
    std::size_t lowest = columns, highest = 0;
    for (const Cell& cell : cells) {
      const auto c = static_cast<std::size_t>(cell.x - left) + 1;
      rowArea_[c] += cell.area;
      rowCover_[c] += cell.cover;
      rowBits_[c / 64] |= std::uint64_t{1} << (c % 64);
      lowest = std::min(lowest, c);
      highest = std::max(highest, c);
    }
    cells.clear();
    auto* const line = reinterpret_cast<QRgb*>(image.scanLine(clip_.top() + index)) + left - 1;
    double winding = 0.0;
    std::size_t after = lowest;  // the first column not yet drawn
    for (std::size_t word = lowest / 64; word <= highest / 64; ++word) {
      for (std::uint64_t bits = rowBits_[word]; bits != 0; bits &= bits - 1) {
        const std::size_t c = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        // The columns between the last cell and this one all lie inside or all outside.
        if (const unsigned a = Coverage(winding); a != 0u) {
          for (std::size_t px = after; px < c; ++px) Blend(line[px], colour, a);
        }
        if (c > 0) Blend(line[c], colour, Coverage(winding + rowArea_[c]));
        winding += rowCover_[c];
        rowArea_[c] = 0.0f;
        rowCover_[c] = 0.0f;
        after = c + 1;
      }
      rowBits_[word] = 0;
    }
    if (const unsigned a = Coverage(winding); a != 0u) {
      for (std::size_t px = after; px < columns; ++px) Blend(line[px], colour, a);
    }
  }
}

}  // namespace ke::ui
