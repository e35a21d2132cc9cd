// SPDX-License-Identifier: MIT
#include "calc/geometry.h"

#include "calc/statement.h"
#include "calc/x87.h"

namespace ke::geometry {

Real6 Wavelength(Real6 f) {
  Real6 lam;
  StoreStatement(lam, kSpeedOfLight / (L(f) * kHzPerMHz));
  return lam;
}

Real6 WaveNumber(Real6 lam) {
  Real6 k;
  StoreStatement(k, kTwoPi / L(lam));
  return k;
}

Real6 ZoneRadius(Real6 lam, Real6 r, Real6 z0, int n) {
  Real6 rz;
  // Regrouping these factors can change the rounding of the result. With r > 0 the root needs z0
  // between 0 and r; at either end the product, and so the radius, is 0.
  StoreStatement(rz, x87::Sqrt((((L(lam) * (L(z0) * (L(r) - L(z0)))) * kMetresPerKm) * n) / L(r)));
  return rz;
}

Real6 HalfPath(Real6 r) {
  Real6 c0;
  StoreStatement(c0, (L(r) * kOneHalf) * kMetresPerKm);
  return c0;
}

Real6 FirstZoneSemiAxis(Real6 r, Real6 lam) {
  Real6 b1;
  StoreStatement(b1, x87::Sqrt((L(r) * L(lam)) * kMetresPerKm) * kOneHalf);
  return b1;
}

Real6 CommonSemiAxis(Real6 b1, Real6 c0) {
  Real6 a1;
  StoreStatement(a1, x87::Sqrt(L(b1) * L(b1) + L(c0) * L(c0)));
  return a1;
}

Real6 ObstacleOffset(Real6 z0, Real6 r) {
  Real6 zc;
  // Negative before mid-path: z0 = 2, r = 10 gives -3000.
  StoreStatement(zc, (L(z0) - L(r) * kOneHalf) * kMetresPerKm);
  return zc;
}

Real6 ZoneSemiAxis(Real6 r, Real6 lam, int n) {
  Real6 bz;
  // Multiplying by n = 1 is exact, so bz[1] matches b1 bit for bit as long as the grouping stays
  // that of FirstZoneSemiAxis.
  StoreStatement(bz, x87::Sqrt(((L(r) * L(lam)) * kMetresPerKm) * n) * kOneHalf);
  return bz;
}

Real6 Clearance(Real6 lam, Real6 r, Real6 z0) {
  Real6 h0;
  StoreStatement(h0, x87::Sqrt(((((L(z0) * L(lam)) * (L(r) - L(z0))) * kMetresPerKm) * kOneThird) / L(r)));
  return h0;
}

Real6 AngleOfStep(int q) {
  Real6 fi;
  StoreStatement(fi, q * kRadiansPerDegree);
  return fi;
}

const std::array<AngleStep, kAngleSteps + 1>& AngleSteps() {
  static const std::array<AngleStep, kAngleSteps + 1> steps = [] {
    std::array<AngleStep, kAngleSteps + 1> table{};
    // Entry 0 keeps its initial cos of 0, not 1, so it cannot serve as the angle 0.
    for (int q = 1; q <= kAngleSteps; ++q) {
      AngleStep& step = table[static_cast<std::size_t>(q)];
      step.fi = AngleOfStep(q);
      // Taken from the stored, rounded angle rather than from q * kRadiansPerDegree, so
      // recomputing from fi gives the same bits.
      step.sin = x87::Sin(L(step.fi));
      step.cos = x87::Cos(L(step.fi));
    }
    return table;
  }();
  return steps;
}

}  // namespace ke::geometry
