// SPDX-License-Identifier: MIT
#pragma once

// What the point builders fill: the chart series addressed by chart and index. The
// commands' view extends it with the fields and the message label; the builders see only
// the series.

#include "charts/series.h"

namespace ke {

// The three charts, in design order (Chart1, Chart2, Chart3).
enum class ChartId : int { LongitudinalSection, CrossSection, Attenuation };
inline constexpr int kChart1SeriesCount = 21;  // longitudinal section
inline constexpr int kChart2SeriesCount = 21;  // cross-section
inline constexpr int kChart3SeriesCount = 4;   // attenuation factor

namespace charts {

class SeriesTarget {
 public:
  virtual ~SeriesTarget() = default;

  // Series `index` (0-based, in design order) of a chart.
  virtual Series& ChartSeries(ChartId chart, int index) = 0;

  // False when nothing reads the points: the builders then still compute every value of
  // the state that the command goes on with, and every statement that can end it, in the
  // same order, but skip the statements that only make points (none of which can raise).
  virtual bool TakesPoints() const { return true; }
};

}  // namespace charts
}  // namespace ke
