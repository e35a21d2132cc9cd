// SPDX-License-Identifier: MIT
#pragma once

// A case kept for comparison ("Закрепить случай для сравнения", a check item of every
// chart's menu, one state for all three): while kept, the lines the charts showed when it
// was kept are drawn again faint (thin, silver, under every other series) whatever later
// commands draw, so a student sees what a change of f or h did; the readouts name the kept
// case's inputs and results in a line of their own. Released, the copies go.
//
// The copies are series of each chart's widget after all the others: Chart1's and
// Chart2's 21, Chart3's markers and curve (its reference lines are the same for every
// case). They hold points only while a case is kept. Texts in the context "PhysicsTools".

#include <QString>
#include <array>
#include <memory>

#include "charts/chart_catalogue.h"
#include "command/completed_case.h"

namespace ke::ui {

class LineChart;

class KeptCase {
 public:
  // Adds the copies' series to the three charts (by ChartId).
  explicit KeptCase(const std::array<LineChart*, charts::kChartCount>& charts);

  // Keeps the lines of `completed` (the last completed case, whatever the charts show now)
  // and names its inputs and results.
  void keep(std::shared_ptr<const CompletedCase> completed);
  void release();
  bool kept() const { return kept_; }
  // The case kept; none while none is.
  const std::shared_ptr<const CompletedCase>& completed() const { return case_; }

  // The first copy series of `chart`, and how many it has.
  int firstSeries(ChartId chart) const { return first_.at(static_cast<std::size_t>(chart)); }
  static int CopyCount(ChartId chart);

  // The readout's line of the kept case; empty while none is kept.
  QString readout() const;

 private:
  std::array<LineChart*, charts::kChartCount> charts_;
  std::array<int, charts::kChartCount> first_{};
  bool kept_ = false;
  std::shared_ptr<const CompletedCase> case_;
};

}  // namespace ke::ui
