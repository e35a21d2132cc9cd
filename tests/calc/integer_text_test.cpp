// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_error.h"
#include "calc/number_text.h"

namespace ke {
namespace {

using namespace std::string_literals;

// Checks which texts are read as 32-bit integers and how the others are refused. Accepted rows
// compare the value; refused rows must throw a CalcError whose message quotes the text unchanged,
// and a last test follows such an error into the report shown to the user.
struct Accepted {
  const char* reason;
  std::string text;
  std::int32_t value;
};

// Decimal texts are held to the signed range, while hex digits fill the 32 bits as they stand, so
// $FFFFFFFF is -1. The smallest value is written -2147483647 - 1 because 2147483648 does not fit
// an int before the minus is applied.
TEST(IntegerText, Accepted) {
  const Accepted cases[] = {
      // Basic
      {"plain", "100", 100},
      {"leading blank", " 100", 100},
      {"plus sign", "+100", 100},
      {"minus sign", "-100", -100},
      {"leading zeros", "007", 7},
      {"zero", "0", 0},
      {"minus zero", "-0", 0},
      // Hex
      {"hex", "$64", 100},
      {"hex lower case", "$ff", 255},
      {"hex mixed case", "$aBcD", 0xABCD},
      {"hex, blanks before '$'", "  $10", 16},
      {"hex: all bits are the pattern", "$FFFFFFFF", -1},
      {"hex: top bit", "$80000000", -2147483647 - 1},
      {"hex: leading zeros do not count", "$000000000FFFFFFFF", -1},
      {"hex zero", "$0", 0},
      // Boundaries
      {"largest", "2147483647", 2147483647},
      {"smallest", "-2147483648", -2147483647 - 1},
      {"many leading zeros", std::string(100000, '0') + "2147483647", 2147483647},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ParseIntegerText(c.text), c.value) << c.text;
  }
}

TEST(IntegerText, RefusedWithTheWholeTextInTheMessage) {
  const struct {
    const char* reason;
    // std::string keeps the NUL byte and what follows it, so the comparison below covers the whole
    // text.
    std::string text;
  } cases[] = {
      {"trailing blank", "100 "},
      {"decimal point", "100.5"},
      {"exponent", "1e2"},
      {"sign before '$'", "-$10"},
      {"plus before '$'", "+$10"},
      {"lone sign", "-"},
      {"'$' alone", "$"},
      {"empty", ""},
      {"blanks only", "   "},
      {"tab is not a blank", "\t100"},
      {"blank after the sign", "- 1"},
      {"two signs", "+-1"},
      {"2^31", "2147483648"},
      {"-2^31 - 1", "-2147483649"},
      {"far too large", "99999999999999999999999"},
      {"nine significant hex digits", "$100000000"},
      {"not a hex digit", "$1G"},
      {"hex then blank", "$10 "},
      {"NUL byte inside",
       "10\0"s
       "0"},
      {"UTF-8 digit-like text", "\xD9\xA1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      const std::int32_t value = ParseIntegerText(c.text);
      // Reached only when nothing was thrown; it records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << "read as " << value;
    } catch (const CalcError& error) {
      // message() holds the whole refused text, NUL bytes included.
      EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
    }
  }
}

TEST(IntegerText, ReportShowsTheRefusedTextWithAPeriod) {
  try {
    (void)ParseIntegerText("100 ");
    FAIL();
  } catch (const CalcError& error) {
    // The period is added by ReportText, as the error's own message ends without one.
    EXPECT_EQ(ReportText(error.what()), "'100 ' is not a valid integer value.");
  }
}

}  // namespace
}  // namespace ke
