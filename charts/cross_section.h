// SPDX-License-Identifier: MIT
#pragma once

// The cross-section in the plane of the obstacle (Chart2): the circle of every Fresnel
// zone 1..NF around the line of sight, and the obstacle's top edge as the line Y = -h.

#include "calc/calc_state.h"
#include "charts/series_target.h"

namespace ke::charts {

// Stage 6 of the Compute command. Fills ColorCycle; then, for NF >= 1, computes Rz[n] for
// n = 1..NF and for each angle step q = 1..359 stores fi[q], xz[n][q] = Rz[n] * cos fi[q]
// and yz[n][q] = |Rz[n] * sin fi[q]| and adds (xz, yz) to series n, (xz, -yz) to series
// NF + n, both in the zone's colour, and (xz, -h) in black to series 0. It leaves
// yz[NF][1..359] for the obstacle marker of the longitudinal section.
void AddCrossSection(CalcState& st, SeriesTarget& view);

}  // namespace ke::charts
