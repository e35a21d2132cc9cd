// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_error.h"
#include "calc/number_text.h"
#include "calc/statement.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using namespace std::string_literals;
using test::BitsText;
using test::BytesText;

// Checks the decimal parse by tables of texts: accepted ones must give an exact extended value,
// refused ones a CalcError carrying the whole text, and both must leave the reported x87 flags
// clear. Two helpers run the rows, once with a point and once with a comma as separator. The last
// tests look at the message as it is reported and at storing a parsed value into a Real6, where
// the narrower range applies.
bool ReportedFlagsClear() { return (x87::Status() & x87::kReportedFlags) == 0; }

struct Accepted {
  const char* reason;
  std::string text;
  long double value;
};

// The text is a std::string so that a row can hold a NUL byte, which a plain C string would cut
// off.
struct Refused {
  const char* reason;
  std::string text;
};

void ExpectAccepted(const Accepted& c, char separator) {
  SCOPED_TRACE(c.reason);
  try {
    // Compared as bit texts because == would take 0.0 for the -0.0 expected from "-.", and a
    // failure then shows the differing bits.
    EXPECT_EQ(BitsText(ParseDecimalText(c.text, separator)), BitsText(c.value)) << c.text;
  } catch (const CalcError& error) {
    // Catching the error here lets the flag check and the remaining rows still run.
    ADD_FAILURE() << error.what();
  }
  EXPECT_TRUE(ReportedFlagsClear());
}

void ExpectRefused(const Refused& c, char separator) {
  SCOPED_TRACE(c.reason);
  try {
    const long double value = ParseDecimalText(c.text, separator);
    // Returning at all is the failure; the value is shown to tell what the text was taken for.
    ADD_FAILURE() << "read as " << BitsText(value);
  } catch (const CalcError& error) {
    // message() holds the whole refused text, NUL bytes included.
    EXPECT_EQ(error.message(), FloatConversionMessage(c.text));
  }
  EXPECT_TRUE(ReportedFlagsClear()) << "the parse leaves its overflow for the next statement";
}

