// SPDX-License-Identifier: MIT
#include "series.h"

#include <algorithm>

namespace ke::charts {

void Series::Order() const {
  // The X values are finite (they come from Real6 values), so < is a strict weak order.
  std::stable_sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  ordered_ = true;
}

}  // namespace ke::charts
