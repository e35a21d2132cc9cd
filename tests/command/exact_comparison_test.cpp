// SPDX-License-Identifier: MIT
// The exact and ITU-R curves beside Chart3's attenuation curve, the outcome the Compute
// command hands to the features beside the result fields, and that none of them changes
// what a Compute shows.
#include "charts/chart_catalogue.h"
#include "charts/comparison_curves.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"
#include "calc/unit_factor_clearance.h"
#include "calc/x87.h"
#include "charts/attenuation_series.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/recorded_view_helpers.h"
#include "support/test_numbers.h"

namespace ke::test {
namespace {

const charts::Series& CurveAfterCompute(RecordedView& view, int variant) {
  LoadVariant(view, variant);
  RunComputeCommand(view, '.');
  return view.ChartSeries(ChartId::Attenuation, charts::kCurveSeries);
}

// Points of variant 1's curve (k as in the curve's builder), with the factors of their X
// worked out with 40-digit arithmetic.
TEST(ComparisonCurves, OverTheCurvePoints) {
  struct Row {
    int k;
    double x, exactFactor, ituFactor;
    const char* reason;
  };
  const Row rows[] = {
      {1, 3.9569668517069658, 0.056823801299421753, 0.057623948739623895, "the first point, right of the chart"},
      {77, 0.6864475815791593, 0.2608680659195746, 0.25883591072316115, "the first point inside the chart"},
      {93, -0.0020827910802374561, 0.50104248014999903, 0.50033093038364592, "next to grazing"},
      {121, -1.2070109432333993, 1.1705414361554556, 1.0, "near the largest factor; ITU-R: no loss"},
      {185, -3.9611324338693521, 0.94556260322194288, 1.0, "the last point inside"},
      {300, -8.9099444873572793, 0.97516427328698219, 1.0, "the last point"},
  };
  RecordedView view;
  const charts::Series& curve = CurveAfterCompute(view, 1);
  charts::Series exactCurve, ituCurve;
  charts::BuildExactCurve(curve, exactCurve);
  charts::BuildItuCurve(curve, ituCurve);
  const std::vector<charts::Point>& points = curve.Points();
  ASSERT_EQ(exactCurve.Count(), points.size());
  ASSERT_EQ(ituCurve.Count(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(exactCurve.Points()[i].x, points[i].x);
    EXPECT_EQ(ituCurve.Points()[i].x, points[i].x);
    EXPECT_EQ(exactCurve.Points()[i].colour, charts::kExactCurveColour);
    EXPECT_EQ(ituCurve.Points()[i].colour, charts::kItuCurveColour);
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const std::size_t at = static_cast<std::size_t>(charts::kCurvePointCount - row.k);
    EXPECT_EQ(points[at].x, row.x);
    EXPECT_NEAR(exactCurve.Points()[at].y, row.exactFactor, 1e-15);
    EXPECT_NEAR(ituCurve.Points()[at].y, row.ituFactor, 1e-15);
  }
}

TEST(ComparisonCurves, RebuildReplacesThePoints) {
  RecordedView view;
  const charts::Series& curve = CurveAfterCompute(view, 1);
  charts::Series out;
  charts::BuildExactCurve(curve, out);
  charts::BuildExactCurve(curve, out);
  EXPECT_EQ(out.Count(), 300u);
  charts::BuildItuCurve(charts::Series{}, out);
  EXPECT_TRUE(out.Empty());
}

TEST(ComputeOutcome, GivenOnlyWhenEveryStageRan) {
  struct Row {
    VariantTexts inputs;
    bool completed;
    const char *Rz1, *hpr;
    const char* reason;
  };
  const Row rows[] = {
      {kVariantTable[1], true, "164.316767252", "-0.43", "variant 1"},
      {kVariantTable[2], true, "178.8854382", "0.395", "variant 2: the top above the line of sight"},
      {{"100", "100", "10", "50", "11"}, false, nullptr, nullptr, "too many zones"},
      {{"100", "100", "10", "0", "8"}, false, nullptr, nullptr, "missing clearance"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    SetInputs(view, row.inputs.f, row.inputs.r, row.inputs.z0, row.inputs.h, row.inputs.NF);
    const std::optional<ComputeOutcome> outcome = RunComputeCommand(view, '.');
    ASSERT_EQ(outcome.has_value(), row.completed);
    if (!outcome) continue;
    EXPECT_EQ(Sig(outcome->Rz1), row.Rz1);
    EXPECT_EQ(Sig(outcome->hpr), row.hpr);
  }
}

// Everything a view shows: field texts and colours, the message, every series' points.
struct Shown {
  std::vector<std::string> texts;
  std::vector<Colour> colours;
  std::string caption;
  bool visible;
  std::vector<std::vector<charts::Point>> series;
  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownBy(RecordedView& view) {
  Shown shown;
  for (int i = 0; i < kFieldCount; ++i) {
    shown.texts.push_back(view.FieldText(static_cast<Field>(i)));
    shown.colours.push_back(view.FieldColour(static_cast<Field>(i)));
  }
  shown.caption = view.MessageCaption();
  shown.visible = view.MessageVisible();
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i)
      shown.series.push_back(view.ChartSeries(chart, i).Points());
  }
  return shown;
}

// The extra curves, the readout values and the root search, as a window calls them
// between commands.
void UseEverythingBeside(RecordedView& view) {
  const charts::Series& curve = view.ChartSeries(ChartId::Attenuation, charts::kCurveSeries);
  charts::Series exactCurve, ituCurve;
  charts::BuildExactCurve(curve, exactCurve);
  charts::BuildItuCurve(curve, ituCurve);
  (void)exact::Decibels(exact::AttenuationFactor(-0.43));
  (void)itu::KnifeEdgeLoss(-0.43);
  (void)exact::UnitFactorClearance(164.3);
}

// Each variant computed in a fresh view, and in a view where everything beside the
// command ran before and after each Compute: the two show the same to the bit, and the
// x87 unit's flags after the extra calls are the ones the command left.
TEST(ComparisonCurves, ComputeShowsTheSameWithThem) {
  RecordedView used;
  for (int variant = 1; variant <= kVariantMax; ++variant) {
    SCOPED_TRACE(variant);
    RecordedView plain;
    LoadVariant(plain, variant);
    RunComputeCommand(plain, '.');

    UseEverythingBeside(used);
    LoadVariant(used, variant);
    RunComputeCommand(used, '.');
    const std::uint16_t status = x87::Status();
    UseEverythingBeside(used);
    EXPECT_EQ(x87::Status(), status);
    EXPECT_EQ(ShownBy(used), ShownBy(plain));
  }
}

}  // namespace
}  // namespace ke::test
