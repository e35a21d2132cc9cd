// SPDX-License-Identifier: MIT
#include "ui/line_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/qt_colour.h"

namespace ke::ui {
namespace {

constexpr int kAutoTickTarget = 5;     // steps on the axis of an empty chart
constexpr int kAutoMaxIntervals = 8;  // at most this many, so the labels fit side by side
constexpr double kEmptyAxisMin = 0.0;
constexpr double kEmptyAxisMax = 1.0;
// Axis labels a little smaller than the window font, so that the eleven labels of
// Chart3's X axis (-4.0 to 0.5, step 0.5) fit side by side into its 300 pixels.
constexpr int kAxisLabelPixels = 9;

QString LabelFormat(int decimals) { return QStringLiteral("%.%1f").arg(decimals); }

int DecimalsOf(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))); }

// 1, 2 or 5 times a power of ten, the smallest not below `raw`.
double RoundStep(double raw) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double fraction = raw / magnitude;
  const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
  return nice * magnitude;
}

// The round step after `step` (1 -> 2 -> 5 -> 10 times the power of ten).
double NextRoundStep(double step) { return RoundStep(step * 1.000001); }

QPen PenFor(const SeriesPen& pen, Colour colour) {
  QPen qpen(ToQColor(colour), pen.width, pen.dashed ? Qt::DashLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  // The chart draws with no scaling, so a cosmetic pen looks the same and takes the
  // raster engine's faster path for thin lines.
  qpen.setCosmetic(true);
  return qpen;
}

}  // namespace

AutoAxis AutoAxisFor(double lo, double hi) {
  if (!(lo <= hi)) return {kEmptyAxisMin, kEmptyAxisMax, kAutoTickTarget + 1, 1};
  if (lo == hi) {
    // A single value: one unit (or a tenth of the value) either side.
    const double half = lo == 0.0 ? 1.0 : std::abs(lo) / 10.0;
    lo -= half;
    hi += half;
  }
  // The smallest round step whose whole-multiple ends need at most kAutoMaxIntervals
  // intervals, starting from a few steps less than the target: -50000.75 .. 50000.75 takes
  // step 20000 and ends +-60000, not step 50000 and ends +-100000.
  // Chart points are Real6 values, so the span and its eighth are normal doubles; the
  // bound on the search only guards against a span that is not.
  double step = RoundStep((hi - lo) / kAutoMaxIntervals);
  for (int tries = 0; tries < 8 && std::ceil(hi / step) - std::floor(lo / step) > kAutoMaxIntervals; ++tries) {
    step = NextRoundStep(step);
  }
  // The ends are whole multiples of the step, so every tick value k * step is clean.
  const double first = std::floor(lo / step);
  const double last = std::ceil(hi / step);
  const int count = static_cast<int>(last - first) + 1;
  return {first * step, last * step, count, DecimalsOf(step)};
}

std::vector<ColourRun> ColourRuns(const std::vector<charts::Point>& points) {
  std::vector<ColourRun> runs;
  std::size_t i = 1;
  while (i < points.size()) {
    const Colour colour = points[i].colour;
    const std::size_t first = i - 1;
    while (i < points.size() && points[i].colour == colour) ++i;
    runs.push_back({first, i - 1, colour});
  }
  return runs;
}

LineChart::LineChart(const QString& title, QWidget* parent)
    : QChartView(parent), chart_(new QChart()), axisX_(new QValueAxis(chart_)), axisY_(new QValueAxis(chart_)) {
  chart_->setTitle(title);
  chart_->legend()->hide();
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundBrush(Qt::white);
  chart_->setPlotAreaBackgroundBrush(Qt::white);
  chart_->setPlotAreaBackgroundVisible(true);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(4, 4, 8, 4));
  QFont labels = font();
  labels.setPixelSize(kAxisLabelPixels);
  for (QValueAxis* axis : {axisX_, axisY_}) axis->setLabelsFont(labels);
  chart_->addAxis(axisX_, Qt::AlignBottom);
  chart_->addAxis(axisY_, Qt::AlignLeft);
  setChart(chart_);  // the view owns the chart
  setFocusPolicy(Qt::NoFocus);
  setRenderHint(QPainter::Antialiasing, false);
  updateAxes();
}

