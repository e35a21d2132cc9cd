// SPDX-License-Identifier: MIT
#pragma once

// A chart of a tool window with the tools of the window's own charts: the readout box,
// zoom and pan (ChartInteraction), and the menu (ChartMenu) with copy and save of its
// picture (PNG, SVG) and of its data (CSV), and the designed axes again.

#include <QObject>
#include <QString>
#include <functional>

#include "ui/chart_view/chart_interaction.h"

namespace ke::ui {

class ChartMenu;
class LineChart;

class ToolChart final : public QObject {
  Q_OBJECT
 public:
  using CsvText = std::function<QString()>;

  // Owned by `chart`; `fileStem` names the suggested files ("cornu-spiral" ->
  // "cornu-spiral.png").
  ToolChart(LineChart& chart, ChartInteraction::Readout readout, CsvText csv, QString fileStem);

  ChartInteraction& interaction() const { return *interaction_; }
  ChartMenu& menu() const { return *menu_; }
  QString csvText() const { return csv_(); }

 private:
  void saveImage();
  void saveData();

  LineChart& chart_;
  ChartInteraction* interaction_;
  ChartMenu* menu_;
  CsvText csv_;
  QString fileStem_;
};

}  // namespace ke::ui
