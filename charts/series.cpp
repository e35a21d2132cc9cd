// SPDX-License-Identifier: MIT
#include "charts/series.h"

#include <algorithm>
#include <utility>

namespace ke::charts {
namespace {

bool ByX(const Point& a, const Point& b) { return a.x < b.x; }

}  // namespace

// A stable sort by X that takes the points' runs as they come: the builders add arcs, each
// rising or falling in X, so a series holds a few long runs. The X values are finite (they
// come from Real6 values), so < is a strict weak order.
//
// Step 1: cut the points into runs that are non-decreasing, or strictly decreasing (only a
//         strictly decreasing run may be reversed without changing the order of equal X).
// Step 2: reverse the decreasing runs.
// Step 3: merge neighbouring runs pairwise until one is left; std::merge takes the left
//         run's point first on equal X, which keeps the order of addition.
void Series::Order() const {
  const std::size_t n = points_.size();
  std::vector<std::size_t> bounds{0};
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start + 1;
    if (end < n && ByX(points_[end], points_[end - 1])) {
      while (end < n && ByX(points_[end], points_[end - 1])) ++end;
      std::reverse(points_.begin() + static_cast<std::ptrdiff_t>(start),
                   points_.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
      while (end < n && !ByX(points_[end], points_[end - 1])) ++end;
    }
    bounds.push_back(end);
    start = end;
  }

  std::vector<Point> buffer(n);
  while (bounds.size() > 2) {
    std::vector<std::size_t> merged{0};
    for (std::size_t i = 0; i + 1 < bounds.size(); i += 2) {
      const auto first = points_.begin() + static_cast<std::ptrdiff_t>(bounds[i]);
      const auto middle = points_.begin() + static_cast<std::ptrdiff_t>(bounds[i + 1]);
      const bool pair = i + 2 < bounds.size();
      const auto last = pair ? points_.begin() + static_cast<std::ptrdiff_t>(bounds[i + 2]) : middle;
      std::merge(first, middle, middle, last, buffer.begin() + static_cast<std::ptrdiff_t>(bounds[i]), ByX);
      merged.push_back(pair ? bounds[i + 2] : bounds[i + 1]);
    }
    points_.swap(buffer);
    bounds = std::move(merged);
  }
  ordered_ = true;
}

}  // namespace ke::charts
