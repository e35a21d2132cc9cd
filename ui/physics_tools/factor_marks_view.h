// SPDX-License-Identifier: MIT
#pragma once

// The marks on Chart3 (a check item of its menu, off at first): thin vertical lines at the
// four clearances of charts/factor_marks.h, each labelled in the plot, in rows from the
// top so that the three close together (v = −0.849, −0.816, −0.778) stay readable:
//
//   row 0   0.6·R1 |  | множитель 1          (left of its line / right of its line)
//   row 1     h0 программы |
//   row 2                      касание: ½ |
//
// These are the rows and sides asked for; the chart moves a label lower, to its other side
// or beside another line where it would meet a label, a line or a curve (plotLabelRects).
//
// The lines are series of Chart3's widget after the design's four and the comparison
// curves, in colours of their own: the exact crossing blue (the exact curve's colour), the
// window's h0 green (the approximation's), the rule of thumb maroon, grazing grey. They are
// built only while shown, from the last completed Compute (its R1 and h0); nothing before
// one. The readout names the mark under the cursor. Texts in the context "PhysicsTools".

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

#include "charts/factor_marks.h"
#include "command/completed_case.h"

namespace ke::ui {

class LineChart;

class FactorMarksView {
 public:
  // Adds the marks' four series to `chart` (Chart3).
  explicit FactorMarksView(LineChart& chart);

  static constexpr int kLineTop = 2;  // the lines run from 0 to 2, past the fixed axes

  void setShown(bool shown);
  bool shown() const { return shown_; }
  // The last completed case (its R1 and h0, and the separator of its ratios to R1), or none.
  void setCase(const CompletedCase* completed);
  int firstSeries() const { return firstSeries_; }
  // The marks drawn, in the order of charts::FactorMark; empty while none is.
  const std::optional<std::array<charts::MarkPlace, charts::kFactorMarkCount>>& places() const { return drawn_; }

  // What the readout says of the mark within a few pixels of `position`'s X, or nothing.
  QString readout(const QPointF& position) const;
  void retranslate();

 private:
  void update();

  LineChart& chart_;
  int firstSeries_;
  bool shown_ = false;
  std::optional<std::pair<double, double>> case_;  // R1 and h0, m
  char decimalSeparator_ = '.';
  std::optional<std::array<charts::MarkPlace, charts::kFactorMarkCount>> drawn_;
};

}  // namespace ke::ui