// The long hexadecimal values write the 64-bit significand as an integer, so the binary exponent
// of the number is the one shown plus 63: for 1e4932 that is 16320 + 63 = 16383, the top of the
// extended range. A scale beyond that range becomes infinity, and dividing by it gives an ordinary
// zero, which is why 1e-4999 is accepted while 1e4999 is refused.
TEST(DecimalText, AcceptedWithPoint) {
  const Accepted cases[] = {
      // Basic
      {"plain", "10.5", 10.5L},
      {"blanks both sides", " 10.5 ", 10.5L},
      {"nothing before the point", ".5", 0.5L},
      {"nothing after the point", "5.", 5.0L},
      {"the point alone is zero", ".", 0.0L},
      {"minus and the point alone", "-.", -0.0L},
      {"signs", "-2.5", -2.5L},
      {"plus", "+3", 3.0L},
      {"one division, correctly rounded here", "2.094", 2.094L},
      {"leading zeros", "000.0625", 0.0625L},
      // Exponents
      {"exponent", "1e1", 10.0L},
      {"upper-case exponent with sign", "1E+2", 100.0L},
      {"negative exponent", "1e-2", 0.01L},
      {"exponent without digits", "1e", 1.0L},
      {"exponent sign without digits", "1e-", 1.0L},
      {"exponent and fraction digits combine", "1.5e-1", 0.15L},
      {"digits read up to 499", "1e0499", 0xC7C2'65EA'1605'44ACp+1594L},
      {"500 reached with the last digit", "1e500", 0xF9B2'FF64'9B86'95D7p+1597L},
      {"1e999", "1e999", 0xC2D7'C194'B0FE'2337p+3255L},
      {"near the top of the extended range", "1e4932", 0xD72C'B2A9'5C7E'F6CDp+16320L},
      // The value of one scaling, not the correctly rounded one. Expected bits from an exact
      // rational simulation of the steps, rounding to 64 bits after each operation.
      {"10^400 = 10^16 * 10^384 rounded, then 1 / 10^400", "1e-400", 0x95FE'7E07'C91E'FAFBp-1392L},
      {"10^300 = 10^12 * 10^288 rounded", "1e300", 0xBF21'E440'03AC'DD2Cp+933L},
      {"10^4000 = 10^0 * 10^416 * 10^3584", "1e4000", 0xD1BA'8323'FE55'8C62p+13224L},
      {"21 digits rounded as read, then scaled", "123456789012345678901e300", 0x9FE5'8F77'4C86'0E80p+1000L},
      {"23 digits, rounded at each step", "12345678901234567890123", 0xA750'AD93'9D9C'5091p+10L},
      // Range
      {"too small for the extended range: zero", "1e-4999", 0.0L},
      {"5000 fraction digits: divided by +inf", "0." + std::string(5000, '0') + "1", 0.0L},
      {"a megabyte of zeros", std::string(1 << 20, '0'), 0.0L},
  };
  for (const Accepted& c : cases) ExpectAccepted(c, '.');
}

// The exponent rows turn on 500. In 1e4999 the digits so far make 499, so the last 9 is still read
// and the text fails on range; in 1e5000 the digits already make 500 and the final 0 is left over,
// which refuses the text whatever the sign.
TEST(DecimalText, RefusedWithPoint) {
  const Refused cases[] = {
      {"the other separator", "10,5"},
      {"lone sign", "-"},
      {"empty", ""},
      {"blanks only", "   "},
      {"starts with a letter", "e5"},
      {"a blank inside", "1 2"},
      {"two points", "1..2"},
      {"fraction in the exponent", "1e1.5"},
      {"two exponent signs", "1e+-1"},
      {"tab is not a blank", "\t1"},
      {"NUL byte after the number", "1\0"s},
      {"UTF-8 text", "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C"},
      {"a digit left over at 500", "1e5000"},
      {"a digit left over at 500, negative", "1e-5000"},
      {"beyond the extended range", "1e4999"},
      {"just beyond the extended range", "2e4932"},
      {"0 * 10^4999 = 0 * inf is not a number", "0e4999"},
      {"5000 digits: the digits' integer is beyond the range", "1" + std::string(5000, '0')},
      {"a megabyte of blanks and a letter", std::string(1 << 20, ' ') + "x"},
  };
  for (const Refused& c : cases) ExpectRefused(c, '.');
}

TEST(DecimalText, WithComma) {
  const Accepted accepted[] = {
      {"comma", "10,5", 10.5L},
      {"comma first", ",5", 0.5L},
      {"comma and exponent", "1,5e1", 15.0L},
      {"comma alone", ",", 0.0L},
  };
  for (const Accepted& c : accepted) ExpectAccepted(c, ',');
  // The point gets no second chance as a separator: "10.5", accepted in the first test, is refused
  // here.
  const Refused refused[] = {
      {"the point is not the separator", "10.5"},
      {"point alone", "."},
  };
  for (const Refused& c : refused) ExpectRefused(c, ',');
}

// Uses what(), a C string, which is enough because none of these texts holds a NUL.
TEST(DecimalText, ReportShowsTheRefusedTextWithAPeriod) {
  const struct {
    std::string text;
    char separator;
    const char* shown;
  } cases[] = {
      {"10,5", '.', "'10,5' is not a valid floating point value."},
      {"10.5", ',', "'10.5' is not a valid floating point value."},
      {"", '.', "'' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    try {
      (void)ParseDecimalText(c.text, c.separator);
      ADD_FAILURE() << c.text;
    } catch (const CalcError& error) {
      EXPECT_EQ(ReportText(error.what()), c.shown);
    }
  }
}

// The parse knows nothing of the Real6 range: the store rounds into it or raises the
// overflow error, and the target keeps its value.
TEST(DecimalText, RangeAtTheStore) {
  // The texts lie on both sides of the limits: 2^-128 is about 2.94e-39, between 1e-39 and 3e-39,
  // and 2^127, about 1.7014e38, lies between 1.7e38 and 1.71e38.
  const struct {
    const char* reason;
    const char* text;
    const char* bytes;  // nullptr: the store raises the overflow error
  } cases[] = {
      {"below 2^-128: zero", "1e-39", "00 00 00 00 00 00"},
      {"just above 2^-128", "3e-39", "01 FF 27 1E AB 02"},
      {"below the largest Real6", "1.7e38", "FF 67 3C 9E C9 7F"},
      {"above the largest Real6", "1.71e38", nullptr},
      {"far above", "1e39", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The starting 7 differs from each expected result, so a target left alone by an overflow can
    // be told from one that was zeroed or overwritten.
    Real6 target = StoreReal6(7.0L);
    try {
      // Each text here is well inside the extended range, so the parse should succeed and an error
      // should come from the store.
      StoreStatement(target, ParseDecimalText(c.text, '.'));
      if (c.bytes == nullptr)
        ADD_FAILURE() << "stored " << BytesText(target);
      else
        EXPECT_EQ(BytesText(target), c.bytes);
    } catch (const CalcError& error) {
      if (c.bytes != nullptr) ADD_FAILURE() << error.what();
      EXPECT_STREQ(error.what(), "Floating point overflow");
      EXPECT_EQ(BytesText(target), BytesText(StoreReal6(7.0L)));
    }
  }
  // Here the parse itself throws, so there is no value to store.
  EXPECT_THROW((void)ParseDecimalText("1e5000", '.'), CalcError);
}

}  // namespace
}  // namespace ke
