// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_interaction.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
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
    // Taken anew on each pass, because the zoomTo below can change the labels and so the plot's
    // edges.
    const ChartMapping& mapping = chart.mapping();
    const QPointF at = mapping.toPixel(data.x(), data.y());
    if (std::abs(at.x() - position.x()) <= kHalfPixel && std::abs(at.y() - position.y()) <= kHalfPixel) return;
    // Both ends move by the same amount, so the zoom level stays. If the data is at x = 10 and the
    // position reads 12, dx is -2 and a range of 0 .. 20 becomes -2 .. 18.
    const double dx = data.x() - mapping.toDataX(position.x());
    const double dy = data.y() - mapping.toDataY(position.y());
    const DataRange& range = mapping.range();
    if (!chart.zoomTo({range.xMin + dx, range.xMax + dx, range.yMin + dy, range.yMax + dy})) return;
  }
}

// Zooms by `eighths` of wheel notches about the data under `position` (widget
// coordinates), which stays under it.
void ZoomAbout(LineChart& chart, const QPointF& position, int eighths) {
  const ChartMapping& mapping = chart.mapping();
  // Read before the view changes: afterwards the same pixel stands for other data.
  const QPointF data(mapping.toDataX(position.x()), mapping.toDataY(position.y()));
  if (const auto range = ZoomedAbout(mapping.range(), data, WheelFactor(eighths))) {
    chart.zoomTo(*range);
    KeepUnder(chart, data, position);
  }
}

}  // namespace

ChartInteraction::ChartInteraction(LineChart& chart, Readout readout)
    : QObject(&chart), chart_(chart), readout_(std::move(readout)) {
  // Without tracking, Qt sends mouse moves only while a button is held, and the readout could not
  // follow a plain hover.
  chart_.setMouseTracking(true);
  chart_.installEventFilter(this);
}

void ChartInteraction::setDescription(const QString& description) {
  description_ = description;
  // A negative series makes the next cursor key start again at the first series with points;
  // keyIndex_ is set to 0 there.
  keySeries_ = -1;  // what the chart shows has changed
  chart_.setAccessibleDescription(description);
}

void ChartInteraction::setDragPlace(DragPlace place, Qt::CursorShape shape) {
  dragPlace_ = std::move(place);
  dragCursor_ = shape;
}

void ChartInteraction::refresh() {
  // During a drag the box stays hidden, and hover would also replace the drag's cursor shape.
  if (inside_ && drag_ == Drag::None) hover(lastPosition_);
}

void ChartInteraction::hover(const QPointF& position) {
  // Kept even off the plot, so that refresh judges the place again by the mapping of that moment.
  lastPosition_ = position;
  // The plot grown by a pixel to the right and below: with its right edge at 240, a cursor at
  // 240.6 still counts as on it.
  const bool onPlot = chart_.mapping().plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(position);
  const bool onDragPlace = onPlot && dragPlace_ && dragPlace_(position);
  chart_.setCursor(onDragPlace ? dragCursor_ : onPlot ? Qt::CrossCursor : Qt::ArrowCursor);
  if (!onPlot || !chart_.hasPoints()) {
    chart_.hideCursorBox();
    return;
  }
  chart_.showCursorBox(position, readout_ ? readout_(position) : QString());
}

// `from` itself is not looked at, so -1 with step 1 begins at series 0. The step must not be 0, or
// the search could stay on one series.
int ChartInteraction::seriesWithPoints(int from, int step) const {
  for (int s = from + step; s >= 0 && s < chart_.seriesCount(); s += step) {
    if (!chart_.shownPoints(s).empty()) return s;
  }
  return -1;
}

