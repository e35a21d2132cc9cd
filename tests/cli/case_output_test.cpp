// SPDX-License-Identifier: MIT
// The forms a case leaves in: the text lines with the window's captions and units, and
// CSV rows with every ending, read back with the reader of batch files.
#include "cli/case_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/csv.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

// The recording view lives only for the call, so a test sees what the case left in its outcome and
// not what was drawn on the view. The separator is passed straight to RunCase; the default is the
// point.
CaseOutcome Compute(CaseInputs inputs, char separator = '.') {
  RecordedView view;
  return RunCase(view, inputs, separator);
}

// Builds the inputs of a numbered variant with at most one text replaced. Without a text, no entry
// of texts is set and the field argument has no effect. An empty string still counts as a text,
// since the test is on the optional and not on its content.
CaseInputs Variant(int variant, Field field = Field::f, std::optional<std::string> text = std::nullopt) {
  CaseInputs inputs;
  inputs.variant = variant;
  if (text) {
    // The position in texts is found through kInputFields, so the helper keeps working if that
    // table is reordered.
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (kInputFields[i] == field) inputs.texts[i] = text;
    }
  }
  return inputs;
}

TEST(TextResults, TheSixFieldsWithCaptionsAndUnits) {
  // The numbers line up on the decimal point, so the bare 3 stands over the whole part of 2.094
  // and its unit waits until after the widest fraction. A line without a unit ends right after its
  // number, with no trailing blanks.
  EXPECT_EQ(TextResults(Compute(Variant(1)), Language::Russian),
            "Длина волны                             3     м\n"
            "Волновое число                          2.094\n"
            "Величина просвета (множ.ослаб. = 1)    94.868 м\n"
            "Приведенная величина просвета          -0.430\n"
            "Множитель ослабления                    0.759 раз\n"
            "Множитель ослабления                   -2.397 дБ\n");
}

TEST(TextResults, InEnglish) {
  EXPECT_EQ(TextResults(Compute(Variant(1)), Language::English),
            "Wavelength                 3     m\n"
            "Wave number                2.094\n"
            "Clearance (factor = 1)    94.868 m\n"
            "Reduced clearance         -0.430\n"
            "Attenuation factor         0.759 ×\n"
            "Attenuation factor        -2.397 dB\n");
}

// A general text with a fraction lines up on its separator as the fixed texts do, under
// either separator; one wider than the others moves them all.
TEST(TextResults, DecimalSeparatorsInOneColumn) {
  // The separator reaches only the wavelength: it becomes 1,5 while the other five texts keep
  // their point, and the comma must still stand in the same column as those points.
  EXPECT_EQ(TextResults(Compute(Variant(3), ','), Language::English),
            "Wavelength                 1,5   m\n"
            "Wave number                4.189\n"
            "Clearance (factor = 1)   102.470 m\n"
            "Reduced clearance         -0.398\n"
            "Attenuation factor         0.737 ×\n"
            "Attenuation factor        -2.653 dB\n");
  // A frequency of 7 gives a fraction of 13 digits, so the unit moves far to the right. The text
  // is cut at the third caption, which leaves the two lines that matter here: the long one and the
  // one aligned with it.
  const std::string wide = TextResults(Compute(Variant(1, Field::f, "7")), Language::English);
  EXPECT_EQ(wide.substr(0, wide.find("Clearance")),
            "Wavelength                42.8571428571595 m\n"
            "Wave number                0.147\n");
}

TEST(TextResults, OnlyWhatTheCommandReached) {
  // With nf at -1 the command fails after the clearance is shown. The three later lines are left
  // out altogether, not printed with blank values.
  EXPECT_EQ(TextResults(Compute(Variant(1, Field::NF, "-1")), Language::Russian),
            "Длина волны                             3     м\n"
            "Волновое число                          2.094\n"
            "Величина просвета (множ.ослаб. = 1)    94.868 м\n");
  EXPECT_EQ(TextResults(Compute(Variant(0)), Language::Russian), "");
}

TEST(CsvReport, EveryEnding) {
  std::string csv;
  AppendCsvHeader(csv, false);
  // CaseReport is filled by position: row number, variant, outcome, problem text, problem code,
  // carried columns. The last argument of AppendCsvReport must match the one given to the header,
  // or the row column would be in one and not the other.
  AppendCsvReport(csv, CaseReport{std::nullopt, 3, Compute(Variant(3), ','), {}, {}, {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 0, Compute(Variant(0)), {}, {}, {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::NF, "-1")), {}, {}, {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::r, "\"1,0\"")), {}, {}, {}}, false);
  // Texts padded with leading blanks are quoted, and so are those holding a comma or a quote;
  // inner quotes are doubled, so "1,0" typed with its quotes comes out with three at each end.
  // Results not reached are empty cells, which keeps the columns in place. In these rows the field
  // column is filled only for the message ending.
  EXPECT_EQ(
      csv,
      "variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
      "3,200,100,30,50,8,\"1,5\",\"   4.189\",\" 102.470\",\"  -0.398\",\"   0.737\",\"  -2.653\",completed,,,\n"
      "0,0,0,0,0,0,,,,,,,message,f-zero,f,Недостаточно входных данных!\n"
      "1,100,100,10,50,-1,3,\"   2.094\",\"  94.868\",,,,error,division-by-zero,,Floating point division by zero.\n"
      "1,100,\"\"\"1,0\"\"\",10,50,8,,,,,,,error,invalid-float,,\"'\"\"1,0\"\"' is not a valid floating point "
      "value.\"\n");
}

