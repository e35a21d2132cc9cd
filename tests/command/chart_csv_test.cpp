// SPDX-License-Identifier: MIT
// The CSV text of the three charts after a whole Compute command (variant 1 with one zone):
// its rows, chosen rows exactly, and every row read back as the point the chart holds.
#include "charts/chart_csv.h"
#include "charts/chart_catalogue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/recorded_view_helpers.h"

namespace ke::test {
namespace {

struct Row {
  int series;
  std::string role;
  double x, y;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Row ParseRow(const std::string& line) {
  const std::size_t a = line.find(',');
  const std::size_t b = line.find(',', a + 1);
  const std::size_t c = line.find(',', b + 1);
  EXPECT_NE(c, std::string::npos) << line;
  EXPECT_EQ(line.find(',', c + 1), std::string::npos) << line;
  char* end = nullptr;
  Row row{std::stoi(line.substr(0, a)), line.substr(a + 1, b - a - 1), std::strtod(line.c_str() + b + 1, &end), 0};
  EXPECT_EQ(end, line.c_str() + c) << line;
  row.y = std::strtod(line.c_str() + c + 1, &end);
  EXPECT_EQ(*end, '\0') << line;
  return row;
}

class ChartCsvAfterCompute : public ::testing::Test {
 protected:
  void SetUp() override {
    const VariantTexts& v = kVariantTable[1];
    SetInputs(view, v.f, v.r, v.z0, v.h, "1");  // variant 1 with one zone
    ASSERT_TRUE(RunComputeCommand(view, '.').has_value());
  }
  std::vector<charts::Series> SeriesOf(ChartId chart) {
    std::vector<charts::Series> series;
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i) series.push_back(view.ChartSeries(chart, i));
    return series;
  }

  RecordedView view;
};

// Chosen lines of each chart's text: the header, the first rows and the last, a tie of X
// in the order of addition, and a lower half whose Y is a tiny negative.
TEST_F(ChartCsvAfterCompute, ChosenLines) {
  struct Expected {
    ChartId chart;
    std::size_t lineCount;
    std::vector<std::pair<std::size_t, std::string>> lines;  // 0-based line, its text
  };
  const Expected charts[] = {
      {ChartId::LongitudinalSection,
       1 + 3 * 359,
       {{0, "series,role,z_m,y_m"},
        {1, "0,obstacle,-40000,-323.8195683537051"},
        {2, "0,obstacle,-40000,-323.6944498610683"},
        {1077, "2,zone 1 lower,50000.74999439716,-2.038499425925586e-10"}}},
      {ChartId::CrossSection,
       1 + 3 * 359,
       {{0, "series,role,x_m,y_m"},
        {1, "0,obstacle,-164.31676725158468,-50"},
        {1076, "2,zone 1 lower,164.29174101212993,-2.867723006536835"},
        {1077, "2,zone 1 lower,164.29174101212993,-2.86772300632947"}}},
      {ChartId::Attenuation,
       1 + 10 + 300 + 3 + 3,
       {{0, "series,role,reduced_clearance,attenuation_factor"},
        {1, "0,markers,-0.3872983346204819,0.7295170754359788"},
        {10, "0,markers,0,0.5"},
        {11, "1,curve,-12.90994448735728,0.9958088566272636"},
        {313, "2,reference +sqrt2,1.4142135623730951,2"},
        {316, "3,reference -sqrt2,-1.4142135623730951,2"}}},
  };
  for (const Expected& expected : charts) {
    SCOPED_TRACE(static_cast<int>(expected.chart));
    const std::vector<std::string> lines = Lines(charts::ChartCsv(expected.chart, SeriesOf(expected.chart)));
    ASSERT_EQ(lines.size(), expected.lineCount);
    for (const auto& [index, text] : expected.lines) EXPECT_EQ(lines[index], text) << "line " << index;
  }
}

// Row by row, the text is the chart's series: index, role, and X and Y that read back bit
// for bit, in the order the chart joins them.
TEST_F(ChartCsvAfterCompute, EveryRowReadsBackAsTheChartsPoint) {
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    SCOPED_TRACE(static_cast<int>(chart));
    const std::vector<charts::Series> series = SeriesOf(chart);
    const std::string text = charts::ChartCsv(chart, series);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    std::size_t line = 1;
    for (std::size_t i = 0; i < series.size(); ++i) {
      for (const charts::Point& p : series[i].Points()) {
        ASSERT_LT(line, lines.size());
        const Row row = ParseRow(lines[line++]);
        ASSERT_EQ(row.series, static_cast<int>(i));
        ASSERT_EQ(row.role, charts::SeriesRole(chart, static_cast<int>(i), 1));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(row.x), std::bit_cast<std::uint64_t>(p.x)) << lines[line - 1];
        ASSERT_EQ(std::bit_cast<std::uint64_t>(row.y), std::bit_cast<std::uint64_t>(p.y)) << lines[line - 1];
      }
    }
    EXPECT_EQ(line, lines.size());
  }
}

// Clear leaves Chart3's reference lines, and nothing else, in the text.
TEST_F(ChartCsvAfterCompute, AfterClear) {
  RunClearCommand(view);
  EXPECT_EQ(charts::ChartCsv(ChartId::LongitudinalSection, SeriesOf(ChartId::LongitudinalSection)),
            "series,role,z_m,y_m\n");
  EXPECT_EQ(charts::ChartCsv(ChartId::Attenuation, SeriesOf(ChartId::Attenuation)),
            "series,role,reduced_clearance,attenuation_factor\n"
            "2,reference +sqrt2,1.4142135623730951,0\n"
            "2,reference +sqrt2,1.4142135623730951,1\n"
            "2,reference +sqrt2,1.4142135623730951,2\n"
            "3,reference -sqrt2,-1.4142135623730951,0\n"
            "3,reference -sqrt2,-1.4142135623730951,1\n"
            "3,reference -sqrt2,-1.4142135623730951,2\n");
}

}  // namespace
}  // namespace ke::test
