// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace ke {

// The six-byte real in which every real quantity is held between statements.
//
//   byte 0      biased exponent e of two, bias 129; e == 0 means zero
//   bytes 1..4  fraction bits 31..0 (byte 1 least significant)
//   byte 5      bits 6..0: fraction bits 38..32; bit 7: sign (1 = negative)
//
// value = (-1)^sign * 2^(e - 129) * (1 + fraction / 2^39) for e = 1..255.
// There is no negative zero, infinity or not-a-number; zero is six zero bytes.
struct Real6 {
  std::array<std::uint8_t, 6> bytes{};

  friend bool operator==(const Real6&, const Real6&) = default;
};

inline constexpr int kReal6ExponentBias = 129;          // e = x + 129 for a value 1.f * 2^x
inline constexpr int kReal6FractionBits = 39;           // stored bits below the hidden bit
inline constexpr int kReal6SignificandBits = kReal6FractionBits + 1;  // 40
inline constexpr int kReal6MaxBiasedExponent = 255;
inline constexpr std::uint8_t kReal6SignBit = 0x80;     // in byte 5

// Rounds an extended value to the nearest Real6, ties away from zero, and stores it.
// Only the first dropped bit (bit 41 from the top of the 64-bit significand) decides the
// round-up; the 23 bits below it are not looked at. A carry out of the 40 kept bits
// raises the exponent by one. Rounding comes before the range test: a result whose
// biased exponent is 0 or less is stored as zero (sign dropped); one whose biased
// exponent is 256 or more raises the overflow error (CalcError) and nothing is stored.
// Zeros of either sign store as six zero bytes. Infinities and NaNs raise the overflow
// error too: a Real6 cannot hold them.
Real6 StoreReal6(long double value);

// The exact extended value of a Real6 (+0 when e == 0).
long double LoadReal6(Real6 value) noexcept;

}  // namespace ke
