// SPDX-License-Identifier: MIT
#include "ui/chart_tools/chart_readout.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/number_text.h"
#include "charts/attenuation_series.h"
#include "charts/chart_readings.h"
#include "charts/zone_scheme.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// Turns a cursor position on a chart into the lines of text for a readout box. Each of the three
// readout functions first converts the pixel to data coordinates and gives an empty text when that
// fails; then it looks for a curve near the cursor and adds what that curve stands for. The values
// come from the caller's context and from the charts functions, and nothing is kept between calls.
// The two zone readouts write computed lengths through FixedText with the caller's separator,
// while the attenuation readout writes its numbers through WindowFixedText.
constexpr int kLengthDecimals = 3;    // every length in metres, as the window's fields show them
constexpr double kCompactFrom = 1e9;  // magnitudes from here on in the compact form
constexpr int kCompactDigits = 6;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The place in data coordinates, when it lies on the plot area of a chart with points.
std::optional<QPointF> DataPlace(const LineChart& chart, const QPointF& position) {
  // The mapping is read only once the chart is known to have points.
  if (!chart.hasPoints()) return std::nullopt;
  const ChartMapping& mapping = chart.mapping();
  // The plot rectangle is widened by one pixel to the right and at the bottom, so a cursor on the
  // last pixel column or row still counts. The coordinates returned there may lie just past the
  // end of an axis.
  if (!mapping.plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(position)) return std::nullopt;
  return QPointF(mapping.toDataX(position.x()), mapping.toDataY(position.y()));
}

// `value` to what one pixel of `perPixel` resolves: rounded to the smallest step of
// 1, 2 or 5 × 10ⁿ not below a pixel (at most kLengthDecimals decimals), written with the
// step's decimals. (-20073.126, 197.4) -> "-20000"; (388.406, 2.6) -> "390"; (1.23456, 0.0004) -> "1.235".
QString ResolvedText(double value, double perPixel, char separator) {
  // The finest step is 0.001. It stays in force when a pixel covers no more than that, so zooming
  // in further adds no decimals.
  double step = std::pow(10.0, -kLengthDecimals);
  if (perPixel > step) {
    const double decade = std::pow(10.0, std::floor(std::log10(perPixel)));
    // The fallback for a pixel above 5 × decade: with perPixel 7 the decade is 1, the steps 1, 2
    // and 5 are all too small, and the step is 10.
    step = decade * 10.0;
    for (const double m : {1.0, 2.0, 5.0}) {
      // For perPixel 197.4 the decade is 100; 100 is too small and 200 is taken. The small
      // tolerance absorbs the rounding error of pow and log10: without it a pixel of exactly 200
      // could miss the step 200 and jump to 500.
      if (m * decade >= perPixel * (1.0 - 1e-9)) {
        step = m * decade;
        break;
      }
    }
  }
  // A step of 0.05 gives -log10 = 1.301 and so 2 decimals. Subtracting 1e-9 keeps a step of 0.1,
  // whose logarithm may come out a hair above 1, from being given 2.
  const int decimals =
      step >= 1.0 ? 0 : std::min(kLengthDecimals, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  // -20073.126 / 200 = -100.37 rounds to -100, which gives -20000.
  const double rounded = std::round(value / step) * step;
  // std::round(-0.3) is -0.0, which compares equal to 0.0, so this replaces it with a plain zero.
  return FixedText(rounded == 0.0 ? 0.0 : rounded, decimals, separator);
}

// "z = -20000 м, y = 390 м" with the names of the chart's axes, each to what a pixel of
// the chart resolves.
QString CoordinatesLine(const LineChart& chart, const QPointF& place, const QString& xName, char separator) {
  const ChartMapping& mapping = chart.mapping();
  const DataRange& range = mapping.range();
  // Data units per pixel along each axis. The lower bound of 1 keeps a plot that has no size yet
  // from causing a division by zero.
  const double acrossPixel = (range.xMax - range.xMin) / std::max(1.0, mapping.plot().width());
  const double upPixel = (range.yMax - range.yMin) / std::max(1.0, mapping.plot().height());
  return QCoreApplication::translate("ChartReadout", "%1 = %2 м, y = %3 м")
      .arg(xName, ResolvedText(place.x(), acrossPixel, separator), ResolvedText(place.y(), upPixel, separator));
}

// The zone a series of Chart1 or Chart2 draws (upper half n or lower half NF + n), or 0.
int ZoneOfSeries(int series, int zoneCount) {
  // With zoneCount 8, series 3 and series 11 both give zone 3, and series 17 gives 0. With no
  // zones every series gives 0.
  if (series >= 1 && series <= zoneCount) return series;
  if (series > zoneCount && series <= 2 * zoneCount) return series - zoneCount;
  return 0;
}

// The curve drawn near the place.
std::optional<ChartHit> HitAt(const LineChart& chart, const QPointF& position) {
  return chart.curveAt(position, kReadoutRadius);
}

// The three factors at `v` with their decibels and each one's difference to the exact.
QStringList ComparisonLines(Real6 v) {
  QStringList lines;
  const charts::FactorComparison factors = charts::CompareFactors(v);
  // The approximate factor can be absent; its line is then left out and the other two remain.
  if (const auto& approximate = factors.approximate) {
    const double decibels = static_cast<double>(LoadReal6(approximate->decibels));
    lines << QCoreApplication::translate("ChartReadout", "приближение: %1 = %2 дБ, Δ %3 дБ")
                 .arg(WindowFixedText(LoadReal6(approximate->factor)), WindowFixedText(decibels),
                      WindowSignedText(decibels - factors.exactDecibels));
  }
  lines << QCoreApplication::translate("ChartReadout", "точный расчёт: %1 = %2 дБ")
               .arg(WindowFixedText(factors.exact), WindowFixedText(factors.exactDecibels));
  lines << QCoreApplication::translate("ChartReadout", "ITU-R P.526: %1 = %2 дБ, Δ %3 дБ")
               .arg(WindowFixedText(factors.itu), WindowFixedText(factors.ituDecibels),
                    WindowSignedText(factors.ituDecibels - factors.exactDecibels));
  return lines;
}

}  // namespace