TEST(CsvReport, BatchRowsReadBack) {
  std::string csv;
  AppendCsvHeader(csv, true);
  // The explicit length of 10 is needed because building the string from the bare literal would
  // stop at the NUL and lose the last blank.
  const std::string nasty = std::string("a\n\"b\",\r\n\0 ", 10);  // a NUL inside, a blank at the end
  AppendCsvReport(csv, CaseReport{7, std::nullopt, Compute(Variant(1, Field::f, nasty)), {}, {}, {}}, true);
  AppendCsvReport(csv, CaseReport{9, std::nullopt, std::nullopt, "the row has 1 cells, the header 2", "cell-count", {}},
                  true);

  std::istringstream in(csv);
  CsvReader reader(in, ',');
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  // Seventeen is the row number, variant, five inputs, six results, and the four columns ending,
  // code, field and message.
  ASSERT_EQ(record.fields.size(), 17u);
  EXPECT_EQ(record.fields[0], "row");

  ASSERT_TRUE(reader.Next(record));
  ASSERT_EQ(record.problem, "");
  ASSERT_EQ(record.fields.size(), 17u);
  EXPECT_EQ(record.fields[0], "7");
  EXPECT_EQ(record.fields[1], "");
  EXPECT_EQ(record.fields[2], nasty);
  EXPECT_EQ(record.fields[13], "error");
  EXPECT_EQ(record.fields[14], "invalid-integer");
  // The awkward text comes back a second time inside the message, so quoting is checked in that
  // column as well.
  EXPECT_EQ(record.fields[16], "'" + nasty + "' is not a valid integer value.");

  ASSERT_TRUE(reader.Next(record));
  ASSERT_EQ(record.fields.size(), 17u);
  EXPECT_EQ(record.fields[0], "9");
  // Cells 1 to 12 run from the variant to db; a row that was never computed leaves them all empty.
  for (std::size_t i = 1; i < 13; ++i) EXPECT_EQ(record.fields[i], "") << i;
  EXPECT_EQ(record.fields[13], "bad-row");
  EXPECT_EQ(record.fields[14], "cell-count");
  EXPECT_EQ(record.fields[16], "the row has 1 cells, the header 2");
  // The line breaks inside the quoted cells must not have produced records of their own, nor the
  // final newline an empty one.
  EXPECT_FALSE(reader.Next(record));
}

TEST(JsonReport, Shape) {
  std::string json;
  // Too many zones stops the case before its first result, yet each result key is still written,
  // as null. The inputs stay strings, as typed.
  AppendJsonReport(json, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::NF, "11")), {}, {}, {}}, false);
  EXPECT_EQ(json,
            "{\"variant\":1,\"inputs\":{\"f\":\"100\",\"r\":\"100\",\"z0\":\"10\",\"h\":\"50\",\"nf\":\"11\"},"
            "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
            "\"values\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
            "\"ending\":\"message\",\"code\":\"nf-too-large\",\"field\":\"nf\",\"message\":\"Число зон Френеля не "
            "может быть больше 10.\"}");
  json.clear();
  // With no outcome, inputs, results and values are null as a whole, not objects full of nulls as
  // above.
  AppendJsonReport(
      json, CaseReport{4, std::nullopt, std::nullopt, "a quoted field is not closed", "unclosed-quote", {}}, true);
  EXPECT_EQ(json,
            "{\"row\":4,\"variant\":null,\"inputs\":null,\"results\":null,\"values\":null,\"ending\":\"bad-row\","
            "\"code\":\"unclosed-quote\",\"field\":null,\"message\":\"a quoted field is not closed\"}");
}

// A batch row's other cells come first, in their order, in both forms.
TEST(CaseReports, CarriedThroughColumns) {
  CaseReport report{5, 1, Compute(Variant(1)), {}, {}, {{"id", "7"}, {"name", "Иванов, \"Ваня\""}}};
  std::string csv;
  AppendCsvHeader(csv, true, {"id", "name"});
  AppendCsvReport(csv, report, true);
  EXPECT_EQ(csv,
            "row,id,name,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
            "5,7,\"Иванов, \"\"Ваня\"\"\",1,100,100,10,50,8,3,\"   2.094\",\"  94.868\",\"  -0.430\",\"   0.759\","
            "\"  -2.397\",completed,,,\n");
  std::string json;
  AppendJsonReport(json, report, true);
  EXPECT_TRUE(
      json.starts_with("{\"row\":5,\"columns\":{\"id\":\"7\",\"name\":\"Иванов, \\\"Ваня\\\"\"},\"variant\":1,"))
      << json;
  // Unlike the padded strings of the CSV row, the values are bare JSON numbers with the same
  // digits as the shown texts.
  EXPECT_NE(json.find("\"values\":{\"lam\":3,\"k\":2.094,\"h0\":94.868,\"hpr\":-0.430,\"vf\":0.759,\"db\":-2.397}"),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace ke::cli
