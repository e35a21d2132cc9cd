// SPDX-License-Identifier: MIT
#include "charts/cornu_spiral.h"

#include <cmath>
#include <numbers>

#include "calc/exact_attenuation.h"
#include "calc/unit_factor_clearance.h"

namespace ke::charts {

std::vector<SpiralPoint> CornuSpiral(double from, double to, int count) {
  std::vector<SpiralPoint> points;
  // At least two points are needed for both ends, and the step divides by count - 1.
  if (count < 2) return points;
  points.reserve(static_cast<std::size_t>(count));
  const double step = (to - from) / (count - 1);
  for (int i = 0; i < count; ++i) {
    // The last point exactly at `to`, whatever the steps add up to.
    const double t = i + 1 == count ? to : from + step * i;
    const exact::FresnelPair integrals = exact::FresnelIntegrals(t);
    points.push_back({t, integrals.C, integrals.S});
  }
  return points;
}

double EyeDistance(double C, double S) { return std::hypot(kUpperEye - C, kUpperEye - S); }

// S goes first because atan2 takes the vertical part first. From the origin both parts are 0.5,
// which gives 45 degrees.
double FieldPhaseDegrees(double C, double S) {
  return std::atan2(kUpperEye - S, kUpperEye - C) * (180.0 / std::numbers::pi);
}

// Zone 2 ends at -√4 = -2; a negative n would give NaN.
double ZoneEndT(int n) { return -std::sqrt(2.0 * n); }

SpiralCase SpiralCaseAt(Real6 v) {
  SpiralCase spiral;
  spiral.v = static_cast<double>(LoadReal6(v));
  const exact::FresnelPair integrals = exact::FresnelIntegrals(spiral.v);
  spiral.exact = {spiral.v, integrals.C, integrals.S};
  spiral.length = EyeDistance(integrals.C, integrals.S);
  spiral.factor = spiral.length / exact::kSqrtTwo;
  spiral.approximate = ApproximateIntegrals(v);
  // Without the approximate integrals the length stays 0, so test `approximate` before using it.
  if (spiral.approximate) spiral.approximateLength = EyeDistance(spiral.approximate->C, spiral.approximate->S);
  // The window's factor comes from its own Real6 statements, not from approximateLength / √2, so
  // the last digits of the two can differ. It is a separate run with its own error result.
  spiral.approximateFactor = ApproximateFactor(v);
  return spiral;
}

}  // namespace ke::charts
