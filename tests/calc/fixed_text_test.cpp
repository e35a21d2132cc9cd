// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "calc/statement.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using namespace std::string_literals;
using test::AsReal6;
using test::BitsText;
using test::Extended;

// Checks the fixed-point writer and its reader against tables of exact texts, bit patterns and
// error positions, then against each other. The writer's tables go through ExpectFixed or a loop
// of their own, and the reader's tables compare either the value or the position where reading
// stopped. The last test joins the two: a random six-byte pattern is loaded, written as text and
// read back, and the result may differ from the start only by the rounding of the digits shown.
constexpr long double kPi = 0xC90F'DAA2'2168'C235p-62L;  // the extended value nearest to π

struct FormatCase {
  const char* reason;
  long double value;
  const char* text;
};

// Takes a half-open range of rows that share one width and one number of decimals. EXPECT_EQ lets
// the later rows run after a failure, and the bit pattern is printed because two extended values
// can show the same decimal text.
void ExpectFixed(const FormatCase* begin, const FormatCase* end, int width, int decimals) {
  for (const FormatCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->reason);
    EXPECT_EQ(FormatFixed(c->value, width, decimals), c->text) << BitsText(c->value);
  }
}

// The width is a minimum, so nothing is cut off: 2.094 has five characters and gets three blanks,
// while 123456.789 has ten and overruns the field of eight. The sign comes from the value before
// rounding, which is why -0.0004 becomes -0.000.
TEST(FormatFixed, Basic) {
  const FormatCase cases[] = {
      {"2π/3 as a Real6", AsReal6(2.0L * kPi / 3.0L), "   2.094"},
      {"its negative", AsReal6(-2.0L * kPi / 3.0L), "  -2.094"},
      {"zero", 0.0L, "   0.000"},
      {"a negative value shown as zero keeps its '-'", AsReal6(-0.0004L), "  -0.000"},
      {"the sign bit of -0", -0.0L, "  -0.000"},
      {"9.9996 rounds into a second integer digit", AsReal6(9.9996L), "  10.000"},
      {"wider than 8: written in full", AsReal6(123456.789L), "123456.789"},
      {"10^7: the normalised value is 10, the carry digit leads", AsReal6(10000000.0L), "10000000.000"},
      {"h0 of the first variant", AsReal6(94.8683298050514L), "  94.868"},
  };
  ExpectFixed(std::begin(cases), std::end(cases), kFixedWidth, kFixedDecimals);
}

