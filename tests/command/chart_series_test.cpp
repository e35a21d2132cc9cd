// SPDX-License-Identifier: MIT
// The point builders of the three charts, run on the state the Compute command has when
// it reaches them (inputs stored, wavelength computed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/attenuation.h"
#include "calc/calc_state.h"
#include "calc/geometry.h"
#include "charts/attenuation_series.h"
#include "charts/cross_section.h"
#include "charts/longitudinal_section.h"
#include "command/recorded_view.h"
#include "support/recorded_view_helpers.h"
#include "support/test_numbers.h"

namespace ke::charts {
static void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ", " << p.colour << ")"; }
}  // namespace ke::charts

namespace ke::test {
namespace {

struct Path {
  int f;
  long double r, z0, h;
  int NF;
};

constexpr Path kVariant1 = {100, 100, 10, 50, 8};
constexpr Path kVariant2 = {150, 100, 20, -50, 8};

// The chart stages the builders carry out, in the command's order.
enum class Upto { CrossSection, LongitudinalSection, AttenuationChart };

// The state after stage 5, with the chart builders up to `last` run on it. (The
// longitudinal section overwrites the yz table the cross-section leaves.)
std::unique_ptr<CalcState> Build(const Path& path, RecordedView& view, Upto last = Upto::AttenuationChart) {
  auto st = std::make_unique<CalcState>();
  st->f = R6(path.f);
  st->r = R6(path.r);
  st->z0 = R6(path.z0);
  st->h = R6(path.h);
  st->NF = path.NF;
  st->lam = geometry::Wavelength(st->f);
  charts::AddCrossSection(*st, view);
  if (last == Upto::CrossSection) return st;
  charts::AddLongitudinalSection(*st, view);
  if (last == Upto::LongitudinalSection) return st;
  charts::AddAttenuationSeries(*st, view);
  return st;
}

const std::vector<charts::Point>& PointsOf(RecordedView& view, ChartId chart, int index) {
  return view.ChartSeries(chart, index).Points();
}

// Texts of a point, 12 significant digits, or 6 decimals for the attenuation chart.
std::string XY(const charts::Point& p) { return Sig(p.x) + ", " + Sig(p.y); }
std::string XY6(const charts::Point& p) { return Places(p.x, 6) + ", " + Places(p.y, 6); }

// ---------------------------------------------------------------------------------------
// Series index scheme and colours, shared by Chart1 and Chart2.

TEST(ZoneCharts, PointCountsPerSeries) {
  struct Row {
    int NF;
    int obstaclePoints;
    int lastZoneSeries;  // series 1..lastZoneSeries hold 359 points each, the rest none
  };
  const Row rows[] = {
      {1, 359, 2},     // one zone: series 0, 1 and 2
      {8, 2872, 16},   // the variants: 8 × 359 × 3 = 8616 points
      {10, 3590, 20},  // all 21 series used
      {0, 0, 0},       // no zone, no point
      {-1, 0, 0},      // a negative count draws nothing either
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.NF);
    RecordedView view;
    Build({100, 100, 10, 50, row.NF}, view, Upto::LongitudinalSection);
    for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
      EXPECT_EQ(view.ChartSeries(chart, 0).Count(), static_cast<std::size_t>(row.obstaclePoints));
      for (int i = 1; i < kChart1SeriesCount; ++i) {
        EXPECT_EQ(view.ChartSeries(chart, i).Count(), i <= row.lastZoneSeries ? 359u : 0u) << "series " << i;
      }
    }
  }
}

