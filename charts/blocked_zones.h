// SPDX-License-Identifier: MIT
#pragma once

// The zones on the obstacle's plane (Chart2) as the obstacle covers them: zone n is the
// ring between the circles of Rz[n-1] and Rz[n] (Rz[0] = 0: zone 1 is the disc), the
// obstacle everything below its top edge y = top (= -h). The covered part of a zone is
// shaded by vertical strokes `spacing` apart, each stroke drawn from its lower to its
// upper end within the covered ring; the strokes of one stretch are joined at alternate
// ends into one line in ascending X:
//
//   stroke x:  lower branch  from -√(Rn² - x²) up to min(top, -√(Rn-1² - x²))   (or up to
//                            min(top, √(Rn² - x²)) where |x| ≥ Rn-1: the whole chord)
//              upper branch  from √(Rn-1² - x²) up to min(top, √(Rn² - x²)), |x| < Rn-1
//
// so a zone's shading is at most three lines: the lower branch, and the upper branch's
// left and right stretches (apart where the edge lies above the inner circle's top).

#include <vector>

#include "calc/colour.h"
#include "charts/series.h"

namespace ke::charts {

inline constexpr int kHatchLinesPerZone = 3;

// The area of the disc of `radius` about the origin below y = `level`.
//   (1, 0) -> π/2,  (1, -1) -> 0,  (1, 2) -> π
double DiscAreaBelow(double radius, double level);

// The area of the ring inner < r < outer below y = top: the zone's covered part, m².
double BlockedZoneArea(double inner, double outer, double top);

// The shading of that part: up to kHatchLinesPerZone lines of points in `colour`, each in
// ascending X; none when nothing is covered.
std::vector<std::vector<Point>> ZoneHatching(double inner, double outer, double top, double spacing, Colour colour);

// The area the strokes of `hatching` stand for: each stroke's length times `spacing`.
double HatchedArea(const std::vector<std::vector<Point>>& hatching, double spacing);

}  // namespace ke::charts
