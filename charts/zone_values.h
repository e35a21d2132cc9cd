// SPDX-License-Identifier: MIT
#pragma once

// The values behind the drawn zones, as the Compute command stored them: the semi-axes of
// the ellipses of the longitudinal section and the radii of the circles of the
// cross-section. A chart's readout speaks of a zone through these, not through its
// points. Entries of zones the command did not reach stay zero; entry 0 is unused.

#include <array>

#include "calc/calc_state.h"
#include "calc/real6.h"

namespace ke::charts {

struct ZoneValues {
  Real6 a1;                                    // semi-axis along the path, common to every ellipse, m
  std::array<Real6, kMaxDrawnZones + 1> bz{};  // semi-axis across the path of zone n's ellipse, m
  std::array<Real6, kMaxDrawnZones + 1> Rz{};  // radius of zone n in the plane of the obstacle, m
};

inline ZoneValues ZoneValuesOf(const CalcState& st) {
  ZoneValues values;
  values.a1 = st.a1;
  for (int n = 1; n <= kMaxDrawnZones; ++n) {
    values.bz[static_cast<std::size_t>(n)] = st.bz[static_cast<std::size_t>(n)];
    values.Rz[static_cast<std::size_t>(n)] = st.Rz[static_cast<std::size_t>(n)];
  }
  return values;
}

}  // namespace ke::charts
