// SPDX-License-Identifier: MIT
#include "calc/attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/calc_error.h"
#include "calc/geometry.h"
#include "calc/number_text.h"
#include "calc/x87.h"
#include "support/test_numbers.h"

namespace ke::test {
namespace {

using namespace attenuation;

std::string FixedText(Real6 value) { return FormatFixed(LoadReal6(value), kFixedWidth, kFixedDecimals); }

// The first zone's radius of a path with f = 100 MHz, r = 100 km (164.31677 m at z0 = 10).
Real6 FirstZoneRadius(int f, long double z0) {
  const Real6 lam = geometry::Wavelength(R6(f));
  return geometry::ZoneRadius(lam, R6(100), R6(z0), 1);
}

TEST(AttenuationConstants, AnglesAndBounds) {
  ExpectConstants(
      {
          {"π/6", kPiOverSix, 0x860A91C16B9B2C23ULL, -1, "0.5235987755982989"},
          {"π/2", kPiOverTwo, 0xC90FDAA22168C235ULL, 0, "1.570796326794897"},
          {"0.21", kSmallArgumentBound, 0xD70A3D70A3D70A3DULL, -3, "0.21"},
          {"0.2", kRationalBound, 0xCCCCCCCCCCCCCCCDULL, -3, "0.2"},
          {"√2", x87::kSqrt2, 0xB504F333F9DE6484ULL, 0, "1.414213562373095"},
      },
      16);
  // The reduced clearance takes √2 as a constant: it must be what FSQRT gives.
  x87::ResetUnit();
  EXPECT_EQ(SignificandOf(x87::kSqrt2), SignificandOf(x87::Sqrt(2.0L)));
  EXPECT_EQ(ExponentOf(x87::kSqrt2), ExponentOf(x87::Sqrt(2.0L)));
  // The Real6 values nearest 0.200 and 0.210 lie above the extended bounds, which is what
  // puts 0.200 into both branches and 0.210 into the rational one only.
  EXPECT_GT(LoadReal6(R6(0.2L)), kRationalBound);
  EXPECT_GT(LoadReal6(R6(0.21L)), kSmallArgumentBound);
}

// Worked examples: the reduced clearance of h over the first zone, its three-decimal
// read-back, the integrals and the factor.
TEST(Attenuation, WorkedExamples) {
  struct Row {
    int f;
    long double z0, h;
    const char *hpr, *hprText;
    long double readBack;
    const char *C, *S, *Vf, *db, *VfText, *dbText;  // Vf, db: nullptr where only the texts are known
  };
  const Row rows[] = {
      {100, 10, 50, "-0.4303315", "  -0.430", -0.430L, "0.4264359", "0.0416830", "0.7588491", "-2.3968914", "   0.759",
       "  -2.397"},
      {150, 20, -50, "0.3952847", "   0.395", 0.395L, "0.3925509", "0.0320926", "0.3394721", "-9.3839171", "   0.339",
       "  -9.384"},
      // 0.172 takes the small-argument formulas: C = x.
      {100, 10, 20, "-0.1721326", "  -0.172", -0.172L, "0.1720000", "0.0026643", "0.5934035", nullptr, "   0.593",
       "  -4.533"},
      {100, 10, 200, "-1.7213259", "  -1.721", -1.721L, "0.3197880", "0.5295505", nullptr, nullptr, "   0.931",
       "  -0.625"},
      {100, 10, -200, "1.7213259", "   1.721", 1.721L, "0.3197880", "0.5295505", nullptr, nullptr, "   0.129",
       " -17.779"},
      // Below 0.0005 the text shows zero, the integrals are 0 and the factor exactly 0.5.
      {100, 10, 0.01L, "-0.0000861", "  -0.000", 0.0L, "0.0000000", "0.0000000", "0.5000000", "-6.0205999", "   0.500",
       "  -6.021"},
      {100, 10, -0.01L, "0.0000861", "   0.000", 0.0L, "0.0000000", "0.0000000", "0.5000000", "-6.0205999", "   0.500",
       "  -6.021"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hprText);
    const Real6 hpr = ReducedClearance(row.h, FirstZoneRadius(row.f, row.z0));
    EXPECT_EQ(Places(hpr, 7), row.hpr);
    EXPECT_EQ(FixedText(hpr), row.hprText);
    EXPECT_EQ(R6(ReadFixedText(FixedText(hpr)).value), R6(row.readBack));
    const Real6 readBack = R6(row.readBack);
    Real6 x = readBack;
    if (LoadReal6(x) < 0) x = R6(-LoadReal6(x));
    const FresnelPair integrals = FresnelIntegrals(x);
    EXPECT_EQ(Places(integrals.C, 7), row.C);
    EXPECT_EQ(Places(integrals.S, 7), row.S);
    const Real6 Vf = AttenuationFactor(readBack);
    const Real6 db = Decibels(Vf);
    if (row.Vf) {
      EXPECT_EQ(Places(Vf, 7), row.Vf);
    }
    if (row.db) {
      EXPECT_EQ(Places(db, 7), row.db);
    }
    EXPECT_EQ(FixedText(Vf), row.VfText);
    EXPECT_EQ(FixedText(db), row.dbText);
  }
}

// Factors of read-back reduced clearances: from the rise towards 1 and the swing about it
// on the negative side to the fall on the positive side.
TEST(Attenuation, FactorsOfReadBackValues) {
  struct Row {
    long double hpr;
    const char *VfText, *dbText;
  };
  const Row rows[] = {
      {-4.000L, "   0.960", "  -0.356"}, {-2.000L, "   0.917", "  -0.750"}, {-1.200L, "   1.170", "   1.367"},
      {-1.000L, "   1.122", "   1.000"}, {-0.700L, "   0.948", "  -0.461"}, {-0.200L, "   0.609", "  -4.305"},
      {0.700L, "   0.257", " -11.813"},  {1.000L, "   0.202", " -13.885"},  {2.000L, "   0.112", " -18.984"},
      {3.000L, "   0.076", " -22.416"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.hpr));
    const Real6 Vf = AttenuationFactor(R6(row.hpr));
    EXPECT_EQ(FixedText(Vf), row.VfText);
    EXPECT_EQ(FixedText(Decibels(Vf)), row.dbText);
  }
}

// The two overlapping branch tests: up to 0.199 small-argument only, 0.200 to 0.209 both
// (the rational values kept), from 0.210 rational only; the factor is not monotonic there.
TEST(Attenuation, BranchBounds) {
  struct Row {
    long double hpr;
    bool smallArgument;  // C == x
    const char* Vf;      // nullptr: only the branch is checked
  };
  const Row rows[] = {
      {0.199L, true, "0.4101779"}, {0.200L, false, "0.4107679"}, {0.201L, false, "0.4103661"},
      {0.209L, false, nullptr},    {0.210L, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<double>(row.hpr));
    const Real6 x = R6(row.hpr);
    EXPECT_EQ(FresnelIntegrals(x).C == x, row.smallArgument);
    if (row.Vf) {
      EXPECT_EQ(Places(AttenuationFactor(x), 7), row.Vf);
    }
  }
}

TEST(Attenuation, NegativeArgumentTakesSmallArgumentFormulasOnly) {
  const FresnelPair integrals = FresnelIntegrals(R6(-5));
  EXPECT_EQ(integrals.C, R6(-5));
  EXPECT_EQ(integrals.S, R6(-5.0L * (-5.0L * (-5.0L * kPiOverSix))));
}

TEST(Attenuation, ZeroGivesExactlyOneHalf) {
  EXPECT_EQ(AttenuationFactor(Real6{}), R6(0.5L));
  EXPECT_EQ(FactorFromIntegrals(Real6{}, Real6{}, -1), R6(0.5L));
}

TEST(Attenuation, FactorIsEvenInTheIntegralsOnlyThroughTheSign) {
  // The sign factor mirrors the integrals; factor(v) and factor(-v) differ.
  const FresnelPair integrals = FresnelIntegrals(R6(0.43L));
  EXPECT_EQ(FactorFromIntegrals(integrals.C, integrals.S, -1), AttenuationFactor(R6(-0.43L)));
  EXPECT_EQ(FactorFromIntegrals(integrals.C, integrals.S, +1), AttenuationFactor(R6(0.43L)));
}

// The factor of every Real6 completes (the chart builders rely on it when they skip the
// curve's factors): each exponent of the range with the smallest, a middle and the largest
// significand, both signs.
TEST(Attenuation, FactorOfEveryReal6Completes) {
  for (int exponent = -129; exponent <= 126; ++exponent) {
    for (const long double significand : {1.0L, 1.5L, 2.0L - 0x1p-39L}) {
      for (const long double sign : {1.0L, -1.0L}) {
        const long double v = std::ldexp(sign * significand, exponent);
        SCOPED_TRACE(static_cast<double>(v));
        EXPECT_EQ(ErrorOf([&] { AttenuationFactor(R6(v)); }), "");
      }
    }
  }
}

TEST(Attenuation, Errors) {
  struct Row {
    const char* reason;
    std::function<void()> statement;
    std::string_view message;
  };
  const Row rows[] = {
      {"reduced clearance with no first zone", [] { ReducedClearance(50, Real6{}); }, kDivisionByZeroMessage},
      {"reduced clearance beyond the Real6 range", [] { ReducedClearance(1e38L, R6(0.5L)); }, kOverflowMessage},
      // θ beyond 2^63: sine and cosine give 0, C = S = 0.5 and the factor is 0.
      {"decibels of a zero factor", [] { Decibels(AttenuationFactor(R6(4294967296.0L))); }, kDivisionByZeroMessage},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    EXPECT_EQ(ErrorOf(row.statement), row.message);
  }
  EXPECT_EQ(AttenuationFactor(R6(4294967296.0L)), Real6{});
}

}  // namespace
}  // namespace ke::test
