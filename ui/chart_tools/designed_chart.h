// SPDX-License-Identifier: MIT
#pragma once

// A chart of the window as its design row (chart_design.h) makes it: the catalogue's title
// in the window's language (also its accessible name), the design name as its objectName,
// the series with their names and pens in design order, and its fixed axes, if any. The window builds its
// three charts with it, and so does the report page, so the two draw the same charts.

#include "charts/series_target.h"

class QWidget;

namespace ke::ui {

class LineChart;

// A new chart `id`, owned by `parent`.
LineChart* MakeDesignedChart(ChartId id, QWidget* parent);

}  // namespace ke::ui
