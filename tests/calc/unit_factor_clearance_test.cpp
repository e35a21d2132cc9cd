// SPDX-License-Identifier: MIT
#include "calc/unit_factor_clearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/exact_attenuation.h"

namespace ke {
namespace {

// h / R1 of the first unit factor: 0.5501444162580649740 by a 40-digit root search on
// mpmath's Fresnel integrals (v = -0.7780216947359849359).
constexpr double kReferenceRatio = 0.5501444162580649740;

// The same root by another method: Newton's iteration on g(v) = F(v)² - 1, with
// g'(v) = -((½ - C(v)) cos(πv²/2) + (½ - S(v)) sin(πv²/2)) from the derivatives
// C' = cos(πv²/2), S' = sin(πv²/2), started at the rule-of-thumb clearance.
double NewtonRoot() {
  double v = -0.6 * exact::kSqrtTwo;
  for (int i = 0; i < 20; ++i) {
    const exact::FresnelPair integrals = exact::FresnelIntegrals(v);
    const double a = 0.5 - integrals.C, b = 0.5 - integrals.S;
    const double phase = std::numbers::pi / 2 * v * v;
    const double g = (a * a + b * b) / 2 - 1.0;
    const double slope = -(a * std::cos(phase) + b * std::sin(phase));
    v -= g / slope;
  }
  return v;
}

TEST(UnitFactorClearance, Root) {
  const double v = exact::UnitFactorReducedClearance();
  const double ratio = exact::UnitFactorClearanceRatio();
  EXPECT_NEAR(ratio, kReferenceRatio, 1e-9);
  EXPECT_NEAR(ratio, -NewtonRoot() / exact::kSqrtTwo, 1e-9);
  EXPECT_NEAR(v, -0.7780216947359849, 1e-12);
  // The factor is 1 there, above 1 just on the clear side, below it just on the shadow side.
  EXPECT_NEAR(exact::AttenuationFactor(v), 1.0, 1e-12);
  EXPECT_GT(exact::AttenuationFactor(v - 1e-9), 1.0);
  EXPECT_LT(exact::AttenuationFactor(v + 1e-9), 1.0);
  // It is the first crossing coming from the shadow: below 1 all the way from v = 4.
  for (double w = 4.0; w > v + 1e-6; w -= 1e-3) ASSERT_LT(exact::AttenuationFactor(w), 1.0) << w;
}

TEST(UnitFactorClearance, Tolerance) {
  // A coarse tolerance gives a root within it; the default one, within 1e-12.
  EXPECT_NEAR(exact::UnitFactorReducedClearance(1e-3), -0.7780216947359849, 1e-3);
  EXPECT_NEAR(exact::UnitFactorReducedClearance(1e-12), -0.7780216947359849, 1e-12);
  // A tolerance below the spacing of doubles stops where no double is left between the ends.
  EXPECT_NEAR(exact::UnitFactorReducedClearance(0.0), -0.7780216947359849, 1e-15);
}

// In metres for variant 1 (f = 100 MHz, r = 100 km, z0 = 10 km: R1 = 164.316767252 m),
// beside the window's h0 = 94.868 m (R1 / √3).
TEST(UnitFactorClearance, Metres) {
  const double R1 = 164.316767252;
  EXPECT_NEAR(exact::UnitFactorClearance(R1), 90.3979520, 1e-6);
  EXPECT_NEAR(exact::RuleOfThumbClearance(R1), 98.5900604, 1e-7);
  EXPECT_LT(exact::UnitFactorClearance(R1), R1 / std::sqrt(3.0));
  EXPECT_LT(R1 / std::sqrt(3.0), exact::RuleOfThumbClearance(R1));
  EXPECT_EQ(exact::UnitFactorClearance(0.0), 0.0);
}

}  // namespace
}  // namespace ke
