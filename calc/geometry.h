// SPDX-License-Identifier: MIT
#pragma once

// The wave and path quantities of the Compute command: wavelength and wave number, the
// Fresnel zone radii at the obstacle, the quantities that place the zones' ellipses along
// the path, and the clearance h0. Inputs are the stored Real6 values (f in MHz, r and z0
// in km); every length computed is in metres, the factor 1000 from km to m standing
// inside each formula. Each function is one statement: it evaluates its formula in
// extended precision in exactly the order written, and stores the result as a Real6
// (raising the statement's floating-point error, or the overflow of the store).

#include <array>

#include "calc/calc_state.h"
#include "calc/real6.h"

namespace ke::geometry {

// Constants, as extended values. Those that are not exact are the nearest extended values
// to the numbers named; tests check their significands.
inline constexpr long double kSpeedOfLight = 300000000.0L;  // m/s, exact
inline constexpr long double kHzPerMHz = 1000000.0L;        // exact
inline constexpr long double kMetresPerKm = 1000.0L;        // exact
inline constexpr long double kOneHalf = 0.5L;               // exact
// 2π = 6.28318530717958647703, significand C90FDAA22168C235.
inline constexpr long double kTwoPi = 0xC90FDAA22168C235p-61L;
// 1/3, significand AAAAAAAAAAAAAAAB.
inline constexpr long double kOneThird = 0xAAAAAAAAAAAAAAABp-65L;
// One degree in radians, π/180 = 0.0174532925199432957692, significand 8EFA351294E9C8AE.
inline constexpr long double kRadiansPerDegree = 0x8EFA351294E9C8AEp-69L;

// lam = 300000000 / (f * 1000000), m.
Real6 Wavelength(Real6 f);

// k = 2π / lam, rad/m.
Real6 WaveNumber(Real6 lam);

// Rz[n] = √((((lam * (z0 * (r - z0))) * 1000) * n) / r): the radius of zone n at the
// obstacle, m. n is converted exactly from the integer.
Real6 ZoneRadius(Real6 lam, Real6 r, Real6 z0, int n);

// c0 = (r * 0.5) * 1000, the half path, m.
Real6 HalfPath(Real6 r);

// b1 = √((r * lam) * 1000) * 0.5, the first zone's radius at mid-path, m.
Real6 FirstZoneSemiAxis(Real6 r, Real6 lam);

// a1 = √(b1 * b1 + c0 * c0), the semi-major axis of the first zone's ellipse, m; the
// horizontal semi-axis of every zone's ellipse.
Real6 CommonSemiAxis(Real6 b1, Real6 c0);

// zc = (z0 - r * 0.5) * 1000, the obstacle's offset from mid-path, m.
Real6 ObstacleOffset(Real6 z0, Real6 r);

// bz[n] = √(((r * lam) * 1000) * n) * 0.5, the radius of zone n at mid-path, m; for n = 1
// it equals b1 to the last bit.
Real6 ZoneSemiAxis(Real6 r, Real6 lam, int n);

// h0 = √(((((z0 * lam) * (r - z0)) * 1000) * (1/3)) / r), the clearance at which the
// attenuation factor equals 1, m: the first zone's radius divided by √3, whatever r.
Real6 Clearance(Real6 lam, Real6 r, Real6 z0);

// fi[q] = q * (π/180), angle step q (q degrees) in radians.
Real6 AngleOfStep(int q);

// Angle step q with the sine and cosine of its stored angle, as extended values.
struct AngleStep {
  Real6 fi;
  long double sin = 0.0L;
  long double cos = 0.0L;
};

// Steps 1..kAngleSteps (entry 0 unused). The values depend on nothing but q, so the table
// is computed once, on first use, and equals AngleOfStep(q), x87::Sin and x87::Cos of it
// bit for bit.
const std::array<AngleStep, kAngleSteps + 1>& AngleSteps();

}  // namespace ke::geometry
