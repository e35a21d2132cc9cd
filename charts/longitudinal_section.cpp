// SPDX-License-Identifier: MIT
#include "charts/longitudinal_section.h"

#include <array>
#include <cmath>

#include "calc/geometry.h"
#include "calc/statement.h"
#include "charts/zone_scheme.h"

namespace ke::charts {

void AddLongitudinalSection(CalcState& st, SeriesTarget& view) {
  st.c0 = geometry::HalfPath(st.r);
  st.b1 = geometry::FirstZoneSemiAxis(st.r, st.lam);
  st.a1 = geometry::CommonSemiAxis(st.b1, st.c0);
  st.zc = geometry::ObstacleOffset(st.z0, st.r);
  if (st.NF < 1) return;

  const auto& steps = geometry::AngleSteps();
  charts::Series& marker = view.ChartSeries(ChartId::LongitudinalSection, kObstacleSeries);
  const double markerX = static_cast<double>(L(st.zc));
  const Real6* const lastZone = st.yz[static_cast<std::size_t>(st.NF)].data();
  // Loads that are the same for every step.
  const long double a1 = L(st.a1);
  const long double h = L(st.h);
  // The X of step q, a1 · sin, is the same for every zone: stored for the first, then kept.
  std::array<double, kAngleSteps + 1> stepX{};
  for (int n = 1; n <= st.NF; ++n) {
    const auto zone = static_cast<std::size_t>(n);
    st.bz[zone] = geometry::ZoneSemiAxis(st.r, st.lam, n);
    // The steps scale stored semi-axes by a sine or cosine (|.| <= 1): they cannot raise,
    // and only points use them.
    if (!view.TakesPoints()) continue;
    const Colour colour = st.ColorCycle[static_cast<std::size_t>(ColourEntry(n))];
    charts::Series& upper = view.ChartSeries(ChartId::LongitudinalSection, UpperHalfSeries(n));
    charts::Series& lower = view.ChartSeries(ChartId::LongitudinalSection, LowerHalfSeries(n, st.NF));
    Real6* const yz = st.yz[zone].data();
    const long double semiAxis = L(st.bz[zone]);
    for (std::size_t q = 1; q <= kAngleSteps; ++q) {
      const geometry::AngleStep& step = steps[q];
      if (n == 1) {
        st.fi[q] = step.fi;
        Real6 x;
        StoreStatement(x, a1 * step.sin);
        stepX[q] = static_cast<double>(L(x));
      }
      StoreStatement(yz[q], std::fabs(semiAxis * step.cos));
      const double y = static_cast<double>(L(yz[q]));
      upper.Add(stepX[q], y, colour);
      lower.Add(stepX[q], -y, colour);
      // Read after the store above: for n == NF this is the value just written.
      marker.Add(markerX, static_cast<double>(-L(lastZone[q]) - h), kObstacleColour);
    }
  }
}

}  // namespace ke::charts
