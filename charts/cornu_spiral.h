// SPDX-License-Identifier: MIT
#pragma once

// The Cornu spiral, the picture behind the knife-edge factor: the curve (C(t), S(t)) of the
// exact Fresnel integrals, which winds into its two eyes (½, ½) as t -> +∞ and (−½, −½) as
// t -> −∞. The field behind the edge is the vector from the spiral's point at t = v (the
// reduced clearance, positive in the shadow) to the upper eye: its length over √2 is the
// attenuation factor, √(((½ − C(v))² + (½ − S(v))²) / 2). At v = 0 the point is the origin
// and the length ½·√2 gives ½; deep in the lit region (v -> −∞) the point nears the lower
// eye, the vector spans eye to eye (√2) and the factor nears 1, swinging about it as the
// point circles the eye; in the shadow the point winds into the upper eye and the factor
// falls to 0.
//
// Beside it the point of the window's own C and S (attenuation.h), so the approximation's
// error is the gap between the two points.

#include <optional>
#include <vector>

#include "calc/real6.h"
#include "charts/chart_readings.h"

namespace ke::charts {

inline constexpr double kSpiralFrom = -5.0;
inline constexpr double kSpiralTo = 5.0;
// t steps 0.01: the spiral's arc length is t itself, so the points lie 0.01 apart along it,
// and at |t| = 5 (radius of curvature 1 / (π·5) = 0.064) a step turns by 0.16 rad, its
// chord 0.0002 off the arc: a twentieth of a pixel on a 400-pixel plot of the eyes.
inline constexpr int kSpiralPoints = 1001;
inline constexpr double kUpperEye = 0.5;  // (½, ½); the lower eye is (−½, −½)

struct SpiralPoint {
  double t, C, S;
};

// `count` points from `from` to `to` (both ends included, at equal steps of t), from
// exact::FresnelIntegrals.
std::vector<SpiralPoint> CornuSpiral(double from = kSpiralFrom, double to = kSpiralTo, int count = kSpiralPoints);

// What the spiral shows of a case of reduced clearance v.
struct SpiralCase {
  double v = 0.0;
  SpiralPoint exact;    // (C(v), S(v)) of the exact integrals
  double length = 0.0;  // from it to the upper eye
  double factor = 0.0;  // length / √2
  // The window's integrals, their vector's length and the window's own factor at v
  // (ApproximateFactor); nothing when a statement of the calculation raised its error.
  std::optional<SignedIntegrals> approximate;
  double approximateLength = 0.0;
  std::optional<Real6> approximateFactor;
};
SpiralCase SpiralCaseAt(Real6 v);

// The length of the vector from (C, S) to the upper eye.
double EyeDistance(double C, double S);

// The phase of the field: the angle of that vector, in degrees from the C axis,
// counter-clockwise, in (-180, 180]. 45 at v = 0 and at both eyes' limits.
double FieldPhaseDegrees(double C, double S);

// Where zone n ends on the lit arm: with the top at the edge of zone n below the line of
// sight (h = Rz[n] = Rz[1]·√n) the reduced clearance is v = -√2·Rz[n]/Rz[1] = -√(2n).
// Lowering the top uncovers the zones one by one as the point passes these t.
inline constexpr int kZoneEndMarks = 10;
double ZoneEndT(int n);

}  // namespace ke::charts
