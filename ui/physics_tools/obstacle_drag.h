// SPDX-License-Identifier: MIT
#pragma once

// The obstacle moved by hand on Chart1 or Chart2: a left drag that starts on the obstacle
// (series 0: Chart1's vertical marker, whose top is at −h; Chart2's edge line at y = −h)
// moves it vertically and changes h live. At every mouse move of the drag the h field gets
// the new value, rounded to the round step the pixel resolves (DragStep), and Compute runs
// as if that text had been typed and Compute pressed whenever the case it shows differs
// from the last completed case (CaseRecord::Shows), so the three charts, the results,
// the readouts and the tool windows follow. Esc during the drag puts back the text the h
// field had when the drag began and computes it. Over the obstacle the cursor is a
// vertical-resize arrow; a left drag that starts anywhere else still zooms.
//
// The new h is taken from the view's mapping at the press: h_start − (y_now − y_start) in
// data units, so a drag by a number of pixels gives the same h however the automatic axes
// move as the obstacle does. Installed on the chart after its ChartInteraction, so it sees
// the mouse first: it takes the press, the moves' h and the release of its own drag and
// lets the moves go on to the readout.

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "command/completed_case.h"
#include "ui/chart_view/chart_mapping.h"

namespace ke::ui {

class ChartInteraction;
class LineChart;

// The round step (1, 2 or 5 × 10ⁿ) that one pixel of `dataPerPixel` resolves: the
// smallest not below it. 6.4 -> 10, 0.3 -> 0.5, 1 -> 1.
double DragStep(double dataPerPixel);
// `value` rounded to a multiple of `step`, as the h field shows it: as many decimals as the
// step has, `decimalSeparator` between. (47.3, 5, '.') -> "45"; (47.34, 0.2, ',') -> "47,4".
QString SteppedText(double value, double step, char decimalSeparator);

// The clearance a drag shows for the stepped `value`: its multiple of `step`, but never
// h = 0, where the three charts would be empty and the window would show its message: a
// value that rounds to 0 is the first step on the side of `from`, the h the drag showed
// last, so the drag goes from the last step above the line of sight to the first below.
// (0.4, 1, 3) -> 1; (-2.6, 1, 3) -> -3; (0.4, 1, -1) -> -1. A typed h = 0 is the user's.
double SteppedClearance(double value, double step, double from);

class ObstacleDrag final : public QObject {
  Q_OBJECT
 public:
  // Writes `text` into the h field and presses Compute.
  using Compute = std::function<void(const QString& text)>;
  // What the h field shows now.
  using FieldText = std::function<QString()>;
  // What the eleven fields show now.
  using Fields = std::function<FieldTexts()>;

  // Owned by `chart`; `interaction` is the chart's, whose cursor it sets over the obstacle.
  ObstacleDrag(LineChart& chart, ChartInteraction& interaction, Compute compute, FieldText fieldText, Fields fields);

  // The record of the last completed case (its h, m), whether the charts show it (no case
  // shown, no drag) and the decimal separator the window reads.
  void setCase(const CaseRecord& record, bool shown, char decimalSeparator);

  // Whether `position` (widget coordinates) lies on the drawn obstacle.
  bool onObstacle(const QPointF& position) const;
  bool dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void moved(const QPointF& position);
  void cancel();

  LineChart& chart_;
  Compute compute_;
  FieldText fieldText_;
  Fields fields_;
  CaseRecord record_;
  std::optional<double> h_;  // of the case the charts show
  char decimalSeparator_ = '.';
  bool dragging_ = false;
  double startH_ = 0.0;
  double shownH_ = 0.0;  // the h the drag computed last (at the press, the case's)
  QPointF start_;
  ChartMapping startMapping_;
  QString startText_;  // the h field's text at the press
  QString lastText_;   // the text the drag last computed; empty before its first step
};

}  // namespace ke::ui
