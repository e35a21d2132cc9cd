// SPDX-License-Identifier: MIT
#pragma once

// The tools on the window's three charts, beside the design: the readout box, zoom and
// pan (ChartInteraction), the context menu (ChartMenu) with copy and save of the chart's
// picture and data, and what follows each command. After every Compute and Clear the
// three charts show their designed axes again, and the readout speaks of the case just
// computed (its clearance h, its reduced clearance and results for Chart3's markers),
// read when the command ended.
//
// On Chart3 two check items of the menu show the exact and the ITU-R curves
// (AttenuationComparison), off at first and kept as set while the window is open; with
// either shown the readout compares the three factors.
//
// Axis titles name each axis with its unit; Chart1's says that its metres run from the
// middle of the path, while r and z0 are typed in kilometres. Chart1 carries the key of
// the zone colours (the same on Chart2) while zones are drawn; its menu hides and shows
// it.
//
// Texts are translated in the context "ChartTools" (named, not the class's qualified
// name, so that lupdate and the program agree).
//
// A click on a chart gives it the focus, so that the Menu key opens its menu; Tab never
// stops at a chart.

#include <QObject>
#include <array>
#include <memory>
#include <optional>

#include "charts/series_target.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/files/file_saver.h"


namespace ke::ui {

class MainWindow;

class AttenuationComparison;
class ChartInteraction;
class ChartMenu;
class LineChart;

class ChartToolsController final : public QObject {
  Q_OBJECT
 public:
  // Owned by `window`; hooks itself to the window's buttons after the window's own
  // handlers, so it sees what each command left.
  explicit ChartToolsController(MainWindow& window);
  ~ChartToolsController() override;

  LineChart& chart(ChartId chart) const;
  ChartInteraction& interaction(ChartId chart) const { return *interactions_.at(static_cast<std::size_t>(chart)); }
  ChartMenu& menu(ChartId chart) const { return *menus_.at(static_cast<std::size_t>(chart)); }
  AttenuationComparison& comparison() const { return *comparison_; }

  // What each chart's readout says at a place of it (widget coordinates).
  QString readout(ChartId chart, const QPointF& position) const;

  // The chart's series as CSV text, as "copy data" puts it on the clipboard.
  QString csvText(ChartId chart) const;

  // For tests: who is told of a failed save (else a box over the window).
  void setSaveFailureReporter(SaveFailureReporter reporter) { reporter_ = std::move(reporter); }

 private:
  void createMenu(ChartId chart);
  void retranslate();
  void updateZoneKey();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void saveImage(ChartId chart);
  void saveData(ChartId chart);
  FileSaver saver() const;
  void commandRan();
  ZoneReadoutContext zoneContext(ChartId chart) const;

  MainWindow& window_;
  std::array<ChartInteraction*, 3> interactions_{};
  std::array<ChartMenu*, 3> menus_{};
  std::unique_ptr<AttenuationComparison> comparison_;
  SaveFailureReporter reporter_;
  std::optional<double> clearance_;         // h of the last completed Compute, m
  std::optional<CurrentCase> currentCase_;  // and its Chart3 case
};

}  // namespace ke::ui
