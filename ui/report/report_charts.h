// SPDX-License-Identifier: MIT
#pragma once

// The three charts of a report page. They are made as the window makes its own
// (MakeDesignedChart) and carry the window's chart tools (ChartToolsController: the axis
// titles, Chart1's zone key, Chart3's comparison curves) and the physics tools that draw
// in them (Chart3's marks and the case's cross, Chart2's covered parts of the zones, a
// kept case's faint lines), so a page draws what the window draws for the same case; they
// are never shown. Each chart is laid out at a size in points for the page it is drawn on.
// The case's cross is part of Chart3 wherever a completed case is drawn, on the window's
// page and on the command line's alike.

#include <QSizeF>
#include <array>
#include <memory>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/series.h"
#include "command/completed_case.h"
#include "command/recorded_view.h"

class QPainter;
class QRectF;
class QWidget;

namespace ke::ui {

class BlockedZonesView;
class CaseCross;
class ChartToolsController;
class FactorMarksView;
class KeptCase;
class LineChart;

// What the window shows of its charts beyond their points.
struct ChartShowing {
  bool exactCurve = false;  // Chart3's comparison curves
  bool ituCurve = false;
  bool factorMarks = false;   // Chart3's marks, of the case shown
  bool coveredZones = false;  // Chart2's shading of the zones' parts the obstacle covers
  std::array<bool, charts::kChartCount> keyVisible{true, true, true};
  // The case kept for comparison, drawn faint under the case shown; none while none is.
  std::shared_ptr<const CompletedCase> kept;
};

class ReportCharts {
 public:
  ReportCharts();
  ~ReportCharts();
  ReportCharts(const ReportCharts&) = delete;
  ReportCharts& operator=(const ReportCharts&) = delete;

  // The charts as the window shows them with `completed` (none: a case that ended early),
  // with `points` (by ChartId, then series index in design order; missing series are empty).
  void show(const CaseSeries& points, const std::shared_ptr<const CompletedCase>& completed,
            const ChartShowing& showing = {});

  // Draws chart `id` into `target` (in the painter's units, points), laid out at that size
  // divided by `scale` and drawn `scale` times as large: 0.75 draws a chart of the window's
  // look in three quarters of the room.
  void paint(ChartId id, QPainter& painter, const QRectF& target, double scale) const;

  LineChart& chart(ChartId id) const { return *charts_.at(static_cast<std::size_t>(id)); }
  const CaseCross& caseCross() const { return *cross_; }
  const BlockedZonesView& coveredZones() const { return *zones_; }

 private:
  std::unique_ptr<QWidget> holder_;  // the charts' parent, never shown
  RecordedView view_;                // what the tools would take file names from
  std::array<std::vector<charts::Series>, charts::kChartCount> series_;
  std::array<LineChart*, charts::kChartCount> charts_{};
  ChartToolsController* tools_ = nullptr;
  // In the order the window adds them, so that their series have the window's indices.
  std::unique_ptr<FactorMarksView> marks_;
  std::unique_ptr<CaseCross> cross_;
  std::unique_ptr<BlockedZonesView> zones_;
  std::unique_ptr<KeptCase> kept_;
};

}  // namespace ke::ui
