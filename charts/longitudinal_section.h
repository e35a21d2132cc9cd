// SPDX-License-Identifier: MIT
#pragma once

// The longitudinal section of the path (Chart1): for every Fresnel zone 1..NF an ellipse
// centred at mid-path with the horizontal semi-axis a1 and the vertical semi-axis bz[n],
// and a vertical black marker at the obstacle's position. X runs along the path from
// mid-path (transmitter at -c0, receiver at +c0), Y is the height above the line of sight.

#include "calc/calc_state.h"
#include "charts/series_target.h"

namespace ke::charts {

// Stage 7 of the Compute command. Computes c0, b1, a1 and zc (also for NF < 1); then, for
// NF >= 1, bz[n] for n = 1..NF and for each angle step q = 1..359 stores fi[q], X = a1 *
// sin fi[q] and yz[n][q] = |bz[n] * cos fi[q]|, adds (X, yz) to series n and (X, -yz) to
// series NF + n in the zone's colour, and the marker point (zc, -yz[NF][q] - h) in black
// to series 0. The marker reads yz[NF][q] as it stands at that moment: the cross-section
// value |Rz[NF] * sin fi[q]| for the zones before the last, the value just stored for
// zone NF. Its top lies just below -h, level with the obstacle edge of the cross-section.
void AddLongitudinalSection(CalcState& st, SeriesTarget& view);

}  // namespace ke::charts
