// SPDX-License-Identifier: MIT
// One case run without a window: how it ended, which field turned red, which results the
// command reached, and the variant and single-field texts it started from.
#include "command/compute_case.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_catalogue.h"
#include "command/field_captions.h"
#include "command/language.h"
#include "command/message_text.h"
#include "command/recorded_view.h"

namespace ke::test {
namespace {

// The texts given for single fields; the others are left as they are.
struct Given {
  // Designated initialisers name only the texts a row changes, and they must keep this declaration
  // order. An absent text differs from an empty one: .r = "" is a given text and ends in a
  // conversion error, while an unset r keeps the starting text.
  std::optional<std::string> f = {}, r = {}, z0 = {}, h = {}, NF = {};
};

// No variant means the case starts from the fields of a new window, which hold "0"; a variant
// number means its texts come first. The given texts then replace single fields.
CaseInputs Inputs(std::optional<int> variant, Given given = {}) {
  // The order f, r, z0, h, NF is the one in which CaseOutcome::inputs gives the texts back, so the
  // expected arrays below rely on it.
  return CaseInputs{variant, {given.f, given.r, given.z0, given.h, given.NF}};
}

// The results as "[text]" per field, "-" for one the command did not reach.
std::string Results(const CaseOutcome& outcome) {
  // The brackets keep the padding of the fixed texts visible. A case that stops after h0 gives
  // three bracketed texts and then "---", as the NF = -1 row shows.
  std::string out;
  for (const auto& text : outcome.results) out += text ? "[" + *text + "]" : std::string("-");
  return out;
}

// One case with everything its outcome must report. In these rows a red field goes with a message
// ending only; completed cases and errors expect none.
struct EndingRow {
  const char* name;
  CaseInputs inputs;
  char separator;
  Ending ending;
  const char* message;
  std::optional<Field> redField;
  const char* results;
};

TEST(ComputeCase, Endings) {
  // A row that gives variant 1 and one other text shows the effect of that text alone, since
  // variant 1 by itself completes. With z0 > r the command still shows lam and k, because the
  // failure comes at the zone radius. Under ',' only lam changes its separator: "1,5" stands
  // beside "   4.189".
  const EndingRow rows[] = {
      {"variant 1 completes", Inputs(1), '.', Ending::Completed, "", std::nullopt,
       "[3][   2.094][  94.868][  -0.430][   0.759][  -2.397]"},
      {"a new window: f is zero", Inputs(std::nullopt), '.', Ending::Message, "Недостаточно входных данных!", Field::f,
       "------"},
      {"h zero after the variant", Inputs(1, {.h = "0"}), '.', Ending::Message, "Недостаточно входных данных!",
       Field::h, "------"},
      {"NF 11: the pre-check", Inputs(2, {.NF = "11"}), '.', Ending::Message,
       "Число зон Френеля не может быть больше 10.", Field::NF, "------"},
      {"a text that is no integer", Inputs(1, {.f = "abc"}), '.', Ending::Error, "'abc' is not a valid integer value.",
       std::nullopt, "------"},
      {"the empty text", Inputs(1, {.r = ""}), '.', Ending::Error, "'' is not a valid floating point value.",
       std::nullopt, "------"},
      // Stage 9 divides by Rz[1], which no zone wrote: lam, k and h0 were shown first.
      {"NF -1: division by zero", Inputs(1, {.NF = "-1"}), '.', Ending::Error, "Floating point division by zero.",
       std::nullopt, "[3][   2.094][  94.868]---"},
      {"z0 > r: invalid operation", Inputs(1, {.r = "10", .z0 = "20"}), '.', Ending::Error,
       "Invalid floating point operation.", std::nullopt, "[3][   2.094]----"},
      {"r beyond the Real6 range", Inputs(1, {.r = "1e39"}), '.', Ending::Error, "Floating point overflow.",
       std::nullopt, "------"},
      {"comma under ','", Inputs(3, {.z0 = "30,0"}), ',', Ending::Completed, "", std::nullopt,
       "[1,5][   4.189][ 102.470][  -0.398][   0.737][  -2.653]"},
      {"comma under '.'", Inputs(3, {.z0 = "30,0"}), '.', Ending::Error, "'30,0' is not a valid floating point value.",
       std::nullopt, "------"},
      {"blanks and exponents as typed",
       Inputs(std::nullopt, {.f = " 100", .r = "1e2", .z0 = "10.", .h = "+50", .NF = "8"}), '.', Ending::Completed, "",
       std::nullopt, "[3][   2.094][  94.868][  -0.430][   0.759][  -2.397]"},
  };
  // All rows share one view, so they also check that nothing leaks from case to case: the first
  // row writes six results, and the second must report none of them.
  RecordedView view;
  for (const EndingRow& row : rows) {
    SCOPED_TRACE(row.name);
    const CaseOutcome outcome = RunCase(view, row.inputs, row.separator);
    EXPECT_EQ(outcome.ending, row.ending);
    // Error messages end with a full stop here, while the error text that RunComputeCommand raises
    // for the same fault has none. The rows therefore cannot be copied between the two test files
    // unchanged.
    EXPECT_EQ(outcome.message, row.message);
    EXPECT_EQ(outcome.redField, row.redField);
    EXPECT_EQ(Results(outcome), row.results);
  }
}

// The given r and h replace the texts of variant 2, while f, z0 and NF stay those of the variant.
// The blank in " -5" must survive, since the outcome reports texts and not parsed numbers.
TEST(ComputeCase, InputsAreTheVariantsTextsWithTheGivenOnesOver) {
  RecordedView view;
  const CaseOutcome outcome = RunCase(view, Inputs(2, {.r = "90", .h = " -5"}), '.');
  const std::array<std::string, kInputCount> expected = {"150", "90", "20", " -5", "8"};
  EXPECT_EQ(outcome.inputs, expected);

  // The same view has just run variant 2, so a leftover "150" or "20" would show here.
  const CaseOutcome fresh = RunCase(view, Inputs(std::nullopt, {.NF = "3"}), '.');
  const std::array<std::string, kInputCount> zeros = {"0", "0", "0", "0", "3"};
  EXPECT_EQ(fresh.inputs, zeros) << "each case starts from a new window's fields";
}

TEST(ComputeCase, EachCaseStartsFromANewWindow) {
  RecordedView view;
  RunCase(view, Inputs(1), '.');
  // Without points from the first case, the check for empty series below would pass even if
  // nothing had been reset.
  ASSERT_GT(view.Series(ChartId::LongitudinalSection, 1).Count(), 0u);
  // The message ending of stage 1 leaves the charts as they were: in a new window, empty.
  const CaseOutcome outcome = RunCase(view, Inputs(1, {.NF = "11"}), '.');
  EXPECT_EQ(outcome.ending, Ending::Message);
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    // The NF pre-check ends before the command clears the charts itself, so only the return to a
    // new window can have emptied these series.
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i) EXPECT_TRUE(view.Series(chart, i).Empty());
  }
  // Red on NF comes from the refused pre-check; f was never tested and keeps the window colour.
  EXPECT_EQ(view.FieldColour(Field::NF), clRed);
  EXPECT_EQ(view.FieldColour(Field::f), clWindow);
}

