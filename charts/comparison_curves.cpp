// SPDX-License-Identifier: MIT
#include "comparison_curves.h"

#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"

namespace ke::charts {
namespace {

void BuildOver(const Series& curve, Series& out, double (*factor)(double), Colour colour) {
  out.Clear();
  for (const Point& point : curve.Points()) out.Add(point.x, factor(point.x), colour);
}

}  // namespace

void BuildExactCurve(const Series& curve, Series& out) { BuildOver(curve, out, &exact::AttenuationFactor, kExactCurveColour); }

void BuildItuCurve(const Series& curve, Series& out) { BuildOver(curve, out, &itu::AttenuationFactor, kItuCurveColour); }

}  // namespace ke::charts
