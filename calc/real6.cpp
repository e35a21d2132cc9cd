// SPDX-License-Identifier: MIT
#include "real6.h"

#include <cstring>

#include "calc_error.h"

namespace ke {
namespace {

// The x87 extended format as it lies in memory: a 64-bit significand with an explicit
// leading bit, then 15 exponent bits (bias 16383) and the sign.
constexpr int kExtendedBias = 16383;
constexpr std::uint64_t kExtendedLeadingBit = 0x8000'0000'0000'0000ULL;
constexpr std::uint16_t kExtendedExponentMask = 0x7FFF;
constexpr std::uint16_t kExtendedSignMask = 0x8000;

// The 40 kept bits are the top 40 of the 64; the first dropped bit is bit 23.
constexpr int kDroppedBits = 64 - kReal6SignificandBits;                    // 24
constexpr std::uint64_t kFirstDroppedBit = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kHiddenBit40 = std::uint64_t{1} << kReal6FractionBits;  // 2^39
constexpr std::uint64_t kFraction39Mask = kHiddenBit40 - 1;
static_assert(kDroppedBits == 24 && kFirstDroppedBit == 0x80'0000);

struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t signExponent;
};
static_assert(sizeof(long double) >= 10);

ExtendedBits BitsOf(long double value) {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &value, sizeof raw);
  ExtendedBits bits;
  std::memcpy(&bits.significand, raw, 8);
  std::memcpy(&bits.signExponent, raw + 8, 2);
  return bits;
}

long double ValueOf(ExtendedBits bits) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.significand, 8);
  std::memcpy(raw + 8, &bits.signExponent, 2);
  long double value;
  std::memcpy(&value, raw, sizeof raw);
  return value;
}

}  // namespace

Real6 StoreReal6(long double value) {
  const ExtendedBits bits = BitsOf(value);
  const bool negative = (bits.signExponent & kExtendedSignMask) != 0;
  const int biasedExponent = bits.signExponent & kExtendedExponentMask;
  std::uint64_t significand = bits.significand;

  // Step 1: zeros of either sign.
  if (biasedExponent == 0 && significand == 0) return Real6{};
  // Infinities and NaNs cannot be held.
  if (biasedExponent == kExtendedExponentMask) throw CalcError(kOverflowMessage);

  // Step 2: value = significand * 2^(x - 63) with the leading bit at bit 63. A denormal
  // extended value (biased exponent 0) is far below 2^-128 and stores as zero below.
  int x = biasedExponent - kExtendedBias;
  if (biasedExponent == 0 || (significand & kExtendedLeadingBit) == 0) return Real6{};

  // Keep the upper 40 bits; round up iff the first dropped bit is 1 (ties away).
  std::uint64_t kept = significand >> kDroppedBits;
  if (significand & kFirstDroppedBit) {
    ++kept;
    if (kept >> kReal6SignificandBits) {  // carried out of 40 bits: 1.000... * 2^(x+1)
      kept >>= 1;
      ++x;
    }
  }

  // Step 3: range, after the rounding.
  const int e = x + kReal6ExponentBias;
  if (e <= 0) return Real6{};
  if (e > kReal6MaxBiasedExponent) throw CalcError(kOverflowMessage);

  // Step 4: lay out the bytes.
  const std::uint64_t fraction = kept & kFraction39Mask;
  Real6 out;
  out.bytes[0] = static_cast<std::uint8_t>(e);
  for (int i = 0; i < 5; ++i) out.bytes[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  if (negative) out.bytes[5] |= kReal6SignBit;
  return out;
}

long double LoadReal6(Real6 value) noexcept {
  const int e = value.bytes[0];
  if (e == 0) return 0.0L;
  std::uint64_t fraction = 0;
  for (int i = 4; i >= 0; --i) fraction = (fraction << 8) | value.bytes[1 + i];
  fraction &= kFraction39Mask;
  const bool negative = (value.bytes[5] & kReal6SignBit) != 0;
  ExtendedBits bits;
  bits.significand = (kHiddenBit40 | fraction) << kDroppedBits;
  bits.signExponent = static_cast<std::uint16_t>(e - kReal6ExponentBias + kExtendedBias);
  if (negative) bits.signExponent |= kExtendedSignMask;
  return ValueOf(bits);
}

}  // namespace ke
