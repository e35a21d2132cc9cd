// SPDX-License-Identifier: MIT
#include "calc/geometry.h"

#include <gtest/gtest.h>

#include <functional>

#include "calc/calc_error.h"
#include "calc/x87.h"
#include "support/test_numbers.h"

namespace ke::test {
namespace {

using namespace geometry;

// Checks the path geometry: constants, wavelength, zone radii and semi-axes, clearance, error
// cases and the table of angle steps. Inputs are rounded to Real6 first, and results are compared
// either as text with a set number of significant digits or bit for bit where two routes must
// agree. The wavelength is computed first, because the wave number, the zone sizes and the
// clearance are derived from it.
TEST(GeometryConstants, SignificandsAndExponents) {
  // 20 significant digits, those of the exact numbers too.
  ExpectConstants(
      {
          {"2π", kTwoPi, 0xC90FDAA22168C235ULL, 2, "6.283185307179586477"},
          {"one third", kOneThird, 0xAAAAAAAAAAAAAAABULL, -2, "0.33333333333333333334"},
          {"π/180", kRadiansPerDegree, 0x8EFA351294E9C8AEULL, -6, "0.017453292519943295769"},
      },
      20);
}

// Stored values to 12 significant digits, for the four paths of the geometry table. The
// clearance is the first zone's radius over √3 for every r: at r = 50 km it is 89.44 m.
TEST(Geometry, StoredValuesOfThePaths) {
  // f, r, z0 and NF are the inputs, with r and z0 in kilometres; the texts are the expected
  // results, with lengths in metres.
  struct Row {
    int f;
    long double r, z0;
    int NF;
    const char *lam, *Rz1, *RzNF, *c0, *b1, *a1, *zc, *bzNF, *h0;
  };
  const Row rows[] = {
      {100, 100, 10, 8, "3", "164.316767252", "464.758001545", "50000", "273.861278753", "50000.7499944", "-40000",
       "774.596669242", "94.8683298051"},
      {150, 100, 20, 8, "2", "178.8854382", "505.964425627", "50000", "223.60679775", "50000.4999975", "-30000",
       "632.455532034", "103.279555899"},
      {200, 100, 30, 8, "1.5", "177.482393493", "501.99601592", "50000", "193.64916731", "50000.3749986", "-20000",
       "547.722557506", "102.46950766"},
      // r = 50: h0 = Rz[1]/√3 = √8000 (twice the value a factor r/100 would give).
      {100, 50, 10, 3, "3", "154.919333848", "268.3281573", "25000", "193.64916731", "25000.7499888", "-15000",
       "335.410196625", "89.4427191"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "f=" << row.f << " r=" << static_cast<double>(row.r));
    const Real6 r = R6(row.r), z0 = R6(row.z0);
    const Real6 lam = Wavelength(R6(row.f));
    const Real6 c0 = HalfPath(r);
    const Real6 b1 = FirstZoneSemiAxis(r, lam);
    EXPECT_EQ(Sig(lam), row.lam);
    // First row: √(3 × 10000 × 90000 / 100000) = √27000 = 164.317. Zone NF is larger by √NF, and
    // √8 × 164.317 gives 464.758.
    EXPECT_EQ(Sig(ZoneRadius(lam, r, z0, 1)), row.Rz1);
    EXPECT_EQ(Sig(ZoneRadius(lam, r, z0, row.NF)), row.RzNF);
    EXPECT_EQ(Sig(c0), row.c0);
    EXPECT_EQ(Sig(b1), row.b1);
    // a1 is √(b1² + c0²), so it is only slightly longer than c0: in the first row √(75000 +
    // 50000²) is 50000.75.
    EXPECT_EQ(Sig(CommonSemiAxis(b1, c0)), row.a1);
    // The offset is measured from mid-path and is negative on the transmitter's side: 10 km of 100
    // km gives 10000 - 50000 = -40000.
    EXPECT_EQ(Sig(ObstacleOffset(z0, r)), row.zc);
    EXPECT_EQ(Sig(ZoneSemiAxis(r, lam, row.NF)), row.bzNF);
    EXPECT_EQ(Sig(Clearance(lam, r, z0)), row.h0);
    // The first zone's semi-axis at mid-path is b1 to the last bit.
    EXPECT_EQ(ZoneSemiAxis(r, lam, 1), b1);
  }
}

TEST(Geometry, WavelengthAndWaveNumberDigits) {
  struct Row {
    int f;
    const char* lam;  // 15 significant digits, as the general text shows them
    const char* k;
    const char* reason;
  };
  const Row rows[] = {
      {100, "3", "2.09439510239", "2π/3"},
      {150, "2", "3.14159265359", "k is the Real6 value of π"},
      {900, "0.333333333333485", "18.8495559215", "lam is the Real6 nearest to 1/3"},
      {7, "42.8571428571595", "0.146607657168", "lam stored as 86 6E DB B6 6D 2B"},
      {-7, "-42.8571428571595", "-0.146607657168", "a negative frequency passes"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const Real6 lam = Wavelength(R6(row.f));
    // Fifteen digits reach past the precision of a Real6, so its rounding shows: one third ends in
    // 485, which the twelve digits used for k would hide.
    EXPECT_EQ(Sig(lam, 15), row.lam);
    EXPECT_EQ(Sig(WaveNumber(lam)), row.k);
  }
  EXPECT_EQ(Wavelength(R6(7)), (Real6{{0x86, 0x6E, 0xDB, 0xB6, 0x6D, 0x2B}}));
}

// The distance from obstacle to receiver is a factor under the root, so it makes the result zero
// for any zone number. Comparing with Real6{} asks for the exact zero, not a small remainder.
TEST(Geometry, ObstacleAtTheReceiverGivesZeroRadiusAndClearance) {
  const Real6 lam = Wavelength(R6(100)), r = R6(100);
  EXPECT_EQ(ZoneRadius(lam, r, r, 1), Real6{});
  EXPECT_EQ(ZoneRadius(lam, r, r, 8), Real6{});
  EXPECT_EQ(Clearance(lam, r, r), Real6{});
}

TEST(Geometry, ObstacleAtMidPath) {
  // z0 = r/2: the zone radius at the obstacle is the semi-axis at mid-path, and zc = 0.
  const Real6 lam = Wavelength(R6(100)), r = R6(100), z0 = R6(50);
  // Two different formulas have to agree to the last bit here: √(8 × 3 × 50000 × 50000 / 100000)
  // and √8 times the first semi-axis are both √600000, about 774.597.
  EXPECT_EQ(ZoneRadius(lam, r, z0, 8), ZoneSemiAxis(r, lam, 8));
  EXPECT_EQ(ObstacleOffset(z0, r), Real6{});
}

// Most rows put a negative number under a root: r = 10 with z0 = 20 gives 20 × (10 - 20) / 10 =
// -20. With r = -100 and z0 = 10 the signs cancel, 10 × (-110) / (-100) = 11, so that row expects
// the empty message of a call without an error. In the overflow row 1e36 still fits a Real6, but
// half of it in metres is 5e38, above the largest value of 1.7e38.
TEST(Geometry, Errors) {
  const Real6 lam = Wavelength(R6(100));
  struct Row {
    const char* reason;
    std::function<void()> statement;
    std::string_view message;
  };
  const Row rows[] = {
      {"zone radius, obstacle beyond the receiver", [&] { ZoneRadius(lam, R6(10), R6(20), 1); },
       kInvalidOperationMessage},
      {"zone radius, negative frequency between the ends",
       [&] { ZoneRadius(Wavelength(R6(-100)), R6(100), R6(10), 1); }, kInvalidOperationMessage},
      {"zone radius, negative r and z0 > 0 passes", [&] { ZoneRadius(lam, R6(-100), R6(10), 1); }, ""},
      {"first-zone semi-axis, negative r", [&] { FirstZoneSemiAxis(R6(-100), lam); }, kInvalidOperationMessage},
      {"zone semi-axis, negative r", [&] { ZoneSemiAxis(R6(-100), lam, 3); }, kInvalidOperationMessage},
      {"clearance, obstacle beyond the receiver", [&] { Clearance(lam, R6(10), R6(20)); }, kInvalidOperationMessage},
      {"clearance, obstacle behind the transmitter", [&] { Clearance(lam, R6(10), R6(-20)); },
       kInvalidOperationMessage},
      {"half path beyond the Real6 range", [&] { HalfPath(R6(1e36L)); }, kOverflowMessage},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    EXPECT_EQ(ErrorOf(row.statement), row.message);
  }
}

TEST(Geometry, AngleStepsAreTheStatementsOfEachStep) {
  const auto& steps = AngleSteps();
  // Steps count from 1, so the table is indexed directly by q and its element 0 is not checked.
  for (int q = 1; q <= kAngleSteps; ++q) {
    SCOPED_TRACE(q);
    const Real6 fi = AngleOfStep(q);
    const auto& step = steps[static_cast<std::size_t>(q)];
    ASSERT_EQ(step.fi, fi);
    // The sine must be that of the rounded Real6 angle, taken with the same x87 routine; the sine
    // of the unrounded angle could differ in the last bits and fail this exact comparison.
    ASSERT_EQ(step.sin, x87::Sin(LoadReal6(fi)));
    ASSERT_EQ(step.cos, x87::Cos(LoadReal6(fi)));
  }
  // The loop only shows that the table agrees with AngleOfStep. These digits tie both to real
  // angles, one degree per step: step 180 is π.
  EXPECT_EQ(Sig(steps[1].fi), "0.0174532925199");
  EXPECT_EQ(Sig(steps[180].fi), "3.14159265359");
  EXPECT_EQ(Sig(steps[359].fi), "6.26573201466");
}

}  // namespace
}  // namespace ke::test