// A view that takes no points ends every case as one that does: the same ending, message,
// red field, inputs, results and outcome values, and its series stay empty. The cases:
// the ten variants with every zone count, the endings above, and inputs of every
// magnitude and sign, so that each stage's checks meet values near the Real6 range's ends.
TEST(ComputeCase, WithoutPointsEveryCaseEndsAsWithThem) {
  // The list grows to 722 cases: 110 from the variants, 12 given by hand and 600 drawn.
  std::vector<CaseInputs> cases;
  for (int variant = 1; variant <= 10; ++variant) {
    for (int nf = 1; nf <= 10; ++nf) cases.push_back(Inputs(variant, {.NF = std::to_string(nf)}));
    // The negative h runs from -7 for variant 1 to -70 for variant 10 and is never zero, so the
    // zero check of h does not end these cases.
    cases.push_back(Inputs(variant, {.h = std::to_string(-7 * variant)}));
  }
  // Each set is laid over variant 1, so NF is 8 unless the set names it. The sets lead to
  // different stages: NF = 11 stops at the pre-check, f = "abc" at the reading, z0 = r at the
  // division by Rz[1].
  for (const Given& given : std::initializer_list<Given>{{.NF = "-1"},
                                                         {.NF = "11"},
                                                         {.NF = "0"},
                                                         {.f = "abc"},
                                                         {.r = "10", .z0 = "20"},
                                                         {.r = "100", .z0 = "100"},
                                                         {.z0 = "1e-9", .h = "1e38"},
                                                         {.z0 = "1e-38", .h = "1"},
                                                         {.r = "1e39"},
                                                         {.r = "1.7e38", .z0 = "1e38"},
                                                         {.f = "2000000000", .z0 = "3e-39", .h = "4e-39"},
                                                         {.f = "1", .r = "1e38", .z0 = "5e37", .h = "1.7e38"}}) {
    cases.push_back(Inputs(1, given));
  }
  // Mantissa and decimal exponent of each input drawn at random (a fixed seed).
  std::mt19937 random(20270102);
  // Builds texts such as "-345e-12", negative one time in four on average. The mantissa multiplies
  // the range: 99999e39 is about 1e44, far past the 1e39 that already overflows, while 1e-40 is
  // small enough to be stored as zero.
  const auto number = [&](int lowExponent, int highExponent) {
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent), digits(1, 99999), sign(0, 3);
    // The longest text, such as "-99999e-40", has 10 characters, so 32 bytes leave room. Wider
    // ranges in the lambda need this checked again.
    char text[32];
    std::snprintf(text, sizeof text, "%s%de%d", sign(random) == 0 ? "-" : "", digits(random), exponent(random));
    return std::string(text);
  };
  // NF is drawn from -1 to 10, so the refusal above 10 comes only from the list above, while NF =
  // 0 and NF = -1 each come up about once in twelve draws.
  std::uniform_int_distribution<int> integer(-3, 2000000), zones(-1, 10);
  for (int i = 0; i < 600; ++i) {
    cases.push_back(Inputs(std::nullopt, {.f = std::to_string(integer(random)),
                                          .r = number(-40, 39),
                                          .z0 = number(-40, 39),
                                          .h = number(-40, 39),
                                          .NF = std::to_string(zones(random))}));
  }

  RecordedView withPoints, withoutPoints(false);
  // If this view took points, the loop would compare two runs of the same kind and say nothing
  // about the lean one.
  ASSERT_FALSE(withoutPoints.TakesPoints());
  // Indexed by the value of Ending, with one slot each for Completed, Message and Error; a further
  // ending would need a larger array.
  int endings[3] = {};
  for (const CaseInputs& inputs : cases) {
    const CaseOutcome full = RunCase(withPoints, inputs, '.');
    const CaseOutcome lean = RunCase(withoutPoints, inputs, '.');
    // The drawn texts appear nowhere in the source, so a failure can be reproduced only from the
    // inputs printed here.
    std::ostringstream trace;
    for (const std::string& input : full.inputs) trace << '[' << input << ']';
    SCOPED_TRACE(trace.str());
    ++endings[static_cast<int>(full.ending)];
    EXPECT_EQ(lean.ending, full.ending);
    EXPECT_EQ(lean.message, full.message);
    EXPECT_EQ(lean.redField, full.redField);
    EXPECT_EQ(lean.inputs, full.inputs);
    EXPECT_EQ(lean.results, full.results);
    // This has to be an ASSERT: the block below dereferences both optionals after testing only
    // full.computed.
    ASSERT_EQ(lean.computed.has_value(), full.computed.has_value());
    if (full.computed) {
      // Compared exactly, without a tolerance, because leaving out the points must not change the
      // arithmetic at all.
      EXPECT_EQ(lean.computed->Rz1, full.computed->Rz1);
      EXPECT_EQ(lean.computed->hpr, full.computed->hpr);
      EXPECT_EQ(lean.computed->h, full.computed->h);
      EXPECT_EQ(lean.computed->h0, full.computed->h0);
    }
    for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      for (int s = 0; s < charts::ChartEntryOf(chart).seriesCount; ++s)
        ASSERT_TRUE(withoutPoints.Series(chart, s).Empty());
    }
  }
  // The random inputs reach every ending, the errors of the later stages among them.
  EXPECT_GT(endings[static_cast<int>(Ending::Completed)], 100);
  // The variant cases have neither a zero input nor NF above 10, and several of the hand-made
  // cases end in errors. More than 10 messages therefore need the drawn cases, for example those
  // with NF = 0.
  EXPECT_GT(endings[static_cast<int>(Ending::Message)], 10);
  EXPECT_GT(endings[static_cast<int>(Ending::Error)], 100);
}

