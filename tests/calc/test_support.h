// SPDX-License-Identifier: MIT
#pragma once

// Small helpers of the calc tests: extended values and Real6 from their bit patterns, and
// readable renderings of both for failure messages.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/extended_bits.h"
#include "calc/real6.h"

namespace ke::test {

// The extended value with the given sign, 15-bit exponent field and 64-bit significand.
inline long double ExtendedFromBits(bool negative, std::uint16_t exponentField, std::uint64_t significand) {
  return ValueOf(
      ExtendedBits{significand, static_cast<std::uint16_t>((negative ? kExtendedSignMask : 0) | exponentField)});
}

// significand × 2^(power - 63), the significand's leading bit at bit 63: the value lies in
// [2^power, 2^(power+1)).
inline long double Extended(std::uint64_t significand, int power, bool negative = false) {
  return ExtendedFromBits(negative, static_cast<std::uint16_t>(power + 16383), significand);
}

// "0xD1BA8323FE558C62p+13224" (or "-0x…"), the form of a hex literal whose digits are the
// stored significand; "0" for +0, "-0" for -0.
inline std::string BitsText(long double value) {
  const ExtendedBits bits = BitsOf(value);
  const std::uint64_t significand = bits.significand;
  const bool negative = bits.Negative();
  const int field = static_cast<int>(bits.ExponentField());
  if (field == 0 && significand == 0) return negative ? "-0" : "0";
  char text[48];
  std::snprintf(text, sizeof text, "%s0x%016llXp%+d", negative ? "-" : "", static_cast<unsigned long long>(significand),
                field - kExtendedBias - 63);
  return text;
}

inline Real6 Real6FromBytes(std::array<std::uint8_t, 6> bytes) { return Real6{bytes}; }

// "81 01 00 00 00 00"
inline std::string BytesText(const Real6& value) {
  std::string text;
  char byte[4];
  for (std::size_t i = 0; i < value.bytes.size(); ++i) {
    std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X", value.bytes[i]);
    text += byte;
  }
  return text;
}

// A value as the calculation holds it between statements: rounded to a Real6.
inline long double AsReal6(long double value) { return LoadReal6(StoreReal6(value)); }

}  // namespace ke::test
