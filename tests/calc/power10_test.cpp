// SPDX-License-Identifier: MIT
#include "calc/power10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/x87.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using test::BitsText;
using test::Extended;

// An unsigned integer of any size, 32-bit limbs, least significant first: just enough to
// form 10^n exactly and round it to 64 significant bits.
class BigInteger {
 public:
  explicit BigInteger(std::uint32_t value) : limbs_{value} {}

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  int BitLength() const {
    const std::uint32_t top = limbs_.back();
    return static_cast<int>(32 * (limbs_.size() - 1)) + (32 - __builtin_clz(top));
  }

  bool Bit(int i) const { return i >= 0 && ((limbs_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0; }

  // The value nearest to this integer with a 64-bit significand, ties to even, as an
  // extended value.
  long double NearestExtended() const {
    const int length = BitLength();
    const int dropped = length > 64 ? length - 64 : 0;
    std::uint64_t significand = 0;
    for (int i = length - 1; i >= dropped; --i) significand = (significand << 1) | (Bit(i) ? 1 : 0);
    significand <<= 64 - (length - dropped);
    int power = length - 1;
    if (dropped > 0 && Bit(dropped - 1)) {
      bool belowHalf = false;  // any bit below the first dropped one
      for (int i = dropped - 2; i >= 0 && !belowHalf; --i) belowHalf = Bit(i);
      if (belowHalf || (significand & 1) != 0) {
        if (++significand == 0) {  // carried out of 64 bits
          significand = 0x8000'0000'0000'0000ULL;
          ++power;
        }
      }
    }
    return Extended(significand, power);
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// nearest[n] = the extended value nearest to 10^n, for n = 0..maxPower.
std::vector<long double> NearestPowersOfTen(int maxPower) {
  std::vector<long double> nearest;
  BigInteger power(1);
  for (int n = 0; n <= maxPower; ++n) {
    nearest.push_back(power.NearestExtended());
    power.MultiplyBy(10);
  }
  return nearest;
}

TEST(PowersOfTen, TablesAreTheNearestExtendedValues) {
  const std::vector<long double> nearest = NearestPowersOfTen(512 * 9);
  for (std::size_t n = 0; n < kPowersOfTen.size(); ++n) {
    EXPECT_EQ(BitsText(kPowersOfTen[n]), BitsText(nearest[n])) << "10^" << n;
  }
  for (std::size_t i = 0; i < kPowersOfTen32.size(); ++i) {
    EXPECT_EQ(BitsText(kPowersOfTen32[i]), BitsText(nearest[32 * i])) << "10^" << 32 * i;
  }
  for (std::size_t i = 0; i < kPowersOfTen512.size(); ++i) {
    EXPECT_EQ(BitsText(kPowersOfTen512[i]), BitsText(nearest[512 * i])) << "10^" << 512 * i;
  }
}

// The built powers: exact up to 10^27, within two rounding steps (three entries, each
// within half an ulp, two rounded products: under 2.5 ulps) above, +inf past the range.
TEST(PowersOfTen, BuiltPowers) {
  const std::vector<long double> nearest = NearestPowersOfTen(kMaxFinitePowerOfTen);
  for (int n = 0; n <= 27; ++n) {
    EXPECT_EQ(BitsText(PowerOfTen(n)), BitsText(nearest[static_cast<std::size_t>(n)])) << "10^" << n;
  }
  for (int n = 28; n <= kMaxFinitePowerOfTen; ++n) {
    const long double exact = nearest[static_cast<std::size_t>(n)];
    const long double ulp = std::ldexp(1.0L, std::ilogb(exact) - 63);
    ASSERT_LE(std::fabs(PowerOfTen(n) - exact), 3 * ulp) << "10^" << n;
  }
  for (const std::int64_t n : {4933LL, 4999LL, 5119LL, 5120LL, 8191LL, 8192LL, 1LL << 40}) {
    EXPECT_TRUE(std::isinf(PowerOfTen(n))) << "10^" << n;
  }
  x87::ClearFlags();  // the overflows above are no statement's
}

}  // namespace
}  // namespace ke