// Only the plain spelling of 0 to 10 is a variant number. Signs, blanks, leading zeros and "$A"
// are refused, so each variant has exactly one accepted text.
TEST(ComputeCase, VariantNumbers) {
  const struct {
    const char* text;
    std::optional<int> value;
  } rows[] = {
      {"0", 0},
      {"3", 3},
      {"10", 10},
      {"11", std::nullopt},
      {"011", std::nullopt},
      {"03", std::nullopt},
      {" 3", std::nullopt},
      {"+3", std::nullopt},
      {"-0", std::nullopt},
      {"", std::nullopt},
      {"$A", std::nullopt},
      {"3 ", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseVariantNumber(row.text), row.value) << "'" << row.text << "'";
}

// A single blank is expected wherever the lines of a caption meet, so a join that dropped or
// doubled it would fail.
TEST(FieldCaptions, OneLine) {
  EXPECT_EQ(OneLineCaption(CaptionOf(Language::Russian, Field::h0)), "Величина просвета (множ.ослаб. = 1)");
  EXPECT_EQ(OneLineCaption(CaptionOf(Language::Russian, Field::hpr)), "Приведенная величина просвета");
  EXPECT_EQ(OneLineCaption(CaptionOf(Language::Russian, Field::lam)), "Длина волны");
  EXPECT_EQ(OneLineCaption(CaptionOf(Language::English, Field::h0)), "Clearance (factor = 1)");
  EXPECT_EQ(OneLineCaption(CaptionOf(Language::English, Field::hpr)), "Reduced clearance");
}

// The English table has a text wherever the Russian one has, and nowhere else.
TEST(FieldCaptions, EnglishHasTheShapeOfTheRussian) {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    SCOPED_TRACE(kRussianFieldCaptions[i].firstLine);
    const FieldCaption& ru = kRussianFieldCaptions[i];
    const FieldCaption& en = kEnglishFieldCaptions[i];
    EXPECT_FALSE(en.firstLine.empty());
    EXPECT_EQ(en.secondLine.empty(), ru.secondLine.empty());
    EXPECT_EQ(en.unit.empty(), ru.unit.empty());
    // A trailing blank on the first line must be present in both tables or in neither.
    EXPECT_EQ(en.firstLine.ends_with(' '), ru.firstLine.ends_with(' '));
  }
}

