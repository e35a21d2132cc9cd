// SPDX-License-Identifier: MIT
#include "charts/comparison_curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"

namespace ke::charts {
namespace {

void BuildOver(const Series& curve, Series& out, double (*factor)(double), Colour colour) {
  // `out` is emptied before `curve` is read, so the two must be different series.
  out.Clear();
  for (const Point& point : curve.Points()) out.Add(point.x, factor(point.x), colour);
}

// Points from `start` (included) towards `end` (excluded) at `step`, at most
// kMaxPointsBeyond of them, the step widened to reach `end` in that many.
void AddBeyond(Series& out, double start, double end, double step, double (*factor)(double), Colour colour) {
  const double span = std::abs(end - start);
  // The negated comparisons also turn away NaN. A zero step, from a curve whose points share one
  // X, adds nothing.
  if (!(span > 0.0) || !(step > 0.0) || !std::isfinite(span)) return;
  // The limit is applied in double, before the cast, so a huge quotient cannot overflow int. For
  // -8 to -4 at step 4.7 / 299 = 0.01572 the quotient 254.5 rounds up to 255, and the step taken
  // shrinks to 4 / 255 = 0.01569.
  const int count = static_cast<int>(std::min<double>(kMaxPointsBeyond, std::ceil(span / step)));
  const double stepTaken = span / count;
  const double direction = end > start ? 1.0 : -1.0;
  // Stopping short of `end` avoids doubling the curve's own end point, which BuildOver has already
  // added.
  for (int i = 0; i < count; ++i) {
    const double x = start + direction * stepTaken * i;
    out.Add(x, factor(x), colour);
  }
}

void BuildBeyond(const Series& curve, Series& out, double from, double to, double (*factor)(double), Colour colour) {
  BuildOver(curve, out, factor, colour);
  const std::vector<Point>& points = curve.Points();
  // One point has no spacing, and the division below would be by zero; `out` then keeps just the
  // points over the curve.
  if (points.size() < 2) return;
  const double first = points.front().x, last = points.back().x;
  const double step = (last - first) / static_cast<double>(points.size() - 1);
  if (from < first) AddBeyond(out, from, first, step, factor, colour);
  // This side runs from `to` back towards the curve, so `to` itself gets a point. Points are
  // therefore not added in ascending X here.
  if (to > last) AddBeyond(out, to, last, step, factor, colour);
}

}  // namespace

void BuildExactCurve(const Series& curve, Series& out) {
  BuildOver(curve, out, &exact::AttenuationFactor, kExactCurveColour);
}

void BuildItuCurve(const Series& curve, Series& out) {
  BuildOver(curve, out, &itu::AttenuationFactor, kItuCurveColour);
}

void BuildExactCurve(const Series& curve, Series& out, double from, double to) {
  BuildBeyond(curve, out, from, to, &exact::AttenuationFactor, kExactCurveColour);
}

void BuildItuCurve(const Series& curve, Series& out, double from, double to) {
  BuildBeyond(curve, out, from, to, &itu::AttenuationFactor, kItuCurveColour);
}

}  // namespace ke::charts
