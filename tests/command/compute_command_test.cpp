// SPDX-License-Identifier: MIT
// The whole Compute command against the in-memory view: what the window shows at every
// ending, the result texts, and the ten variants.
#include "command/compute_command.h"
#include "charts/chart_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc_error.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/recorded_view_helpers.h"
#include "support/test_numbers.h"

namespace ke::test {
namespace {

// The colour strings below are positions in this array: "wRRwR" means that r, z0 and NF are red.
constexpr Field kInputs[] = {Field::f, Field::r, Field::z0, Field::h, Field::NF};
// This is also the order in which the command writes the results, so an early end leaves a leading
// part such as "lam k h0". kResultNames is matched to it by index and must change with it.
constexpr Field kResults[] = {Field::lam, Field::k, Field::h0, Field::hpr, Field::Vf, Field::db};
constexpr const char* kResultNames[] = {"lam", "k", "h0", "hpr", "Vf", "db"};

// The pointers own nothing; the rows fill them with string literals, which outlive every run.
struct Inputs {
  const char *f, *r, *z0, *h, *NF;
};

// Runs the command; the message of the error that ends it, or "" when it ends normally.
std::string Compute(RecordedView& view, char separator = '.') {
  // A message ending also gives "", because it raises no error. Tests that must tell it from a
  // completed run look at the label or the results as well.
  return ErrorOf([&] { RunComputeCommand(view, separator); });
}

// The colours of textf, textr, textz0, texth and textNF: 'w' window colour, 'R' red.
std::string InputColours(const RecordedView& view) {
  std::string colours;
  // Any third colour becomes '?', so it fails the comparison and does not pass as the window
  // colour.
  for (Field field : kInputs)
    colours += view.FieldColour(field) == clRed ? 'R' : view.FieldColour(field) == clWindow ? 'w' : '?';
  return colours;
}
void SetInputColours(RecordedView& view, std::string_view colours) {
  // The string must have at least five characters, one per input; anything other than 'R' sets the
  // window colour.
  for (std::size_t i = 0; i < 5; ++i) view.SetFieldColour(kInputs[i], colours[i] == 'R' ? clRed : clWindow);
}

// The result fields whose text changed, by name.
std::string ChangedResults(const RecordedView& view) {
  std::string names;
  for (std::size_t i = 0; i < 6; ++i) {
    // Asks the view what was written, which differs from comparing texts: a result that is written
    // again with the same text does not count as changed.
    if (!view.Changed(kResults[i])) continue;
    if (!names.empty()) names += ' ';
    names += kResultNames[i];
  }
  return names;
}

// Fields the command did not reach still give their earlier text, so this string alone does not
// show how far a run came.
std::string ResultTexts(const RecordedView& view) {
  std::string texts;
  for (Field field : kResults) {
    texts += '[';
    texts += view.FieldText(field);
    texts += ']';
  }
  return texts;
}

// The number of points in each chart.
std::string ChartCounts(RecordedView& view) {
  std::string counts;
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    std::size_t total = 0;
    // For a completed run with 8 zones, Chart1 adds up to 2872 + 16 · 359 = 8616 and Chart3 to 10
    // + 300 + 3 + 3 = 316.
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i) total += view.ChartSeries(chart, i).Count();
    if (!counts.empty()) counts += ' ';
    counts += std::to_string(total);
  }
  return counts;
}

// The point counts of series 0..20 of Chart1 and Chart2 for 8 zones, and of Chart3.
void ExpectEightZoneSeries(RecordedView& view) {
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
    // Series 0 holds 8 · 359 = 2872 points, one run of 359 for each zone.
    EXPECT_EQ(view.ChartSeries(chart, 0).Count(), 2872u);
    // Two series belong to each zone, so 8 zones fill series 1 to 16. Series 17 to 20 have room
    // for zones 9 and 10 and must stay empty.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(view.ChartSeries(chart, i).Count(), i <= 16 ? 359u : 0u) << i;
  }
  const std::size_t chart3[] = {10, 300, 3, 3};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(view.ChartSeries(ChartId::Attenuation, i).Count(), chart3[i]) << i;
}

// These totals hold for 8 zones only, which is why the rows that expect them all start from a run
// with NF = 8. The rows with "8616 8616 0" failed after the zones were drawn but before Chart3
// was.
constexpr const char* kFilled = "8616 8616 316";
constexpr const char* kEmpty = "0 0 0";
// Matches no message of the command, so a row can tell a label left alone from one that was set
// anew.
constexpr const char* kEarlierCaption = "(earlier message)";