QString FixedText(double value, int decimals, char decimalSeparator) {
  QString text;
  // Written as a negated "less than" so that NaN, for which every comparison is false, takes the
  // compact form together with infinities and large values.
  if (!(std::abs(value) < kCompactFrom)) {
    text = QString::number(value, 'g', kCompactDigits);
  } else {
    // A value that rounds to zero is zero: no "-0".
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    text = QString::number(shown, 'f', decimals);
  }
  return text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

QString WindowFixedText(long double value) {
  // FormatFixed pads to a fixed width for the window's fields; the blanks would leave gaps inside
  // a sentence.
  return FromStd(FormatFixed(value, kFixedWidth, kFixedDecimals)).trimmed();
}

QString LongitudinalReadout(const LineChart& chart, const QPointF& position, const ZoneReadoutContext& context) {
  const std::optional<QPointF> place = DataPlace(chart, position);
  if (!place) return {};
  QStringList lines{CoordinatesLine(chart, *place, QStringLiteral("z"), context.decimalSeparator)};
  if (const std::optional<ChartHit> hit = HitAt(chart, position)) {
    // An obstacle is named only when the case has a clearance to print.
    if (hit->series == charts::kObstacleSeries && context.clearance) {
      lines << QCoreApplication::translate("ChartReadout", "препятствие: просвет h = %1 м")
                   .arg(FromStd(FormatGeneral(*context.clearance, context.decimalSeparator)));
    } else if (const int n = ZoneOfSeries(hit->series, context.zoneCount); n != 0 && context.zones != nullptr) {
      // Taken at the cursor's own z and not at the hit point, so the value changes smoothly as the
      // cursor moves along the ellipse. Both halves of a zone lead to the same number n.
      const double halfHeight = charts::ZoneHalfHeightAt(*context.zones, n, place->x());
      lines << QCoreApplication::translate("ChartReadout", "зона %1: полувысота %2 м")
                   .arg(n)
                   .arg(FixedText(halfHeight, kLengthDecimals, context.decimalSeparator));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString CrossSectionReadout(const LineChart& chart, const QPointF& position, const ZoneReadoutContext& context) {
  const std::optional<QPointF> place = DataPlace(chart, position);
  if (!place) return {};
  QStringList lines{CoordinatesLine(chart, *place, QStringLiteral("x"), context.decimalSeparator)};
  if (const std::optional<ChartHit> hit = HitAt(chart, position)) {
    if (hit->series == charts::kObstacleSeries && context.clearance) {
      lines << QCoreApplication::translate("ChartReadout", "край препятствия: y = -h, h = %1 м")
                   .arg(FromStd(FormatGeneral(*context.clearance, context.decimalSeparator)));
    } else if (const int n = ZoneOfSeries(hit->series, context.zoneCount); n != 0 && context.zones != nullptr) {
      // A circle has one radius, so the cursor's place plays no part here, unlike the half height
      // in LongitudinalReadout.
      lines << QCoreApplication::translate("ChartReadout", "зона %1: радиус %2 м")
                   .arg(n)
                   .arg(FixedText(charts::ZoneRadius(*context.zones, n), kLengthDecimals, context.decimalSeparator));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString AttenuationReadout(const LineChart& chart, const QPointF& position, const AttenuationReadoutContext& context) {
  const std::optional<QPointF> place = DataPlace(chart, position);
  if (!place) return {};
  // The cursor's X as the calculation holds a reduced clearance.
  const std::optional<Real6> v = charts::StoredReducedClearance(place->x());
  // An X without a stored form ends the readout with an empty text, even on the plot area.
  if (!v) return {};
  QStringList lines{
      QCoreApplication::translate("ChartReadout", "приведенный просвет: %1").arg(WindowFixedText(LoadReal6(*v)))};
  const std::vector<charts::Point>& curve = chart.shownPoints(charts::kCurveSeries);
  // Factors are given only within the drawn curve's X range. The test takes the first point as the
  // smallest X and the last as the largest, so the curve must stay sorted by X.
  if (!curve.empty() && place->x() >= curve.front().x && place->x() <= curve.back().x) {
    if (context.comparison) {
      lines << ComparisonLines(*v);
      lines << QCoreApplication::translate("ChartReadout", "Δ — разность с точным");
    } else if (const std::optional<Real6> factor = charts::ApproximateFactor(*v)) {
      lines << QCoreApplication::translate("ChartReadout", "множитель ослабления: %1")
                   .arg(WindowFixedText(LoadReal6(*factor)));
    }
  }
  // A marker is a point: found as one, whatever curve passes it.
  std::optional<ChartHit> hit = chart.pointAt(position, kReadoutRadius, charts::kMarkerSeries);
  if (!hit) hit = HitAt(chart, position);
  if (hit) {
    if (hit->series == charts::kMarkerSeries) {
      // The index counts from 0 and the text from 1: index 4 of 10 points reads "5 из 10".
      lines << QCoreApplication::translate("ChartReadout", "маркер %1 из %2 (текущий случай): %3; %4")
                   .arg(hit->index + 1)
                   .arg(chart.shownPoints(charts::kMarkerSeries).size())
                   .arg(WindowFixedText(hit->point.x), WindowFixedText(hit->point.y));
      if (context.comparison && context.currentCase) {
        const CurrentCase& current = *context.currentCase;
        // Calculated from the case's stored clearance, not from the marker under the cursor, so
        // the line is the same on every marker.
        const charts::ExactFactor exact = charts::ExactFactorAt(current.hpr);
        lines << QCoreApplication::translate("ChartReadout",
                                             "текущий случай: приближение %2 = %3 дБ, точно %4 = %5 дБ (v = %1)")
                     .arg(WindowFixedText(LoadReal6(current.hpr)), current.factorText, current.decibelText,
                          WindowFixedText(exact.factor), WindowFixedText(exact.decibels));
      }
    } else if (hit->series == charts::kPositiveReferenceSeries || hit->series == charts::kNegativeReferenceSeries) {
      lines << (hit->series == charts::kPositiveReferenceSeries
                    ? QCoreApplication::translate("ChartReadout", "опорная линия: просвет -R1")
                    : QCoreApplication::translate("ChartReadout", "опорная линия: просвет R1"));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString WindowSignedText(double value) {
  const QString text = WindowFixedText(value);
  // The sign is read from the finished text, so it always agrees with the digits shown: 0.021
  // gives "+0.021" and zero gives "+0.000".
  return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+") + text;
}

}  // namespace ke::ui
