// SPDX-License-Identifier: MIT
#pragma once

// Four clearances worth marking on Chart3, each as a reduced clearance v = −√2·h / R1 and
// as h / R1:
//
//   UnitFactor   the exact factor's first crossing of 1 coming from the shadow:
//                v = −0.778, h = 0.550·R1
//   WindowH0     the window's h0 (texth0) of the case: R1 / √3 on a 100 km path, where
//                v = −0.816 and the exact factor is 1.0245, not 1
//   RuleOfThumb  the engineers' 0.6·R1: v = −0.849
//   Grazing      the top on the line of sight: v = 0, factor ½
//
// The marks show that the designed h0 is not where the factor equals 1.

#include <array>

namespace ke::charts {

enum class FactorMark { UnitFactor, WindowH0, RuleOfThumb, Grazing };
inline constexpr int kFactorMarkCount = 4;

struct MarkPlace {
  FactorMark mark;
  double v;      // reduced clearance
  double ratio;  // h / R1
};

// The marks of a case with first zone radius R1 and the window's h0 (both m, R1 > 0), in
// the order of the enum.
std::array<MarkPlace, kFactorMarkCount> FactorMarks(double R1, double h0);

}  // namespace ke::charts
