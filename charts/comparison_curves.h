// SPDX-License-Identifier: MIT
#pragma once

// Two curves to set beside Chart3's attenuation curve, over the very X points of that
// curve (series 1): the exact knife-edge factor and the ITU-R P.526 loss on the factor
// scale. They are built on demand from the curve's points, never by the Compute command,
// so a Compute does no work for them while they are not shown.

#include "calc/colour.h"
#include "charts/series.h"

namespace ke::charts {

// Colours apart from those Chart3 uses (the green curve, the black markers and lines).
inline constexpr Colour kExactCurveColour = clBlue;
inline constexpr Colour kItuCurveColour = clFuchsia;

// Replaces the points of `out` by one point per point of `curve`, in the same order: the
// same X, and as Y the factor of that X, given the curve colour. X is the curve's reduced
// clearance (positive in the shadow), the argument of both factors.
void BuildExactCurve(const Series& curve, Series& out);
void BuildItuCurve(const Series& curve, Series& out);

// The same over the X range `from` .. `to` where it reaches beyond the curve's ends: the
// curve's points, and before and after them points at the curve's mean spacing out to
// `from` and `to` (at most kMaxPointsBeyond on each side, the spacing widened to fit).
//   curve -4 .. 0.7 in 300 points, from -8 to 3 -> X -8 .. -4.0157, the curve's, 0.7157 .. 3
inline constexpr int kMaxPointsBeyond = 2000;
void BuildExactCurve(const Series& curve, Series& out, double from, double to);
void BuildItuCurve(const Series& curve, Series& out, double from, double to);

}  // namespace ke::charts
