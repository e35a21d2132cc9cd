// SPDX-License-Identifier: MIT
#include "calc/attenuation.h"

#include "calc/statement.h"
#include "calc/x87.h"

namespace ke::attenuation {
namespace {

// θ = x * (x * π/2), an extended intermediate.
long double Theta(Real6 x) { return L(x) * (L(x) * kPiOverTwo); }

}  // namespace

FresnelPair FresnelIntegrals(Real6 x) {
  FresnelPair out;
  // Step 1: small-argument formulas.
  if (L(x) < kSmallArgumentBound) {
    StoreStatement(out.C, L(x));
    StoreStatement(out.S, L(x) * (L(x) * (L(x) * kPiOverSix)));
  }
  // Step 2: rational formulas; for 0.2 < x < 0.21 they overwrite step 1's values.
  if (L(x) > kRationalBound) {
    Real6 fa, ga;
    StoreStatement(fa, (L(x) * 0.926L + 1.0L) / (L(x) * (L(x) * 3.104L) + (L(x) * 1.792L + 2.0L)));
    StoreStatement(ga, 1.0L / (L(x) * (L(x) * (L(x) * 6.67L)) + (L(x) * (L(x) * 3.492L) + (L(x) * 4.142L + 2.0L))));
    // The sine and cosine of the same θ, taken once for both statements: FSIN and FCOS
    // give the same bits for the same operand, and raise none of the reported flags.
    const long double theta = Theta(x), sine = x87::Sin(theta), cosine = x87::Cos(theta);
    StoreStatement(out.C, (L(fa) * sine + kOneHalf) - L(ga) * cosine);
    StoreStatement(out.S, (kOneHalf - L(fa) * cosine) - L(ga) * sine);
  }
  return out;
}

Real6 FactorFromIntegrals(Real6 C, Real6 S, int sign) {
  Real6 Cs, Ss, P, Q, R, factor;
  StoreStatement(Cs, L(C) * sign);
  StoreStatement(Ss, L(S) * sign);
  StoreStatement(P, (L(Cs) - L(Ss)) * kOneHalf);
  StoreStatement(Q, L(Cs) - L(P));
  StoreStatement(R, kOneHalf - L(Q));
  StoreStatement(factor, x87::Sqrt(L(P) * L(P) + L(R) * L(R)));
  return factor;
}

Real6 AttenuationFactor(Real6 v) {
  // Step 1: sign and magnitude; zero counts as positive.
  int sign = 1;
  Real6 x = v;
  if (L(v) < 0.0L) {
    sign = -1;
    StoreStatement(x, -L(v));
  }
  // Steps 2 and 3.
  const FresnelPair integrals = FresnelIntegrals(x);
  return FactorFromIntegrals(integrals.C, integrals.S, sign);
}

Real6 ReducedClearance(long double clearance, Real6 Rz1) {
  Real6 v;
  StoreStatement(v, (-clearance * x87::kSqrt2) / L(Rz1));
  return v;
}

Real6 Decibels(Real6 Vf) {
  Real6 db;
  StoreStatement(db, (x87::Ln(L(Vf)) * kFieldDecibels) / x87::Ln(10.0L));
  return db;
}

}  // namespace ke::attenuation
