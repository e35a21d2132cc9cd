// SPDX-License-Identifier: MIT
#pragma once

// The knife-edge attenuation factor from the Fresnel integrals evaluated to full double
// precision, beside the approximate one of attenuation.h: the same argument, the same
// combination of C and S, only the integrals differ. Used to show how far the window's
// approximation lies from the exact diffraction result; it never feeds a result field.
//
// The integrals come from the complex error function (libcerf):
//   C(x) + i S(x) = ((1 + i) / 2) * erf(((1 - i) / 2) * √π * x).
// Against it, the window's approximation is off by at most 0.0210669 dB over [-4, 0.5]
// (0.24 % too high, at v = 0.22615, just inside the rational formulas' range) and by
// 0.040 dB over the chart's X range [-4, 0.7], at its right end; the factors differ by at
// most 0.0015369 (at v = -1.95658).
//
// The routines run in double on the SSE unit and leave the x87 unit as they found it
// (control word and status flags), so they may be called between the Compute command's
// statements without touching their floating-point checks.

namespace ke::exact {

// √π, the scale of the error function's argument.
inline constexpr double kSqrtPi = 1.7724538509055160273;

struct FresnelPair {
  double C;  // cosine integral ∫0^x cos(πt²/2) dt
  double S;  // sine integral ∫0^x sin(πt²/2) dt
};

// The Fresnel integrals of x, odd in x (evaluated at |x| and given the sign of x, so
// C(-x) = -C(x) and S(-x) = -S(x) to the bit). The absolute error is a few units of
// 1e-16 for |x| <= 6; S, formed as the half sum of two nearly opposite parts of erf, keeps
// that absolute error also where it is tiny, so its relative error grows as x -> 0
// (about 1e-12 at x = 0.01).
FresnelPair FresnelIntegrals(double x);

// The attenuation factor of the signed reduced clearance v, as AttenuationFactor
// combines its integrals: with Cs = C(v), Ss = S(v) (the integrals of |v| times the sign
// of v), P = (Cs - Ss) / 2, Q = Cs - P, R = 1/2 - Q, the factor is √(P² + R²), that is
// √(((1/2 - C(v))² + (1/2 - S(v))²) / 2). Exactly 0.5 at v = 0; above 0.5 for v < 0 (the
// top below the line of sight), below it for v > 0 (the shadow); 1 as v -> -∞, 0 as
// v -> +∞.
double AttenuationFactor(double v);

// A factor in decibels: 20 * log10(factor).
double Decibels(double factor);

}  // namespace ke::exact
