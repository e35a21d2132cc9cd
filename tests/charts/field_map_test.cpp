// SPDX-License-Identifier: MIT
// The field behind the obstacle: at the case's receiver the map is the result field, for
// every variant; on the line of sight a place gives what the Compute command gives a case
// whose receiver stands there; the shadow line passes the obstacle's top and gives ½.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/number_text.h"
#include "calc/real6.h"
#include "charts/field_map.h"
#include "command/compute_case.h"
#include "command/recorded_view.h"
#include "command/variants.h"

namespace ke::charts {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string DecibelText(Real6 value) { return Trimmed(FormatFixed(LoadReal6(value), kFixedWidth, kFixedDecimals)); }

FieldCase VariantCase(int variant) {
  const VariantTexts& row = kVariantTable.at(static_cast<std::size_t>(variant));
  const std::optional<FieldCase> fieldCase =
      FieldCaseOf(std::string(row.f), std::string(row.r), std::string(row.z0), std::string(row.h), '.');
  EXPECT_TRUE(fieldCase.has_value()) << "variant " << variant;
  return *fieldCase;
}

CaseOutcome Computed(const CaseInputs& inputs) {
  RecordedView view;
  return RunCase(view, inputs, '.');
}

TEST(FieldMap, AtTheReceiverTheResultFields) {
  for (int variant = 1; variant <= kVariantMax; ++variant) {
    const CaseOutcome outcome = Computed(CaseInputs{variant, {}});
    ASSERT_EQ(outcome.ending, Ending::Completed) << "variant " << variant;
    const FieldCase fieldCase = VariantCase(variant);
    const FieldMap map = ComputeFieldMap(fieldCase, -120.0, 120.0, false);
    const int receiver = kReceiverColumn - 1;
    const int middle = map.rows() / 2;
    ASSERT_EQ(map.y[static_cast<std::size_t>(middle)], 0.0);
    EXPECT_EQ(map.distance[static_cast<std::size_t>(receiver)], fieldCase.r) << "variant " << variant;
    EXPECT_EQ(map.x[static_cast<std::size_t>(receiver)], fieldCase.c0);
    const std::optional<FieldPoint> point = FieldAt(fieldCase, fieldCase.r, 0.0);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(Trimmed(FormatFixed(LoadReal6(point->v), kFixedWidth, kFixedDecimals)), Trimmed(*outcome.results[3]))
        << "variant " << variant;
    EXPECT_EQ(Trimmed(FormatFixed(LoadReal6(point->factor), kFixedWidth, kFixedDecimals)),
              Trimmed(*outcome.results[4]));
    EXPECT_EQ(DecibelText(point->decibels), Trimmed(*outcome.results[5])) << "variant " << variant;
    EXPECT_EQ(map.At(receiver, middle), static_cast<double>(LoadReal6(point->decibels)));
  }
}

// A place on the line of sight at r' is the case with r = r' (the same f, z0 and h).
TEST(FieldMap, OnTheLineOfSightTheCaseOfAReceiverThere) {
  struct Row {
    int variant;
    const char* distance;  // km
  };
  for (const Row row : {Row{1, "60"}, Row{2, "35.5"}, Row{3, "100"}, Row{6, "150"}, Row{9, "12"}}) {
    const FieldCase fieldCase = VariantCase(row.variant);
    const Real6 distance = StoreReal6(ParseDecimalText(row.distance, '.'));
    const std::optional<FieldPoint> point = FieldAt(fieldCase, distance, 0.0);
    ASSERT_TRUE(point.has_value()) << row.distance;
    CaseInputs inputs{row.variant, {}};
    inputs.texts[1] = row.distance;
    const CaseOutcome outcome = Computed(inputs);
    ASSERT_EQ(outcome.ending, Ending::Completed);
    EXPECT_EQ(DecibelText(point->decibels), Trimmed(*outcome.results[5]))
        << "variant " << row.variant << ", r' = " << row.distance;
    // And the place of Chart1 there gives the same.
    const double x = std::stod(row.distance) * 1000.0 - fieldCase.c0;
    const std::optional<FieldPoint> place = FieldAtPlace(fieldCase, x, 0.0);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->decibels, point->decibels);
  }
}