QLineSeries* LineChart::newRun(const Slot& slot) {
  auto* run = new QLineSeries(chart_);
  run->setObjectName(slot.name);
  run->setUseOpenGL(false);
  run->setPointsVisible(false);
  run->setPointLabelsVisible(false);
  run->setPen(PenFor(slot.pen, slot.pen.colour));
  chart_->addSeries(run);
  run->attachAxis(axisX_);
  run->attachAxis(axisY_);
  return run;
}

void LineChart::addSeries(const QString& name, const SeriesPen& pen) {
  Slot slot{name, pen, {}, {}};
  slot.runs.append(newRun(slot));
  slots_.push_back(std::move(slot));
}

void LineChart::setFixedAxes(const FixedAxis& x, const FixedAxis& y) {
  fixedAxes_ = true;
  for (const auto& [axis, fixed] : {std::pair{axisX_, x}, std::pair{axisY_, y}}) {
    axis->setRange(fixed.min, fixed.max);
    axis->setLabelFormat(LabelFormat(DecimalsOf(fixed.step)));
    const double steps = (fixed.max - fixed.min) / fixed.step;
    const double whole = std::round(steps);
    if (std::abs(steps - whole) < 1e-9) {
      // Ticks from both ends, each computed as min + i * (max - min) / n: no step is
      // accumulated, so 0.2 + 7 * 0.1 still reads "0.9".
      axis->setTickType(QValueAxis::TicksFixed);
      axis->setTickCount(static_cast<int>(whole) + 1);
    } else {
      // A step exact in binary (0.5) accumulates without drift from an anchor at the
      // minimum: -4.0, -3.5, ..., 0.5 on the range -4.0 .. 0.7.
      axis->setTickType(QValueAxis::TicksDynamic);
      axis->setTickAnchor(fixed.min);
      axis->setTickInterval(fixed.step);
    }
  }
}

bool LineChart::stagePoints(int index, const std::vector<charts::Point>& points) {
  Slot& slot = slots_.at(static_cast<std::size_t>(index));
  if (points == slot.shown) return false;
  slot.shown = points;
  slot.staged = true;
  return true;
}

bool LineChart::showPoints(int index, const std::vector<charts::Point>& points) {
  const bool changed = stagePoints(index, points);
  commit();
  return changed;
}

void LineChart::commit() {
  bool any = false;
  for (Slot& slot : slots_) {
    if (!slot.staged) continue;
    any = true;
    for (QLineSeries* line : slot.runs)
      if (line->count() > 0) line->clear();
  }
  if (!any) return;
  updateAxes();
  for (Slot& slot : slots_) {
    if (!slot.staged) continue;
    slot.staged = false;
    drawRuns(slot);
  }
}

void LineChart::drawRuns(Slot& slot) {
  const std::vector<charts::Point>& points = slot.shown;
  const std::vector<ColourRun> runs = ColourRuns(points);
  while (slot.runs.size() < static_cast<qsizetype>(runs.size())) slot.runs.append(newRun(slot));
  for (qsizetype r = 0; r < static_cast<qsizetype>(runs.size()); ++r) {
    QLineSeries* line = slot.runs[r];
    const ColourRun& run = runs[static_cast<std::size_t>(r)];
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(run.last - run.first + 1));
    for (std::size_t i = run.first; i <= run.last; ++i) list.append(QPointF(points[i].x, points[i].y));
    const QPen pen = PenFor(slot.pen, run.colour);
    if (line->pen() != pen) line->setPen(pen);
    line->replace(list);
  }
}

void LineChart::updateAxes() {
  if (fixedAxes_) return;
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
  double minY = minX, maxY = -minX;
  for (const Slot& slot : slots_) {
    for (const charts::Point& p : slot.shown) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  for (const auto& [axis, span] : {std::pair{axisX_, AutoAxisFor(minX, maxX)}, std::pair{axisY_, AutoAxisFor(minY, maxY)}}) {
    if (axis->min() != span.min || axis->max() != span.max) axis->setRange(span.min, span.max);
    if (axis->tickCount() != span.tickCount) axis->setTickCount(span.tickCount);
    const QString format = LabelFormat(span.decimals);
    if (axis->labelFormat() != format) axis->setLabelFormat(format);
  }
}

}  // namespace ke::ui
