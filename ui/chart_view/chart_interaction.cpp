// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_interaction.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "ui/chart_view/chart_zoom.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// Labels of another width move the plot's edges when the view changes, and with them the
// place of every data point: the view is moved along until `data` lies under `position`
// again, to half a pixel (a move may change the labels once more, so a few times at most).
void KeepUnder(LineChart& chart, const QPointF& data, const QPointF& position) {
  constexpr int kTries = 4;
  constexpr double kHalfPixel = 0.5;
  for (int i = 0; i < kTries; ++i) {
    const ChartMapping& mapping = chart.mapping();
    const QPointF at = mapping.toPixel(data.x(), data.y());
    if (std::abs(at.x() - position.x()) <= kHalfPixel && std::abs(at.y() - position.y()) <= kHalfPixel) return;
    const double dx = data.x() - mapping.toDataX(position.x());
    const double dy = data.y() - mapping.toDataY(position.y());
    const DataRange& range = mapping.range();
    const DataRange moved{range.xMin + dx, range.xMax + dx, range.yMin + dy, range.yMax + dy};
    if (!std::isfinite(moved.xMin) || !std::isfinite(moved.xMax) || !std::isfinite(moved.yMin) ||
        !std::isfinite(moved.yMax))
      return;
    chart.zoomTo(moved);
  }
}

}  // namespace

ChartInteraction::ChartInteraction(LineChart& chart, Readout readout)
    : QObject(&chart), chart_(chart), readout_(std::move(readout)) {
  chart_.setMouseTracking(true);
  chart_.installEventFilter(this);
}

void ChartInteraction::refresh() {
  if (inside_ && drag_ == Drag::None) hover(lastPosition_);
}

void ChartInteraction::hover(const QPointF& position) {
  lastPosition_ = position;
  const bool onPlot = chart_.mapping().plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(position);
  chart_.setCursor(onPlot ? Qt::CrossCursor : Qt::ArrowCursor);
  if (!onPlot || !chart_.hasPoints()) {
    chart_.hideCursorBox();
    return;
  }
  chart_.showCursorBox(position, readout_ ? readout_(position) : QString());
}

void ChartInteraction::endDrag() {
  drag_ = Drag::None;
  chart_.showSelection({});
  chart_.unsetCursor();
}

bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &chart_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      inside_ = true;
      if (drag_ == Drag::Zoom) {
        chart_.showSelection(QRectF(dragStart_, mouse->position()) & chart_.mapping().plot());
      } else if (drag_ == Drag::Pan) {
        chart_.zoomTo(PannedRange(dragMapping_, mouse->position() - dragStart_));
      } else {
        hover(mouse->position());
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (drag_ != Drag::None || !chart_.mapping().plot().contains(mouse->position())) return false;
      const bool pan = mouse->button() == Qt::MiddleButton ||
                       (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ShiftModifier));
      if (!pan && mouse->button() != Qt::LeftButton) return false;
      drag_ = pan ? Drag::Pan : Drag::Zoom;
      dragStart_ = mouse->position();
      dragMapping_ = chart_.mapping();
      chart_.hideCursorBox();
      if (pan) chart_.setCursor(Qt::ClosedHandCursor);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (drag_ == Drag::Zoom && mouse->button() == Qt::LeftButton) {
        if (const auto range = RangeOfPixels(chart_.mapping(), QRectF(dragStart_, mouse->position())))
          chart_.zoomTo(*range);
        endDrag();
        hover(mouse->position());
      } else if (drag_ == Drag::Pan && (mouse->button() == Qt::MiddleButton || mouse->button() == Qt::LeftButton)) {
        endDrag();
        hover(mouse->position());
      }
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      endDrag();
      chart_.restoreView();
      hover(mouse->position());
      return true;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPointF position = wheel->position();
      const ChartMapping& mapping = chart_.mapping();
      if (drag_ != Drag::None || !mapping.plot().contains(position) || wheel->angleDelta().y() == 0) return false;
      const QPointF centre(mapping.toDataX(position.x()), mapping.toDataY(position.y()));
      if (const auto range = ZoomedAbout(mapping.range(), centre, WheelFactor(wheel->angleDelta().y()))) {
        chart_.zoomTo(*range);
        KeepUnder(chart_, centre, position);
      }
      hover(position);
      return true;
    }
    case QEvent::Leave:
      inside_ = false;
      if (drag_ == Drag::None) chart_.hideCursorBox();
      return false;
    default:
      return false;
  }
}

}  // namespace ke::ui
