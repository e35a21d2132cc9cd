// SPDX-License-Identifier: MIT
#pragma once

// What a chart draws of its series, for the tests of the chart view and of the window.

#include <cstddef>

#include "ui/chart_view/line_chart.h"

namespace ke::test {

// The points the runs of series `index` draw (a point shared by two runs counts twice).
inline std::size_t ShownPoints(const ui::LineChart* chart, int index) {
  std::size_t count = 0;
  for (const ui::ColourRun& run : chart->seriesRuns(index)) count += run.last - run.first + 1;
  return count;
}

}  // namespace ke::test
