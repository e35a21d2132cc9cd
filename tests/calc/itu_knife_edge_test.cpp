// SPDX-License-Identifier: MIT
#include "calc/itu_knife_edge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/exact_attenuation.h"
#include "calc/x87.h"

namespace ke {
namespace {

// J(v) at chosen v, worked out with 40-digit arithmetic.
TEST(ItuKnifeEdge, LossAtChosenV) {
  struct Row {
    double v;
    double J;  // dB
    const char* reason;
  };
  const Row rows[] = {
      {-1.0, 0.0, "below the bound: no loss"},
      {-0.78, 0.0, "the bound itself belongs to the lossless side"},
      {-0.7799, 0.0046902128042012624, "just above the bound: the formula's own small value"},
      {-0.5, 1.9592497062281777864, "top below the line of sight"},
      {0.0, 6.0328522085636060702, "grazing: 6.0 dB, the exact 6.02 dB of one half"},
      {0.5, 10.28780374247583926, "in the shadow"},
      {1.0, 13.92572893495992223, "in the shadow"},
      {2.0, 19.042859513553269752, "deep in the shadow"},
      {4.0, 24.881261550129081006, "the chart's far end of the shadow side"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    EXPECT_NEAR(itu::KnifeEdgeLoss(row.v), row.J, 1e-13) << "v = " << row.v;
    EXPECT_NEAR(itu::AttenuationFactor(row.v), std::pow(10.0, -row.J / 20.0), 1e-15) << "v = " << row.v;
  }
  EXPECT_EQ(itu::AttenuationFactor(-3.0), 1.0);
}

// v = 0: the exact factor is 0.5 and J is 6.0 dB, so on the factor scale the two meet.
TEST(ItuKnifeEdge, GrazingCase) {
  EXPECT_EQ(exact::AttenuationFactor(0.0), 0.5);
  EXPECT_NEAR(itu::KnifeEdgeLoss(0.0), 6.0, 0.05);
  EXPECT_NEAR(itu::AttenuationFactor(0.0), 0.4992952, 1e-7);
}

// The recommendation's v is the window's reduced clearance with the same sign: over the
// formula's range (-0.78, 4] its loss stays within 0.122 dB of the exact factor's (the
// largest gap, 0.1217 dB, at v = 4). With the sign turned round it would be off by up to
// 13 dB (6.9 dB against -0.5 at v = -0.43, variant 1's case).
TEST(ItuKnifeEdge, SameReducedClearanceAsTheExactFactor) {
  double largest = 0.0;
  for (int i = 1; i <= 4780; ++i) {
    const double v = -0.78 + i / 1000.0;
    const double gap = itu::KnifeEdgeLoss(v) + exact::Decibels(exact::AttenuationFactor(v));
    largest = std::max(largest, std::fabs(gap));
  }
  EXPECT_NEAR(largest, 0.1217146, 1e-6);
  EXPECT_NEAR(itu::KnifeEdgeLoss(-0.43), 2.4885894088685421, 1e-13);
  EXPECT_NEAR(-exact::Decibels(exact::AttenuationFactor(-0.43)), 2.3984734836075505, 1e-13);
}

TEST(ItuKnifeEdge, LeavesTheX87UnitAlone) {
  x87::ResetUnit();
  for (const double v : {-1.0, -0.7799, 0.0, 4.0, 1e300}) (void)itu::AttenuationFactor(v);
  EXPECT_EQ(x87::Status() & 0x3F, 0);
  EXPECT_EQ(x87::ControlWord(), x87::kControlWord);
}

}  // namespace
}  // namespace ke
