// SPDX-License-Identifier: MIT
#include "charts/approximation_accuracy.h"

#include <cmath>

#include "calc/real6.h"
#include "charts/chart_readings.h"

namespace ke::charts {

// Samples the factors over a range of v, then picks the worst departure from the exact one.
// WorstOf only scans finished points, so one sampling can serve several ranges and both compared
// factors.
std::vector<AccuracyPoint> AccuracyOver(double from, double to, int count) {
  std::vector<AccuracyPoint> points;
  if (count < 2) return points;
  points.reserve(static_cast<std::size_t>(count));
  const double step = (to - from) / (count - 1);
  for (int i = 0; i < count; ++i) {
    // The last point takes `to` itself, as from + step * i may miss it by a rounding.
    const double x = i + 1 == count ? to : from + step * i;
    const std::optional<Real6> v = StoredReducedClearance(x);
    // A clearance without a stored value is left out, so fewer than `count` points may come back.
    if (!v) continue;
    const FactorComparison factors = CompareFactors(*v);
    AccuracyPoint point{static_cast<double>(LoadReal6(*v)),         0.0, factors.exact, factors.itu, std::nullopt,
                        factors.ituDecibels - factors.exactDecibels};
    // Otherwise the factor stays 0.0 and its decibels empty, and WorstOf passes over the point for
    // the approximation.
    if (factors.approximate) {
      point.approximate = static_cast<double>(LoadReal6(factors.approximate->factor));
      point.approximateDecibels = static_cast<double>(LoadReal6(factors.approximate->decibels)) - factors.exactDecibels;
    }
    points.push_back(point);
  }
  return points;
}

std::optional<WorstDifference> WorstOf(const std::vector<AccuracyPoint>& points, Compared compared, double from,
                                       double to, Side side) {
  std::optional<WorstDifference> worst;
  for (const AccuracyPoint& point : points) {
    if (point.v < from || point.v > to) continue;
    const std::optional<double> d =
        compared == Compared::Itu ? std::optional<double>(point.ituDecibels) : point.approximateDecibels;
    if (!d) continue;
    // Strict comparisons keep the first of equal differences. After -0.02 and 0.05 dB, Below holds
    // -0.02, Above and Either 0.05.
    const bool worse = [&] {
      switch (side) {
        case Side::Below:
          return *d < 0.0 && (!worst || *d < worst->decibels);
        case Side::Above:
          return *d > 0.0 && (!worst || *d > worst->decibels);
        case Side::Either:
          break;
      }
      return !worst || std::abs(*d) > std::abs(worst->decibels);
    }();
    if (worse) worst = WorstDifference{point.v, *d};
  }
  return worst;
}

}  // namespace ke::charts
