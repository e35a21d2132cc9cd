// SPDX-License-Identifier: MIT
// The chart points as CSV: every point the charts draw, in their order, with coordinates
// that read back as the same doubles.
#include "cli/series_file.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "charts/chart_catalogue.h"
#include "cli/csv.h"
#include "command/compute_case.h"

namespace ke::cli {
namespace {

// Reads with std::from_chars, which ignores the locale and expects a point as the decimal mark.
// The whole text has to be consumed: "1.5x" would parse as 1.5 but fail the check, because the end
// pointer stops at the x. A failure is recorded and the test goes on with whatever value holds.
double Number(const std::string& text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

TEST(SeriesFile, EveryPointInTheChartsOrder) {
  RecordedView view;
  CaseInputs inputs;
  inputs.variant = 1;
  ASSERT_EQ(RunCase(view, inputs, '.').ending, Ending::Completed);
  std::string csv;
  AppendSeriesCsv(csv, view);

  std::istringstream in(csv);
  CsvReader reader(in, ',');
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.fields, (std::vector<std::string>{"chart", "series", "x", "y", "colour"}));

  const std::set<std::string> names = {"black",  "maroon", "green", "olive",  "navy", "purple",  "teal", "gray",
                                       "silver", "red",    "lime",  "yellow", "blue", "fuchsia", "aqua", "white"};
  // The count also serves as the index of the next expected point: a series with two rows behind
  // it has its next row compared with points[2]. Rows of different series may therefore interleave
  // without upsetting the check.
  std::map<std::pair<std::string, int>, std::size_t> seen;  // points per series so far
  std::size_t lines = 0;
  while (reader.Next(record)) {
    ASSERT_EQ(record.fields.size(), 5u);
    ++lines;
    // Text other than the first two keys falls through to Attenuation, so the key comparison below
    // is what rejects an unknown chart name.
    const ChartId chart = record.fields[0] == "longitudinal"    ? ChartId::LongitudinalSection
                          : record.fields[0] == "cross-section" ? ChartId::CrossSection
                                                                : ChartId::Attenuation;
    ASSERT_EQ(charts::ChartEntryOf(chart).key, record.fields[0]);
    const int index = std::stoi(record.fields[1]);
    const auto& points = view.Series(chart, index).Points();
    // A series met for the first time is inserted with 0. The reference stays valid because map
    // insertions don't move elements, and the increment at the end of the loop goes through it.
    std::size_t& at = seen[{record.fields[0], index}];
    ASSERT_LT(at, points.size());
    EXPECT_EQ(Number(record.fields[2]), points[at].x);
    EXPECT_EQ(Number(record.fields[3]), points[at].y);
    EXPECT_EQ(record.fields[4], ColourName(points[at].colour));
    // ColourName can also give "none" or a "#" form, so matching the point's own colour isn't
    // enough: the name must be one of the sixteen.
    EXPECT_TRUE(names.count(record.fields[4])) << record.fields[4];
    ++at;
  }
  // The loop above shows that each row matches a point, but a file cut short would pass it too.
  // Comparing the counts per series catches missing points, and a series without rows counts as 0
  // here.
  std::size_t total = 0;
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i) {
      EXPECT_EQ((seen[{std::string(charts::ChartEntryOf(chart).key), i}]), view.Series(chart, i).Count());
      total += view.Series(chart, i).Count();
    }
  }
  EXPECT_EQ(lines, total);
  // Eight zones of 359 steps, three points each, in series 0 to 16 of both sections.
  for (const char* chart : {"longitudinal", "cross-section"}) {
    // 8 zones * 359 steps * 3 points = 8616 for each section, summed over the series because a
    // zone's points may be spread among them.
    std::size_t points = 0;
    for (int i = 0; i <= 16; ++i) points += seen[{chart, i}];
    EXPECT_EQ(points, 8616u) << chart;
  }
}

TEST(SeriesFile, ColourNames) {
  EXPECT_EQ(ColourName(clGreen), "green");
  EXPECT_EQ(ColourName(clFuchsia), "fuchsia");
  EXPECT_EQ(ColourName(clNone), "none");
  // The lowest byte is red, so 0x00563412 holds red 0x12, green 0x34 and blue 0x56, and the text
  // lists them in the opposite order to the hex literal.
  EXPECT_EQ(ColourName(0x00563412), "#123456");
}

TEST(SeriesFile, AnEmptyWindowHasOnlyTheHeader) {
  // No case is run on this view, so it holds no points.
  RecordedView view;
  std::string csv;
  AppendSeriesCsv(csv, view);
  EXPECT_EQ(csv, "chart,series,x,y,colour\n");
}

}  // namespace
}  // namespace ke::cli
