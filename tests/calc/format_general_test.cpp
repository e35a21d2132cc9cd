// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "calc/number_text.h"
#include "calc/statement.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using test::BitsText;
using test::BytesText;
using test::Extended;
using test::ExtendedFromBits;

// Checks the general number text, which shows up to fifteen significant digits in a fixed or a
// scientific layout with a chosen decimal separator. One test takes integer texts through the
// wavelength statement and its Real6 storage before formatting; the others hand extended values
// straight to the formatter through ExpectTexts. Together they cover the limits between the
// layouts, rounding with carry, and values far outside the Real6 range.
struct Case {
  const char* reason;
  long double value;
  const char* text;
};

void ExpectTexts(const Case* begin, const Case* end, char separator) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->reason);
    EXPECT_EQ(FormatGeneral(c->value, separator), c->text) << BitsText(c->value);
  }
}

// The wavelength as the Compute command gets it: f read as an integer and stored, then
// one statement lam = 3e8 / (f * 1e6), stored as a Real6, then shown.
Real6 Wavelength(const char* fText) {
  const Real6 f = StoreReal6(ParseIntegerText(fText));
  Real6 lam{};
  // The quotient is formed in extended precision and loses digits only when stored. For 7 it is
  // 42.857142857142857…, and the stored value shows as 42.8571428571595.
  StoreStatement(lam, 300000000.0L / (LoadReal6(f) * 1000000.0L));
  return lam;
}

TEST(FormatGeneral, Wavelengths) {
  // Pinning the stored bytes first tells a wrong quotient or store apart from a wrong text in the
  // rows below.
  EXPECT_EQ(BytesText(Wavelength("7")), "86 6E DB B6 6D 2B");
  const struct {
    const char* f;
    char separator;
    const char* text;
  } cases[] = {
      {"7", '.', "42.8571428571595"},
      {"7", ',', "42,8571428571595"},
      {"-7", '.', "-42.8571428571595"},
      {"100", '.', "3"},
      {"200", '.', "1.5"},
      {"900", '.', "0.333333333333485"},
      {"300000", '.', "0.000999999999999446"},
      {"3000000", '.', "9.9999999999989E-5"},
      {"2147483647", '.', "1.39698386257374E-7"},
      {"2147483647", ',', "1,39698386257374E-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(FormatGeneral(LoadReal6(Wavelength(c.f)), c.separator), c.text);
  }
}

// E counts from a point placed before the first digit: 0.75 has E = 0 and 1e14 has E = 15. The
// fixed layout serves -3 to 15. The scientific text puts one digit before the point and so prints
// E - 1, which is why E = 16 appears as 1E15.
TEST(FormatGeneral, Layouts) {
  const Case cases[] = {
      {"zero", 0.0L, "0"},
      {"minus zero has no sign", -0.0L, "0"},
      {"an extended denormal", ExtendedFromBits(false, 0, 1), "0"},
      {"integer", 300.0L, "300"},
      {"E = 15, completed with zeros", 1e14L, "100000000000000"},
      {"E = 15, all fifteen digits", 123456789012345.0L, "123456789012345"},
      {"E = 16 is scientific", 1e15L, "1E15"},
      {"scientific with digits", 123456789012345678.0L, "1.23456789012346E17"},
      {"b = -1: the floor of a negative estimate, E = 0", 0.75L, "0.75"},
      {"E = -3 keeps the fixed layout", 0x1p-10L, "0.0009765625"},
      {"E = -4 is scientific", 0x1p-14L, "6.103515625E-5"},
      {"negative", -2.5L, "-2.5"},
      {"the largest Real6", 0xFF'FFFF'FFFFp+87L, "1.70141183460314E38"},
      {"the smallest Real6", 0x1p-128L, "2.93873587705572E-39"},
  };
  ExpectTexts(std::begin(cases), std::end(cases), '.');
  const Case comma[] = {
      {"comma", 0.5L, "0,5"},
      {"comma, scientific", 0x1p-14L, "6,103515625E-5"},
  };
  ExpectTexts(std::begin(comma), std::end(comma), ',');
}

// The sixteenth digit decides. 2^-47 is about 7.1e-15, so its 7 rounds the fifteenth digit up;
// 2^-48 is about 3.6e-15, and its 3 is dropped. A carry through all the nines raises E, so the
// layout has to be chosen after rounding: 999999999999999.5 moves from E = 15 to 16 and turns
// scientific.
TEST(FormatGeneral, RoundingToFifteenDigits) {
  const Case cases[] = {
      {"1 + 2^-47: d16 = 7 rounds up", Extended(0x8000'0000'0001'0000, 0), "1.00000000000001"},
      {"1 + 2^-48: d16 = 3 is dropped, then the zeros", Extended(0x8000'0000'0000'8000, 0), "1"},
      {"999999999999999.5: d16 = 5 carries out of d1", 999999999999999.5L, "1E15"},
      {"999999999999999.375: d16 = 3", 999999999999999.375L, "999999999999999"},
      {"9.999999999999995: carry raises E into the next layout", 9.9999999999999951L, "10"},
  };
  ExpectTexts(std::begin(cases), std::end(cases), '.');
}

// Far outside the Real6 range: the power of ten of the smallest values would overflow and
// the exponent estimate can be one too large; both are handled so the digits stay right.
TEST(FormatGeneral, ExtendedRange) {
  // The x87 exception flags stay set until cleared, so one left by earlier work would fail the
  // check at the end of this test.
  x87::ClearFlags();
  // Bringing 3.36E-4932 up to a fifteen-digit integer takes a factor of about 10^4946, more than
  // the largest extended value, 1.19E4932. The unnormal row has a nonzero exponent with the top
  // bit of its significand clear.
  const Case cases[] = {
      {"the largest extended value", std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
      {"the smallest normal extended value", std::numeric_limits<long double>::min(), "3.36210314311209E-4932"},
      {"2^-681: the estimate is one too large", 0x1p-681L, "9.96719495109757E-206"},
      {"2^-1558: the estimate is one too large", 0x1p-1558L, "9.89160477449481E-470"},
      {"+inf", std::numeric_limits<long double>::infinity(), "INF"},
      {"-inf", -std::numeric_limits<long double>::infinity(), "-INF"},
      {"NaN", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {"an unnormal is not a number", ExtendedFromBits(false, 0x4000, 0x4000'0000'0000'0000), "NAN"},
  };
  ExpectTexts(std::begin(cases), std::end(cases), '.');
  EXPECT_EQ(x87::Status() & x87::kReportedFlags, 0) << "no overflow of a power of ten is left behind";
}

}  // namespace
}  // namespace ke
