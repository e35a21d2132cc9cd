// SPDX-License-Identifier: MIT
#pragma once

// The x87 extended format as it lies in memory: a 64-bit significand with an explicit
// leading bit (bytes 0..7), then 15 exponent bits with bias 16383 and the sign (bytes 8..9).

#include <cstdint>
#include <cstring>

namespace ke {

inline constexpr int kExtendedBias = 16383;                // 0x3FFF
inline constexpr unsigned kExtendedExponentMask = 0x7FFF;  // all ones: infinity or NaN
inline constexpr unsigned kExtendedSignMask = 0x8000;
inline constexpr std::uint64_t kExtendedLeadingBit = 0x8000'0000'0000'0000ULL;
static_assert(sizeof(long double) >= 10, "long double is not the x87 extended format");

struct ExtendedBits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;

  bool Negative() const { return (signExponent & kExtendedSignMask) != 0; }
  unsigned ExponentField() const { return signExponent & kExtendedExponentMask; }
};

inline ExtendedBits BitsOf(long double value) {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &value, sizeof raw);
  ExtendedBits bits;
  std::memcpy(&bits.significand, raw, 8);
  std::memcpy(&bits.signExponent, raw + 8, 2);
  return bits;
}

inline long double ValueOf(ExtendedBits bits) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.significand, 8);
  std::memcpy(raw + 8, &bits.signExponent, 2);
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

}  // namespace ke
