// SPDX-License-Identifier: MIT
#pragma once

// Where the obstacle of Chart1 or Chart2 is, for tests that drag it: the top of its drawn
// line, and the pixels a rise of so many metres takes at the chart's view.

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/zone_scheme.h"
#include "ui/chart_view/line_chart.h"

namespace ke::test {

// The top of the obstacle in pixels, at the middle of its X span.
inline QPoint ObstacleTop(const ui::LineChart& chart) {
  const std::vector<charts::Point>& obstacle = chart.shownPoints(charts::kObstacleSeries);
  double top = obstacle.front().y;
  for (const charts::Point& p : obstacle) top = std::max(top, p.y);
  const double x = (obstacle.front().x + obstacle.back().x) / 2.0;
  return chart.mapping().toPixel(x, top).toPoint();
}

// The metres one pixel of the chart's plot spans vertically now.
inline double MetresPerPixel(const ui::LineChart& chart) {
  const ui::DataRange& range = chart.mapping().range();
  return (range.yMax - range.yMin) / chart.mapping().plot().height();
}

// The whole pixels nearest to a rise of `metres` at the chart's view.
inline int PixelsOfRise(const ui::LineChart& chart, double metres) {
  return static_cast<int>(std::lround(metres / MetresPerPixel(chart)));
}

}  // namespace ke::test