// Needs a valid keySeries_ and keyIndex_. The point is turned into a widget position first, so the
// readout function that serves the mouse serves the keyboard too.
void ChartInteraction::showKeyCursor() {
  const charts::Point& point = chart_.shownPoints(keySeries_).at(keyIndex_);
  const QPointF position = chart_.mapping().toPixel(point.x, point.y);
  const QString text = readout_ ? readout_(position) : QString();
  chart_.showCursorBox(position, text);
  // The chart's description, with the readout after it.
  chart_.setAccessibleDescription(text.isEmpty() ? description_ : description_ + QStringLiteral("\n\n") + text);
  QAccessibleEvent changed(&chart_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

bool ChartInteraction::keyPressed(const QKeyEvent& key) {
  // Keys of the number pad carry this modifier; without it removed, its plus and minus would be
  // turned away below.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
    const QPoint at = chart_.mapping().plot().center().toPoint();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, chart_.mapToGlobal(at));
    QCoreApplication::sendEvent(&chart_, &menu);
    return true;
  }
  // Shift is let through because many layouts need it to type a plus. Combinations with Ctrl, Alt
  // or Meta stay free for shortcuts.
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
  switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
      QPointF centre = chart_.mapping().plot().center();
      // The index can be past the end if the series has become shorter since the last key; the
      // zoom is then about the plot's middle.
      if (keySeries_ >= 0 && keyIndex_ < chart_.shownPoints(keySeries_).size()) {
        const charts::Point& point = chart_.shownPoints(keySeries_)[keyIndex_];
        centre = chart_.mapping().toPixel(point.x, point.y);
      }
      ZoomAbout(chart_, centre, key.key() == Qt::Key_Minus ? -kNotchEighths : kNotchEighths);
      // The zoom has moved the points on the screen, so the box is placed again from the new
      // mapping.
      if (keySeries_ >= 0) showKeyCursor();
      return true;
    }
    case Qt::Key_0:
      chart_.restoreView();
      if (keySeries_ >= 0) showKeyCursor();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
      break;
    default:
      return false;
  }
  // The cursor is checked at each key, as the series may have been emptied or removed since. A
  // fresh cursor stops at the first point, except for End, which goes on to the switch below and
  // reaches the last point at once.
  if (keySeries_ < 0 || keySeries_ >= chart_.seriesCount() || chart_.shownPoints(keySeries_).empty()) {
    keySeries_ = seriesWithPoints(-1, 1);
    keyIndex_ = 0;
    if (keySeries_ < 0) return true;  // nothing drawn, nothing to read
    if (key.key() != Qt::Key_End) {
      showKeyCursor();
      return true;
    }
  }
  const std::size_t last = chart_.shownPoints(keySeries_).size() - 1;
  switch (key.key()) {
    case Qt::Key_Left:
      if (keyIndex_ > 0) --keyIndex_;
      break;
    case Qt::Key_Right:
      if (keyIndex_ < last) ++keyIndex_;
      break;
    case Qt::Key_Home:
      keyIndex_ = 0;
      break;
    case Qt::Key_End:
      keyIndex_ = last;
      break;
    default: {
      const int next = seriesWithPoints(keySeries_, key.key() == Qt::Key_Up ? 1 : -1);
      if (next >= 0) {
        // The point of the other series nearest in X.
        const double x = chart_.shownPoints(keySeries_)[std::min(keyIndex_, last)].x;
        const std::vector<charts::Point>& points = chart_.shownPoints(next);
        const auto it = charts::FirstAtOrAfter(points, x);
        keySeries_ = next;
        // When the search ends past the last point, the index is held back: in a series of 5
        // points, 5 becomes 4.
        keyIndex_ = std::min<std::size_t>(static_cast<std::size_t>(it - points.begin()), points.size() - 1);
      }
      break;
    }
  }
  // Also covers a series that has lost points since the last key: index 9 of 6 points becomes 5.
  keyIndex_ = std::min(keyIndex_, chart_.shownPoints(keySeries_).size() - 1);
  showKeyCursor();
  return true;
}

// Also called without a drag, by a double-click. The callers run hover afterwards, which sets the
// cursor shape for the place again.
void ChartInteraction::endDrag() {
  drag_ = Drag::None;
  chart_.showSelection({});
  chart_.unsetCursor();
}

// False passes the event on to the chart's own handlers; true ends it here, as for a wheel zoom, a
// double-click and the keys handled.
bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &chart_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      inside_ = true;
      if (drag_ == Drag::Zoom) {
        // A drag to the left or upwards gives a rectangle of negative size; the intersection
        // normalizes it as well as clipping it to the plot.
        chart_.showSelection(QRectF(dragStart_, mouse->position()) & chart_.mapping().plot());
      } else if (drag_ == Drag::Pan) {
        // Measured from the press with the mapping of that moment. With the current mapping, moves
        // to 10 and then 30 pixels from the start would add up to 40.
        if (const auto range = PannedRange(dragMapping_, mouse->position() - dragStart_)) chart_.zoomTo(*range);
      } else {
        hover(mouse->position());
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A second button pressed during a drag neither restarts nor changes it.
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
        // Without a range the view stays as it is, but the drag still ends.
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
      // Qt sends the second press of a double-click as this event, so no new drag has begun, and
      // the release that follows finds none to finish.
      endDrag();
      chart_.restoreView();
      hover(mouse->position());
      return true;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPointF position = wheel->position();
      if (drag_ != Drag::None || !chart_.mapping().plot().contains(position) || wheel->angleDelta().y() == 0)
        return false;
      // Qt gives the angle in eighths of a degree, 120 for a notch of a common wheel; finer
      // devices send smaller amounts and zoom by less.
      ZoomAbout(chart_, position, wheel->angleDelta().y());
      hover(position);
      return true;
    }
    case QEvent::KeyPress:
      return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::Leave:
      inside_ = false;
      // While a button is held Qt goes on sending moves from outside the chart, so the drag is not
      // ended here.
      if (drag_ == Drag::None) chart_.hideCursorBox();
      return false;
    default:
      return false;
  }
}

}  // namespace ke::ui
