// SPDX-License-Identifier: MIT
#include "charts/field_map.h"

#include <cmath>
#include <limits>

#include "calc/attenuation.h"
#include "calc/exact_attenuation.h"
#include "calc/geometry.h"
#include "calc/number_text.h"
#include "calc/statement.h"
#include "charts/calculation_unit.h"

namespace ke::charts {
namespace {

double Stored(Real6 value) { return static_cast<double>(L(value)); }

// FieldAt's statements, in the unit's calculation state already; throws the error of a
// statement that raised one.
FieldPoint PointAt(const FieldCase& c, Real6 distance, Real6 zoneRadius, double height, bool exact) {
  FieldPoint point;
  // Raising the receiver by y lifts its line of sight at the obstacle by the share z0 / r': with
  // z0 = 20, r' = 50 and y = 10 the top gains 10 · 0.4 = 4 m.
  Real6 clearance;
  // h' = h + y · z0 / r'; at y = 0 exactly h.
  StoreStatement(clearance, L(c.h) + static_cast<long double>(height) * (L(c.z0) / L(distance)));
  // The factor of v' as the reduced-clearance field shows it, as stage 9 takes it.
  const Real6 v = attenuation::ReducedClearance(L(clearance), zoneRadius);
  // Going through the text rounds v, −0.81649 to −0.816, and both factors below start from the
  // rounded value, so close heights may share one result.
  point.v = StoreReal6(ReadFixedText(FormatFixed(L(v), kFixedWidth, kFixedDecimals)).value);
  point.factor = attenuation::AttenuationFactor(point.v);
  point.decibels = attenuation::Decibels(point.factor);
  // Without exact these two fields keep their 0.0, which is not a result.
  if (exact) {
    point.exactFactor = exact::AttenuationFactor(Stored(point.v));
    point.exactDecibels = exact::Decibels(point.exactFactor);
  }
  return point;
}

// r' of a place at X: (X + c0) / 1000 km.
std::optional<Real6> DistanceAtPlace(const FieldCase& c, double x) {
  return InCalculationUnit([&] {
    Real6 distance;
    StoreStatement(distance, (static_cast<long double>(x) + c.c0) / geometry::kMetresPerKm);
    return distance;
  });
}

}  // namespace

std::optional<FieldCase> FieldCaseOf(const std::string& f, const std::string& r, const std::string& z0,
                                     const std::string& h, char separator) {
  // The inner optional is empty for a zero frequency, the outer one when a statement raised its
  // error; value_or folds both into one empty result.
  std::optional<FieldCase> fieldCase = InCalculationUnit([&] {
                                         FieldCase c;
                                         const Real6 frequency = StoreReal6(ParseIntegerText(f));
                                         c.r = StoreReal6(ParseDecimalText(r, separator));
                                         c.z0 = StoreReal6(ParseDecimalText(z0, separator));
                                         c.h = StoreReal6(ParseDecimalText(h, separator));
                                         if (L(frequency) == 0.0L) return std::optional<FieldCase>();
                                         c.lam = geometry::Wavelength(frequency);
                                         c.c0 = Stored(geometry::HalfPath(c.r));
                                         c.zc = Stored(geometry::ObstacleOffset(c.z0, c.r));
                                         return std::optional<FieldCase>(c);
                                       }).value_or(std::nullopt);
  // Together these tests also make r positive, so r needs no test of its own.
  if (!fieldCase || !(L(fieldCase->z0) > 0.0L) || !(L(fieldCase->z0) < L(fieldCase->r))) return std::nullopt;
  return fieldCase;
}

std::optional<FieldPoint> FieldAt(const FieldCase& fieldCase, Real6 distance, double height, bool exact) {
  // Only behind the obstacle is there a path over it.
  if (!(L(distance) > L(fieldCase.z0))) return std::nullopt;
  return InCalculationUnit([&] {
    // The radius depends on the distance but not on the height, which lets ComputeFieldMap take it
    // once per column.
    const Real6 zoneRadius = geometry::ZoneRadius(fieldCase.lam, distance, fieldCase.z0, 1);
    return PointAt(fieldCase, distance, zoneRadius, height, exact);
  });
}

std::optional<FieldPoint> FieldAtPlace(const FieldCase& fieldCase, double x, double y, bool exact) {
  const std::optional<Real6> distance = DistanceAtPlace(fieldCase, x);
  if (!distance) return std::nullopt;
  return FieldAt(fieldCase, *distance, y, exact);
}

std::optional<double> ShadowLineHeight(const FieldCase& fieldCase, double x) {
  const double run = fieldCase.zc + fieldCase.c0;
  if (run == 0.0) return std::nullopt;
  // A straight line through 0 at x = -c0 and -h at x = zc: with h = 6, c0 = 25000 and zc = -5000,
  // run is 20000 and the height at x = 25000 is -6 · 50000 / 20000 = -15.
  return -Stored(fieldCase.h) * (x + fieldCase.c0) / run;
}

Real6 ColumnDistance(const FieldCase& fieldCase, int column) {
  // In extended precision the difference and the sum of two Real6 values are exact, so
  // column kReceiverColumn gives r itself.
  return InCalculationUnit([&] {
           Real6 distance;
           // With z0 = 20 and r = 50, column 1 lies at 20.3125 km and column 120 at 57.5 km.
           StoreStatement(distance, L(fieldCase.z0) + (L(fieldCase.r) - L(fieldCase.z0)) *
                                                          static_cast<long double>(column) / kReceiverColumn);
           return distance;
         })
      .value_or(fieldCase.r);
}

FieldMap ComputeFieldMap(const FieldCase& fieldCase, double yMin, double yMax, bool exact, int rows) {
  FieldMap map;
  map.yMin = yMin;
  map.yMax = yMax;
  map.exact = exact;
  // Column 0 would be the obstacle itself, where r' = z0 leaves no path over it. The vectors count
  // from 0, so the receiver's column 96 has index 95.
  for (int column = 1; column <= kFieldMapColumns; ++column) {
    const Real6 distance = ColumnDistance(fieldCase, column);
    map.distance.push_back(distance);
    map.x.push_back(Stored(distance) * 1000.0 - fieldCase.c0);
  }
  for (int row = 0; row < rows; ++row) {
    // A single row sits at yMin, which avoids dividing by rows - 1 = 0.
    map.y.push_back(rows > 1 ? yMin + (yMax - yMin) * row / (rows - 1) : yMin);
  }
  // NaN goes in first, so the error paths below need only skip a place.
  map.decibels.assign(static_cast<std::size_t>(rows) * map.x.size(), std::numeric_limits<double>::quiet_NaN());
  // One guard serves the whole map instead of an InCalculationUnit per place; it stands before the
  // reset so that it keeps the caller's state.
  const x87::EnvironmentGuard guard;
  x87::ResetUnit();
  for (int column = 0; column < map.columns(); ++column) {
    const Real6 distance = map.distance[static_cast<std::size_t>(column)];
    Real6 zoneRadius;
    try {
      zoneRadius = geometry::ZoneRadius(fieldCase.lam, distance, fieldCase.z0, 1);
    } catch (const CalcError&) {
      // Without a zone radius no height has a value, so the whole column stays NaN.
      continue;
    }
    for (int row = 0; row < rows; ++row) {
      try {
        const FieldPoint point = Called(
            [&] { return PointAt(fieldCase, distance, zoneRadius, map.y[static_cast<std::size_t>(row)], exact); });
        // Row by row, as FieldMap::At reads it: with 120 columns, row 2 and column 5 give index
        // 245.
        map.decibels[static_cast<std::size_t>(row) * static_cast<std::size_t>(map.columns()) +
                     static_cast<std::size_t>(column)] = exact ? point.exactDecibels : Stored(point.decibels);
      } catch (const CalcError&) {
        // No value here: the place stays NaN.
      }
    }
  }
  return map;
}

std::vector<HeightGainPoint> HeightGain(const FieldCase& fieldCase, double yMin, double yMax, bool exact, int count) {
  std::vector<HeightGainPoint> points;
  for (int i = 0; i < count; ++i) {
    const double height = count > 1 ? yMin + (yMax - yMin) * i / (count - 1) : yMin;
    const std::optional<FieldPoint> point = FieldAt(fieldCase, fieldCase.r, height, exact);
    // Heights without a value are dropped, so the result may be shorter than count and an index
    // does not give the height; use the stored one.
    if (point) points.push_back({height, exact ? point->exactDecibels : Stored(point->decibels)});
  }
  return points;
}

}  // namespace ke::charts
