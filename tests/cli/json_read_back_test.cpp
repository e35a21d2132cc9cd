// SPDX-License-Identifier: MIT
// The JSON the command line writes, read back with an independent parser (Qt's): every
// ending of one case, and a batch whose rows hold bytes of every kind.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_run.h"
#include "cli/case_output.h"
#include "cli/csv.h"
#include "command/recorded_view.h"

namespace ke::cli {
namespace {

QJsonDocument Parse(const std::string& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << json;
  return document;
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TEST(JsonReadBack, OneCase) {
  RecordedView view;
  CaseInputs inputs;
  inputs.variant = 9;
  std::string json;
  AppendJsonReport(json, CaseReport{std::nullopt, 9, RunCase(view, inputs, ','), {}, {}, {}}, false);

  const QJsonObject object = Parse(json).object();
  EXPECT_FALSE(object.contains("row"));
  EXPECT_EQ(object["variant"].toInt(), 9);
  EXPECT_EQ(object["inputs"].toObject()["z0"].toString(), "10");
  const QJsonObject results = object["results"].toObject();
  EXPECT_EQ(results["lam"].toString(), "1,5");
  EXPECT_EQ(results["k"].toString(), "   4.189");
  EXPECT_EQ(results["h0"].toString(), "  67.082");
  EXPECT_EQ(results["hpr"].toString(), "  -0.609");
  EXPECT_EQ(results["vf"].toString(), "   0.885");
  EXPECT_EQ(results["db"].toString(), "  -1.062");
  EXPECT_EQ(object["ending"].toString(), "completed");
  EXPECT_TRUE(object["field"].isNull());
  EXPECT_TRUE(object["message"].isNull());
}

TEST(JsonReadBack, ABatchOfAnyBytes) {
  // A cell with quotes, backslashes, control characters, NUL, a lone CR, Cyrillic and
  // ill-formed UTF-8 (six maximal ill-formed parts: C0, AF, ED, A0, 80, F0 9F); its
  // conversion message quotes it whole.
  const std::string nasty = std::string("\"\\/\b\f\t\x01\x1f\0\r", 10) + "сто\xC0\xAF\xED\xA0\x80\xF0\x9F";
  std::string text = "f,nf\n";
  AppendCsvField(text, nasty);
  text += ",8\n100,\n\"open\n";

  std::istringstream in(text);
  std::ostringstream out, errors, progressOut;
  ProgressLine progress(progressOut, false, ProgressLine::Clock::now());
  BatchSettings settings;
  settings.format = OutputFormat::Json;
  const BatchSummary summary = RunBatch(in, out, errors, settings, progress);
  EXPECT_EQ(summary.rows, 3u);

  const QJsonArray rows = Parse(out.str()).array();
  ASSERT_EQ(rows.size(), 3);
  const QString expected = Utf8(std::string("\"\\/\b\f\t\x01\x1f\0\r", 10) + "сто") + QString(6, QChar(0xFFFD));
  const QJsonObject first = rows[0].toObject();
  EXPECT_EQ(first["row"].toInt(), 2);
  EXPECT_EQ(first["inputs"].toObject()["f"].toString(), expected);
  EXPECT_EQ(first["ending"].toString(), "error");
  EXPECT_EQ(first["message"].toString(), "'" + expected + "' is not a valid integer value.");

  const QJsonObject second = rows[1].toObject();
  EXPECT_EQ(second["ending"].toString(), "message");
  EXPECT_EQ(second["field"].toString(), "r") << "r was not given: the window's 0";
  EXPECT_EQ(second["message"].toString(), Utf8("Недостаточно входных данных!"));

  const QJsonObject third = rows[2].toObject();
  EXPECT_EQ(third["row"].toInt(), 4);
  EXPECT_EQ(third["ending"].toString(), "bad-row");
  EXPECT_TRUE(third["inputs"].isNull());
  EXPECT_EQ(third["message"].toString(), "a quoted field is not closed");
}

// Each number under "values" is the double its field's text reads as, under either
// separator, in the cases of every variant and of texts that give long general forms.
TEST(JsonReadBack, ValuesAreTheTextsAsNumbers) {
  std::vector<CaseInputs> cases;
  for (int variant = 0; variant <= 10; ++variant) {
    CaseInputs inputs;
    inputs.variant = variant;
    cases.push_back(inputs);
  }
  for (const char* f : {"7", "299792", "1", "123457"}) {
    CaseInputs inputs;
    inputs.variant = 3;
    inputs.texts[0] = f;
    cases.push_back(inputs);
  }
  std::size_t compared = 0;
  for (const char separator : {'.', ','}) {
    for (const CaseInputs& inputs : cases) {
      RecordedView view;
      const CaseOutcome outcome = RunCase(view, inputs, separator);
      std::string json;
      AppendJsonReport(json, CaseReport{std::nullopt, inputs.variant, outcome, {}, {}, {}}, false);
      const QJsonObject values = Parse(json).object()["values"].toObject();
      for (std::size_t i = 0; i < kResultCount; ++i) {
        const QJsonValue value = values[Utf8(FieldKey(kResultFields[i]))];
        if (!outcome.results[i]) {
          EXPECT_TRUE(value.isNull());
          continue;
        }
        std::string text = *outcome.results[i];
        std::replace(text.begin(), text.end(), ',', '.');
        ASSERT_TRUE(value.isDouble()) << text;
        EXPECT_EQ(value.toDouble(), std::strtod(text.c_str(), nullptr)) << text;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100u);
}

}  // namespace
}  // namespace ke::cli
