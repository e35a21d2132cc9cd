// SPDX-License-Identifier: MIT
#include "calc/statement.h"

#include <gtest/gtest.h>

#include <functional>

#include "calc/calc_error.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using test::BytesText;

// Operands loaded from Real6 values defined in another translation unit's terms (LoadReal6
// is not inline), so the compiler cannot fold the faulting arithmetic away.
struct Operands {
  Real6 zero = StoreReal6(0.0L);
  Real6 five = StoreReal6(5.0L);
  Real6 minusOne = StoreReal6(-1.0L);
  Real6 largest = StoreReal6(0xFF'FFFF'FFFFp+87L);
};

bool ReportedFlagsClear() { return (x87::Status() & x87::kReportedFlags) == 0; }

// Each test starts from the calculation's unit state, whatever earlier tests left.
class Statement : public ::testing::Test {
 protected:
  void SetUp() override { x87::ResetUnit(); }
};

// A division as the core's statements divide: by zero it gives an infinity (or a NaN) and
// the unit's flags, unchecked by the sanitizer build's float-divide-by-zero, as in calc/.
__attribute__((no_sanitize("float-divide-by-zero"))) long double Divided(long double a, long double b) { return a / b; }

TEST_F(Statement, FaultsRaiseTheirErrorAndKeepTheTarget) {
  const Operands o;
  volatile long double huge = 1e4000L;
  const struct {
    const char* reason;
    std::function<long double()> statement;
    const char* message;
  } cases[] = {
      {"sqrt of -1", [&] { return x87::Sqrt(L(o.minusOne)); }, "Invalid floating point operation"},
      {"ln of -1", [&] { return x87::Ln(L(o.minusOne)); }, "Invalid floating point operation"},
      {"0 / 0", [&] { return Divided(L(o.zero), L(o.zero)); }, "Invalid floating point operation"},
      {"5 / 0", [&] { return Divided(L(o.five), L(o.zero)); }, "Floating point division by zero"},
      {"ln 0", [&] { return x87::Ln(L(o.zero)); }, "Floating point division by zero"},
      {"5 / 0 - 5 / 0: the division is named, not the inf - inf",
       [&] { return Divided(L(o.five), L(o.zero)) - Divided(L(o.five), L(o.zero)); },
       "Floating point division by zero"},
      {"beyond the extended range", [&] { return huge * huge; }, "Floating point overflow"},
      {"beyond the Real6 range, at the store", [&] { return L(o.largest) * 2.0L; }, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Real6 target = StoreReal6(42.0L);
    try {
      StoreStatement(target, c.statement());
      ADD_FAILURE() << "no error";
    } catch (const CalcError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(BytesText(target), BytesText(StoreReal6(42.0L))) << "the target keeps its value";
    EXPECT_TRUE(ReportedFlagsClear());
    EXPECT_EQ(x87::ControlWord(), x87::kControlWord);
    // The next statement starts clean.
    StoreStatement(target, L(o.five) + L(o.five));
    EXPECT_EQ(BytesText(target), BytesText(StoreReal6(10.0L)));
  }
}

TEST_F(Statement, UnderflowAndInexactAreNotReported) {
  const Operands o;
  volatile long double tiny = 1e-4000L;
  Real6 target = StoreReal6(1.0L);
  StoreStatement(target, tiny * tiny);  // underflows to zero
  EXPECT_EQ(BytesText(target), "00 00 00 00 00 00");
  StoreStatement(target, L(o.five) / 3.0L);  // inexact
  EXPECT_EQ(BytesText(target), BytesText(StoreReal6(5.0L / 3.0L)));
}

}  // namespace
}  // namespace ke
