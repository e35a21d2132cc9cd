// SPDX-License-Identifier: MIT
#include "calc/real6.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "calc/calc_error.h"
#include "tests/calc/test_support.h"

namespace ke {
namespace {

using test::BitsText;
using test::BytesText;
using test::Extended;
using test::ExtendedFromBits;
using test::Real6FromBytes;

// Checks the conversion between long double and the six-byte Real6 in both directions. The store
// tests send rows of a value and its expected bytes through ExpectStores, while values too large
// for the format must throw CalcError instead. The load tests compare exact extended bits, and a
// seeded random run joins both directions by storing what was just loaded.
struct StoreCase {
  const char* reason;
  long double value;
  // The exponent byte e comes first, then the fraction from its low byte up, with the sign in the
  // last byte's top bit. -2.5 is -1.25 * 2^1, so e = 129 + 1 = 0x82, and the fraction 0.25 with
  // the sign gives 0xA0.
  const char* bytes;
};

void ExpectStores(const StoreCase& c) {
  SCOPED_TRACE(c.reason);
  // BytesText returns a std::string, so this compares the characters, not two pointers.
  EXPECT_EQ(BytesText(StoreReal6(c.value)), c.bytes) << BitsText(c.value);
}

TEST(Real6Store, Basic) {
  const StoreCase cases[] = {
      {"one", 1.0L, "81 00 00 00 00 00"},
      {"negative, fraction bits in byte 5", -2.5L, "82 00 00 00 00 A0"},
      {"0.1 rounds up in its 40th bit", 0.1L, "7D CD CC CC CC 4C"},
      {"a power of two below one", 0.0625L, "7D 00 00 00 00 00"},
      {"+0", 0.0L, "00 00 00 00 00 00"},
      {"-0 has no sign in a Real6", -0.0L, "00 00 00 00 00 00"},
      {"2^31 - 1 is exact", 2147483647.0L, "9F 00 FE FF FF 7F"},
      {"2^40 is exact", 1099511627776.0L, "A9 00 00 00 00 00"},
  };
  for (const StoreCase& c : cases) ExpectStores(c);
}

// A Real6 keeps 40 significant bits, so next to 1.0 the last kept bit is worth 2^-39 and a tie is
// 2^-40, which is bit 23 of the 64-bit significand.
TEST(Real6Store, RoundingTies) {
  const StoreCase cases[] = {
      {"1 + 2^-40, exactly half way: away from zero", Extended(0x8000'0000'0080'0000, 0), "81 01 00 00 00 00"},
      {"-(1 + 2^-40): away from zero", Extended(0x8000'0000'0080'0000, 0, true), "81 01 00 00 00 80"},
      {"1 + 2^-40 - 2^-63: first dropped bit 0", Extended(0x8000'0000'007F'FFFF, 0), "81 00 00 00 00 00"},
      {"1 + 3 * 2^-40: odd kept bits, tie still goes up", Extended(0x8000'0000'0180'0000, 0), "81 02 00 00 00 00"},
      {"2 - 2^-40 carries out of 40 bits into 2.0", Extended(0xFFFF'FFFF'FF80'0000, 0), "82 00 00 00 00 00"},
  };
  for (const StoreCase& c : cases) ExpectStores(c);
}

// A nonzero result needs e = power + 129 within 1..255: 2^-128 gives 1, 2^126 gives 255, and
// 2^-129 would give 0, the code for zero.
TEST(Real6Store, Range) {
  const StoreCase cases[] = {
      {"(2 - 2^-41) * 2^-129 rounds up to 2^-128", Extended(0xFFFF'FFFF'FF80'0000, -129), "01 00 00 00 00 00"},
      {"2^-128, the smallest Real6", Extended(0x8000'0000'0000'0000, -128), "01 00 00 00 00 00"},
      {"1.5 * 2^-129 is below the range: zero", Extended(0xC000'0000'0000'0000, -129), "00 00 00 00 00 00"},
      {"-2^-129: zero without sign", Extended(0x8000'0000'0000'0000, -129, true), "00 00 00 00 00 00"},
      {"an extended denormal", ExtendedFromBits(false, 0, 1), "00 00 00 00 00 00"},
      {"(2 - 2^-39) * 2^126, the largest Real6", Extended(0xFFFF'FFFF'FF00'0000, 126), "FF FF FF FF FF 7F"},
      {"the largest Real6, negative", Extended(0xFFFF'FFFF'FF00'0000, 126, true), "FF FF FF FF FF FF"},
  };
  for (const StoreCase& c : cases) ExpectStores(c);
}

// Rounding alone can overflow: the first row starts at e = 255, but its carry makes 2^127, whose e
// = 256 no longer fits the byte.
TEST(Real6Store, OverflowRaisesTheError) {
  const struct {
    const char* reason;
    long double value;
  } cases[] = {
      {"(2 - 2^-40) * 2^126 rounds up to 2^127", Extended(0xFFFF'FFFF'FF80'0000, 126)},
      {"2^127", Extended(0x8000'0000'0000'0000, 127)},
      {"-2^127", Extended(0x8000'0000'0000'0000, 127, true)},
      {"far beyond", 1e4000L},
      {"+inf", std::numeric_limits<long double>::infinity()},
      {"-inf", -std::numeric_limits<long double>::infinity()},
      {"NaN", std::numeric_limits<long double>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      (void)StoreReal6(c.value);
      ADD_FAILURE() << "stored " << BitsText(c.value);
    } catch (const CalcError& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow");
    }
  }
}

TEST(Real6Load, Basic) {
  const struct {
    const char* reason;
    std::array<std::uint8_t, 6> bytes;
    long double value;
  } cases[] = {
      {"one", {0x81, 0, 0, 0, 0, 0}, 1.0L},
      {"-2.5", {0x82, 0, 0, 0, 0, 0xA0}, -2.5L},
      {"0.1 as stored: 0.10000000000002274", {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, 0xCCCC'CCCC'CDp-43L},
      {"e = 0 is zero whatever the other bytes", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0.0L},
      {"the smallest, negative", {0x01, 0, 0, 0, 0, 0x80}, -0x1p-128L},
      {"the largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0xFF'FFFF'FFFFp+87L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Comparing the bits as text tells +0 from -0, which == would not; the e = 0 row has its sign
    // bit set and must still load as +0.
    EXPECT_EQ(BitsText(LoadReal6(Real6FromBytes(c.bytes))), BitsText(c.value));
  }
}

// Every Real6 with e != 0 is an exact extended value, so storing what was loaded gives the
// same six bytes back.
TEST(Real6Load, EveryNonZeroPatternRoundTrips) {
  // The fixed seed gives the same patterns on each run, so a failure can be repeated.
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    Real6 value;
    for (int b = 0; b < 6; ++b) value.bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(bits >> (8 * b));
    // With e = 0 the other bytes are lost: 00 FF FF FF FF FF loads as zero and is stored as six
    // zero bytes.
    if (value.bytes[0] == 0) continue;
    ASSERT_EQ(BytesText(StoreReal6(LoadReal6(value))), BytesText(value));
  }
}

}  // namespace
}  // namespace ke
