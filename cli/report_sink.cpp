// SPDX-License-Identifier: MIT
#include "cli/report_sink.h"

namespace ke::cli {

// Gathers the points of a view's charts, each chart in the slot its id gives. The catalogue's
// seriesCount fixes the number of entries, so a series without points still keeps its index.
CaseSeries SeriesOf(const RecordedView& view) {
  CaseSeries series;
  for (const ChartId chart : charts::kChartIds) {
    std::vector<std::vector<charts::Point>>& points = series[static_cast<std::size_t>(chart)];
    const int count = charts::ChartEntryOf(chart).seriesCount;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(view.Series(chart, i).Points());
  }
  return series;
}

}  // namespace ke::cli
