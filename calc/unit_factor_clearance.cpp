// SPDX-License-Identifier: MIT
#include "calc/unit_factor_clearance.h"

#include "calc/exact_attenuation.h"

namespace ke::exact {

// Bisects the exact factor for its crossing of 1 and scales the root by -1/√2 to h / R1; the
// clearance in metres multiplies that ratio, searched once and kept, by R1.
double UnitFactorReducedClearance(double tolerance) {
  // Invariant: factor(below) > 1 >= factor(above).
  double below = kSearchFrom;
  double above = kSearchTo;
  while (above - below > tolerance) {
    const double middle = 0.5 * (below + above);
    // Ends the search for a tolerance of 0 or less, which the width alone never meets.
    if (middle <= below || middle >= above) break;  // no double left between the two
    if (AttenuationFactor(middle) > 1.0) {
      below = middle;
    } else {
      above = middle;
    }
  }
  return 0.5 * (below + above);
}

double UnitFactorClearanceRatio(double tolerance) { return -UnitFactorReducedClearance(tolerance) / kSqrtTwo; }

double KnownUnitFactorClearanceRatio() {
  static const double ratio = UnitFactorClearanceRatio();
  return ratio;
}

double UnitFactorClearance(double R1) { return KnownUnitFactorClearanceRatio() * R1; }

double RuleOfThumbClearance(double R1) { return kRuleOfThumbRatio * R1; }

}  // namespace ke::exact
