// SPDX-License-Identifier: MIT
#pragma once

// The scale of a chart axis: the range it shows and its labelled ticks. A scale is worked
// out once per change of range (never at a paint) in one of three ways:
//
//   fixed      the design's range and label step           -4.0 .. 0.7 step 0.5
//   automatic  spanning values, ends widened to round steps  -50000.75 .. 50000.75 -> -60000 .. 60000
//   within     a given range (a zoomed view), round ticks inside it, ends kept
//
// Labels are in fixed notation with the decimals of the step ("0.5", "-60000"). When a
// label of an axis would need more than kMaxFixedLabelLength characters, every label of
// that axis is written in the compact form with as many significant digits as the step
// needs ("2e+30", "-1.2e+30"), so extreme cases neither squeeze the plot nor get cut.

#include <QString>
#include <vector>

namespace ke::ui {

// A fixed axis: its range and the step between labelled ticks.
struct FixedAxis {
  double min, max, step;
};

inline constexpr int kMaxFixedLabelLength = 7;

struct AxisTick {
  double value;
  QString label;

  friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

struct AxisScale {
  double min = 0.0;
  double max = 1.0;
  std::vector<AxisTick> ticks;  // ascending, all within min..max

  friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

AxisScale FixedScale(const FixedAxis& axis);
// The automatic scale of values lo..hi (lo > hi: no values, the scale of an empty chart).
AxisScale AutomaticScale(double lo, double hi);
// The range min..max as it is, with round ticks inside it (min < max).
AxisScale ScaleWithin(double min, double max);

// The labels of tick values k * step (or of a fixed axis' ticks), `decimals` after the point
// in fixed notation, or all compact when one would be longer than kMaxFixedLabelLength.
std::vector<QString> TickLabels(const std::vector<double>& values, double step, int decimals);

}  // namespace ke::ui
