// SPDX-License-Identifier: MIT
#include "calc/itu_knife_edge.h"

#include <cmath>

namespace ke::itu {

double KnifeEdgeLoss(double v) {
  // The negated comparison also sends a NaN to 0 dB.
  if (!(v > kLowerBound)) return 0.0;
  const double shifted = v - kVShift;
  // At v = 0.1 the logarithm is 0, leaving 6.9 dB.
  return kLossOffset + kFieldDecibels * std::log10(std::sqrt(shifted * shifted + 1.0) + shifted);
}

double AttenuationFactor(double v) { return std::pow(10.0, -KnifeEdgeLoss(v) / kFieldDecibels); }

}  // namespace ke::itu
