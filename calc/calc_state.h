// SPDX-License-Identifier: MIT
#pragma once

// The calculation state of one Compute command: created when the command starts,
// discarded when it ends. Every real quantity and table entry is a Real6; tables are
// indexed from 1 (entry 0 of each array is never used).

#include <array>
#include <cstdint>

#include "calc/colour.h"
#include "calc/real6.h"

namespace ke {

inline constexpr int kMaxZones = 100;      // rows of Rz and bz (only 1..10 are ever computed)
inline constexpr int kAngleSlots = 360;    // columns of fi, xz, yz (1..359 are used)
inline constexpr int kAngleSteps = 359;    // angles 1..359 degrees
inline constexpr int kMaxDrawnZones = 10;  // NF above this is refused before anything is cleared
inline constexpr int kColourCycleLength = 8;
// Rows of the point tables xz and yz: one for each zone that can be drawn. A row beyond
// kMaxDrawnZones would only ever hold the zero of the reset, and nobody reads one (the
// zones run 1..NF), so those rows are left out; the reset then clears 50 KB, not 440.
inline constexpr int kPointTableRows = kMaxDrawnZones;

using ZoneRow = std::array<Real6, kAngleSlots + 1>;

struct CalcState {
  // Inputs.
  Real6 f, r, z0, h;
  std::int32_t NF = 0;
  // Results and stage-7 quantities.
  Real6 lam, k, c0, b1, a1, zc, h0, hpr, Vf, db;
  // Tables.
  std::array<Real6, kMaxZones + 1> Rz{};
  std::array<Real6, kMaxZones + 1> bz{};
  std::array<Real6, kAngleSlots + 1> fi{};
  std::array<ZoneRow, kPointTableRows + 1> xz{};
  std::array<ZoneRow, kPointTableRows + 1> yz{};
  std::array<Colour, kColourCycleLength + 1> ColorCycle{};
};

}  // namespace ke
