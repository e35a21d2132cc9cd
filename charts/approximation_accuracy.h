// SPDX-License-Identifier: MIT
#pragma once

// How far the window's approximation and the ITU-R P.526 loss lie from the exact
// knife-edge factor, in decibels, over a range of reduced clearances: at each v (stored as
// the calculation stores a reduced clearance) the three factors of CompareFactors, and
//   approximation − exact = db of the window (stage 9) − 20·log10(exact factor),
//   ITU-R − exact         = −J(v) − 20·log10(exact factor).
// Positive: stronger than the exact field.
//
// Over the chart's [−4, 0.7] the approximation is off by at most 0.040 dB, at its right
// end 0.7 (the rational formulas' error grows into the shadow); over [−4, 0.5] by at most
// 0.0211 dB, at v = 0.226. ITU-R, where its formula runs (v > −0.78), lies up to 0.103 dB
// below in the lit region (at v = −0.551) and up to 0.12 dB above in the shadow (at v = 4);
// at and below −0.78 it is 1, and the exact factor's swings about 1 (up to 1.37 dB) are
// its whole difference.

#include <optional>
#include <vector>

namespace ke::charts {

struct AccuracyPoint {
  double v;
  double approximate, exact, itu;  // factors
  // Differences from the exact factor, dB; the approximation's is nothing where the
  // window's statements raised their error.
  std::optional<double> approximateDecibels;
  double ituDecibels;
};

inline constexpr double kAccuracyFrom = -4.0;
inline constexpr double kAccuracyTo = 4.0;
// v steps 0.001, fine enough to find the worst differences to three decimals of v.
inline constexpr int kAccuracyPoints = 8001;

// `count` points from `from` to `to` at equal steps (both ends included).
std::vector<AccuracyPoint> AccuracyOver(double from = kAccuracyFrom, double to = kAccuracyTo,
                                        int count = kAccuracyPoints);

struct WorstDifference {
  double v = 0.0;
  double decibels = 0.0;
};
enum class Compared { Approximation, Itu };
enum class Side { Either, Below, Above };  // the largest in magnitude, the most negative, the most positive
// The worst difference of `compared` among the points with `from` <= v <= `to`; nothing
// when none lies there (or, for Below and Above, none lies on that side of 0 dB).
std::optional<WorstDifference> WorstOf(const std::vector<AccuracyPoint>& points, Compared compared, double from,
                                       double to, Side side = Side::Either);

}  // namespace ke::charts
