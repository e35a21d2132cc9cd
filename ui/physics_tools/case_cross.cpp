// SPDX-License-Identifier: MIT
#include "ui/physics_tools/case_cross.h"

#include <QEvent>
#include <cmath>
#include <vector>

#include "charts/chart_readings.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// Marks one point on a chart with a cross, drawn as a single six-point line in a series added by
// the constructor. setCase() stores the point, and draw() converts fixed pixel arms into data
// units through the current mapping. A resize changes that conversion, so the event filter draws
// again.
constexpr Colour kCrossColour = clBlack;
constexpr int kCrossPixels = 6;  // each way

}  // namespace

// The series count before the addition is the index the new series receives.
CaseCross::CaseCross(LineChart& chart) : chart_(chart), series_(chart.seriesCount()) {
  chart_.addSeries(QStringLiteral("casePoint"), {kCrossColour, 2, false});
  chart_.installEventFilter(this);
}

void CaseCross::setCase(const CompletedCase* shown) {
  // Cleared first, so a null case or one without a factor makes draw() stage an empty series,
  // removing the old cross.
  point_.reset();
  if (shown != nullptr) {
    if (const std::optional<Real6> factor = charts::ApproximateFactor(shown->hpr()))
      point_ = QPointF(static_cast<double>(LoadReal6(shown->hpr())), static_cast<double>(LoadReal6(*factor)));
  }
  draw();
}

bool CaseCross::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &chart_ && event->type() == QEvent::Resize) draw();
  // False lets the chart handle its own resize.
  return false;
}

void CaseCross::draw() {
  std::vector<charts::Point> cross;
  if (point_) {
    // Arms of kCrossPixels on the screen: left, centre, down, up, centre, right, in
    // ascending X.
    const ChartMapping& mapping = chart_.mapping();
    const double v = point_->x(), factor = point_->y();
    const QPointF at = mapping.toPixel(v, factor);
    const double dx = std::abs(mapping.toDataX(at.x() + kCrossPixels) - v);
    const double dy = std::abs(mapping.toDataY(at.y() - kCrossPixels) - factor);
    cross = {{v - dx, factor, kCrossColour}, {v, factor, kCrossColour}, {v, factor - dy, kCrossColour},
             {v, factor + dy, kCrossColour}, {v, factor, kCrossColour}, {v + dx, factor, kCrossColour}};
  }
  if (chart_.stagePoints(series_, cross)) chart_.commit();
}

}  // namespace ke::ui
