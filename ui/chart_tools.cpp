// SPDX-License-Identifier: MIT
#include "ui/chart_tools.h"

#include <QLineEdit>
#include <QPushButton>
#include <span>

#include "charts/chart_csv.h"
#include "ui/chart_interaction.h"
#include "ui/line_chart.h"
#include "ui/main_window.h"

namespace ke::ui {

ChartTools::ChartTools(MainWindow& window) : QObject(&window), window_(window) {
  for (const ChartId id : {ChartId::Chart1, ChartId::Chart2, ChartId::Chart3}) {
    interactions_[static_cast<std::size_t>(id)] =
        new ChartInteraction(chart(id), [this, id](const QPointF& position) { return readout(id, position); });
  }
  connect(window_.computeButton, &QPushButton::clicked, this, &ChartTools::commandRan);
  connect(window_.clearButton, &QPushButton::clicked, this, &ChartTools::commandRan);
}

LineChart& ChartTools::chart(ChartId chart) const {
  switch (chart) {
    case ChartId::Chart1:
      return *window_.longitudinalChart;
    case ChartId::Chart2:
      return *window_.crossSectionChart;
    case ChartId::Chart3:
      break;
  }
  return *window_.attenuationChart;
}

ZoneReadoutContext ChartTools::zoneContext(ChartId chart) const {
  const std::span<const charts::Series> series =
      chart == ChartId::Chart1 ? std::span<const charts::Series>(window_.longitudinalSeries)
                               : std::span<const charts::Series>(window_.crossSectionSeries);
  return {charts::ZoneCountOf(series), clearance_, window_.decimalSeparator()};
}

QString ChartTools::readout(ChartId id, const QPointF& position) const {
  switch (id) {
    case ChartId::Chart1:
      return LongitudinalReadout(chart(id), position, zoneContext(id));
    case ChartId::Chart2:
      return CrossSectionReadout(chart(id), position, zoneContext(id));
    case ChartId::Chart3:
      break;
  }
  return AttenuationReadout(chart(id), position, {currentCase_, false});
}

void ChartTools::commandRan() {
  clearance_.reset();
  currentCase_.reset();
  if (const std::optional<ComputeOutcome>& outcome = window_.lastOutcome()) {
    clearance_ = static_cast<double>(LoadReal6(outcome->h));
    currentCase_ = CurrentCase{outcome->hpr, window_.vfEdit->text().trimmed(), window_.dbEdit->text().trimmed()};
  }
  for (const ChartId id : {ChartId::Chart1, ChartId::Chart2, ChartId::Chart3}) {
    chart(id).restoreView();
    interaction(id).refresh();
  }
}

}  // namespace ke::ui
