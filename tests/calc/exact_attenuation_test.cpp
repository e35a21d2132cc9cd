// SPDX-License-Identifier: MIT
#include "calc/exact_attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/attenuation.h"
#include "calc/real6.h"
#include "calc/x87.h"

namespace ke {
namespace {

// Reference values: the Fresnel integrals and the factor evaluated with 40-digit
// arithmetic (mpmath's fresnelc and fresnels), shown to 20 digits.
TEST(ExactFresnelIntegrals, ReferenceValues) {
  struct Row {
    double x;
    double C, S;
    double tolerance;  // absolute
    const char* reason;
  };
  const Row rows[] = {
      {1.0, 0.77989340037682282947, 0.43825914739035476608, 2e-16, "the values every table quotes"},
      {0.1, 0.09999753262708506805, 0.00052358954761221059949, 3e-16, "the window's small-argument range"},
      {0.5, 0.49234422587144639288, 0.064732432859999277611, 2e-16, "the window's rational range starts"},
      {1.5, 0.44526117603982153506, 0.69750496008209301308, 2e-16, "S past its first maximum at √2"},
      {2.0, 0.4882534060753407545, 0.3434156783636982422, 2e-16, "both below ½ again"},
      {3.0, 0.60572078929768562956, 0.4963129989673750361, 3e-16, "C on a swing above ½"},
      {4.0, 0.49842603303817761553, 0.42051575424692842445, 3e-16, "the left edge of the chart"},
      {6.0, 0.49953146785550112019, 0.44696076123693027762, 5e-16, "beyond every chart point but one"},
      // The phase πx²/2 = 15708 carries the rounding of x² (x² ε ≈ 2e-12 rad, times the
      // 1/(πx) amplitude of the swing).
      {100.0, 0.49999989867881789756, 0.49681690114783755327, 2e-14, "far along the spiral"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const exact::FresnelPair integrals = exact::FresnelIntegrals(row.x);
    EXPECT_NEAR(integrals.C, row.C, row.tolerance) << "x = " << row.x;
    EXPECT_NEAR(integrals.S, row.S, row.tolerance) << "x = " << row.x;
  }
}

// Both integrals tend to ½ with swings of amplitude about 1/(πx), C about ½ + sin(πx²/2)/(πx)
// and S about ½ - cos(πx²/2)/(πx).
TEST(ExactFresnelIntegrals, LimitsOneHalf) {
  for (const double x : {10.0, 100.0, 1000.0, 1e6}) {
    SCOPED_TRACE(x);
    const exact::FresnelPair integrals = exact::FresnelIntegrals(x);
    const double amplitude = 1.0 / (std::numbers::pi * x);
    EXPECT_LE(std::fabs(integrals.C - 0.5), amplitude * 1.001);
    EXPECT_LE(std::fabs(integrals.S - 0.5), amplitude * 1.001);
  }
  // 1000: the swing's amplitude is 3e-4; the reference values are close to its bounds.
  const exact::FresnelPair far = exact::FresnelIntegrals(1000.0);
  EXPECT_NEAR(far.C, 0.49999999989867881636, 1e-13);
  EXPECT_NEAR(far.S, 0.49968169011381630608, 1e-13);
}

TEST(ExactFresnelIntegrals, OddToTheBit) {
  for (const double x : {1e-300, 0.001, 0.1, 0.43, 1.0, 2.5, 4.0, 12.5}) {
    SCOPED_TRACE(x);
    const exact::FresnelPair positive = exact::FresnelIntegrals(x);
    const exact::FresnelPair negative = exact::FresnelIntegrals(-x);
    EXPECT_EQ(negative.C, -positive.C);
    EXPECT_EQ(negative.S, -positive.S);
  }
  const exact::FresnelPair zero = exact::FresnelIntegrals(0.0);
  EXPECT_EQ(zero.C, 0.0);
  EXPECT_EQ(zero.S, 0.0);
}

// The Maclaurin series: C = x - (π²/40) x⁵ + (π⁴/3456) x⁹ - …, S = (π/6) x³ - (π³/336) x⁷ +
// (π⁵/42240) x¹¹ - …; the terms left out are below 1e-20 of the value for x <= 0.1. Both
// integrals come from the parts of erf, which are of size x, so the error allowed is a few
// units of 1e-16 of x: for S, tiny beside x, that still pins the scale of the argument of
// erf and the (1 ± i)/2 factors (at x = 0.001, to 1e-8 of S).
TEST(ExactFresnelIntegrals, SmallArgumentSeries) {
  constexpr double pi = std::numbers::pi;
  for (const double x : {0.001, 0.01, 0.05, 0.1}) {
    SCOPED_TRACE(x);
    const double x2 = x * x;
    const double C = x * (1.0 - pi * pi / 40.0 * x2 * x2 + std::pow(pi, 4) / 3456.0 * std::pow(x2, 4));
    const double S =
        x * x2 * (pi / 6.0 - std::pow(pi, 3) / 336.0 * x2 * x2 + std::pow(pi, 5) / 42240.0 * std::pow(x2, 4));
    const exact::FresnelPair integrals = exact::FresnelIntegrals(x);
    EXPECT_NEAR(integrals.C, C, 4e-15 * x);
    EXPECT_NEAR(integrals.S, S, 4e-15 * x);
  }
}

// The factor √(((½ - C(v))² + (½ - S(v))²) / 2) with 40-digit integrals.
TEST(ExactAttenuationFactor, ReferenceValues) {
  struct Row {
    double v;
    double factor;
    const char* reason;
  };
  const Row rows[] = {
      {0.0, 0.5, "the line of sight grazes the top: exactly one half"},
      {-0.43, 0.75871090424623809887, "variant 1's read-back reduced clearance"},
      {-1.2171982507443151388, 1.1706591817019633157, "the largest factor, +1.37 dB"},
      {-4.0, 0.96026136995745686019, "the left edge of the chart: a swing below 1"},
      {-8.0, 0.9802080741886876083, "far below the line of sight"},
      {0.2, 0.40980318360407204895, "where the window's rational formulas begin"},
      {1.5, 0.14492161347703206299, "in the shadow"},
      {4.0, 0.056214867672758890799, "deep in the shadow: about 1/(π v √2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    EXPECT_NEAR(exact::AttenuationFactor(row.v), row.factor, 1e-15) << "v = " << row.v;
  }
  EXPECT_EQ(exact::AttenuationFactor(0.0), 0.5);
  EXPECT_NEAR(exact::AttenuationFactor(-1e6), 1.0, 1e-6);
  EXPECT_NEAR(exact::AttenuationFactor(1e6), 0.0, 1e-6);
}

TEST(ExactAttenuationFactor, Decibels) {
  EXPECT_NEAR(exact::Decibels(0.5), -6.0205999132796239043, 1e-14);
  EXPECT_NEAR(exact::Decibels(exact::AttenuationFactor(-1.2171982507443151388)), 1.3686095145945427, 1e-12);
  EXPECT_EQ(exact::Decibels(1.0), 0.0);
}

// The window's approximation against the exact factor over the chart's X range, [-4, 0.5],
// on a 1e-4 grid of Real6 arguments (both routines see the same value). A 1e-5 grid gives
// the same maximum: 0.0210669 dB (the approximation above the exact factor by 0.24 %) at
// v = 0.22615, just inside the rational formulas' range. The largest difference of the
// factors themselves is 0.0015369, at v = -1.95658.
TEST(ExactAgainstApproximation, LargestDifferenceOnTheChartRange) {
  x87::ResetUnit();
  constexpr int kSteps = 45000;
  double largestDecibels = 0.0, atDecibels = 0.0, largestFactor = 0.0, atFactor = 0.0;
  for (int i = 0; i <= kSteps; ++i) {
    const Real6 v = StoreReal6(-4.0L + 4.5L * i / kSteps);
    const double argument = static_cast<double>(LoadReal6(v));
    const double approximate = static_cast<double>(LoadReal6(attenuation::AttenuationFactor(v)));
    const double exactFactor = exact::AttenuationFactor(argument);
    const double decibels = exact::Decibels(approximate) - exact::Decibels(exactFactor);
    if (std::fabs(decibels) > std::fabs(largestDecibels)) {
      largestDecibels = decibels;
      atDecibels = argument;
    }
    if (std::fabs(approximate - exactFactor) > std::fabs(largestFactor)) {
      largestFactor = approximate - exactFactor;
      atFactor = argument;
    }
  }
  EXPECT_NEAR(largestDecibels, 0.0210669, 2e-7);
  EXPECT_NEAR(atDecibels, 0.22615, 2e-4);
  EXPECT_NEAR(largestFactor, -0.0015369, 2e-7);
  EXPECT_NEAR(atFactor, -1.95658, 2e-4);
  // Both give exactly one half at v = 0.
  EXPECT_EQ(static_cast<double>(LoadReal6(attenuation::AttenuationFactor(Real6{}))), exact::AttenuationFactor(0.0));
}

// The routines leave the x87 unit as they found it, whatever its state: the calculation's
// control word with no flag set, and a state with every flag of a faulted statement set.
TEST(ExactAttenuationFactor, LeavesTheX87UnitAsItFoundIt) {
  const auto callEverything = [] {
    for (const double v : {0.0, -0.43, 0.22615, -4.0, 1e-310, -1e300, 1e300}) {
      (void)exact::AttenuationFactor(v);
      (void)exact::FresnelIntegrals(v);
    }
  };
  x87::ResetUnit();
  callEverything();
  EXPECT_EQ(x87::Status() & 0x3F, 0);
  EXPECT_EQ(x87::ControlWord(), x87::kControlWord);

  volatile long double zero = 0.0L;
  volatile long double sink = x87::Ln(zero);  // zero-divide  NOLINT(clang-analyzer-deadcode.DeadStores)
  sink = x87::Sqrt(-1.0L - zero);             // invalid
  const std::uint16_t dirty = x87::Status() & 0x3F;
  (void)sink;
  ASSERT_EQ(dirty & (x87::kZeroDivideFlag | x87::kInvalidFlag), x87::kZeroDivideFlag | x87::kInvalidFlag);
  callEverything();
  EXPECT_EQ(x87::Status() & 0x3F, dirty);
  x87::ResetUnit();
}

// The guard puts back flags that the code inside it raised.
TEST(X87EnvironmentGuard, PutsBackTheFlags) {
  x87::ResetUnit();
  volatile long double zero = 0.0L;
  {
    const x87::EnvironmentGuard guard;
    volatile long double sink = x87::Ln(zero);
    (void)sink;
    EXPECT_NE(x87::Status() & x87::kZeroDivideFlag, 0);
  }
  EXPECT_EQ(x87::Status() & 0x3F, 0);
  EXPECT_EQ(x87::ControlWord(), x87::kControlWord);
}

}  // namespace
}  // namespace ke
