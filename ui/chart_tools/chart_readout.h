// SPDX-License-Identifier: MIT
#pragma once

// What the readout box says at a place of a chart: the coordinates under the cursor in
// the chart's units and, near a drawn curve, what that curve is in the terms of the
// subject. Variant 1 (f = 100, r = 100, z0 = 10, h = 50, NF = 8), window separator ',':
//
//   Chart1   z = 20000 м, y = 435 м                 the cursor, z from the middle of the path
//            зона 3: полувысота 434,743 м           the ellipse near it, at that z
//            препятствие: просвет h = 50 м          on the obstacle marker
//   Chart2   x = 201 м, y = 201 м
//            зона 3: радиус 284,605 м       the circle near it
//            край препятствия: y = -h, h = 50 м     on the obstacle's edge
//   Chart3   приведенный просвет: -1.000            the cursor's X
//            множитель ослабления: 1.122            AttenuationFactor of that X
//            маркер 5 из 10 (текущий случай): -0.215; 0.618     on a marker
//            опорная линия: просвет R1              on a reference line
//
// Numbers: one rule a quantity, one minus sign ("-", as the fields write it). Chart1 and
// Chart2 write every length in metres with the window's decimal separator: the cursor's
// coordinates to what a pixel resolves (a round step of 1, 2 or 5 × 10ⁿ, at most 3
// decimals), the zones' values with 3 decimals, as the fields and the h0 field's tooltip do; h, an input, as its field
// shows it (the window's general text). Chart3 writes the window's own 8.3 fixed text (always '.', as texthpr and
// textVf show it), without the blanks that pad it; so does the comparison of the three factors while the exact and
// ITU-R curves are shown (each factor, its decibels, and the difference to the exact one in dB):
//
//            приведенный просвет: 0.500
//            приближение: 0.307 = -10.253 дБ, Δ -0.019 дБ
//            точный расчёт: 0.308 = -10.234 дБ
//            ITU-R P.526: 0.306 = -10.288 дБ, Δ -0.054 дБ
//            Δ — разность с точным
//
// and on a marker of the current case, its exact factor beside the window's results:
//
//            текущий случай: приближение 0.759 = -2.397 дБ, точно 0.759 = -2.398 дБ (v = -0.430)
//
// Every text is empty off the plot area and on a chart without points. Texts are
// translated in the context "ChartReadout"; their source is Russian.

#include <QPointF>
#include <QString>
#include <optional>

#include "calc/real6.h"
#include "charts/zone_values.h"

namespace ke::ui {

class LineChart;

// How near (pixels) the cursor must be to a curve's point to name the curve.
inline constexpr double kReadoutRadius = 6.0;

// Chart1 and Chart2: `zoneCount` zones drawn, the values behind them (the semi-axes and
// radii the command stored), the clearance h of the case (nothing before a completed
// Compute).
struct ZoneReadoutContext {
  int zoneCount = 0;
  const charts::ZoneValues* zones = nullptr;
  std::optional<double> clearance;
  char decimalSeparator = '.';
};

// The current case of Chart3's markers: its reduced clearance as texthpr shows it and
// the texts of textVf and textdb.
struct CurrentCase {
  Real6 hpr;
  QString factorText, decibelText;
};

struct AttenuationReadoutContext {
  std::optional<CurrentCase> currentCase;
  bool comparison = false;  // the exact and ITU-R curves are shown
};

QString LongitudinalReadout(const LineChart& chart, const QPointF& position, const ZoneReadoutContext& context);
QString CrossSectionReadout(const LineChart& chart, const QPointF& position, const ZoneReadoutContext& context);
QString AttenuationReadout(const LineChart& chart, const QPointF& position, const AttenuationReadoutContext& context);

// What any chart's readout may need, and the readout of one chart as a row of the chart
// design holds it (chart_design.h).
struct ChartReadoutContext {
  ZoneReadoutContext zones;
  AttenuationReadoutContext attenuation;
};
using ChartReadout = QString (*)(const LineChart& chart, const QPointF& position, const ChartReadoutContext& context);

// A length or coordinate in fixed notation with `decimals` decimals and the separator:
// 427.5674 -> "427,567" (3, ','); -0.2 -> "0" (0: no "-0"); beyond 1e9 in magnitude the
// compact form with 6 digits, "-1e+30".
QString FixedText(double value, int decimals, char decimalSeparator);

// The window's 8.3 fixed text of `value` without its padding: "-0.430".
QString WindowFixedText(long double value);
// The same of a difference, which always shows its sign: "+0.021", "-0.011" (every window
// writes a difference so).
QString WindowSignedText(double value);

}  // namespace ke::ui
