// SPDX-License-Identifier: MIT
// JSON strings from any bytes: the escapes, and ill-formed UTF-8 replaced part by part.
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ke::cli {
namespace {

// Checks that text from any bytes becomes a valid JSON string, and that field texts become JSON
// numbers. The string tests go through one helper, which appends to an empty string and returns
// the result with its quotes. The ill-formed cases take that result apart again, counting
// replacement characters and collecting the other bytes. The number test calls its function
// directly, because the returned flag matters as much as the text.
std::string Json(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

constexpr const char* kFFFD = "\xEF\xBF\xBD";

TEST(JsonString, Escapes) {
  EXPECT_EQ(Json(""), "\"\"");
  EXPECT_EQ(Json("a\"b\\c/d"), "\"a\\\"b\\\\c/d\"");
  EXPECT_EQ(Json("\b\f\n\r\t"), "\"\\b\\f\\n\\r\\t\"");
  // The length is given because the text starts with a NUL, where a plain literal would end. 0x7F
  // is expected unescaped.
  EXPECT_EQ(Json(std::string_view("\0\x01\x1f\x7f", 4)), "\"\\u0000\\u0001\\u001F\x7f\"");
  EXPECT_EQ(Json("   2.094"), "\"   2.094\"");
  EXPECT_EQ(Json("Длина волны"), "\"Длина волны\"");
  EXPECT_EQ(Json("\xF0\x9F\x98\x80 \xE2\x80\xA8"), "\"\xF0\x9F\x98\x80 \xE2\x80\xA8\"")
      << "U+1F600, U+2028 as they are";
}

// Unicode's substitution of maximal subparts (the examples of its chapter 3).
TEST(JsonString, IllFormedUtf8) {
  const struct {
    const char* name;
    std::string_view bytes;
    int replacements;
    std::string_view kept;  // the well-formed rest, in order
  } rows[] = {
      {"a lone continuation byte", "\x80", 1, ""},
      {"a byte that never starts a sequence",
       "a\xFF"
       "b",
       1, "ab"},
      {"overlong two bytes", "\xC0\xAF", 2, ""},
      {"overlong three bytes", "\xE0\x80\xAF", 3, ""},
      {"a surrogate", "\xED\xA0\x80", 3, ""},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 4, ""},
      {"cut short at the end", "x\xE2\x82", 1, "x"},
      {"cut short before ASCII",
       "\xF0\x9F\x98"
       "A",
       1, "A"},
      {"two cut sequences", "\xE2\x82\xE2\x82", 2, ""},
      {"the mixed example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", 6, "abcd"},
  };
  // In the mixed example F1 80 80, E1 80, C2, 80, 80 and BF give one replacement each, six in all,
  // and 61, 62, 63 and 64 remain as "abcd".
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string json = Json(row.bytes);
    EXPECT_TRUE(IsWellFormedUtf8(json));
    EXPECT_FALSE(IsWellFormedUtf8(row.bytes));
    int replacements = 0;
    std::string kept;
    std::string_view inner(json);
    inner = inner.substr(1, inner.size() - 2);
    for (std::size_t at = 0; at < inner.size();) {
      // Near the end substr returns fewer than three bytes, which cannot match, so the last bytes
      // are kept one by one.
      if (inner.substr(at, 3) == kFFFD) {
        ++replacements;
        at += 3;
      } else {
        kept += inner[at++];
      }
    }
    EXPECT_EQ(replacements, row.replacements);
    EXPECT_EQ(kept, row.kept);
  }
}

TEST(JsonString, WellFormedSequencesAtTheirBounds) {
  // ED 9F BF and EE 80 80 are U+D7FF and U+E000, the neighbours of the surrogate range; F4 8F BF
  // BF is U+10FFFF, the last code point.
  for (std::string_view text : {"\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                                "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(IsWellFormedUtf8(text));
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    EXPECT_EQ(Json(text), quoted);
  }
}

// A field's text as the JSON number of the same value; what is no number stays null.
TEST(JsonNumber, FromFieldTexts) {
  const struct {
    const char* text;
    const char* number;  // nullptr: not a number
  } rows[] = {
      {"   2.094", "2.094"},   {"  -0.430", "-0.430"}, {"3", "3"},       {"1,5", "1.5"},   {"3.3E-5", "3.3E-5"},
      {"1e+300", "1E+300"},    {"-.5", "-0.5"},        {"5.", "5"},      {"007", "7"},     {"+2", "2"},
      {" 102.470", "102.470"}, {"INF", nullptr},       {"NAN", nullptr}, {"", nullptr},    {"   ", nullptr},
      {"1e", nullptr},         {"1.2.3", nullptr},     {"-", nullptr},   {"1 2", nullptr},
  };
  for (const auto& row : rows) {
    std::string out;
    const bool number = AppendJsonNumber(out, row.text);
    EXPECT_EQ(number, row.number != nullptr) << row.text;
    // A refused text must leave the output empty, with nothing half-written: "1e" and "1.2.3" both
    // begin like numbers.
    EXPECT_EQ(out, row.number ? row.number : "") << row.text;
  }
}

}  // namespace
}  // namespace ke::cli
