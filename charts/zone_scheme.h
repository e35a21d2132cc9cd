// SPDX-License-Identifier: MIT
#pragma once

// The series index scheme shared by the longitudinal section (Chart1) and the
// cross-section (Chart2), and the colours of the zones. In both charts series 0 is the
// obstacle, series n the upper half of zone n and series NF + n its lower half; series
// 2 * NF + 1 to 20 stay empty. NF is at most 10, which keeps 2 * NF inside the 21 series.

#include <array>

#include "calc/calc_state.h"
#include "calc/colour.h"

namespace ke::charts {

inline constexpr int kObstacleSeries = 0;
inline constexpr int UpperHalfSeries(int n) { return n; }
inline constexpr int LowerHalfSeries(int n, int NF) { return NF + n; }

inline constexpr Colour kObstacleColour = clBlack;

// ColorCycle entries 1..8 (entry 0 unused).
inline constexpr std::array<Colour, kColourCycleLength + 1> kZoneColours = {
    clBlack, clRed, clBlue, clGreen, clPurple, clYellow, clMaroon, clLime, clTeal};

// The ColorCycle entry of zone n: n, less 8 as long as it exceeds 8 (zones 9 and 10 take
// entries 1 and 2 again).
inline constexpr int ColourEntry(int n) {
  int j = n;
  while (j > kColourCycleLength) j -= kColourCycleLength;
  return j;
}
static_assert(ColourEntry(1) == 1 && ColourEntry(8) == 8 && ColourEntry(9) == 1 && ColourEntry(10) == 2);

}  // namespace ke::charts
