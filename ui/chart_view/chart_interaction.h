// SPDX-License-Identifier: MIT
#pragma once

// The mouse on a chart: the readout box, zoom and pan. Installed as an event filter on
// the chart, which it makes track the mouse.
//
//   hover over the plot area      the readout box beside the cursor (hidden off the plot
//                                 area, when the mouse leaves, on a chart without points)
//   left drag                     a rectangle; released, the view shows what it covers
//   wheel                         zooms about the data under the cursor
//   middle drag, Shift+left drag  pans the view
//   double-click                  the designed axes again
//
// Nothing of it changes a series' points: the view's limits alone move.

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>

#include "ui/chart_view/chart_mapping.h"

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Drag { None, Zoom, Pan };

  void hover(const QPointF& position);
  void endDrag();

  LineChart& chart_;
  Readout readout_;
  Drag drag_ = Drag::None;
  QPointF dragStart_;
  ChartMapping dragMapping_;  // the view's mapping when a pan started
  QPointF lastPosition_;
  bool inside_ = false;
};

}  // namespace ke::ui