// Every ending of the command. Each row starts from a completed run of variant 2 (other
// result texts than these inputs give, all charts filled), with the input colours of
// `before` and the label showing an earlier caption.
TEST(ComputeCommand, Endings) {
  struct Row {
    const char* reason;
    Inputs in;
    const char* before;  // input colours before the run
    std::string error;
    // The earlier caption is expected only where reading NF fails, since that error comes before
    // the reset that hides the label. Later errors leave it hidden.
    std::string_view label;  // caption shown, "" for hidden
    // The zero checks go through f, r, z0, h, NF and stop at the first zero: a field that passes
    // gets the window colour, the failing one turns red and later ones keep theirs. With r = 0,
    // "RwRwR" becomes "wRRww": f passes, r fails and z0 keeps its red. NF has already lost its red
    // by then, as its pre-check passed.
    const char* after;       // input colours after the run
    const char* changed;     // result fields given new texts
    const char* charts;      // points in Chart1, Chart2, Chart3
  };
  // clang-format off
  const Row rows[] = {
      {"NF > 10: refused before anything is cleared", {"100", "100", "10", "50", "11"}, "wRRww", "",
       kTooManyZonesMessage, "wRRwR", "", kFilled},
      {"NF not an integer: error before anything is cleared", {"100", "100", "10", "50", "abc"}, "wRRwR",
       "'abc' is not a valid integer value", kEarlierCaption, "wRRwR", "", kFilled},
      {"NF empty", {"100", "100", "10", "50", ""}, "wRRwR", "'' is not a valid integer value", kEarlierCaption,
       "wRRwR", "", kFilled},
      {"f not an integer: error in stage 3, after the reset", {"1.5", "100", "10", "50", "8"}, "wRRwR",
       "'1.5' is not a valid integer value", "", "wRRww", "", kEmpty},
      {"r not a number", {"100", "abc", "10", "50", "8"}, "wRRwR", "'abc' is not a valid floating point value", "",
       "wRRww", "", kEmpty},
      {"r beyond the Real6 range: overflow at its store", {"100", "1.71e38", "10", "50", "8"}, "wRRwR",
       "Floating point overflow", "", "wRRww", "", kEmpty},
      {"f = 0 and r = 0: only textf turns red, textr keeps its red", {"0", "0", "10", "50", "8"}, "wRRwR", "",
       kMissingInputMessage, "RRRww", "", kEmpty},
      {"r = 0: textf passes", {"100", "0", "10", "50", "8"}, "RwRwR", "", kMissingInputMessage, "wRRww", "", kEmpty},
      {"r = 1e-40 stores as zero", {"100", "1e-40", "10", "50", "8"}, "wwwww", "", kMissingInputMessage, "wRwww", "",
       kEmpty},
      {"z0 = 0", {"100", "100", "0", "50", "8"}, "RRwwR", "", kMissingInputMessage, "wwRww", "", kEmpty},
      {"h = 0", {"100", "100", "10", "0", "8"}, "RRRwR", "", kMissingInputMessage, "wwwRw", "", kEmpty},
      {"NF = 0: the charts are cleared first", {"100", "100", "10", "50", "0"}, "RRRRw", "", kMissingInputMessage,
       "wwwwR", "", kEmpty},
      {"NF = -1: no zone, Rz[1] = 0 divides in stage 9", {"100", "100", "10", "50", "-1"}, "wRRwR",
       "Floating point division by zero", "", "wwwww", "lam k h0", kEmpty},
      {"z0 = r: zones at the origin, h0 = 0, then Rz[1] = 0 divides", {"100", "100", "100", "50", "8"}, "wRRwR",
       "Floating point division by zero", "", "wwwww", "lam k h0", "8616 8616 0"},
      {"z0 > r: the zone radius of zone 1 fails", {"100", "10", "20", "50", "8"}, "wRRwR",
       "Invalid floating point operation", "", "wwwww", "lam k", kEmpty},
      {"huge h over a tiny first zone: hpr overflows at its store", {"100", "100", "1e-9", "1e38", "8"}, "wRRwR", "Floating point overflow",
       "", "wwwww", "lam k h0", "8616 8616 0"},
      {"completed; the red fields are restored", {"100", "100", "10", "50", "8"}, "wRRwR", "", "", "wwwww",
       "lam k h0 hpr Vf db", kFilled},
      {"completed with a negative h", {"100", "100", "10", "-50", "8"}, "RRRRR", "", "", "wwwww",
       "lam k h0 hpr Vf db", kFilled},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    LoadVariant(view, 2);
    // The row means nothing unless variant 2 filled the charts and the results first.
    ASSERT_EQ(Compute(view), "");
    const std::string resultsBefore = ResultTexts(view);
    // Colours and label are set after the first run, because that run would have restored them
    // itself.
    SetInputColours(view, row.before);
    view.SetMessageCaption(kEarlierCaption);
    view.SetMessageVisible(true);
    SetInputs(view, row.in.f, row.in.r, row.in.z0, row.in.h, row.in.NF);

    // The command under test runs inside this line; the checks below read the state it leaves in
    // the view.
    EXPECT_EQ(Compute(view), row.error);
    EXPECT_EQ(view.MessageVisible(), !row.label.empty());
    if (!row.label.empty()) {
      EXPECT_EQ(view.MessageCaption(), row.label);
    }
    EXPECT_EQ(InputColours(view), row.after);
    EXPECT_EQ(ChangedResults(view), row.changed);
    if (std::string(row.changed).empty()) {
      // An early ending must leave the results of variant 2 standing, neither cleared nor set to
      // zero.
      EXPECT_EQ(ResultTexts(view), resultsBefore);
    }
    EXPECT_EQ(ChartCounts(view), row.charts);
  }
}

