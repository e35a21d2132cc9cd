// SPDX-License-Identifier: MIT
#pragma once

// The single knife-edge loss that engineers use in practice (ITU-R Recommendation P.526):
//   J(v) = 6.9 + 20 * log10(√((v - 0.1)² + 1) + v - 0.1) dB   for v > -0.78,
//   J(v) = 0                                                     otherwise,
// and the same loss on the scale of the window's attenuation factor, 10^(-J / 20).
//
// The recommendation's v is the window's reduced clearance itself. AttenuationFactor
// hands its signed argument to the Fresnel integrals unchanged (the integrals of |v| times
// the sign of v), and the recommendation's knife-edge loss is the same diffraction
// integral taken from v, with v = H * √2 / R1 for an obstacle top H above the line of
// sight and the first zone's radius R1. The window's clearance h is measured the other
// way (positive when the top lies below the line), so v = -h * √2 / R1, which is how the
// window forms hpr: v > 0 is the shadow on both scales. Doubles throughout, on the SSE
// unit; the x87 unit is not touched.

namespace ke::itu {

inline constexpr double kLowerBound = -0.78;  // J = 0 at and below this v
inline constexpr double kLossOffset = 6.9;    // dB
inline constexpr double kVShift = 0.1;
inline constexpr double kFieldDecibels = 20.0;  // dB of a field-strength ratio: 20 * log10

// J(v) in dB (a loss: positive means weaker than free space).
double KnifeEdgeLoss(double v);

// 10^(-J(v) / 20): the loss as a field-strength ratio, on the scale of the window's
// factor (1 for v <= -0.78; 0.4993 at v = 0, where J = 6.03 dB).
double AttenuationFactor(double v);

}  // namespace ke::itu