TEST(Language, Names) {
  EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  // The match is exact: case, blanks and region suffixes are not forgiven, and the empty name is
  // no language.
  for (const char* name : {"", "EN", "En", "en_US", "english", " en", "de"})
    EXPECT_EQ(LanguageNamed(name), std::nullopt) << name;
  for (Language language : {Language::Russian, Language::English})
    EXPECT_EQ(LanguageNamed(LanguageName(language)), language);
}

// A case's message in the language asked for; the view keeps the window's text, the
// errors stay English.
TEST(ComputeCase, MessagesInTheLanguageAskedFor) {
  // The third row has the same text in both columns because errors are not translated.
  const struct {
    CaseInputs inputs;
    const char* russian;
    const char* english;
  } rows[] = {
      {Inputs(std::nullopt), "Недостаточно входных данных!", "Not enough input data!"},
      {Inputs(2, {.NF = "11"}), "Число зон Френеля не может быть больше 10.",
       "Number of Fresnel zones cannot exceed 10."},
      {Inputs(1, {.f = "abc"}), "'abc' is not a valid integer value.", "'abc' is not a valid integer value."},
  };
  RecordedView view;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.russian);
    EXPECT_EQ(RunCase(view, row.inputs, '.', Language::Russian).message, row.russian);
    const CaseOutcome english = RunCase(view, row.inputs, '.', Language::English);
    EXPECT_EQ(english.message, row.english);
    // Read after the English run, the caption is still Russian: the translation touches the
    // outcome and not what the view shows. An error sets no caption to compare.
    if (english.ending == Ending::Message) {
      EXPECT_EQ(view.MessageCaption(), row.russian);
    }
  }
  // A text without a translation comes back unchanged.
  EXPECT_EQ(MessageIn(Language::English, "something else"), "something else");
}

}  // namespace
}  // namespace ke::test
