// SPDX-License-Identifier: MIT
#include "charts/attenuation_series.h"

#include "calc/attenuation.h"
#include "calc/statement.h"
#include "calc/x87.h"

namespace ke::charts {

void AddAttenuationSeries(const CalcState& st, SeriesTarget& view) {
  // Without points only the reduced clearances are worked out, in the same order: they can
  // overflow. The factor of any Real6 completes (attenuation.h), and so does the negation.
  const bool points = view.TakesPoints();

  // Markers: clearance c_k = h -/+ 5k, formed inside the statement of v_k.
  charts::Series& markers = view.ChartSeries(ChartId::Attenuation, kMarkerSeries);
  for (int k = 1; k <= kMarkerCount; ++k) {
    const long double clearance = L(st.h) > 0.0L ? L(st.h) - kClearanceStep * k : L(st.h) + kClearanceStep * k;
    const Real6 v = attenuation::ReducedClearance(clearance, st.Rz[1]);
    if (!points) continue;
    const Real6 y = attenuation::AttenuationFactor(v);
    markers.Add(static_cast<double>(L(v)), static_cast<double>(L(y)), kMarkerColour);
  }

  // Curve: w_k is the reduced clearance of Rz[8] - 5k; the point stands at X = -w_k.
  charts::Series& curve = view.ChartSeries(ChartId::Attenuation, kCurveSeries);
  for (int k = 1; k <= kCurvePointCount; ++k) {
    const Real6 w = attenuation::ReducedClearance(L(st.Rz[8]) - kClearanceStep * k, st.Rz[1]);
    if (!points) continue;
    Real6 x;
    StoreStatement(x, -L(w));
    const Real6 y = attenuation::AttenuationFactor(x);
    curve.Add(static_cast<double>(L(x)), static_cast<double>(L(y)), kCurveColour);
  }

  if (!points) return;
  // Reference lines at X = ±√2, the reduced clearances of the clearances ∓Rz[1].
  const double root2 = static_cast<double>(x87::Sqrt(2.0L));
  charts::Series& positive = view.ChartSeries(ChartId::Attenuation, kPositiveReferenceSeries);
  charts::Series& negative = view.ChartSeries(ChartId::Attenuation, kNegativeReferenceSeries);
  for (int j = 0; j < kReferencePointCount; ++j) {
    positive.Add(root2, j, kReferenceColour);
    negative.Add(-root2, j, kReferenceColour);
  }
}

}  // namespace ke::charts
