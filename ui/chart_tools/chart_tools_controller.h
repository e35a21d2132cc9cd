// SPDX-License-Identifier: MIT
#pragma once

// Puts the tools on the window's three charts and brings them up to date after every
// command: the readout box, zoom and pan (ChartInteraction), the context menu (ChartMenu)
// with copy and save of the chart's picture and data. After every Compute and Clear the
// three charts show their designed axes again, and the readout speaks of the case the
// command left (its clearance h, its zones, its reduced clearance and results for
// Chart3's markers), as the window hands it over in a CommandResult.
//
// On Chart3 two check items of the menu show the exact and the ITU-R curves
// (AttenuationComparison), off at first and kept as set while the window is open; with
// either shown the readout compares the three factors.
//
// Axis titles name each axis with its unit (rows of chart_design.h, as are each chart's
// menu items and readout); Chart1's says that its metres run from the middle of the path,
// while r and z0 are typed in kilometres. Chart1 carries the key of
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
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/series.h"
#include "command/command_result.h"
#include "ui/chart_tools/attenuation_comparison.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/files/file_saver.h"

class QAction;
class QWidget;

namespace ke {
class ComputeView;
}

namespace ke::ui {

class ChartInteraction;
class ChartMenu;
class LineChart;

// The window's charts and the series models behind them, by ChartId.
struct ToolCharts {
  std::array<LineChart*, charts::kChartCount> charts{};
  std::array<std::span<const charts::Series>, charts::kChartCount> series{};
};

class ChartToolsController final : public QObject {
  Q_OBJECT
 public:
  // Owned by `window`, which the dialogs and boxes open over; `view` gives the field texts
  // the file names are made of.
  ChartToolsController(QWidget& window, const ComputeView& view, const ToolCharts& charts);
  ~ChartToolsController() override;

  LineChart& chart(ChartId chart) const { return *charts_.charts.at(static_cast<std::size_t>(chart)); }
  ChartInteraction& interaction(ChartId chart) const { return *interactions_.at(static_cast<std::size_t>(chart)); }
  ChartMenu& menu(ChartId chart) const { return *menus_.at(static_cast<std::size_t>(chart)); }
  AttenuationComparison& comparison() const { return *comparison_; }
  // Chart3's check item that shows `curve`.
  QAction& curveItem(AttenuationComparison::Curve curve) const {
    return *curveItems_.at(curve == AttenuationComparison::Curve::Exact ? 0 : 1);
  }

  // What each chart's readout says at a place of it (widget coordinates).
  QString readout(ChartId chart, const QPointF& position) const;
  // A line a later tool adds to `chart`'s readout at a place (empty: none), after the
  // readout's own lines and only where they say something.
  using ReadoutNote = std::function<QString(const QPointF&)>;
  void addReadoutNote(ChartId chart, ReadoutNote note);

  // The chart's series as CSV text, as "copy data" puts it on the clipboard.
  QString csvText(ChartId chart) const;

  // The decimal separator of the readouts' lengths, when the system's changes.
  void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

  // For tests: who is told of a failed save (else a box over the window).
  void setSaveFailureReporter(SaveFailureReporter reporter) { reporter_ = std::move(reporter); }

  // After each Compute and Clear: the case the charts now show. Tells it on with
  // commandShown once the charts are up to date.
  void commandFinished(const CommandResult& result);
  // The view whose fields the window shows.
  const ComputeView& view() const { return view_; }

 signals:
  // The window's command result, after the charts have taken it: what the tools beside the
  // charts (the report's commands) follow without knowing the window.
  void commandShown(const ke::CommandResult& result);

 private:
  void createMenu(ChartId chart);
  QString ownReadout(ChartId chart, const QPointF& position) const;
  void retranslate();
  void updateZoneKey();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void saveImage(ChartId chart);
  void saveData(ChartId chart);
  FileSaver saver() const;
  // The texts the suggested file names are made of: the last completed case, or, before
  // one, what the fields show.
  FieldTexts nameTexts() const;
  ZoneReadoutContext zoneContext(ChartId chart) const;
  // What the chart shows, in a sentence for screen readers; empty while it shows nothing
  // of a case.
  QString description(ChartId chart) const;
  std::span<const charts::Series> series(ChartId chart) const {
    return charts_.series.at(static_cast<std::size_t>(chart));
  }

  QWidget& window_;
  const ComputeView& view_;
  ToolCharts charts_;
  std::array<ChartInteraction*, charts::kChartCount> interactions_{};
  std::array<ChartMenu*, charts::kChartCount> menus_{};
  std::array<QAction*, 2> curveItems_{};
  std::unique_ptr<AttenuationComparison> comparison_;
  SaveFailureReporter reporter_;
  char decimalSeparator_ = '.';
  CaseRecord record_;                       // the last completed case, which the file names take
  std::optional<double> clearance_;         // its h while the charts show it, m
  charts::ZoneValues zones_;                // the values behind the zones drawn
  std::optional<CurrentCase> currentCase_;  // and its Chart3 case while the charts show it
  std::array<std::vector<ReadoutNote>, charts::kChartCount> notes_;
};

}  // namespace ke::ui
