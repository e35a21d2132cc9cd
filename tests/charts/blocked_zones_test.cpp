// SPDX-License-Identifier: MIT
// The covered parts of the zones on the obstacle's plane: the areas of the disc below a
// line, and the shading's strokes, for the zones of real cases, against those areas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/real6.h"
#include "charts/blocked_zones.h"
#include "charts/zone_values.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"

namespace ke::charts {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(BlockedZones, DiscAreaBelow) {
  struct Row {
    double radius, level, area;
    const char* why;
  };
  for (const Row& row : {Row{1.0, 0.0, kPi / 2.0, "half the disc"}, Row{1.0, -1.0, 0.0, "the line touches the bottom"},
                         Row{1.0, -3.0, 0.0, "below the disc"}, Row{1.0, 1.0, kPi, "the line touches the top"},
                         Row{2.0, 5.0, 4.0 * kPi, "above the disc"},
                         Row{1.0, 0.5, kPi - (kPi / 3.0 - std::sqrt(3.0) / 4.0), "all but the cap above 0.5"},
                         Row{0.0, 1.0, 0.0, "no disc"}}) {
    EXPECT_NEAR(DiscAreaBelow(row.radius, row.level), row.area, 1e-12) << row.why;
  }
}

// The zones of a variant's case with its h, or with the clearance given.
struct Zones {
  ZoneValues values;
  double top;
  int count;
};
Zones ComputedZones(int variant, const char* h = nullptr) {
  RecordedView view;
  LoadVariant(view, variant);
  if (h != nullptr) view.SetFieldText(Field::h, h);
  Zones zones{};
  const std::optional<ComputeOutcome> outcome = RunComputeCommand(view, '.', &zones.values);
  EXPECT_TRUE(outcome.has_value());
  zones.top = -static_cast<double>(LoadReal6(outcome->h));
  for (int n = 1; n <= kMaxDrawnZones && LoadReal6(zones.values.Rz[static_cast<std::size_t>(n)]) > 0.0L; ++n)
    zones.count = n;
  return zones;
}

double Radius(const Zones& zones, int n) {
  return static_cast<double>(LoadReal6(zones.values.Rz.at(static_cast<std::size_t>(n))));
}

// The strokes of every zone stand for its covered area, to a stroke's width along the
// ring's edges; the covered parts add up to the disc of the last zone below the edge.
TEST(BlockedZones, ShadingCoversTheComputedAreas) {
  struct Row {
    int variant;
    const char* h;  // none: the variant's own
    const char* why;
  };
  for (const Row& row :
       {Row{1, nullptr, "variant 1: the top 50 m below the line of sight"}, Row{2, nullptr, "variant 2: 50 m above it"},
        Row{5, "-300", "the top above the inner circles' tops: two upper stretches"},
        Row{3, "2000", "the top below every zone: nothing covered"}}) {
    const Zones zones = ComputedZones(row.variant, row.h);
    ASSERT_EQ(zones.count, 8) << row.why;
    const double spacing = Radius(zones, zones.count) / 400.0;
    double covered = 0.0;
    for (int n = 1; n <= zones.count; ++n) {
      const double inner = n > 1 ? Radius(zones, n - 1) : 0.0;
      const double outer = Radius(zones, n);
      const double area = BlockedZoneArea(inner, outer, zones.top);
      const std::vector<std::vector<Point>> hatching = ZoneHatching(inner, outer, zones.top, spacing, clRed);
      const double ringArea = kPi * (outer * outer - inner * inner);
      EXPECT_NEAR(HatchedArea(hatching, spacing), area, 0.005 * ringArea) << row.why << ", zone " << n;
      EXPECT_LE(hatching.size(), static_cast<std::size_t>(kHatchLinesPerZone));
      for (const std::vector<Point>& line : hatching) {
        for (std::size_t i = 1; i < line.size(); ++i) ASSERT_LE(line[i - 1].x, line[i].x) << "ascending X";
        for (const Point& p : line) {
          EXPECT_LE(p.y, zones.top + 1e-9) << "below the edge";
          EXPECT_LE(std::hypot(p.x, p.y), outer * (1.0 + 1e-12));
          EXPECT_GE(std::hypot(p.x, p.y), inner * (1.0 - 1e-12));
        }
      }
      if (area == 0.0) {
        EXPECT_TRUE(hatching.empty()) << row.why << ", zone " << n;
      }
      covered += area;
    }
    EXPECT_NEAR(covered, DiscAreaBelow(Radius(zones, zones.count), zones.top), 1e-6 * covered + 1e-9) << row.why;
  }
}

TEST(BlockedZones, TwoUpperStretchesWhereTheEdgeCutsTheInnerCircleAbove) {
  const std::vector<std::vector<Point>> hatching = ZoneHatching(1.0, 2.0, 0.5, 0.01, clBlue);
  ASSERT_EQ(hatching.size(), 3u);  // below, and left and right of the inner circle's top
  EXPECT_NEAR(HatchedArea(hatching, 0.01), BlockedZoneArea(1.0, 2.0, 0.5), 0.01);
  EXPECT_TRUE(ZoneHatching(1.0, 2.0, -2.0, 0.01, clBlue).empty());
}

}  // namespace
}  // namespace ke::charts
