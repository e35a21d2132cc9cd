// SPDX-License-Identifier: MIT
#pragma once

// What the charts' readouts say about the subject at a place of a chart, computed from
// the values the Compute command stored, never from the drawn points. The window turns
// these numbers into its texts.
//
//   Chart1   the half-height of zone n's ellipse at z (m from the middle of the path)
//   Chart2   the radius Rz[n] of zone n's circle
//   Chart3   the cursor's X stored as the calculation stores a reduced clearance, the
//            window's own factor there, and beside it the exact and the ITU-R factors
//
// Every computation of the calculation runs in the unit's calculation state and leaves
// the unit as it found it; an error of a statement gives nothing instead of a number.

#include <optional>

#include "calc/real6.h"
#include "charts/zone_values.h"

namespace ke::charts {

// bz[n] * √(1 - (z / a1)²), 0 beyond the ellipse's ends; with a1 = 0, bz[n] at every z.
double ZoneHalfHeightAt(const ZoneValues& zones, int n, double z);
// Rz[n].
double ZoneRadius(const ZoneValues& zones, int n);

// `x` stored as a Real6; nothing when it is beyond the Real6 range.
std::optional<Real6> StoredReducedClearance(double x);

// The window's approximation at `v`, as stage 9 computes it; nothing when a statement
// raised its error.
std::optional<Real6> ApproximateFactor(Real6 v);

// The window's Fresnel integrals of the signed `v`, as AttenuationFactor combines them:
// the approximate C and S of |v| times the sign of v (v = 0 counts as positive); nothing
// when a statement raised its error. The point of the Cornu spiral the window's factor is
// measured from.
struct SignedIntegrals {
  double C = 0.0, S = 0.0;
};
std::optional<SignedIntegrals> ApproximateIntegrals(Real6 v);

// The three factors at `v` with their decibels: the approximation with its decibels as
// stage 9 computes them (nothing when either raised its error), the exact one and the
// ITU-R one.
struct FactorWithDecibels {
  Real6 factor;
  Real6 decibels;
};
// The exact factor at `v` and its decibels.
struct ExactFactor {
  double factor = 0.0, decibels = 0.0;
};
ExactFactor ExactFactorAt(Real6 v);

struct FactorComparison {
  std::optional<FactorWithDecibels> approximate;
  double exact = 0.0, exactDecibels = 0.0;
  double itu = 0.0, ituDecibels = 0.0;
};
FactorComparison CompareFactors(Real6 v);

}  // namespace ke::charts