TEST(ZoneCharts, ZoneColoursRepeatAfterEight) {
  RecordedView view;
  const auto st = Build({100, 100, 10, 50, 10}, view, Upto::LongitudinalSection);
  const struct {
    int zone;
    Colour colour;
  } rows[] = {{1, clRed},    {2, clBlue}, {3, clGreen}, {4, clPurple}, {5, clYellow},
              {6, clMaroon}, {7, clLime}, {8, clTeal},  {9, clRed},    {10, clBlue}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.zone);
    EXPECT_EQ(st->ColorCycle[static_cast<std::size_t>(row.zone <= 8 ? row.zone : row.zone - 8)], row.colour);
    for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
      for (int index : {row.zone, 10 + row.zone}) {
        for (const charts::Point& p : PointsOf(view, chart, index)) ASSERT_EQ(p.colour, row.colour);
      }
    }
  }
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
    for (const charts::Point& p : PointsOf(view, chart, 0)) ASSERT_EQ(p.colour, clBlack);
  }
}

// ---------------------------------------------------------------------------------------
// Cross-section (Chart2).

TEST(CrossSection, CircleOfTheFirstZone) {
  RecordedView view;
  const auto st = Build(kVariant1, view, Upto::CrossSection);
  EXPECT_EQ(Sig(st->Rz[1]), "164.316767252");
  EXPECT_EQ(Sig(st->Rz[8]), "464.758001545");
  struct Row {
    std::size_t q;
    const char *x, *y;  // xz[1][q], yz[1][q]; "~" marks a value given to 2 digits
  };
  const Row rows[] = {
      {1, "164.291741012", "2.86772300654"},
      {359, "164.291741012", "2.86772300633"},  // not quite the mirror of 1°
      {90, "~1.2e-10", "164.316767252"},        // within 1e-9 of X = 0
      {180, "-164.316767252", "~2.4e-10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.q);
    // append, not "~" + Sig(): GCC 12's -Wstringop-overflow misreads that one at -O3.
    const auto text = [](Real6 v, const char* expected) {
      return expected[0] == '~' ? std::string("~").append(Sig(v, 2)) : Sig(v);
    };
    EXPECT_EQ(text(st->xz[1][row.q], row.x), row.x);
    EXPECT_EQ(text(st->yz[1][row.q], row.y), row.y);
  }
}

TEST(CrossSection, SeriesHoldTheTablePointsInOrderOfX) {
  RecordedView view;
  const auto st = Build(kVariant1, view, Upto::CrossSection);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    std::vector<charts::Point> upper, lower;
    const auto zone = static_cast<std::size_t>(n);
    for (std::size_t q = 1; q <= kAngleSteps; ++q) {
      const double x = static_cast<double>(LoadReal6(st->xz[zone][q]));
      const double y = static_cast<double>(LoadReal6(st->yz[zone][q]));
      upper.push_back({x, y, st->ColorCycle[zone]});
      lower.push_back({x, -y, st->ColorCycle[zone]});
    }
    const auto byX = [](const charts::Point& a, const charts::Point& b) { return a.x < b.x; };
    std::stable_sort(upper.begin(), upper.end(), byX);
    std::stable_sort(lower.begin(), lower.end(), byX);
    EXPECT_EQ(PointsOf(view, ChartId::CrossSection, n), upper);
    EXPECT_EQ(PointsOf(view, ChartId::CrossSection, 8 + n), lower);
  }
}

