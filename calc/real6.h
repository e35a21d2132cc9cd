// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "calc/extended_bits.h"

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

inline constexpr int kReal6ExponentBias = 129;                        // e = x + 129 for a value 1.f * 2^x
inline constexpr int kReal6FractionBits = 39;                         // stored bits below the hidden bit
inline constexpr int kReal6SignificandBits = kReal6FractionBits + 1;  // 40
inline constexpr int kReal6MaxBiasedExponent = 255;
inline constexpr std::uint8_t kReal6SignBit = 0x80;  // in byte 5

// Rounds an extended value to the nearest Real6, ties away from zero, and stores it.
// Only the first dropped bit (bit 41 from the top of the 64-bit significand) decides the
// round-up; the 23 bits below it are not looked at. A carry out of the 40 kept bits
// raises the exponent by one. Rounding comes before the range test: a result whose
// biased exponent is 0 or less is stored as zero (sign dropped); one whose biased
// exponent is 256 or more raises the overflow error (CalcError) and nothing is stored.
// Zeros of either sign store as six zero bytes. Infinities and NaNs raise the overflow
// error too: a Real6 cannot hold them.
inline Real6 StoreReal6(long double value);

namespace detail {
// kLoadScale[e] = 2^(e - 129 - 39): the weight of the lowest bit of a 40-bit significand
// with biased exponent e. Every entry is a normal extended value (2^-167 .. 2^87), built by
// exact halvings and doublings.
inline constexpr std::array<long double, 256> kLoadScale = [] {
  std::array<long double, 256> scale{};
  long double weight = 1.0L;
  for (int i = 0; i < kReal6ExponentBias + kReal6FractionBits - 1; ++i) weight /= 2;  // 2^-167
  for (int e = 1; e <= kReal6MaxBiasedExponent; ++e, weight *= 2) scale[static_cast<std::size_t>(e)] = weight;
  return scale;
}();
static_assert(kLoadScale[129 + 39] == 1.0L && kLoadScale[1] * 0x1p167L == 1.0L);
}  // namespace detail

// The exact extended value of a Real6 (+0 when e == 0): the 40-bit significand as an
// integer (exact in the 64-bit significand) times a power of two (exact), so no flag is
// raised.
inline long double LoadReal6(Real6 value) noexcept {
  const unsigned e = value.bytes[0];
  if (e == 0) return 0.0L;
  std::uint64_t low = 0;  // bytes 1..5: fraction bits 0..38, sign at bit 39
  for (int i = 4; i >= 0; --i) low = (low << 8) | value.bytes[static_cast<std::size_t>(i) + 1];
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kReal6FractionBits;
  const auto significand = static_cast<std::int64_t>((low & (kHiddenBit - 1)) | kHiddenBit);
  const long double magnitude = static_cast<long double>(significand) * detail::kLoadScale[e];
  return (low & kHiddenBit) != 0 ? -magnitude : magnitude;
}

namespace detail {
// The 40 kept bits are the top 40 of the 64; the first dropped bit is bit 23.
inline constexpr int kDroppedBits = 64 - kReal6SignificandBits;  // 24
inline constexpr std::uint64_t kFirstDroppedBit = std::uint64_t{1} << (kDroppedBits - 1);
static_assert(kDroppedBits == 24 && kFirstDroppedBit == 0x80'0000);

[[noreturn]] void ThrowStoreOverflow();
}  // namespace detail

inline Real6 StoreReal6(long double value) {
  using namespace detail;
  const ExtendedBits bits = BitsOf(value);
  const std::uint64_t significand = bits.significand;
  const unsigned biasedExponent = bits.ExponentField();

  // Step 1: zeros of either sign; a denormal (biased exponent 0) lies far below 2^-128 and
  // an unnormal (leading bit clear) is no valid value: both store as zero.
  if (biasedExponent == 0 || (significand & kExtendedLeadingBit) == 0) {
    if (biasedExponent == kExtendedExponentMask) ThrowStoreOverflow();  // pseudo-infinity/NaN
    return Real6{};
  }
  // Infinities and NaNs cannot be held.
  if (biasedExponent == kExtendedExponentMask) ThrowStoreOverflow();

  // Step 2: value = 1.f * 2^x. Keep the upper 40 bits; round up iff the first dropped bit
  // is 1 (ties away from zero). 1.11..1|1 carries out of 40 bits: 1.000... * 2^(x+1).
  int x = static_cast<int>(biasedExponent) - kExtendedBias;
  std::uint64_t kept = significand >> kDroppedBits;
  if (significand & kFirstDroppedBit) {
    ++kept;
    if (kept >> kReal6SignificandBits) {
      kept >>= 1;
      ++x;
    }
  }

  // Step 3: the range, after the rounding.
  const int e = x + kReal6ExponentBias;
  if (e <= 0) return Real6{};
  if (e > kReal6MaxBiasedExponent) ThrowStoreOverflow();

  // Step 4: e in byte 0, the 39 fraction bits in bytes 1..5, the sign in bit 7 of byte 5,
  // assembled in one register and written at once.
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kReal6FractionBits) - 1;
  std::uint64_t packed = static_cast<std::uint64_t>(e) | ((kept & kFractionMask) << 8);
  if (bits.Negative()) packed |= std::uint64_t{kReal6SignBit} << 40;
  Real6 out;
  static_assert(sizeof out.bytes == 6);
  std::memcpy(out.bytes.data(), &packed, 6);  // little-endian: byte 0 first
  return out;
}

}  // namespace ke
