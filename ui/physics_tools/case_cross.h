// SPDX-License-Identifier: MIT
#pragma once

// The case itself on Chart3: a black cross on the curve at the case's v and the window's
// factor there, apart from the ten markers (which stand at h − 5k m), with arms of a few
// pixels each way at the chart's size, drawn again whenever the chart is resized. Nothing
// while no completed case is shown, or where the window's curve has no factor at its v.

#include <QObject>
#include <QPointF>
#include <optional>

#include "command/completed_case.h"

namespace ke::ui {

class LineChart;

class CaseCross final : public QObject {
 public:
  // Adds the cross's series ("casePoint") to `chart` (Chart3); owned by the caller.
  explicit CaseCross(LineChart& chart);

  // The case the chart shows, or none.
  void setCase(const CompletedCase* shown);
  // (v, the window's factor) of the cross drawn; none while none is.
  const std::optional<QPointF>& point() const { return point_; }
  int series() const { return series_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void draw();

  LineChart& chart_;
  int series_;
  std::optional<QPointF> point_;
};

}  // namespace ke::ui
