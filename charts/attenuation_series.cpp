// SPDX-License-Identifier: MIT
#include "charts/attenuation_series.h"

#include "calc/attenuation.h"
#include "calc/statement.h"
#include "calc/x87.h"

namespace ke::charts {

namespace {

// The clearances of marker k and of curve point k, as the statements of v_k and w_k form them.
long double MarkerClearance(const CalcState& st, int k) {
  return L(st.h) > 0.0L ? L(st.h) - kClearanceStep * k : L(st.h) + kClearanceStep * k;
}
long double CurveClearance(const CalcState& st, int k) { return L(st.Rz[8]) - kClearanceStep * k; }

}  // namespace

void AddAttenuationSeries(const CalcState& st, SeriesTarget& view) {
  if (!view.TakesPoints()) {
    // Without points only the reduced clearances can end the Compute, by a store that
    // overflows. By now Rz[1] is finite and not zero (stage 9 divided by it), so no flag
    // can rise, and each clearance runs monotonically in k: the magnitudes of v_k and w_k
    // are largest at the first or the last k, and one of those overflows if any does,
    // with the same error. The factor of any Real6 completes (attenuation.h), and so does
    // the negation.
    for (const int k : {1, kMarkerCount}) attenuation::ReducedClearance(MarkerClearance(st, k), st.Rz[1]);
    for (const int k : {1, kCurvePointCount}) attenuation::ReducedClearance(CurveClearance(st, k), st.Rz[1]);
    return;
  }

  // Markers: clearance c_k = h -/+ 5k, formed inside the statement of v_k.
  charts::Series& markers = view.ChartSeries(ChartId::Attenuation, kMarkerSeries);
  for (int k = 1; k <= kMarkerCount; ++k) {
    const Real6 v = attenuation::ReducedClearance(MarkerClearance(st, k), st.Rz[1]);
    const Real6 y = attenuation::AttenuationFactor(v);
    markers.Add(static_cast<double>(L(v)), static_cast<double>(L(y)), kMarkerColour);
  }

  // Curve: w_k is the reduced clearance of Rz[8] - 5k; the point stands at X = -w_k.
  charts::Series& curve = view.ChartSeries(ChartId::Attenuation, kCurveSeries);
  for (int k = 1; k <= kCurvePointCount; ++k) {
    const Real6 w = attenuation::ReducedClearance(CurveClearance(st, k), st.Rz[1]);
    Real6 x;
    StoreStatement(x, -L(w));
    const Real6 y = attenuation::AttenuationFactor(x);
    curve.Add(static_cast<double>(L(x)), static_cast<double>(L(y)), kCurveColour);
  }

  // Reference lines at X = ±√2, the reduced clearances of the clearances ∓Rz[1].
  const double root2 = static_cast<double>(x87::kSqrt2);
  charts::Series& positive = view.ChartSeries(ChartId::Attenuation, kPositiveReferenceSeries);
  charts::Series& negative = view.ChartSeries(ChartId::Attenuation, kNegativeReferenceSeries);
  for (int j = 0; j < kReferencePointCount; ++j) {
    positive.Add(root2, j, kReferenceColour);
    negative.Add(-root2, j, kReferenceColour);
  }
}

}  // namespace ke::charts
