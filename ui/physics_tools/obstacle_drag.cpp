// SPDX-License-Identifier: MIT
#include "ui/physics_tools/obstacle_drag.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "charts/zone_scheme.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// How near (pixels) the cursor must be to the obstacle to take it.
constexpr double kGrabPixels = 4.0;

}  // namespace

// Rounds the data height of one pixel up to the next 1, 2 or 5 times a power of ten, so a move of
// one pixel is never finer than the step. For 0.3 the decade is 0.1, and 0.1 and 0.2 are too
// small, giving 0.5; for 7 the first decade fails and the next gives 10. Zero, negative, NaN and
// infinite input gives 1, which also keeps log10 within its domain.
double DragStep(double dataPerPixel) {
  if (!(dataPerPixel > 0.0) || !std::isfinite(dataPerPixel)) return 1.0;
  double decade = std::pow(10.0, std::floor(std::log10(dataPerPixel)));
  for (;;) {
    for (const double mantissa : {1.0, 2.0, 5.0}) {
      // A little slack, so that a pixel of exactly 1, 2 or 5 units keeps that step.
      if (mantissa * decade >= dataPerPixel * (1.0 - 1e-12)) return mantissa * decade;
    }
    decade *= 10.0;
  }
}

QString SteppedText(double value, double step, char decimalSeparator) {
  // Just enough decimals to write the step: 0.5 needs 1 and 0.05 needs 2. The small subtraction
  // stops a rounding error in log10 from turning the 2 of step 0.01 into 3.
  const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  // The value snaps to a whole multiple of the step: 12.34 with step 0.5 is 24.68 steps, rounded
  // to 25, giving 12.5.
  return FixedText(std::round(value / step) * step, decimals, decimalSeparator);
}

double SteppedClearance(double value, double step, double from) {
  const double stepped = std::round(value / step) * step;
  if (stepped != 0.0) return stepped;
  return from < 0.0 ? -step : step;
}

ObstacleDrag::ObstacleDrag(LineChart& chart, ChartInteraction& interaction, Compute compute, FieldText fieldText,
                           Fields fields)
    : QObject(&chart),
      chart_(chart),
      compute_(std::move(compute)),
      fieldText_(std::move(fieldText)),
      fields_(std::move(fields)) {
  interaction.setDragPlace([this](const QPointF& position) { return onObstacle(position); }, Qt::SizeVerCursor);
  chart_.installEventFilter(this);
}

void ObstacleDrag::setCase(const CaseRecord& record, bool shown, char decimalSeparator) {
  record_ = record;
  decimalSeparator_ = decimalSeparator;
  h_.reset();
  if (shown && record_.HasCase()) h_ = record_.completed->h();
}

bool ObstacleDrag::onObstacle(const QPointF& position) const {
  const std::vector<charts::Point>& obstacle = chart_.shownPoints(charts::kObstacleSeries);
  if (!h_ || obstacle.empty()) return false;
  const ChartMapping& mapping = chart_.mapping();
  if (!mapping.plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(position)) return false;
  // The obstacle is one straight line (a vertical marker, a horizontal edge): the box of
  // its points, found in data and mapped once (Chart1's marker has some 3000 points, and
  // this runs at every move of the mouse).
  const auto [low, high] = std::minmax_element(
      obstacle.begin(), obstacle.end(), [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; });
  const QPointF topLeft = mapping.toPixel(obstacle.front().x, high->y);
  const QPointF bottomRight = mapping.toPixel(obstacle.back().x, low->y);
  return QRectF(topLeft, bottomRight)
      .normalized()
      .adjusted(-kGrabPixels, -kGrabPixels, kGrabPixels, kGrabPixels)
      .contains(position);
}

void ObstacleDrag::moved(const QPointF& position) {
  const double rise = startMapping_.toDataY(position.y()) - startMapping_.toDataY(start_.y());
  const DataRange& range = startMapping_.range();
  const double step = DragStep((range.yMax - range.yMin) / std::max(1.0, startMapping_.plot().height()));
  const double h = SteppedClearance(startH_ - rise, step, shownH_);
  const QString text = SteppedText(h, step, decimalSeparator_);
  if (text == lastText_) return;
  // The step shows the fields with this h: nothing to compute when that is the last
  // completed case already and the h field says so (whatever it held at the press).
  FieldTexts shown = fields_();
  shown[Field::h] = text.toStdString();
  if (record_.Shows(shown) && fieldText_() == text) return;
  lastText_ = text;
  shownH_ = h;
  compute_(text);
}

// Puts back the exact text the field held at the press, not a rounded form of the starting h.
void ObstacleDrag::cancel() {
  dragging_ = false;
  lastText_.clear();
  compute_(startText_);
}

bool ObstacleDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &chart_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragging_ || mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier ||
          !onObstacle(mouse->position()))
        return false;
      dragging_ = true;
      startH_ = *h_;
      shownH_ = startH_;
      start_ = mouse->position();
      startMapping_ = chart_.mapping();
      startText_ = fieldText_();
      lastText_.clear();
      chart_.setFocus(Qt::MouseFocusReason);  // for Esc
      return true;                            // no zoom rectangle
    }
    case QEvent::MouseMove:
      if (dragging_) moved(static_cast<QMouseEvent*>(event)->position());
      return false;  // the readout follows
    case QEvent::MouseButtonRelease:
      if (!dragging_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      dragging_ = false;
      lastText_.clear();
      return true;
    case QEvent::KeyPress:
      if (!dragging_ || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      cancel();
      return true;
    default:
      return false;
  }
}

}  // namespace ke::ui
