// SPDX-License-Identifier: MIT
#pragma once

// The tools on the window's three charts, beside the design: the readout box, zoom and
// pan (ChartInteraction), and what follows each command. After every Compute and Clear
// the three charts show their designed axes again, and the readout speaks of the case
// just computed (its clearance h, its reduced clearance and results for Chart3's
// markers), read when the command ended.

#include <QObject>
#include <array>
#include <optional>

#include "charts/series_target.h"
#include "ui/chart_readout.h"

class MainWindow;

namespace ke::ui {

class ChartInteraction;
class LineChart;

class ChartTools final : public QObject {
  Q_OBJECT
 public:
  // Owned by `window`; hooks itself to the window's buttons after the window's own
  // handlers, so it sees what each command left.
  explicit ChartTools(MainWindow& window);

  LineChart& chart(ChartId chart) const;
  ChartInteraction& interaction(ChartId chart) const { return *interactions_.at(static_cast<std::size_t>(chart)); }

  // What each chart's readout says at a place of it (widget coordinates).
  QString readout(ChartId chart, const QPointF& position) const;

 private:
  void commandRan();
  ZoneReadoutContext zoneContext(ChartId chart) const;

  MainWindow& window_;
  std::array<ChartInteraction*, 3> interactions_{};
  std::optional<double> clearance_;        // h of the last completed Compute, m
  std::optional<CurrentCase> currentCase_;  // and its Chart3 case
};

}  // namespace ke::ui
