// SPDX-License-Identifier: MIT
#pragma once

// The knife-edge attenuation factor of a reduced clearance, built from approximate Fresnel
// integrals. Every quantity is a Real6 between statements; each function body is a
// sequence of statements, each ending in a Real6 store.

#include "calc/real6.h"

namespace ke::attenuation {

// Constants, as the nearest extended values to the numbers named (π/6 and π/2 nearest to
// the exact values); tests check the significands of the two angles.
inline constexpr long double kSmallArgumentBound = 0.21L;  // x < 0.21: small-argument formulas
inline constexpr long double kRationalBound = 0.2L;        // x > 0.2: rational formulas
// π/6 = 0.52359877559829887308, significand 860A91C16B9B2C23.
inline constexpr long double kPiOverSix = 0x860A91C16B9B2C23p-64L;
// π/2 = 1.5707963267948966192, significand C90FDAA22168C235.
inline constexpr long double kPiOverTwo = 0xC90FDAA22168C235p-63L;
inline constexpr long double kOneHalf = 0.5L;
inline constexpr long double kFieldDecibels = 20.0L;  // dB of a field-strength ratio: 20 * log10

struct FresnelPair {
  Real6 C;  // cosine integral
  Real6 S;  // sine integral
};

// The Fresnel integrals of x by two overlapping formulas, tested in this order:
//   x < 0.21: C = x, S = x * (x * (x * π/6));
//   x > 0.2:  the rational approximations f(x) = (1 + 0.926x) / (2 + 1.792x + 3.104x^2),
//             g(x) = 1 / (2 + 4.142x + 3.492x^2 + 6.67x^3) with θ = x * (x * π/2):
//             C = (f sin θ + 0.5) - g cos θ, S = (0.5 - f cos θ) - g sin θ.
// For 0.2 < x < 0.21 both run and the rational values, computed last, are the result. A
// negative x always takes the small-argument formulas only, whatever its magnitude.
FresnelPair FresnelIntegrals(Real6 x);

// The field-strength ratio behind a knife edge for the integrals of the argument whose
// sign is `sign` (+1 or -1): Cs = C * sign, Ss = S * sign, P = (Cs - Ss) * 0.5,
// Q = Cs - P, R = 0.5 - Q, result √(P * P + R * R).
Real6 FactorFromIntegrals(Real6 C, Real6 S, int sign);

// The attenuation factor of the signed reduced clearance v: the integrals of |v| combined
// with the sign of v (v = 0 counts as positive). Gives exactly 0.5 at v = 0.
// Completes for every Real6 v: the rational formulas' denominators exceed 2, their
// quotients stay within 0..1, sine and cosine within -1..1 (0 beyond 2^63), so C, S and
// the factor stay within a few units and no statement overflows or is invalid.
Real6 AttenuationFactor(Real6 v);

// The reduced clearance of a clearance `clearance` (m): ((-clearance) * √2) / Rz1, with √2
// the extended square root of 2; `clearance` is any extended value, so callers may form it
// from a Real6 inside the same statement. Rz1 = 0 raises the division-by-zero error.
Real6 ReducedClearance(long double clearance, Real6 Rz1);

// The factor in decibels: (ln(Vf) * 20) / ln(10). Vf = 0 raises the division-by-zero error.
Real6 Decibels(Real6 Vf);

}  // namespace ke::attenuation
