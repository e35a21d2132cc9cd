// SPDX-License-Identifier: MIT
#include "calc/exact_attenuation.h"

#include <cerf.h>

#include <bit>
#include <cmath>
#include <complex>

#include "calc/x87.h"

namespace ke::exact {
namespace {

// libcerf takes and returns C99 complex doubles; they have the layout of std::complex
// (real part, then imaginary part), so the values pass as bit copies. The type is taken
// from the library's own declaration.
template <typename Result, typename Argument>
Argument ArgumentOf(Result (*)(Argument));
using CerfComplex = decltype(ArgumentOf(&cerf));
static_assert(sizeof(CerfComplex) == sizeof(std::complex<double>));

std::complex<double> Erf(std::complex<double> z) {
  const x87::EnvironmentGuard keepUnit;
  return std::bit_cast<std::complex<double>>(cerf(std::bit_cast<CerfComplex>(z)));
}

}  // namespace

FresnelPair FresnelIntegrals(double x) {
  // Step 1: the argument of erf, ((1 - i) / 2) * √π * |x| = a - i a.
  const double magnitude = std::fabs(x);
  const double a = 0.5 * kSqrtPi * magnitude;
  // Step 2: C + i S = ((1 + i) / 2) * (u + i w) = ((u - w) + i (u + w)) / 2.
  const std::complex<double> e = Erf({a, -a});
  const double C = 0.5 * (e.real() - e.imag());
  const double S = 0.5 * (e.real() + e.imag());
  // Step 3: odd symmetry.
  return std::signbit(x) ? FresnelPair{-C, -S} : FresnelPair{C, S};
}

double AttenuationFactor(double v) {
  const FresnelPair integrals = FresnelIntegrals(v);
  const double P = (integrals.C - integrals.S) * 0.5;
  const double Q = integrals.C - P;
  const double R = 0.5 - Q;
  return std::sqrt(P * P + R * R);
}

double Decibels(double factor) { return 20.0 * std::log10(factor); }

}  // namespace ke::exact
