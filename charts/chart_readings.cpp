// SPDX-License-Identifier: MIT
#include "charts/chart_readings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/attenuation.h"
#include "calc/calc_error.h"
#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"
#include "calc/statement.h"
#include "calc/x87.h"
#include "charts/calculation_unit.h"

namespace ke::charts {
namespace {

double Stored(const Real6& value) { return static_cast<double>(L(value)); }

// The index is bounds-checked: n outside 0..kMaxDrawnZones throws std::out_of_range, and a
// negative n wraps to a huge size_t and is caught the same way.
const Real6& Entry(const std::array<Real6, kMaxDrawnZones + 1>& table, int n) {
  return table.at(static_cast<std::size_t>(n));
}

}  // namespace

double ZoneHalfHeightAt(const ZoneValues& zones, int n, double z) {
  const double a = std::abs(Stored(zones.a1));
  const double ratio = a > 0.0 ? z / a : 1.0;
  // Past the ellipse's ends the radicand turns negative, and the clamp gives 0 where the root
  // would give NaN. A ratio of 0.6 gives 0.8 * bz[n]; a ratio of 2 gives 1 - 4 = -3, clamped to 0.
  return Stored(Entry(zones.bz, n)) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
}

double ZoneRadius(const ZoneValues& zones, int n) { return Stored(Entry(zones.Rz, n)); }

std::optional<Real6> StoredReducedClearance(double x) {
  return InCalculationUnit([&] { return StoreReal6(x); });
}

std::optional<Real6> ApproximateFactor(Real6 v) {
  return InCalculationUnit([&] { return attenuation::AttenuationFactor(v); });
}

std::optional<SignedIntegrals> ApproximateIntegrals(Real6 v) {
  return InCalculationUnit([&] {
    // Step 1 of AttenuationFactor: sign and magnitude.
    const bool negative = L(v) < 0.0L;
    Real6 x = v;
    // The integrals are taken at the magnitude and the sign is put back below, since C and S are
    // odd functions: v = -1.5 is evaluated at 1.5 and both results are negated.
    if (negative) StoreStatement(x, -L(v));
    const attenuation::FresnelPair integrals = attenuation::FresnelIntegrals(x);
    // Times the sign: exact in double, as Cs and Ss are exact in FactorFromIntegrals.
    const double sign = negative ? -1.0 : 1.0;
    return SignedIntegrals{sign * Stored(integrals.C), sign * Stored(integrals.S)};
  });
}

ExactFactor ExactFactorAt(Real6 v) {
  const double factor = exact::AttenuationFactor(Stored(v));
  return {factor, exact::Decibels(factor)};
}

FactorComparison CompareFactors(Real6 v) {
  FactorComparison comparison;
  // Factor and decibels share one run, so an error in either leaves both absent, while the exact
  // and ITU-R values below are still filled in.
  comparison.approximate = InCalculationUnit([&] {
    const Real6 factor = attenuation::AttenuationFactor(v);
    return FactorWithDecibels{factor, attenuation::Decibels(factor)};
  });
  // The double is read back from the stored Real6, so all three factors are compared at the same
  // rounded argument.
  const double x = Stored(v);
  const ExactFactor exactFactor = ExactFactorAt(v);
  comparison.exact = exactFactor.factor;
  comparison.exactDecibels = exactFactor.decibels;
  comparison.itu = itu::AttenuationFactor(x);
  comparison.ituDecibels = exact::Decibels(comparison.itu);  // -J, and 0 (not -0) where J is 0
  return comparison;
}

}  // namespace ke::charts
