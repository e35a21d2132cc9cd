// SPDX-License-Identifier: MIT
#pragma once

// The attenuation-factor chart (Chart3): the factor over the reduced clearance, with the
// points of the current case and two reference lines.
//
//   series 0  10 markers: clearances c_k stepped 5 m from h towards zero and past it,
//             at (v_k, AttenuationFactor(v_k)), v_k = ((-c_k) * √2) / Rz[1]; black
//   series 1  300 curve points: w_k = ((-(Rz[8] - 5k)) * √2) / Rz[1], drawn at
//             (X_k, AttenuationFactor(X_k)) with X_k = -w_k; green
//   series 2  (√2, j) for j = 0, 1, 2; black
//   series 3  (-√2, j) for j = 0, 1, 2; black

#include "calc/calc_state.h"
#include "calc/colour.h"
#include "charts/series_target.h"

namespace ke::charts {

inline constexpr int kMarkerSeries = 0;
inline constexpr int kCurveSeries = 1;
inline constexpr int kPositiveReferenceSeries = 2;
inline constexpr int kNegativeReferenceSeries = 3;

inline constexpr int kMarkerCount = 10;
inline constexpr int kCurvePointCount = 300;
inline constexpr int kReferencePointCount = 3;
inline constexpr int kClearanceStep = 5;  // m between neighbouring markers and curve points

inline constexpr Colour kMarkerColour = clBlack;
inline constexpr Colour kCurveColour = clGreen;
inline constexpr Colour kReferenceColour = clBlack;

// Stage 10 of the Compute command: reads h, Rz[1] and Rz[8] (0 when NF < 8) and adds the
// markers, then the curve, then the reference lines, point by point as listed above.
void AddAttenuationSeries(const CalcState& st, SeriesTarget& view);

}  // namespace ke::charts
