// SPDX-License-Identifier: MIT
#include "ui/chart_tools/designed_chart.h"

#include "charts/chart_catalogue.h"
#include "ui/chart_tools/chart_design.h"
#include "ui/chart_view/line_chart.h"
#include "ui/texts/window_text.h"

namespace ke::ui {

LineChart* MakeDesignedChart(ChartId id, QWidget* parent) {
  const design::ChartDesign& row = design::ChartDesignOf(id);
  const QString title = WindowText(charts::ChartEntryOf(row.id).title);
  auto* chart = new LineChart(title, parent);
  chart->setObjectName(Text(row.name));
  chart->setAccessibleName(title);
  for (const design::SeriesDesign& series : row.series) chart->addSeries(Text(series.name), series.pen);
  if (row.axes != nullptr) chart->setFixedAxes(row.axes->x, row.axes->y);
  // The cross-section is geometry: its zones are circles at any size but the designed one.
  if (id == ChartId::CrossSection) chart->setEqualScale(true, QSize(row.rect.w, row.rect.h));
  return chart;
}

}  // namespace ke::ui
