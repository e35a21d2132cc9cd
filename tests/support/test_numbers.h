// SPDX-License-Identifier: MIT
#pragma once

// Small helpers that turn stored values into the texts the test tables compare with, and
// that check the error a statement raises.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/extended_bits.h"
#include "calc/real6.h"

namespace ke::test {

inline Real6 R6(long double value) { return StoreReal6(value); }

// `digits` significant digits, as in the tables of stored values ("164.316767252").
inline std::string Sig(long double value, int digits = 12) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, value);
  return text;
}
inline std::string Sig(Real6 value, int digits = 12) { return Sig(LoadReal6(value), digits); }

// `places` digits after the point ("-0.4303315").
inline std::string Places(long double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", places, value);
  return text;
}
inline std::string Places(Real6 value, int places) { return Places(LoadReal6(value), places); }

// The 64-bit significand and the unbiased exponent of an extended value.
inline std::uint64_t SignificandOf(long double value) { return BitsOf(value).significand; }
inline int ExponentOf(long double value) { return static_cast<int>(BitsOf(value).ExponentField()) - kExtendedBias; }

// A constant of the calculation: its bit pattern and its leading decimal digits.
struct ConstantRow {
  const char* name;
  long double value;
  std::uint64_t significand;
  int exponent;
  const char* digits;  // the value's first significant digits, those of the exact number too
};

inline void ExpectConstants(std::initializer_list<ConstantRow> rows, int significantDigits) {
  for (const ConstantRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SignificandOf(row.value), row.significand);
    EXPECT_EQ(ExponentOf(row.value), row.exponent);
    EXPECT_EQ(Sig(row.value, significantDigits), row.digits);
  }
}

// The message of the CalcError that `action` raises, or "" when it raises none.
template <typename Action>
std::string ErrorOf(Action&& action) {
  try {
    action();
  } catch (const CalcError& error) {
    return error.what();
  }
  return "";
}

}  // namespace ke::test
