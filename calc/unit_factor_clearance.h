// SPDX-License-Identifier: MIT
#pragma once

// The clearance at which the exact knife-edge factor (exact_attenuation.h) first reaches 1
// coming from the shadow, and the 0.6 * R1 clearance that engineers take as "free of
// obstruction". Both scale with the first zone's radius R1 alone. The window's h0 is
// neither: it is R1 / √3 = 0.5774·R1 (v = −0.816, where the exact factor is 1.0245), while
// the window's own approximation reaches 1 at 0.5498·R1, beside the exact 0.5501·R1.
//
// Reduced clearance and clearance are tied as in the window: v = -√2 * h / R1, so
// h / R1 = -v / √2.

namespace ke::exact {

inline constexpr double kSqrtTwo = 1.4142135623730951;
inline constexpr double kRuleOfThumbRatio = 0.6;  // h / R1 of the rule of thumb

// The bracket of the search, in v. Coming from the shadow (v falling from +∞) the factor
// rises monotonically through 0.5 at v = 0 to its largest value, 1.1707 at v = -1.2172,
// so on [-1.2, 0] it crosses 1 exactly once, and that crossing is the first one.
inline constexpr double kSearchFrom = -1.2;  // factor 1.1703
inline constexpr double kSearchTo = 0.0;     // factor 0.5
inline constexpr double kRootTolerance = 1e-12;

// The reduced clearance v at which the exact factor first reaches 1, by bisection of the
// bracket above until it is at most `tolerance` wide; the middle of the last bracket.
// -0.77802169473598 (h / R1 = 0.55014441625806).
double UnitFactorReducedClearance(double tolerance = kRootTolerance);

// h / R1 of that clearance: -v / √2.
double UnitFactorClearanceRatio(double tolerance = kRootTolerance);

// h / R1 of that clearance at the default tolerance. It depends on no case, so it is
// searched once, at the first call.
double KnownUnitFactorClearanceRatio();

// The clearances in metres for a first zone of radius R1 (m).
double UnitFactorClearance(double R1);
double RuleOfThumbClearance(double R1);

}  // namespace ke::exact
