// SPDX-License-Identifier: MIT
#include "charts/factor_marks.h"

#include "calc/unit_factor_clearance.h"

namespace ke::charts {

std::array<MarkPlace, kFactorMarkCount> FactorMarks(double R1, double h0) {
  const auto ofRatio = [](FactorMark mark, double ratio) { return MarkPlace{mark, -exact::kSqrtTwo * ratio, ratio}; };
  // The entries follow the enum's order by hand, so a new mark needs its place in both. Grazing is
  // written out because ofRatio would give v as −0.0 for a zero ratio.
  return {
      MarkPlace{FactorMark::UnitFactor, exact::UnitFactorReducedClearance(), exact::KnownUnitFactorClearanceRatio()},
      ofRatio(FactorMark::WindowH0, h0 / R1), ofRatio(FactorMark::RuleOfThumb, exact::kRuleOfThumbRatio),
      MarkPlace{FactorMark::Grazing, 0.0, 0.0}};
}

}  // namespace ke::charts
