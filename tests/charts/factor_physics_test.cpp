// SPDX-License-Identifier: MIT
// What the physics tools show of the factor: the Cornu spiral's points are the exact
// integrals and its vector gives the exact factor; the window's point is the window's own
// C and S; the four marks stand at their clearances; the accuracy table's differences are
// the core's factors, with the worst differences where the README names them.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/attenuation.h"
#include "calc/exact_attenuation.h"
#include "calc/geometry.h"
#include "calc/statement.h"
#include "calc/unit_factor_clearance.h"
#include "calc/x87.h"
#include "charts/approximation_accuracy.h"
#include "charts/chart_readings.h"
#include "charts/cornu_spiral.h"
#include "charts/factor_marks.h"

namespace ke::charts {
namespace {

Real6 Stored(double v) { return *StoredReducedClearance(v); }

TEST(CornuSpiral, PointsAreTheExactIntegrals) {
  const std::vector<SpiralPoint> spiral = CornuSpiral();
  ASSERT_EQ(spiral.size(), static_cast<std::size_t>(kSpiralPoints));
  EXPECT_EQ(spiral.front().t, -5.0);
  EXPECT_EQ(spiral.back().t, 5.0);
  EXPECT_EQ(spiral[500].t, 0.0);
  for (const std::size_t i : {0u, 17u, 457u, 500u, 693u, 1000u}) {
    const exact::FresnelPair exact = exact::FresnelIntegrals(spiral[i].t);
    EXPECT_EQ(spiral[i].C, exact.C) << "t = " << spiral[i].t;
    EXPECT_EQ(spiral[i].S, exact.S) << "t = " << spiral[i].t;
  }
  // Odd: the two arms are the same curve turned about the origin, ending near the eyes.
  EXPECT_EQ(spiral[0].C, -spiral[1000].C);
  EXPECT_NEAR(spiral[1000].C, 0.5636311887, 1e-9);
  EXPECT_NEAR(spiral[1000].S, 0.4991913819, 1e-9);
}

// Rows: a case's reduced clearance as the window shows it, and the window's texts there.
struct CaseRow {
  double v;
  double windowFactor;  // textVf
};
class SpiralCaseTest : public ::testing::TestWithParam<CaseRow> {};

TEST_P(SpiralCaseTest, VectorGivesTheExactFactorAndTheWindowsPointItsIntegrals) {
  const CaseRow row = GetParam();
  const Real6 v = Stored(row.v);
  const SpiralCase spiral = SpiralCaseAt(v);
  EXPECT_EQ(spiral.v, static_cast<double>(LoadReal6(v)));
  const exact::FresnelPair exact = exact::FresnelIntegrals(spiral.v);
  EXPECT_EQ(spiral.exact.C, exact.C);
  EXPECT_EQ(spiral.exact.S, exact.S);
  EXPECT_NEAR(spiral.factor, exact::AttenuationFactor(spiral.v), 1e-15);
  // The window's point: its own C and S of |v|, with the sign of v.
  const x87::EnvironmentGuard guard;
  x87::ResetUnit();
  Real6 x = v;
  if (LoadReal6(v) < 0.0L) StoreStatement(x, -LoadReal6(v));
  const attenuation::FresnelPair window = attenuation::FresnelIntegrals(x);
  const double sign = LoadReal6(v) < 0.0L ? -1.0 : 1.0;
  ASSERT_TRUE(spiral.approximate);
  EXPECT_EQ(spiral.approximate->C, sign * static_cast<double>(LoadReal6(window.C)));
  EXPECT_EQ(spiral.approximate->S, sign * static_cast<double>(LoadReal6(window.S)));
  ASSERT_TRUE(spiral.approximateFactor);
  EXPECT_EQ(LoadReal6(*spiral.approximateFactor), LoadReal6(attenuation::AttenuationFactor(v)));
  EXPECT_NEAR(static_cast<double>(LoadReal6(*spiral.approximateFactor)), row.windowFactor, 5e-4);
  EXPECT_NEAR(spiral.approximateLength / exact::kSqrtTwo, row.windowFactor, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpiralCaseTest,
                         ::testing::Values(CaseRow{-0.430, 0.759},  // variant 1
                                           CaseRow{0.395, 0.339},   // variant 2, in the shadow
                                           CaseRow{-0.172, 0.593},  // small-argument formulas
                                           CaseRow{0.0, 0.5},       // grazing: the origin
                                           CaseRow{-1.721, 0.931}, CaseRow{1.721, 0.129}));

TEST(CornuSpiral, GrazingIsTheOriginAndHalfTheEyeToEyeVector) {
  const SpiralCase spiral = SpiralCaseAt(Stored(0.0));
  EXPECT_EQ(spiral.exact.C, 0.0);
  EXPECT_EQ(spiral.exact.S, 0.0);
  EXPECT_DOUBLE_EQ(spiral.factor, 0.5);
}

// The zone ends the spiral marks are the reduced clearances of a top at each zone's edge,
// as the window computes them (variant 5's zones); the phase is the vector's angle.
TEST(CornuSpiral, ZoneEndsAreTheTopAtEachZonesEdge) {
  const x87::EnvironmentGuard guard;
  x87::ResetUnit();
  const Real6 lam = geometry::Wavelength(StoreReal6(150.0L));
  const Real6 r = StoreReal6(100.0L), z0 = StoreReal6(20.0L);
  const Real6 R1 = geometry::ZoneRadius(lam, r, z0, 1);
  for (int n = 1; n <= kZoneEndMarks; ++n) {
    const Real6 v = attenuation::ReducedClearance(L(geometry::ZoneRadius(lam, r, z0, n)), R1);
    EXPECT_NEAR(static_cast<double>(L(v)), ZoneEndT(n), 1e-9) << "zone " << n;
  }
  EXPECT_EQ(ZoneEndT(2), -2.0);
  EXPECT_DOUBLE_EQ(FieldPhaseDegrees(0.0, 0.0), 45.0);    // grazing
  EXPECT_DOUBLE_EQ(FieldPhaseDegrees(-0.5, -0.5), 45.0);  // eye to eye
  EXPECT_DOUBLE_EQ(FieldPhaseDegrees(0.5, -0.5), 90.0);   // straight up
  EXPECT_DOUBLE_EQ(FieldPhaseDegrees(1.5, 0.5), 180.0);   // from the right
  EXPECT_DOUBLE_EQ(FieldPhaseDegrees(0.5, 1.5), -90.0);   // from above
}

TEST(FactorMarks, AtTheirClearances) {
  // Variant 1: R1 = 164.31677 m, h0 = 94.868 m = R1 / √3 to the field's decimals.
  const auto marks = FactorMarks(164.31677, 94.868);
  EXPECT_EQ(marks[0].mark, FactorMark::UnitFactor);
  EXPECT_NEAR(marks[0].v, -0.778, 5e-4);
  EXPECT_NEAR(marks[0].ratio, 0.550, 5e-4);
  EXPECT_NEAR(exact::AttenuationFactor(marks[0].v), 1.0, 1e-11);
  EXPECT_EQ(marks[1].mark, FactorMark::WindowH0);
  EXPECT_NEAR(marks[1].v, -0.816, 5e-4);
  EXPECT_NEAR(marks[1].ratio, 1.0 / std::sqrt(3.0), 1e-5);
  // The designed h0 is not where the factor is 1.
  EXPECT_NEAR(exact::AttenuationFactor(marks[1].v), 1.0245, 5e-5);
  EXPECT_EQ(marks[2].mark, FactorMark::RuleOfThumb);
  EXPECT_NEAR(marks[2].v, -0.849, 5e-4);
  EXPECT_EQ(marks[2].ratio, 0.6);
  EXPECT_EQ(marks[3].mark, FactorMark::Grazing);
  EXPECT_EQ(marks[3].v, 0.0);
  EXPECT_EQ(exact::AttenuationFactor(marks[3].v), 0.5);
}

// The window's approximation reaches 1 at 0.5498·R1, beside the exact 0.5501·R1: not at
// the h0 it shows (R1 / √3 = 0.5774·R1).
TEST(FactorMarks, TheApproximationReachesOneNearTheExactCrossing) {
  double below = -1.2, above = 0.0;  // factor above 1 at `below`, below 1 at `above`
  while (above - below > 1e-6) {
    const double middle = 0.5 * (below + above);
    const std::optional<Real6> factor = ApproximateFactor(Stored(middle));
    ASSERT_TRUE(factor);
    (LoadReal6(*factor) > 1.0L ? below : above) = middle;
  }
  EXPECT_NEAR(-below / exact::kSqrtTwo, 0.5498, 5e-5);
}

TEST(ApproximationAccuracy, DifferencesAreTheCoresFactors) {
  const std::vector<AccuracyPoint> points = AccuracyOver(-4.0, 4.0, 81);
  ASSERT_EQ(points.size(), 81u);
  for (const AccuracyPoint& p : points) {
    const FactorComparison factors = CompareFactors(Stored(p.v));
    EXPECT_EQ(p.exact, factors.exact);
    EXPECT_EQ(p.itu, factors.itu);
    ASSERT_TRUE(p.approximateDecibels && factors.approximate);
    EXPECT_EQ(p.approximate, static_cast<double>(LoadReal6(factors.approximate->factor)));
    EXPECT_EQ(*p.approximateDecibels,
              static_cast<double>(LoadReal6(factors.approximate->decibels)) - factors.exactDecibels);
    EXPECT_EQ(p.ituDecibels, factors.ituDecibels - factors.exactDecibels);
  }
  EXPECT_EQ(points.front().v, -4.0);
  EXPECT_EQ(points.back().v, 4.0);
}

// The worst differences, where the README states them.
TEST(ApproximationAccuracy, WorstDifferences) {
  const std::vector<AccuracyPoint> points = AccuracyOver();
  const auto designed = WorstOf(points, Compared::Approximation, -4.0, 0.5);
  ASSERT_TRUE(designed);
  EXPECT_NEAR(designed->v, 0.226, 5e-4);
  EXPECT_NEAR(designed->decibels, 0.0211, 5e-5);
  const auto chart = WorstOf(points, Compared::Approximation, -4.0, 0.7);
  ASSERT_TRUE(chart);
  EXPECT_NEAR(chart->v, 0.7, 5e-4);
  EXPECT_NEAR(std::abs(chart->decibels), 0.040, 5e-4);
  // ITU-R where its formula runs (v > -0.78; below, it gives 1 and the lobes of the exact
  // factor, up to 1.37 dB, are its whole difference).
  const auto ituBelow = WorstOf(points, Compared::Itu, -0.78, 0.0, Side::Below);
  ASSERT_TRUE(ituBelow);
  EXPECT_NEAR(ituBelow->decibels, -0.103, 5e-4);
  EXPECT_NEAR(ituBelow->v, -0.551, 5e-4);
  const auto ituAbove = WorstOf(points, Compared::Itu, 0.0, 4.0, Side::Above);
  ASSERT_TRUE(ituAbove);
  EXPECT_NEAR(ituAbove->v, 4.0, 5e-4);
  EXPECT_NEAR(ituAbove->decibels, 0.12, 5e-3);
  EXPECT_FALSE(WorstOf(points, Compared::Itu, 5.0, 6.0));
}

}  // namespace
}  // namespace ke::charts
