// SPDX-License-Identifier: MIT
#pragma once

// The tool window "Точность приближения" (Accuracy of the approximation): over v from −4
// to 4 the three factors (the window's approximation, the exact factor, ITU-R P.526) on
// one chart, and below it their differences from the exact factor in dB (approximation −
// exact, ITU-R − exact) on another, both zoomable, with the readout and the CSV of the
// window's charts; under them the worst differences, named:
//
//   the approximation over [−4, 0.5] and over Chart3's X axis [−4, 0.7],
//   ITU-R where its formula runs (v > −0.78): the most below in the lit region and the
//   most above in the shadow.
//
// Every number is the core's (charts/approximation_accuracy.h). The table does not depend
// on a case: it is built when the window is first opened, never while hidden. Texts in the
// context "PhysicsTools".

#include <vector>

#include "charts/approximation_accuracy.h"
#include "ui/physics_tools/tool_window.h"

class QLabel;

namespace ke::ui {

class LineChart;
class ToolChart;

class AccuracyWindow final : public ToolWindow {
  Q_OBJECT
 public:
  enum FactorSeries { kApproximation, kExact, kItu };
  enum DifferenceSeries { kApproximationDifference, kItuDifference };

  explicit AccuracyWindow(QWidget& owner);

  LineChart& factorChart() const { return *factors_; }
  LineChart& differenceChart() const { return *differences_; }
  ToolChart& factorTools() const { return *factorTools_; }
  ToolChart& differenceTools() const { return *differenceTools_; }
  const std::vector<charts::AccuracyPoint>& points() const { return points_; }
  QString summary() const;

  // What either chart's readout says at the X of `position` on `chart`.
  QString readout(const LineChart& chart, const QPointF& position) const;
  QString csvText() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  std::vector<charts::AccuracyPoint> points_;
  LineChart* factors_;
  LineChart* differences_;
  ToolChart* factorTools_;
  ToolChart* differenceTools_;
  QLabel* summary_;
};

}  // namespace ke::ui
