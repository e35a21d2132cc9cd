// SPDX-License-Identifier: MIT
// A chart's series as CSV text on hand-built series: the exact text, the number forms and
// their read-back, the roles and the zone count read from the filled series.
#include "charts/chart_csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace ke::charts {
namespace {

// Series 0..count-1, each filled with the given (x, y) points in order of addition.
struct Fill {
  int index;
  std::vector<std::pair<double, double>> points;
};
std::vector<Series> Build(int count, const std::vector<Fill>& fills) {
  std::vector<Series> series(static_cast<std::size_t>(count));
  for (const Fill& fill : fills) {
    for (const auto& [x, y] : fill.points) series[static_cast<std::size_t>(fill.index)].Add(x, y, clBlack);
  }
  return series;
}

// A zone chart with `zoneCount` zones, every zone series and the obstacle holding one point.
std::vector<Series> ZoneChart(int zoneCount) {
  std::vector<Fill> fills{{0, {{0, 0}}}};
  for (int i = 1; i <= 2 * zoneCount; ++i) fills.push_back({i, {{0, 0}}});
  return Build(kChart1SeriesCount, fills);
}

TEST(ChartCsv, Basic) {
  // One zone: the obstacle, the upper and the lower half, each added out of X order, so
  // the rows show the ascending order the chart joins the points in.
  const std::vector<Series> longitudinal =
      Build(kChart1SeriesCount, {{0, {{3, -50.5}, {3, -51.25}}},
                                 {1, {{10, 0.1}, {-10, 0.1}, {0, 164.316767252}}},
                                 {2, {{10, -0.1}, {-10, -0.1}, {0, -164.316767252}}}});
  EXPECT_EQ(ChartCsv(ChartId::LongitudinalSection, longitudinal),
            "series,role,z_m,y_m\n"
            "0,obstacle,3,-50.5\n"
            "0,obstacle,3,-51.25\n"  // equal X: order of addition
            "1,zone 1 upper,-10,0.1\n"
            "1,zone 1 upper,0,164.316767252\n"
            "1,zone 1 upper,10,0.1\n"
            "2,zone 1 lower,-10,-0.1\n"
            "2,zone 1 lower,0,-164.316767252\n"
            "2,zone 1 lower,10,-0.1\n");

  const std::vector<Series> attenuation = Build(kChart3SeriesCount, {{0, {{-0.4303315, 0.759}}},
                                                                     {1, {{-3.5, 0.05}, {0.5, 1.17}}},
                                                                     {2, {{std::sqrt(2.0), 0}}},
                                                                     {3, {{-std::sqrt(2.0), 2}}}});
  EXPECT_EQ(ChartCsv(ChartId::Attenuation, attenuation),
            "series,role,reduced_clearance,attenuation_factor\n"
            "0,markers,-0.4303315,0.759\n"
            "1,curve,-3.5,0.05\n"
            "1,curve,0.5,1.17\n"
            "2,reference +sqrt2,1.4142135623730951,0\n"
            "3,reference -sqrt2,-1.4142135623730951,2\n");
}

TEST(ChartCsv, EmptyChartsGiveTheHeaderAlone) {
  EXPECT_EQ(ChartCsv(ChartId::LongitudinalSection, Build(kChart1SeriesCount, {})), "series,role,z_m,y_m\n");
  EXPECT_EQ(ChartCsv(ChartId::CrossSection, Build(kChart2SeriesCount, {})), "series,role,x_m,y_m\n");
  EXPECT_EQ(ChartCsv(ChartId::Attenuation, Build(kChart3SeriesCount, {})),
            "series,role,reduced_clearance,attenuation_factor\n");
  // After Clear only Chart3's reference lines are left.
  EXPECT_EQ(ChartCsv(ChartId::Attenuation, Build(kChart3SeriesCount, {{3, {{-1.5, 1}}}})),
            "series,role,reduced_clearance,attenuation_factor\n"
            "3,reference -sqrt2,-1.5,1\n");
}

// Each number is the shortest text that reads back as the same double, in '.' decimals.
TEST(ChartCsv, NumberForms) {
  struct Row {
    double value;
    const char* text;
    const char* reason;
  };
  const Row rows[] = {
      {0.1, "0.1", "shortest, not the 17 digits of %.17g"},
      {-50, "-50", "integers without a point"},
      {40000, "40000", "fixed form where it is as short"},
      {1e-05, "1e-05", "exponent form where it is shorter"},
      {1.2e-10, "1.2e-10", "the near-zero X of a circle's top"},
      {-0.0, "-0", "a lower half's -0 keeps its sign"},
      {464.758001545, "464.758001545", "12 digits stay 12"},
      {0.1 + 0.2, "0.30000000000000004", "17 digits where 16 do not read back"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "largest"},
      {-std::numeric_limits<double>::denorm_min(), "-5e-324", "smallest subnormal"},
      {-2.2250738585072014e-308, "-2.2250738585072014e-308", "the longest text of all"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const std::string csv = ChartCsv(ChartId::CrossSection, Build(kChart2SeriesCount, {{0, {{row.value, row.value}}}}));
    const std::string expected = std::string("series,role,x_m,y_m\n0,obstacle,") + row.text + "," + row.text + "\n";
    ASSERT_EQ(csv, expected);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(row.text, nullptr)), std::bit_cast<std::uint64_t>(row.value));
  }
}