TEST(CrossSection, ObstacleEdge) {
  struct Row {
    Path path;
    const char *first, *last;  // leftmost and rightmost point of series 0
    const char* reason;
  };
  const Row rows[] = {
      {kVariant1, "-464.758001545, -50", "464.68721665, -50", "across the largest circle at Y = -h"},
      {{100, 100, 10, -50, 8}, "-464.758001545, 50", "464.68721665, 50", "negative h: above the centre"},
      {{100, 100, 100, 50, 8}, "0, -50", "0, -50", "z0 = r: every radius 0, the edge a point"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    Build(row.path, view, Upto::CrossSection);
    const auto& edge = PointsOf(view, ChartId::CrossSection, 0);
    ASSERT_EQ(edge.size(), 2872u);
    EXPECT_EQ(XY(edge.front()), row.first);
    EXPECT_EQ(XY(edge.back()), row.last);
    EXPECT_TRUE(std::all_of(edge.begin(), edge.end(), [&](const charts::Point& p) { return p.y == edge.front().y; }));
  }
}

TEST(CrossSection, ObstacleAtTheReceiverPutsEveryZonePointAtTheOrigin) {
  RecordedView view;
  Build({100, 100, 100, 50, 8}, view, Upto::CrossSection);
  for (int i = 1; i <= 16; ++i) {
    for (const charts::Point& p : PointsOf(view, ChartId::CrossSection, i)) {
      ASSERT_TRUE(p.x == 0 && p.y == 0) << "series " << i;  // the lower halves at -0
    }
  }
}

// ---------------------------------------------------------------------------------------
// Longitudinal section (Chart1).

TEST(LongitudinalSection, EllipseOfTheFirstZone) {
  RecordedView view;
  const auto st = Build(kVariant1, view, Upto::LongitudinalSection);
  EXPECT_EQ(Sig(st->c0), "50000");
  EXPECT_EQ(Sig(st->a1), "50000.7499944");
  EXPECT_EQ(Sig(st->zc), "-40000");
  EXPECT_EQ(Sig(st->bz[1]), "273.861278753");
  EXPECT_EQ(Sig(st->bz[8]), "774.596669242");

  const auto& upper = PointsOf(view, ChartId::LongitudinalSection, 1);
  const auto at = [&](const char* x) {
    return std::count_if(upper.begin(), upper.end(), [&](const charts::Point& p) { return Sig(p.x) == x; });
  };
  const auto top = *std::max_element(upper.begin(), upper.end(),
                                     [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; });
  struct Row {
    const char* angle;
    std::string point;
    const char* expected;
  };
  const Row rows[] = {
      {"270° (leftmost)", Sig(upper.front().x) + ", " + Sig(upper.front().y, 2), "-50000.7499944, 1.1e-10"},
      {"90° (rightmost)", Sig(upper.back().x) + ", " + Sig(upper.back().y, 2), "50000.7499944, 2e-10"},
      {"180° (top)", Sig(top.x, 2) + ", " + Sig(top.y), "7.4e-08, 273.861278753"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.point, row.expected) << row.angle;
  EXPECT_EQ(at("872.633411071"), 1) << "1°: (872.633411071, 273.819568354)";
  EXPECT_EQ(at("-872.633411009"), 1) << "359°: (-872.633411009, 273.819568354)";
  for (const charts::Point& p : upper) {
    if (Sig(p.x) == "872.633411071" || Sig(p.x) == "-872.633411009") {
      EXPECT_EQ(Sig(p.y), "273.819568354");
    }
  }
  // The lower half is the mirror image.
  const auto& lower = PointsOf(view, ChartId::LongitudinalSection, 9);
  ASSERT_EQ(lower.size(), upper.size());
  for (std::size_t i = 0; i < upper.size(); ++i) ASSERT_EQ(lower[i].y, -upper[i].y);
}

// The marker reads yz[NF][q] as it stands: the cross-section's |Rz[NF] sin fi| for zones
// 1..NF-1, the ellipse's |bz[NF] cos fi| for zone NF. Its top sits just below -h, level
// with the obstacle edge of the cross-section (the fixed top at -50 is mended).
TEST(LongitudinalSection, ObstacleMarkerFollowsTheClearance) {
  struct Row {
    Path path;
    const char *earlierLowest, *lastLowest, *top;  // zones 1..NF-1, zone NF, the top (-h)
    const char* reason;
  };
  const Row rows[] = {
      {kVariant1, "-514.758001545", "-824.596669242", "-50", "h = 50: as drawn for the variants"},
      {{100, 100, 10, 20, 8}, "-484.758001545", "-794.596669242", "-20", "h = 20: top at -20"},
      {{100, 100, 10, -50, 8}, "-414.758001545", "-724.596669242", "50", "negative h: top above the line"},
      {{100, 100, 50, 50, 8}, "-824.596669242", "-824.596669242", "-50", "z0 = r/2: Rz[8] = bz[8]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    const auto st = Build(row.path, view, Upto::LongitudinalSection);
    const auto& marker = PointsOf(view, ChartId::LongitudinalSection, 0);
    ASSERT_EQ(marker.size(), 2872u);
    // All points share X = zc, so they keep the order of addition: zones 1..7, then 8.
    const auto split = marker.begin() + 7 * 359;
    const auto lowest = [](auto from, auto to) {
      return std::min_element(from, to, [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; })->y;
    };
    const auto highest = [](auto from, auto to) {
      return std::max_element(from, to, [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; })->y;
    };
    for (const charts::Point& p : marker) ASSERT_EQ(p.x, static_cast<double>(LoadReal6(st->zc)));
    EXPECT_EQ(Sig(lowest(marker.begin(), split)), row.earlierLowest);
    EXPECT_EQ(Sig(lowest(split, marker.end())), row.lastLowest);
    const double top = highest(marker.begin(), marker.end());
    EXPECT_LT(top, -static_cast<double>(row.path.h));
    EXPECT_EQ(Sig(top, 9), row.top);
    for (std::size_t q = 1; q <= 359; ++q) {
      ASSERT_EQ(marker[7 * 359 + q - 1].y, static_cast<double>(-LoadReal6(st->yz[8][q]) - LoadReal6(st->h)));
    }
  }
}

TEST(LongitudinalSection, OneZoneMarkerReadsTheValueJustStored) {
  RecordedView view;
  const auto st = Build({100, 100, 10, 50, 1}, view, Upto::LongitudinalSection);
  const auto& marker = PointsOf(view, ChartId::LongitudinalSection, 0);
  ASSERT_EQ(marker.size(), 359u);
  for (std::size_t q = 1; q <= 359; ++q) {
    const long double ellipse = std::fabs(LoadReal6(st->bz[1]) * geometry::AngleSteps()[q].cos);
    ASSERT_EQ(marker[q - 1].y, static_cast<double>(-LoadReal6(R6(ellipse)) - 50.0L)) << q;
  }
}

TEST(LongitudinalSection, HalfPathQuantitiesAlsoForNoZones) {
  RecordedView view;
  const auto st = Build({100, 100, 10, 50, 0}, view, Upto::LongitudinalSection);
  EXPECT_EQ(Sig(st->a1), "50000.7499944");
  EXPECT_EQ(Sig(st->zc), "-40000");
  EXPECT_EQ(TotalPoints(view), 0u);
}

// ---------------------------------------------------------------------------------------
// Attenuation factor (Chart3).

// Markers stand at X = v_k, the reduced clearance of h - 5k (h + 5k for h < 0), with the
// factor of v_k; the mirrored X = -|v_k| is mended.
TEST(AttenuationChart, Markers) {
  struct Row {
    Path path;
    std::vector<std::string> points;  // in order of X
    const char* reason;
  };
  const Row rows[] = {
      {kVariant1,
       {"-0.387298, 0.729517", "-0.344265, 0.700541", "-0.301232, 0.672276", "-0.258199, 0.644838",
        "-0.215166, 0.618324", "-0.172133, 0.593481", "-0.129099, 0.568724", "-0.086066, 0.544889",
        "-0.043033, 0.521980", "0.000000, 0.500000"},
       "h = 50: clearances 45 .. 0, markers 1..10 from left to right"},
      {kVariant2,
       {"0.000000, 0.500000", "0.039528, 0.480625", "0.079057, 0.462025", "0.118585, 0.444187", "0.158114, 0.427095",
        "0.197642, 0.410727", "0.237171, 0.396077", "0.276699, 0.381011", "0.316228, 0.366531", "0.355756, 0.352651"},
       "h = -50: clearances -45 .. 0 give positive v, markers 10..1 from left to right"},
      {{100, 100, 10, 20, 8},
       {"-0.129099, 0.568724", "-0.086066, 0.544889", "-0.043033, 0.521980", "0.000000, 0.500000", "0.043033, 0.478945",
        "0.086066, 0.458807", "0.129099, 0.439569", "0.172133, 0.421209", "0.215166, 0.404713", "0.258199, 0.387990"},
       "h = 20: clearances 15 .. -30 cross zero; markers 1..10 from left to right, none sharing an X "
       "(markers 1 and 7 shared X = -0.129099 while X was -|v|)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    Build(row.path, view);
    const auto& markers = PointsOf(view, ChartId::Attenuation, charts::kMarkerSeries);
    std::vector<std::string> texts;
    for (const charts::Point& p : markers) {
      texts.push_back(XY6(p));
      EXPECT_EQ(p.colour, clBlack);
      EXPECT_EQ(p.y, static_cast<double>(LoadReal6(attenuation::AttenuationFactor(R6(p.x)))));
    }
    EXPECT_EQ(texts, row.points);
  }
}

// The curve: X_k = -w_k, Y_k = AttenuationFactor(X_k). Where X_k <= 0.2 that is the
// value of the small-argument combination FactorFromIntegrals(FresnelIntegrals(w_k), -1);
// beyond it the rational formulas now apply (the small-argument values there are mended).
TEST(AttenuationChart, Curve) {
  struct Row {
    Path path;
    std::vector<std::pair<int, const char*>> points;  // k, (X, Y)
    int inside;                                       // points with -4 <= X <= 0.7
    const char* reason;
  };
  const Row rows[] = {
      {kVariant1,
       {{1, "3.956967, 0.057185"},   // 22.717154 by the small-argument formulas
        {76, "0.729481, 0.250309"},  // 0.265254 by the small-argument formulas
        {77, "0.686448, 0.259675"},  // the first point inside; 0.268405 before the mend
        {93, "-0.002083, 0.501042"},
        {121, "-1.207011, 1.170737"},  // the largest factor left of 0
        {185, "-3.961132, 0.945133"},  // the last point inside
        {186, "-4.004166, 0.962040"},
        {300, "-8.909944, 0.975682"}},
       109,
       "variant 1: X falls by 0.0430331 from 4 - 0.043"},
      {kVariant2, {{1, "3.960472, 0.057133"}, {300, "-7.858541, 1.026047"}}, 119, "variant 2"},
      {{100, 100, 10, 50, 5},
       {{1, "-0.043033, 0.521980"}, {300, "-12.909944, 0.995809"}},
       92,
       "NF = 5: Rz[8] = 0, so every point lies left of 0"},
      {{10, 100, 50, 50, 8},
       {{1, "3.991835, 0.056674"}, {300, "1.550510, 0.141725"}},
       0,
       "Rz[1] = 866.03 m: every point right of the X range"},
      {{10, 100, 50, 50, 5},
       {{1, "-0.008165, 0.504099"}, {300, "-2.449490, 1.070911"}},
       300,
       "Rz[1] = 866.03 m, NF = 5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    const auto st = Build(row.path, view);
    const auto& curve = PointsOf(view, ChartId::Attenuation, charts::kCurveSeries);
    ASSERT_EQ(curve.size(), 300u);
    // X falls with k, so point k stands at position 300 - k in order of X.
    for (const auto& [k, text] : row.points)
      EXPECT_EQ(XY6(curve[static_cast<std::size_t>(300 - k)]), text) << "k = " << k;
    EXPECT_EQ(std::count_if(curve.begin(), curve.end(), [](const charts::Point& p) { return p.x >= -4 && p.x <= 0.7; }),
              row.inside);
    for (int k = 1; k <= 300; ++k) {
      const charts::Point& p = curve[static_cast<std::size_t>(300 - k)];
      ASSERT_EQ(p.colour, clGreen);
      const Real6 w = attenuation::ReducedClearance(LoadReal6(st->Rz[8]) - 5 * k, st->Rz[1]);
      ASSERT_EQ(p.x, -static_cast<double>(LoadReal6(w)));
      const attenuation::FresnelPair small = attenuation::FresnelIntegrals(w);
      const double written = static_cast<double>(LoadReal6(attenuation::FactorFromIntegrals(small.C, small.S, -1)));
      if (p.x <= 0.2) {
        ASSERT_EQ(p.y, written) << "k = " << k;
      }
    }
  }
}

TEST(AttenuationChart, CurvePointsOfFewZonesMeetTheMarkers) {
  // NF = 5, h = 50: curve point k and marker 10 - k are the reduced clearance of 5k m.
  RecordedView view;
  Build({100, 100, 10, 50, 5}, view);
  const auto& markers = PointsOf(view, ChartId::Attenuation, charts::kMarkerSeries);
  const auto& curve = PointsOf(view, ChartId::Attenuation, charts::kCurveSeries);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(curve[static_cast<std::size_t>(300 - k)].x, markers[static_cast<std::size_t>(9 - k)].x) << k;
    EXPECT_EQ(curve[static_cast<std::size_t>(300 - k)].y, markers[static_cast<std::size_t>(9 - k)].y) << k;
  }
}

// Without points the stage works out only the reduced clearances at the ends of each run
// of k: a Compute must still end on the overflow of any v_k or w_k as it does with points.
TEST(AttenuationChart, WithoutPointsEndsAsWithPoints) {
  struct Row {
    long double h, Rz1, Rz8;
    const char* error;  // with points
    const char* reason;
  };
  const char* const overflow = "Floating point overflow";
  const Row rows[] = {
      {50, 164.31677L, 464.74795L, "", "variant 1: nothing overflows"},
      {50, 1e-35L, 0, overflow, "Rz[8] = 0: w_k overflows from k = 241 on, the last k among them"},
      {50, 1e-35L, 1505, overflow, "Rz[8] = 1505: w_k overflows up to k = 60, the first k among them"},
      {50, 1e-36L, 755, overflow, "Rz[8] = 755: w_k overflows at both ends"},
      {1e30L, 1e-9L, 0, overflow, "h = 1e30: every v_k overflows, no w_k"},
      {-1e30L, 1e-8L, 0, "", "h = -1e30: v_k up to 1.4e38, under the largest Real6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    CalcState st;
    st.h = R6(row.h);
    st.Rz[1] = R6(row.Rz1);
    st.Rz[8] = R6(row.Rz8);
    RecordedView withPoints, withoutPoints(false);
    EXPECT_EQ(ErrorOf([&] { charts::AddAttenuationSeries(st, withPoints); }), row.error);
    EXPECT_EQ(ErrorOf([&] { charts::AddAttenuationSeries(st, withoutPoints); }), row.error);
    EXPECT_TRUE(withoutPoints.Series(ChartId::Attenuation, charts::kCurveSeries).Empty());
  }
}

TEST(AttenuationChart, ReferenceLines) {
  RecordedView view;
  Build(kVariant1, view);
  constexpr double kRoot2 = 1.4142135623730951;
  const std::vector<charts::Point> positive = {{kRoot2, 0, clBlack}, {kRoot2, 1, clBlack}, {kRoot2, 2, clBlack}};
  const std::vector<charts::Point> negative = {{-kRoot2, 0, clBlack}, {-kRoot2, 1, clBlack}, {-kRoot2, 2, clBlack}};
  EXPECT_EQ(PointsOf(view, ChartId::Attenuation, charts::kPositiveReferenceSeries), positive);
  EXPECT_EQ(PointsOf(view, ChartId::Attenuation, charts::kNegativeReferenceSeries), negative);
}

}  // namespace
}  // namespace ke::test