// An obstacle at the transmitter itself (a z0 below what the path's metres resolve, as a
// case may have) gives the ray over its top no direction: no shadow line, not a division
// by zero.
TEST(FieldMap, NoShadowLineFromAnObstacleAtTheTransmitter) {
  FieldCase fieldCase = VariantCase(1);
  fieldCase.zc = -fieldCase.c0;
  EXPECT_EQ(ShadowLineHeight(fieldCase, 0.0), std::nullopt);
  EXPECT_EQ(ShadowLineHeight(fieldCase, fieldCase.c0), std::nullopt);
}

TEST(FieldMap, ShadowLinePassesTheTopAndGivesAHalf) {
  for (const int variant : {1, 2, 5, 8}) {
    const FieldCase fieldCase = VariantCase(variant);
    const double h = static_cast<double>(LoadReal6(fieldCase.h));
    EXPECT_NEAR(ShadowLineHeight(fieldCase, fieldCase.zc).value(), -h, 1e-9 * std::abs(h));
    EXPECT_EQ(ShadowLineHeight(fieldCase, -fieldCase.c0), 0.0);
    // Behind the obstacle the line's places see the top at grazing: v = 0, F = ½.
    for (const int column : {kReceiverColumn / 2, kReceiverColumn, kFieldMapColumns}) {
      const Real6 distance = ColumnDistance(fieldCase, column);
      const double x = static_cast<double>(LoadReal6(distance)) * 1000.0 - fieldCase.c0;
      const std::optional<FieldPoint> point = FieldAt(fieldCase, distance, ShadowLineHeight(fieldCase, x).value());
      ASSERT_TRUE(point.has_value());
      EXPECT_EQ(LoadReal6(point->v), 0.0L) << "variant " << variant << ", column " << column;
      EXPECT_EQ(LoadReal6(point->factor), 0.5L);
    }
  }
}

// The height-gain curve is the map's receiver column; the exact factor switches both.
TEST(FieldMap, HeightGainIsTheReceiverColumn) {
  const FieldCase fieldCase = VariantCase(4);
  for (const bool exact : {false, true}) {
    const FieldMap map = ComputeFieldMap(fieldCase, -200.0, 200.0, exact, 41);
    const std::vector<HeightGainPoint> curve = HeightGain(fieldCase, -200.0, 200.0, exact, 41);
    ASSERT_EQ(curve.size(), 41u);
    for (int row = 0; row < 41; ++row) {
      EXPECT_EQ(curve[static_cast<std::size_t>(row)].height, map.y[static_cast<std::size_t>(row)]);
      EXPECT_EQ(curve[static_cast<std::size_t>(row)].decibels, map.At(kReceiverColumn - 1, row));
    }
  }
  // Raised by y, the receiver's line passes the top y · z0 / r higher: variant 4's top,
  // 50 m above the line of sight, is cleared by 150 m at y = 2000 (lit) and shadows by
  // 250 m at y = -2000.
  const FieldMap map = ComputeFieldMap(fieldCase, -2000.0, 2000.0, true, 41);
  EXPECT_NEAR(map.At(kReceiverColumn - 1, 40), 0.0, 1.5);
  EXPECT_LT(map.At(kReceiverColumn - 1, 0), -15.0);
}

TEST(FieldMap, NoValueBeforeTheObstacle) {
  const FieldCase fieldCase = VariantCase(1);
  EXPECT_FALSE(FieldAt(fieldCase, fieldCase.z0, 0.0));
  EXPECT_FALSE(FieldAtPlace(fieldCase, fieldCase.zc - 1000.0, 0.0));
  EXPECT_FALSE(FieldAtPlace(fieldCase, -fieldCase.c0, 0.0));  // at the transmitter
  EXPECT_TRUE(FieldAtPlace(fieldCase, fieldCase.zc + 1000.0, 0.0));
}

TEST(FieldMap, CasesWithoutAMap) {
  EXPECT_FALSE(FieldCaseOf("0", "100", "10", "50", '.'));
  EXPECT_FALSE(FieldCaseOf("100", "100", "100", "50", '.'));
  EXPECT_FALSE(FieldCaseOf("100", "100", "0", "50", '.'));
  EXPECT_FALSE(FieldCaseOf("100", "x", "10", "50", '.'));
  EXPECT_TRUE(FieldCaseOf("100", "100,5", "10", "50", ','));
}

}  // namespace
}  // namespace ke::charts
