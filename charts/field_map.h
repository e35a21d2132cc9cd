// SPDX-License-Identifier: MIT
#pragma once

// The field behind the obstacle: the attenuation factor a receiver would see if it stood
// at another place of the longitudinal plane, each place computed by the window's own
// formula for a receiver there.
//
// Places are given as Chart1 gives them: X along the path from mid-path (transmitter at
// -c0, the case's receiver at +c0), Y the height above the line of sight of the case (the
// straight line from the transmitter to the case's receiver). The obstacle's top is at
// X = zc, Y = -h. A receiver at distance r' (km from the transmitter) and height y sees
// the path of that receiver:
//
//   R1' = √(lam · z0 · (r' - z0) · 1000 / r')        zone 1 at the obstacle for that path
//   h'  = h + y · z0 / r'                            its line of sight's clearance of the top
//   v'  = -h' · √2 / R1'                             its reduced clearance, taken as
//                                                    the field shows it (3 decimals)
//   F   = the window's factor of v' (or the exact one), and F in dB
//
// each a Real6 statement as the Compute command stores it, so at the case's receiver
// (r' = r, y = 0: h' = h to the last bit) F and its decibels are the result fields' own
// values. On the shadow line (the ray from the transmitter over the top) h' = 0, v' = 0
// and F = ½. Every computation runs in the unit's calculation state and leaves the unit
// as it found it; a place where a statement raises its error has no value.

#include <optional>
#include <string>
#include <vector>

#include "calc/real6.h"

namespace ke::charts {

// The stored inputs of a case, as stages 3 and 5 of Compute store them.
struct FieldCase {
  Real6 lam;        // m
  Real6 r, z0;      // km
  Real6 h;          // m
  double c0 = 0.0;  // half path, m: the case's receiver at X = +c0
  double zc = 0.0;  // the obstacle's X, m
};

// The case of the four input texts as the command reads them with `separator`; nothing
// when a text is refused or the values allow no map (f, r or z0 zero, z0 outside (0, r)).
std::optional<FieldCase> FieldCaseOf(const std::string& f, const std::string& r, const std::string& z0,
                                     const std::string& h, char separator);

struct FieldPoint {
  Real6 v;         // reduced clearance of a receiver there, as its field would show it
  Real6 factor;    // the window's factor, F
  Real6 decibels;  // and in dB
  double exactFactor = 0.0;
  double exactDecibels = 0.0;
};

// The receiver at `distance` (r', km from the transmitter, beyond the obstacle) and
// `height` (y, m); nothing where a statement raised its error (r' ≤ z0 among them).
std::optional<FieldPoint> FieldAt(const FieldCase& fieldCase, Real6 distance, double height, bool exact = false);
// The same for a place of Chart1 (X, Y in m).
std::optional<FieldPoint> FieldAtPlace(const FieldCase& fieldCase, double x, double y, bool exact = false);

// The shadow line's height at X: the ray from the transmitter (-c0, 0) over the top
// (zc, -h); none where the top stands at the transmitter itself (zc = -c0, a distance
// too small for the path's metres), which gives the ray no direction.
std::optional<double> ShadowLineHeight(const FieldCase& fieldCase, double x);

// The map: columns from just behind the obstacle to a quarter of its distance past the
// receiver, column kReceiverColumn at the receiver (r' = r exactly); rows evenly from
// yMin to yMax, both included (with yMin = -yMax and an odd count, the middle row at
// y = 0 exactly).
inline constexpr int kReceiverColumn = 96;
inline constexpr int kFieldMapColumns = kReceiverColumn + kReceiverColumn / 4;  // columns 1 … this
inline constexpr int kFieldMapRows = 81;

struct FieldMap {
  double yMin = 0.0, yMax = 0.0;
  std::vector<double> x;        // the columns' X, m (column 1 first)
  std::vector<Real6> distance;  // and their r', km
  std::vector<double> y;        // the rows' heights, m (yMin first)
  // decibels[row * columns + column]: the factor in dB (the window's or the exact one);
  // NaN where a place has none.
  std::vector<double> decibels;
  bool exact = false;

  int columns() const { return static_cast<int>(x.size()); }
  int rows() const { return static_cast<int>(y.size()); }
  double At(int column, int row) const {
    return decibels.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns()) +
                       static_cast<std::size_t>(column));
  }
};

// The distance r' of column `column` (1 …): z0 + (r - z0) · column / kReceiverColumn.
Real6 ColumnDistance(const FieldCase& fieldCase, int column);

FieldMap ComputeFieldMap(const FieldCase& fieldCase, double yMin, double yMax, bool exact, int rows = kFieldMapRows);

// The height-gain curve: the factor in dB over the receiver's height at the case's
// receiver distance, `count` heights evenly from yMin to yMax; (height, dB) pairs, those
// without a value left out.
struct HeightGainPoint {
  double height;
  double decibels;
};
std::vector<HeightGainPoint> HeightGain(const FieldCase& fieldCase, double yMin, double yMax, bool exact,
                                        int count = 201);

}  // namespace ke::charts