TEST(ChartCsv, Roles) {
  struct Row {
    ChartId chart;
    int index, zoneCount;
    const char* role;
  };
  const Row rows[] = {
      {ChartId::LongitudinalSection, 0, 8, "obstacle"},
      {ChartId::CrossSection, 0, 0, "obstacle"},
      {ChartId::LongitudinalSection, 1, 8, "zone 1 upper"},
      {ChartId::LongitudinalSection, 8, 8, "zone 8 upper"},
      {ChartId::LongitudinalSection, 9, 8, "zone 1 lower"},
      {ChartId::CrossSection, 16, 8, "zone 8 lower"},
      {ChartId::CrossSection, 17, 8, "unused"},
      {ChartId::LongitudinalSection, 10, 10, "zone 10 upper"},
      {ChartId::LongitudinalSection, 20, 10, "zone 10 lower"},
      {ChartId::LongitudinalSection, 2, 1, "zone 1 lower"},
      {ChartId::LongitudinalSection, 1, 0, "unused"},
      {ChartId::Attenuation, 0, 8, "markers"},
      {ChartId::Attenuation, 1, 8, "curve"},
      {ChartId::Attenuation, 2, 8, "reference +sqrt2"},
      {ChartId::Attenuation, 3, 8, "reference -sqrt2"},
      {ChartId::Attenuation, 4, 8, "unused"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SeriesRole(row.chart, row.index, row.zoneCount), row.role)
        << "chart " << static_cast<int>(row.chart) << ", series " << row.index << ", NF " << row.zoneCount;
  }
}

TEST(ChartCsv, ZoneCountReadFromTheFilledSeries) {
  for (int zoneCount = 0; zoneCount <= 10; ++zoneCount) {
    EXPECT_EQ(ZoneCountOf(ZoneChart(zoneCount)), zoneCount);
  }
  struct Row {
    std::vector<int> filled;
    int zoneCount;
    const char* reason;
  };
  const Row rows[] = {
      {{0}, 0, "the obstacle alone"},
      {{0, 1, 2, 3, 9, 10, 11}, 8, "NF = 8, ended at zone 4: 1..3 and 9..11"},
      {{1, 11}, 10, "NF = 10, ended at zone 2"},
      {{1, 2, 3, 4, 5, 6}, 3, "a run without a gap is 1..2NF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    std::vector<Fill> fills;
    for (int i : row.filled) fills.push_back({i, {{0, 0}}});
    EXPECT_EQ(ZoneCountOf(Build(kChart1SeriesCount, fills)), row.zoneCount);
  }
  // The roles follow the zone count read: NF = 8, ended at zone 2.
  EXPECT_EQ(ChartCsv(ChartId::LongitudinalSection, Build(kChart1SeriesCount, {{1, {{1, 2}}}, {9, {{1, -2}}}})),
            "series,role,z_m,y_m\n"
            "1,zone 1 upper,1,2\n"
            "9,zone 1 lower,1,-2\n");
  // A zone count given overrides the one read.
  EXPECT_EQ(ChartCsv(ChartId::LongitudinalSection, Build(kChart1SeriesCount, {{2, {{1, 2}}}}), 1),
            "series,role,z_m,y_m\n"
            "2,zone 1 lower,1,2\n");
}

}  // namespace
}  // namespace ke::charts