// Result texts of single cases: the general text of lam, the fixed texts and their
// read-backs feeding the next stage.
TEST(ComputeCommand, ResultTexts) {
  struct Row {
    const char* reason;
    Inputs in;
    char separator;
    const char* texts;  // textlam, textk, texth0, texthpr, textVf, textdb
  };
  // The numbers of variant 1 can be checked by hand: lam = 300 / 100 = 3, k = 2π / 3 ≈ 2.094,
  // Rz[1] = √(3 · 10000 · 90000 / 100000) ≈ 164.317, h0 = 164.317 / √3 ≈ 94.868 and hpr = -50 · √2
  // / 164.317 ≈ -0.430. For h = 0.01 the same formula gives about -0.00009, shown as -0.000; read
  // back as 0 it leads to the factor 0.500, and 20 · log10(0.5) ≈ -6.021.
  const Row rows[] = {
      {"variant 1", {"100", "100", "10", "50", "8"}, '.', "[3][   2.094][  94.868][  -0.430][   0.759][  -2.397]"},
      {"lam nearest 1/3 in 15 digits",
       {"900", "100", "50", "1", "1"},
       '.',
       "[0.333333333333485][  18.850][  52.705][  -0.015][   0.508][  -5.890]"},
      {"r = 50 km: h0 is Rz[1]/√3 (not half of it)",
       {"100", "50", "10", "50", "3"},
       '.',
       "[3][   2.094][  89.443][  -0.456][   0.777][  -2.192]"},
      {"h = 20: small-argument formulas",
       {"100", "100", "10", "20", "8"},
       '.',
       "[3][   2.094][  94.868][  -0.172][   0.593][  -4.533]"},
      {"h = 200", {"100", "100", "10", "200", "8"}, '.', "[3][   2.094][  94.868][  -1.721][   0.931][  -0.625]"},
      {"h = -200", {"100", "100", "10", "-200", "8"}, '.', "[3][   2.094][  94.868][   1.721][   0.129][ -17.779]"},
      {"h = 0.01: texthpr shows -0.000, read back as 0",
       {"100", "100", "10", "0.01", "8"},
       '.',
       "[3][   2.094][  94.868][  -0.000][   0.500][  -6.021]"},
      {"h = -0.01", {"100", "100", "10", "-0.01", "8"}, '.', "[3][   2.094][  94.868][   0.000][   0.500][  -6.021]"},
      {"',' as the decimal separator: lam and the decimal inputs use it",
       {"200", "100,0", "30", "50", "8"},
       ',',
       "[1,5][   4.189][ 102.470][  -0.398][   0.737][  -2.653]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    RecordedView view;
    SetInputs(view, row.in.f, row.in.r, row.in.z0, row.in.h, row.in.NF);
    ASSERT_EQ(Compute(view, row.separator), "");
    EXPECT_EQ(ResultTexts(view), row.texts);
  }
}

TEST(ComputeCommand, DecimalSeparatorRefusesTheOtherOne) {
  RecordedView view;
  // Only r contains a separator, so the error can come from no other field.
  SetInputs(view, "100", "10.5", "10", "50", "8");
  EXPECT_EQ(Compute(view, ','), "'10.5' is not a valid floating point value");
}

TEST(ComputeCommand, SecondRunReplacesThePoints) {
  // The reset empties every series: a second identical run leaves the same points and
  // writes no field text anew.
  RecordedView view;
  LoadVariant(view, 1);
  ASSERT_EQ(Compute(view), "");
  // Kept for comparison after the second run, since equal counts would not reveal points that had
  // moved.
  const auto curve = view.ChartSeries(ChartId::Attenuation, 1).Points();
  // Drops the record of the first run's writes, so that ChangedResults below speaks of the second
  // run alone.
  view.ForgetWrites();
  ASSERT_EQ(Compute(view), "");
  ExpectEightZoneSeries(view);
  EXPECT_EQ(view.ChartSeries(ChartId::Attenuation, 1).Points(), curve);
  EXPECT_EQ(ChangedResults(view), "");
}

TEST(ComputeCommand, Variants) {
  // Indexed by the variant number; the null entry stands for variant 0, which does not complete
  // and has its own test. Variants 1 and 4, 2 and 5, 3 and 6 share lam, k and h0 and differ in the
  // sign of hpr.
  const char* texts[] = {
      nullptr,
      "[3][   2.094][  94.868][  -0.430][   0.759][  -2.397]",
      "[2][   3.142][ 103.280][   0.395][   0.339][  -9.384]",
      "[1.5][   4.189][ 102.470][  -0.398][   0.737][  -2.653]",
      "[3][   2.094][  94.868][   0.430][   0.328][  -9.677]",
      "[2][   3.142][ 103.280][  -0.395][   0.735][  -2.677]",
      "[1.5][   4.189][ 102.470][   0.398][   0.338][  -9.409]",
      "[3][   2.094][ 126.491][  -0.323][   0.686][  -3.267]",
      "[2][   3.142][ 118.322][   0.345][   0.356][  -8.962]",
      "[1.5][   4.189][  67.082][  -0.609][   0.885][  -1.062]",
      "[2][   3.142][  77.460][   0.527][   0.300][ -10.471]",
  };
  for (int variant = 1; variant <= 10; ++variant) {
    SCOPED_TRACE(variant);
    RecordedView view;
    LoadVariant(view, variant);
    ASSERT_EQ(Compute(view), "");
    EXPECT_EQ(ResultTexts(view), texts[variant]);
    EXPECT_FALSE(view.MessageVisible());
    EXPECT_EQ(InputColours(view), "wwwww");
    ExpectEightZoneSeries(view);
  }
}

TEST(ComputeCommand, VariantZeroEndsInTheZeroCheckOfF) {
  RecordedView view;
  LoadVariant(view, 1);
  // Fills the charts first, so that finding them empty at the end proves the second run cleared
  // them.
  ASSERT_EQ(Compute(view), "");
  LoadVariant(view, 0);
  // No error is raised, although the run does not complete; the visible label below shows the
  // message ending.
  EXPECT_EQ(Compute(view), "");
  EXPECT_TRUE(view.MessageVisible());
  EXPECT_EQ(view.MessageCaption(), kMissingInputMessage);
  EXPECT_EQ(InputColours(view), "Rwwww");
  EXPECT_EQ(ChartCounts(view), kEmpty);
}

TEST(ComputeCommand, ClearAfterComputeKeepsTheReferenceLines) {
  RecordedView view;
  LoadVariant(view, 1);
  ASSERT_EQ(Compute(view), "");
  // Set after the run, which would have restored it, to show that the Clear command leaves the
  // input colours alone.
  view.SetFieldColour(Field::r, clRed);
  RunClearCommand(view);
  for (int field = 0; field < kFieldCount; ++field) EXPECT_EQ(view.FieldText(static_cast<Field>(field)), "0");
  // The 6 points left in Chart3 match its two series of 3 points; the series of 10 and 300 points
  // are gone.
  EXPECT_EQ(ChartCounts(view), "0 0 6");
  EXPECT_EQ(view.FieldColour(Field::r), clRed);
}

}  // namespace
}  // namespace ke::test
