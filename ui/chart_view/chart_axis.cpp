// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace ke::ui {
namespace {

constexpr int kAutoTickTarget = 5;    // steps on the axis of an empty chart
constexpr int kAutoMaxIntervals = 8;  // at most this many, so the labels fit side by side
constexpr double kEmptyAxisMin = 0.0;
constexpr double kEmptyAxisMax = 1.0;
constexpr int kMaxSignificantDigits = 17;  // enough for any double
constexpr double kMaxTickCount = 64;       // a guard only: a round step gives at most 9 ticks

constexpr double kMaxDecimals = 340;  // past the smallest double's first digit

// The decimals of a step in fixed notation: 0.05 -> 2, 20 -> 0. Clamped before the
// conversion to int, so no step (however small, or not finite) overflows it.
int DecimalsOf(double step) {
  const double decimals = -std::floor(std::log10(step) + 1e-9);
  return std::isfinite(decimals) ? static_cast<int>(std::clamp(decimals, 0.0, kMaxDecimals)) : 0;
}

// 1, 2 or 5 times a power of ten, the smallest not below `raw`.
double RoundStep(double raw) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double fraction = raw / magnitude;
  const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
  return nice * magnitude;
}

// The round step after `step` (1 -> 2 -> 5 -> 10 times the power of ten).
double NextRoundStep(double step) { return RoundStep(step * 1.000001); }

// The ticks k * step, k = first .. last: whole multiples of the step, so every value is clean.
struct RoundTicks {
  double step;
  double first, last;
};

// The smallest round step whose whole-multiple ends need at most kAutoMaxIntervals
// intervals, starting from a few steps less than the target: -50000.75 .. 50000.75 takes
// step 20000 and ends +-60000, not step 50000 and ends +-100000.
RoundTicks WidenedTicks(double lo, double hi) {
  if (lo == hi) {
    // A single value: one unit (or a tenth of the value) either side.
    const double half = lo == 0.0 ? 1.0 : std::abs(lo) / 10.0;
    lo -= half;
    hi += half;
  }
  // Chart points are Real6 values, so the span and its eighth are normal doubles; the
  // bound on the search only guards against a span that is not.
  double step = RoundStep((hi - lo) / kAutoMaxIntervals);
  for (int tries = 0; tries < 8 && std::ceil(hi / step) - std::floor(lo / step) > kAutoMaxIntervals; ++tries) {
    step = NextRoundStep(step);
  }
  return {step, std::floor(lo / step), std::ceil(hi / step)};
}

AxisScale ScaleOfTicks(double min, double max, const RoundTicks& ticks) {
  std::vector<double> values;
  // Counted in whole steps, so a range far from zero (k beyond 2^53) cannot loop for ever.
  const double count = ticks.last - ticks.first;
  if (count >= 0.0 && count <= kMaxTickCount) {
    for (int i = 0; i <= static_cast<int>(count); ++i) values.push_back((ticks.first + i) * ticks.step);
  }
  const std::vector<QString> labels = TickLabels(values, ticks.step, DecimalsOf(ticks.step));
  AxisScale scale{min, max, {}};
  for (std::size_t i = 0; i < values.size(); ++i) scale.ticks.push_back({values[i], labels[i]});
  return scale;
}

}  // namespace

AxisScale AutomaticScale(double lo, double hi) {
  if (!(lo <= hi)) {
    constexpr double step = (kEmptyAxisMax - kEmptyAxisMin) / kAutoTickTarget;
    return ScaleOfTicks(kEmptyAxisMin, kEmptyAxisMax, {step, 0.0, kAutoTickTarget});
  }
  const RoundTicks ticks = WidenedTicks(lo, hi);
  return ScaleOfTicks(ticks.first * ticks.step, ticks.last * ticks.step, ticks);
}

AxisScale ScaleWithin(double min, double max) {
  const double step = RoundStep((max - min) / kAutoMaxIntervals);
  return ScaleOfTicks(min, max, {step, std::ceil(min / step), std::floor(max / step)});
}

AxisScale FixedScale(const FixedAxis& axis) {
  std::vector<double> values;
  const double steps = (axis.max - axis.min) / axis.step;
  const double whole = std::round(steps);
  if (std::abs(steps - whole) < 1e-9) {
    // Ticks from both ends, each computed as min + i * (max - min) / n: no step is
    // accumulated, so 0.2 + 7 * 0.1 still reads "0.9".
    const int n = static_cast<int>(whole);
    for (int i = 0; i <= n; ++i) values.push_back(axis.min + i * (axis.max - axis.min) / n);
  } else {
    // A step exact in binary (0.5) from an anchor at the minimum: -4.0, -3.5, ..., 0.5 on
    // the range -4.0 .. 0.7.
    for (int i = 0; axis.min + i * axis.step <= axis.max; ++i) values.push_back(axis.min + i * axis.step);
  }
  const std::vector<QString> labels = TickLabels(values, axis.step, DecimalsOf(axis.step));
  AxisScale scale{axis.min, axis.max, {}};
  for (std::size_t i = 0; i < values.size(); ++i) scale.ticks.push_back({values[i], labels[i]});
  return scale;
}

std::vector<QString> TickLabels(const std::vector<double>& values, double step, int decimals) {
  std::vector<QString> labels;
  labels.reserve(values.size());
  bool fits = true;
  double largest = 0.0;
  for (double value : values) {
    // A tick within a millionth of a step of zero is zero: no "-0.0".
    const double shown = std::abs(value) < step * 1e-6 ? 0.0 : value;
    labels.push_back(QString::number(shown, 'f', decimals));
    fits = fits && labels.back().size() <= kMaxFixedLabelLength;
    largest = std::max(largest, std::abs(shown));
  }
  if (fits) return labels;
  // Compact: the digits from the largest value's first down to the step's first.
  // -1e30 .. 2e29 step 2e29 -> 2 digits: "-1e+30", "-8e+29", ..., "0", "2e+29".
  const double span = std::floor(std::log10(largest)) - std::floor(std::log10(step)) + 1.0;
  const int digits = largest == 0.0 || !std::isfinite(span)
                         ? 1
                         : static_cast<int>(std::clamp(span, 1.0, static_cast<double>(kMaxSignificantDigits)));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double shown = std::abs(values[i]) < step * 1e-6 ? 0.0 : values[i];
    labels[i] = QString::number(shown, 'g', digits);
  }
  return labels;
}

}  // namespace ke::ui
