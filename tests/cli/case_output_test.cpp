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

CaseOutcome Compute(CaseInputs inputs, char separator = '.') {
  RecordedView view;
  return RunCase(view, inputs, separator);
}

CaseInputs Variant(int variant, Field field = Field::f, std::optional<std::string> text = std::nullopt) {
  CaseInputs inputs;
  inputs.variant = variant;
  if (text) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (kInputFields[i] == field) inputs.texts[i] = text;
    }
  }
  return inputs;
}

TEST(TextResults, TheSixFieldsWithCaptionsAndUnits) {
  EXPECT_EQ(TextResults(Compute(Variant(1)), Language::Russian),
            "Длина волны                          3 м\n"
            "Волновое число                          2.094\n"
            "Величина просвета (множ.ослаб. = 1)    94.868 м\n"
            "Приведенная величина просвета          -0.430\n"
            "Множитель ослабления                    0.759 раз\n"
            "Множитель ослабления                   -2.397 дБ\n");
}

TEST(TextResults, InEnglish) {
  EXPECT_EQ(TextResults(Compute(Variant(1)), Language::English),
            "Wavelength              3 m\n"
            "Wave number                2.094\n"
            "Clearance (factor = 1)    94.868 m\n"
            "Reduced clearance         -0.430\n"
            "Attenuation factor         0.759 ×\n"
            "Attenuation factor        -2.397 dB\n");
}

TEST(TextResults, OnlyWhatTheCommandReached) {
  EXPECT_EQ(TextResults(Compute(Variant(1, Field::NF, "-1")), Language::Russian),
            "Длина волны                          3 м\n"
            "Волновое число                          2.094\n"
            "Величина просвета (множ.ослаб. = 1)    94.868 м\n");
  EXPECT_EQ(TextResults(Compute(Variant(0)), Language::Russian), "");
}

TEST(CsvReport, EveryEnding) {
  std::string csv;
  AppendCsvHeader(csv, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 3, Compute(Variant(3), ','), {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 0, Compute(Variant(0)), {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::NF, "-1")), {}}, false);
  AppendCsvReport(csv, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::r, "\"1,0\"")), {}}, false);
  EXPECT_EQ(csv,
            "variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,field,message\n"
            "3,200,100,30,50,8,\"1,5\",\"   4.189\",\" 102.470\",\"  -0.398\",\"   0.737\",\"  -2.653\",completed,,\n"
            "0,0,0,0,0,0,,,,,,,message,f,Недостаточно входных данных!\n"
            "1,100,100,10,50,-1,3,\"   2.094\",\"  94.868\",,,,error,,Floating point division by zero.\n"
            "1,100,\"\"\"1,0\"\"\",10,50,8,,,,,,,error,,\"'\"\"1,0\"\"' is not a valid floating point value.\"\n");
}

TEST(CsvReport, BatchRowsReadBack) {
  std::string csv;
  AppendCsvHeader(csv, true);
  const std::string nasty = std::string("a\n\"b\",\r\n\0 ", 11);
  AppendCsvReport(csv, CaseReport{7, std::nullopt, Compute(Variant(1, Field::f, nasty)), {}}, true);
  AppendCsvReport(csv, CaseReport{9, std::nullopt, std::nullopt, "the row has 1 cells, the header 2"}, true);

  std::istringstream in(csv);
  CsvReader reader(in, ',');
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  ASSERT_EQ(record.fields.size(), 16u);
  EXPECT_EQ(record.fields[0], "row");

  ASSERT_TRUE(reader.Next(record));
  ASSERT_EQ(record.problem, "");
  ASSERT_EQ(record.fields.size(), 16u);
  EXPECT_EQ(record.fields[0], "7");
  EXPECT_EQ(record.fields[1], "");
  EXPECT_EQ(record.fields[2], nasty);
  EXPECT_EQ(record.fields[13], "error");
  EXPECT_EQ(record.fields[15], "'" + nasty + "' is not a valid integer value.");

  ASSERT_TRUE(reader.Next(record));
  ASSERT_EQ(record.fields.size(), 16u);
  EXPECT_EQ(record.fields[0], "9");
  for (std::size_t i = 1; i < 13; ++i) EXPECT_EQ(record.fields[i], "") << i;
  EXPECT_EQ(record.fields[13], "bad-row");
  EXPECT_EQ(record.fields[15], "the row has 1 cells, the header 2");
  EXPECT_FALSE(reader.Next(record));
}

TEST(JsonReport, Shape) {
  std::string json;
  AppendJsonReport(json, CaseReport{std::nullopt, 1, Compute(Variant(1, Field::NF, "11")), {}}, false);
  EXPECT_EQ(json,
            "{\"variant\":1,\"inputs\":{\"f\":\"100\",\"r\":\"100\",\"z0\":\"10\",\"h\":\"50\",\"nf\":\"11\"},"
            "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
            "\"ending\":\"message\",\"field\":\"nf\",\"message\":\"Число зон Френеля не может быть больше 10.\"}");
  json.clear();
  AppendJsonReport(json, CaseReport{4, std::nullopt, std::nullopt, "a quoted field is not closed"}, true);
  EXPECT_EQ(json,
            "{\"row\":4,\"variant\":null,\"inputs\":null,\"results\":null,\"ending\":\"bad-row\",\"field\":null,"
            "\"message\":\"a quoted field is not closed\"}");
}

}  // namespace
}  // namespace ke::cli