TEST(FormatFixed, RoundingTies) {
  const FormatCase cases[] = {
      {"0.0625: half away from zero", 0.0625L, "   0.063"},
      {"-0.0625: half away from zero", -0.0625L, "  -0.063"},
      {"2.0625: away, not to even", 2.0625L, "   2.063"},
      {"1.0005 as a Real6 lies just above", AsReal6(1.0005L), "   1.001"},
      {"2.0945 as a Real6 is 2.09449999999924…", AsReal6(2.0945L), "   2.094"},
      {"0.0005, the 18-digit expansion decides", 0.0005L, "   0.001"},
  };
  ExpectFixed(std::begin(cases), std::end(cases), kFixedWidth, kFixedDecimals);

  // v × 10^17 exactly half way between two integers: the 18 digits round to even. With
  // D = 17 all 18 digits are shown. 10^17 / 2^18 = 381469726562.5, 3 × that = ...687.5.
  const FormatCase eighteen[] = {
      {"1 + 2^-18: ...562.5 → 562", Extended(0x8000'2000'0000'0000, 0), "1.00000381469726562"},
      {"1 + 3 × 2^-18: ...687.5 → 688", Extended(0x8000'6000'0000'0000, 0), "1.00001144409179688"},
  };
  // Width 0 switches padding off. With 17 decimals no digit is left over for the half-away
  // rounding of the decimals, so these rows show the earlier rounding to 18 digits on its own.
  ExpectFixed(std::begin(eighteen), std::end(eighteen), 0, 17);
}

TEST(FormatFixed, ExponentialFormBoundaries) {
  const FormatCase cases[] = {
      {"1.5e37", AsReal6(1.5e37L), " 1.5E+0037"},
      {"-1.5e37", AsReal6(-1.5e37L), "-1.5E+0037"},
      {"1.2e36 as a Real6 keeps the fixed form (k = 35)", AsReal6(1.2e36L),
       "1200000000000443422000000000000000000.000"},
      {"2^120 ≈ 1.33e36: k = 36, exponential", 0x1p120L, " 1.3E+0036"},
      {"the largest Real6", 0xFF'FFFF'FFFFp+87L, " 1.7E+0038"},
      {"1.05e37 normalises to 10.5: the M digits count from the carry digit", 1.05e37L, " 1.1E+0037"},
      {"1.276e38 normalises to 12.76: rounded after the carry digit and one more", 1.276e38L, " 1.3E+0038"},
      {"9.96e36 rounds into the carry digit", 9.96e36L, " 1.0E+0037"},
      {"the largest extended value", std::numeric_limits<long double>::max(), " 1.2E+4932"},
  };
  ExpectFixed(std::begin(cases), std::end(cases), kFixedWidth, kFixedDecimals);
}

// In the exponential form the width sets the number of digits. Sign place, point and E+0037 take
// eight characters, so width 12 leaves four digits, 1.500. Width 8 leaves none and still gets two;
// width 30 would leave 22, but the digits stop at 18 and blanks fill the rest.
TEST(FormatFixed, OtherWidthsAndDecimals) {
  const struct {
    const char* reason;
    long double value;
    int width;
    int decimals;
    const char* text;
  } cases[] = {
      {"D = 0: no point, rounded half away", 2.5L, 8, 0, "       3"},
      {"D = 0, negative", -0.4L, 8, 0, "      -0"},
      {"a negative D counts as 0", 2.5L, 8, -1, "       3"},
      {"W = 0: no padding", AsReal6(2.0L * kPi / 3.0L), 0, 3, "2.094"},
      {"digits past the 18th are zeros", 1.0L / 3.0L, 0, 20, "0.33333333333333333000"},
      {"W = 12: exponential form with four digits", 1.5e37L, 12, 3, " 1.500E+0037"},
      {"W = 30: eighteen digits, padded", 0x1p125L, 30, 3, "     4.25352958651173079E+0037"},
      {"W = 30, negative", -0x1p125L, 30, 3, "    -4.25352958651173079E+0037"},
      {"non-finite", std::numeric_limits<long double>::infinity(), 8, 3, "     INF"},
      {"non-finite", -std::numeric_limits<long double>::infinity(), 8, 3, "    -INF"},
      {"non-finite", std::numeric_limits<long double>::quiet_NaN(), 8, 3, "     NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << BitsText(c.value);
  }
}

// An errorPosition of 0 means that the text was read to its end. Overflow is not a reading error:
// an exponent out of range gives infinity or zero and still counts as complete.
TEST(ReadFixedText, ReadsCompletely) {
  const struct {
    const char* reason;
    std::string text;
    long double value;
  } cases[] = {
      {"2.094: 2094 / 1000", "   2.094", 2.094L},
      {"negative", "  -2.094", -2.094L},
      {"negative zero", "  -0.000", -0.0L},
      {"wider than the field", "123456.789", 123456.789L},
      {"exponential form: 15 × 10^36", " 1.5E+0037", 0xB48E'5194'0C76'A458p+60L},
      {"the fixed form of 1.2e36", "1200000000000443422000000000000000000.000", 0xE71C'9161'57FF'FFFFp+56L},
      {"plus sign", "+1", 1.0L},
      {"no integer digits", ".5", 0.5L},
      {"no fraction digits", "5.", 5.0L},
      {"lower-case exponent", "1e-2", 0.01L},
      {"an exponent beyond the range", "1e99999", std::numeric_limits<long double>::infinity()},
      {"a saturated exponent", "1e" + std::string(30, '9'), std::numeric_limits<long double>::infinity()},
      {"a saturated negative exponent", "1e-" + std::string(30, '9'), 0.0L},
      {"a megabyte of digits: the digits' integer is +inf", "1" + std::string(1 << 20, '0'),
       std::numeric_limits<long double>::infinity()},
      {"a megabyte of fraction digits: divided by +inf", "0." + std::string(1 << 20, '0') + "1", 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const FixedReadResult result = ReadFixedText(c.text);
    EXPECT_EQ(result.errorPosition, 0) << c.text;
    // Comparing the bit patterns as text separates -0 from 0, which == treats as equal, and
    // catches a difference in the last bit of the significand.
    EXPECT_EQ(BitsText(result.value), BitsText(c.value)) << c.text;
    // Some rows reach infinity or divide by it, yet none of the reported exception flags may
    // remain set, or a later check of the unit's status would see them.
    EXPECT_EQ(x87::Status() & x87::kReportedFlags, 0);
  }
  // The value read back goes on as a Real6: 2.0940000000009604.
  EXPECT_EQ(BitsText(AsReal6(ReadFixedText("   2.094").value)), "0x8604189375000000p-62");
}

// Positions count bytes from 1. A wrong byte reports its own place, as the comma in 1,5 does with
// 2; a text that ends too early reports its length plus one, so 1e gives 3 and the empty text
// gives 1.
TEST(ReadFixedText, ErrorPositionIsTheFirstByteNotRead) {
  const struct {
    const char* reason;
    // A std::string keeps the NUL byte inside the text, where a plain C string would end. The
    // literals for the NUL and the UTF-8 minus are split in two because a digit directly after the
    // escape would be taken as part of it.
    std::string text;
    int position;
  } cases[] = {
      {"empty", "", 1},
      {"blanks only: the text ends first", "   ", 4},
      {"letter", "abc", 1},
      {"lone sign", "-", 2},
      {"point without digits", ".", 2},
      {"sign, point, letter", "-.x", 3},
      {"trailing blank", "2.094 ", 6},
      {"second point", "1.2.3", 4},
      {"comma is not the point", "1,5", 2},
      {"exponent without digits", "1e", 3},
      {"exponent sign without digits", "1e+", 4},
      {"exponent followed by a letter", "1ex", 3},
      {"two signs", "++1", 2},
      {"tab", "\t1", 1},
      {"NUL byte",
       "1\0"s
       "2",
       2},
      {"UTF-8 minus sign",
       "\xE2\x88\x92"
       "1",
       1},
      {"a megabyte of blanks", std::string(1 << 20, ' '), (1 << 20) + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ReadFixedText(c.text).errorPosition, c.position);
  }
}

// Every text FormatFixed(·, 8, 3) writes for a Real6 reads back completely, and in the
// fixed form the value read back lies within half a unit of the last decimal (plus the
// error of the 18-digit expansion).
TEST(FixedTextRoundTrip, RandomReal6Patterns) {
  // The fixed seed gives the same sequence of patterns on each run, so a failure can be repeated.
  std::mt19937_64 random(0x6B6E'6966'6531ULL);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    Real6 pattern;
    // The low 48 bits of the draw fill the six bytes, lowest byte first; the upper 16 bits are not
    // used.
    for (int b = 0; b < 6; ++b) pattern.bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(bits >> (8 * b));
    const long double value = LoadReal6(pattern);
    const std::string text = FormatFixed(value, kFixedWidth, kFixedDecimals);
    const FixedReadResult back = ReadFixedText(text);
    // ASSERT ends the test at the first bad pattern instead of printing up to 200000 failures.
    ASSERT_EQ(back.errorPosition, 0) << text;
    if (text.find('E') == std::string::npos) {
      // The relative term takes over for large values: at 5e13 it equals 0.0005, and beyond that
      // the 18 digits limit the accuracy, not the three decimals.
      ASSERT_LE(std::fabs(back.value - value), 0.0005L + std::fabs(value) * 1e-17L) << text;
    } else {
      // Two digits are shown here, so the error is at most 0.05 in a leading factor of at least 1,
      // which is 5 % of the value.
      ASSERT_LE(std::fabs(back.value - value), std::fabs(value) * 0.05L) << text;
    }
  }
}

}  // namespace
}  // namespace ke
