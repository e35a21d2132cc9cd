// SPDX-License-Identifier: MIT
#pragma once

// The series model of a line chart: points with X, Y and a colour, kept in ascending X.
// A new point goes after the last point whose X is less than or equal to its own, so
// points of equal X keep the order in which they were added. The line joins the points in
// that order.
//
// Points are appended and ordered (a stable sort by X) only when someone reads them, which
// gives the same order as inserting each point at its place without paying a shift per
// point.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "calc/colour.h"

namespace ke::charts {

struct Point {
  double x = 0.0;
  double y = 0.0;
  Colour colour = clBlack;

  friend bool operator==(const Point&, const Point&) = default;
};

class Series {
 public:
  void Clear() noexcept {
    points_.clear();
    ordered_ = true;
  }

  void Add(double x, double y, Colour colour) {
    if (!points_.empty() && x < points_.back().x) ordered_ = false;
    points_.push_back(Point{x, y, colour});
  }

  // The points in ascending X (ties in order of addition).
  const std::vector<Point>& Points() const {
    if (!ordered_) Order();
    return points_;
  }

  std::size_t Count() const noexcept { return points_.size(); }
  bool Empty() const noexcept { return points_.empty(); }

 private:
  void Order() const;

  mutable std::vector<Point> points_;
  mutable bool ordered_ = true;
};

// The first of `points` (ascending X, as Series::Points gives them) whose X is x or more;
// the end when there is none. A scan of the points from x starts there.
inline std::vector<Point>::const_iterator FirstAtOrAfter(const std::vector<Point>& points, double x) {
  return std::lower_bound(points.begin(), points.end(), x, [](const Point& p, double v) { return p.x < v; });
}

}  // namespace ke::charts
