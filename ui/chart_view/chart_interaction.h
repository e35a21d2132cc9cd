// SPDX-License-Identifier: MIT
#pragma once

// The mouse and the keyboard on a chart: the readout box, zoom and pan. Installed as an
// event filter on the chart, which it makes track the mouse.
//
//   hover over the plot area      the readout box beside the cursor (hidden off the plot
//                                 area, when the mouse leaves, on a chart without points)
//   left drag                     a rectangle; released, the view shows what it covers
//   wheel                         zooms about the data under the cursor
//   middle drag, Shift+left drag  pans the view
//   double-click                  the designed axes again
//
// With the focus on the chart (a click, or F6 from the window):
//   Left, Right                   a readout cursor along a series, point by point (the
//                                 first key puts it on the first series with points)
//   Home, End                     its first and last point
//   Up, Down                      the next and the previous series with points
//   +, -                          zoom in and out about the cursor (the plot's middle
//                                 without one); 0 the designed axes again
//   Shift+F10                     the chart's menu, as the Menu key opens it
// The box shows what the readout says at the cursor's point, and the chart's accessible
// description ends with it, so a screen reader reads it.
//
// Nothing of it changes a series' points: the view's limits alone move.

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>

#include "ui/chart_view/chart_mapping.h"

class QKeyEvent;

namespace ke::ui {

class LineChart;

class ChartInteraction final : public QObject {
  Q_OBJECT
 public:
  // The readout's text at a place of the chart (widget coordinates); empty: no box.
  using Readout = std::function<QString(const QPointF&)>;

  // Owned by `chart`.
  ChartInteraction(LineChart& chart, Readout readout);

  // The box shown again at the last place of the cursor, if it is over the chart: after
  // a change of what the readout says there.
  void refresh();

  // Where a drag of the owner's own starts (it takes the press there): over such a place
  // the cursor is `shape` instead of the cross.
  using DragPlace = std::function<bool(const QPointF&)>;
  void setDragPlace(DragPlace place, Qt::CursorShape shape);

  // What the chart shows, in a sentence for screen readers: its accessible description,
  // after which the keyboard's readout is told. The keyboard's cursor starts again.
  void setDescription(const QString& description);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Drag { None, Zoom, Pan };

  void hover(const QPointF& position);
  void endDrag();
  bool keyPressed(const QKeyEvent& key);
  // The keyboard's cursor moved to `index` of `series`: the box there, and the readout
  // told to screen readers.
  void showKeyCursor();
  // The series with points after (`step` 1) or before (-1) `from`, or -1.
  int seriesWithPoints(int from, int step) const;

  LineChart& chart_;
  Readout readout_;
  Drag drag_ = Drag::None;
  QPointF dragStart_;
  ChartMapping dragMapping_;  // the view's mapping when a pan started
  QPointF lastPosition_;
  bool inside_ = false;
  int keySeries_ = -1;  // the keyboard's cursor: a series and a point of it
  std::size_t keyIndex_ = 0;
  QString description_;  // the chart's accessible description before the readout
  DragPlace dragPlace_;
  Qt::CursorShape dragCursor_ = Qt::CrossCursor;
};

}  // namespace ke::ui
