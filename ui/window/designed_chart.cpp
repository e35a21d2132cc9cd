// SPDX-License-Identifier: MIT
#include "ui/window/designed_chart.h"

#include "charts/chart_catalogue.h"
#include "ui/chart_view/line_chart.h"
#include "ui/texts/window_text.h"
#include "ui/window/window_design.h"

namespace ke::ui {
namespace {

// Builds a chart by joining two tables: the catalogue gives the title, put into the window's
// language, and the design row gives the object name, the series and their pens. Names from the
// row pass through Text() untranslated.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

LineChart* MakeDesignedChart(ChartId id, QWidget* parent) {
  // The id's number is the row's index, so the rows of kCharts must keep the order of ChartId.
  const design::ChartDesign& row = design::kCharts.at(static_cast<std::size_t>(id));
  const QString title = WindowText(charts::ChartEntryOf(row.id).title);
  auto* chart = new LineChart(title, parent);
  chart->setObjectName(Text(row.name));
  chart->setAccessibleName(title);
  for (const design::SeriesDesign& series : row.series) chart->addSeries(Text(series.name), series.pen);
  if (id == ChartId::Attenuation) chart->setFixedAxes(design::kChart3AxisX, design::kChart3AxisY);
  // The cross-section is geometry: its zones are circles at any size but the designed one.
  if (id == ChartId::CrossSection) chart->setEqualScale(true, QSize(row.rect.w, row.rect.h));
  return chart;
}

}  // namespace ke::ui
