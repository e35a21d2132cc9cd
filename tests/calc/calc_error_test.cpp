// SPDX-License-Identifier: MIT
#include "calc/calc_error.h"

#include <gtest/gtest.h>

namespace ke {
namespace {

// Checks the error texts: the shown form gains a period only when its last character sorts after
// '.', and the conversion messages quote the refused text unchanged.
TEST(ReportText, AppendsAPeriodAfterCharactersThatSortAfterIt) {
  using namespace std::string_literals;
  // By code, ')' is 0x29, '-' 0x2D, '.' 0x2E and '/' 0x2F, so '/' is the first to gain a period.
  // The last byte 0xB9 needs an unsigned comparison: as a signed char it is negative and would
  // sort before '.'.
  const struct {
    const char* reason;
    std::string message;
    const char* shown;
  } cases[] = {
      {"a letter", "Floating point division by zero", "Floating point division by zero."},
      {"a quote", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"')' sorts before '.'", "f(x)", "f(x)"},
      {"'.' itself", "done.", "done."},
      {"'-' sorts before '.'", "a-", "a-"},
      {"'/' sorts just after '.'", "a/", "a/."},
      {"empty", "", ""},
      {"a byte above 0x7F sorts after '.'", "\xD0\xB9", "\xD0\xB9."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ReportText(c.message), c.shown);
  }
}

TEST(ConversionMessages, QuoteTheWholeText) {
  EXPECT_EQ(IntegerConversionMessage("100 "), "'100 ' is not a valid integer value");
  EXPECT_EQ(IntegerConversionMessage(""), "'' is not a valid integer value");
  EXPECT_EQ(FloatConversionMessage(" 10,5"), "' 10,5' is not a valid floating point value");
  EXPECT_EQ(FloatConversionMessage(""), "'' is not a valid floating point value");
}

}  // namespace
}  // namespace ke
