// SPDX-License-Identifier: MIT
#include "charts/cross_section.h"

#include <cmath>

#include "calc/geometry.h"
#include "calc/statement.h"
#include "charts/zone_scheme.h"

namespace ke::charts {

void AddCrossSection(CalcState& st, SeriesTarget& view) {
  st.ColorCycle = kZoneColours;
  if (st.NF < 1) return;

  const auto& steps = geometry::AngleSteps();
  charts::Series& obstacle = view.ChartSeries(ChartId::CrossSection, kObstacleSeries);
  const double obstacleY = -static_cast<double>(L(st.h));
  for (int n = 1; n <= st.NF; ++n) {
    const auto zone = static_cast<std::size_t>(n);
    st.Rz[zone] = geometry::ZoneRadius(st.lam, st.r, st.z0, n);
    // The steps scale the stored radius by a cosine or sine (|.| <= 1, so the product and
    // its rounding stay within the radius): they cannot raise, and only points use them.
    if (!view.TakesPoints()) continue;
    const Colour colour = st.ColorCycle[static_cast<std::size_t>(ColourEntry(n))];
    charts::Series& upper = view.ChartSeries(ChartId::CrossSection, UpperHalfSeries(n));
    charts::Series& lower = view.ChartSeries(ChartId::CrossSection, LowerHalfSeries(n, st.NF));
    Real6* const xz = st.xz[zone].data();
    Real6* const yz = st.yz[zone].data();
    const long double radius = L(st.Rz[zone]);  // the same load for every step of the zone
    for (std::size_t q = 1; q <= kAngleSteps; ++q) {
      const geometry::AngleStep& step = steps[q];
      st.fi[q] = step.fi;
      StoreStatement(xz[q], radius * step.cos);
      StoreStatement(yz[q], std::fabs(radius * step.sin));
      const double x = static_cast<double>(L(xz[q]));
      const double y = static_cast<double>(L(yz[q]));
      upper.Add(x, y, colour);
      lower.Add(x, -y, colour);
      obstacle.Add(x, obstacleY, kObstacleColour);
    }
  }
}

}  // namespace ke::charts
