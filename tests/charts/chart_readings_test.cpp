// SPDX-License-Identifier: MIT
// What the readouts say of a place of a chart, from the values the Compute command
// stored: the zones' half-heights and radii agree with the points drawn, the factors with
// the window's own results, and a readout leaves the calculation unit as it found it, so
// any number of them in a row answers alike.
#include "charts/chart_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/real6.h"
#include "calc/x87.h"
#include "charts/zone_scheme.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"

namespace ke::charts {
namespace {

struct Variant1 {
  RecordedView view;
  ZoneValues zones;
  Variant1() {
    LoadVariant(view, 1);
    EXPECT_TRUE(RunComputeCommand(view, '.', &zones).has_value());
  }
};

TEST(ChartReadings, ZoneValuesAreThoseTheChartsDraw) {
  const Variant1 v;
  for (int n = 1; n <= 8; ++n) {
    // The circle of zone n spans ±Rz[n]; the ellipse's top is bz[n], at mid-path.
    const auto& circle = v.view.Series(ChartId::CrossSection, UpperHalfSeries(n)).Points();
    const double reach = std::max(std::abs(circle.front().x), std::abs(circle.back().x));
    EXPECT_EQ(ZoneRadius(v.zones, n), reach) << "zone " << n;
    double top = 0.0;
    for (const Point& p : v.view.Series(ChartId::LongitudinalSection, UpperHalfSeries(n)).Points())
      top = std::max(top, p.y);
    EXPECT_EQ(ZoneHalfHeightAt(v.zones, n, 0.0), top) << "zone " << n;
  }
  EXPECT_NEAR(ZoneRadius(v.zones, 1), 164.316767252, 1e-6);
  EXPECT_NEAR(ZoneRadius(v.zones, 3), 284.605, 5e-4);
  // Zone 3 at z = 20 km: 434.743 m; nothing beyond the ellipse's ends.
  EXPECT_NEAR(ZoneHalfHeightAt(v.zones, 3, 20000.0), 434.743, 5e-4);
  EXPECT_EQ(ZoneHalfHeightAt(v.zones, 3, 60000.0), 0.0);
  // Zones the command did not reach are zero.
  EXPECT_EQ(ZoneRadius(v.zones, 9), 0.0);
}

TEST(ChartReadings, TheWindowsFactorAndTheComparison) {
  const Variant1 v;
  // The current case: hpr -0.430, the window's factor 0.759 and -2.397 dB.
  const std::optional<Real6> hpr = StoredReducedClearance(-0.43);
  ASSERT_TRUE(hpr);
  const std::optional<Real6> factor = ApproximateFactor(*hpr);
  ASSERT_TRUE(factor);
  EXPECT_NEAR(static_cast<double>(LoadReal6(*factor)), 0.759, 5e-4);
  const FactorComparison factors = CompareFactors(*hpr);
  ASSERT_TRUE(factors.approximate);
  EXPECT_NEAR(static_cast<double>(LoadReal6(factors.approximate->decibels)), -2.397, 5e-4);
  EXPECT_NEAR(factors.exactDecibels, -2.398, 5e-4);
  // At grazing every factor is one half; the ITU-R loss 6.0 dB is its fit.
  const FactorComparison grazing = CompareFactors(*StoredReducedClearance(0.0));
  EXPECT_DOUBLE_EQ(grazing.exact, 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(LoadReal6(grazing.approximate->factor)), 0.5);
}

// Beyond the Real6 range a cursor's X reads as nothing, and so does a factor that fails.
TEST(ChartReadings, OutOfRangeGivesNothing) {
  EXPECT_FALSE(StoredReducedClearance(1e300));
  EXPECT_TRUE(StoredReducedClearance(-4.0));
}

// Regression: a readout loaded its operand onto the x87 stack before it saved the unit's
// environment, and left it there when it put the environment back; after a handful of
// readouts the stack was full and every factor failed (a readout in the shadow and one
// at -1.414 in a row lost the second one's factor).
TEST(ChartReadings, AReadoutLeavesTheUnitAsItFoundIt) {
  const std::uint16_t before = x87::Status() & 0x3800;  // the stack's top
  std::optional<double> first;
  for (int i = 0; i < 40; ++i) {
    for (const double x : {-1.0, 0.6, -1.4142135623730951}) {
      const std::optional<Real6> v = StoredReducedClearance(x);
      ASSERT_TRUE(v) << "readout " << i << " at " << x;
      const std::optional<Real6> factor = ApproximateFactor(*v);
      ASSERT_TRUE(factor) << "readout " << i << " at " << x;
      ASSERT_TRUE(CompareFactors(*v).approximate) << "readout " << i << " at " << x;
      if (x == -1.0) {
        if (!first) first = static_cast<double>(LoadReal6(*factor));
        EXPECT_EQ(static_cast<double>(LoadReal6(*factor)), *first);
      }
    }
  }
  EXPECT_EQ(x87::Status() & 0x3800, before);
}

}  // namespace
}  // namespace ke::charts
