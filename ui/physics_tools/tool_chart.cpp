// SPDX-License-Identifier: MIT
#include "ui/physics_tools/tool_chart.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>

#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"

namespace ke::ui {
namespace {

// Connects the copy, save and restore items of a chart's menu to one LineChart. Pictures and CSV
// text are produced only when an item is chosen, so they reflect the chart at that moment. Saving
// first asks for a path and writes nothing if none is chosen.
constexpr std::array<FileFormat, 2> kImageFormats = {kPngFormat, kSvgFormat};
constexpr std::array<FileFormat, 1> kDataFormats = {kCsvFormat};

QString FileName(const QString& stem, const FileFormat& format) {
  // The length is passed explicitly, so the suffix need not end in a null character.
  return stem + QLatin1Char('.') +
         QString::fromLatin1(format.suffix.data(), static_cast<qsizetype>(format.suffix.size()));
}

}  // namespace

// Being a child of the chart, the object is deleted with it, so chart_ does not outlive its
// target.
ToolChart::ToolChart(LineChart& chart, ChartInteraction::Readout readout, CsvText csv, QString fileStem)
    : QObject(&chart),
      chart_(chart),
      interaction_(new ChartInteraction(chart, std::move(readout))),
      menu_(new ChartMenu(chart, {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                  ChartAction::SaveData, ChartAction::RestoreAxes})),
      csv_(std::move(csv)),
      fileStem_(std::move(fileStem)) {
  // A click gives the chart the keyboard focus. A caller wanting another policy must set it after
  // construction.
  chart_.setFocusPolicy(Qt::ClickFocus);
  menu_->setHandler(ChartAction::CopyImage, [this](bool) { CopyChartImage(chart_); });
  menu_->setHandler(ChartAction::SaveImage, [this](bool) { saveImage(); });
  menu_->setHandler(ChartAction::CopyData, [this](bool) { QGuiApplication::clipboard()->setText(csv_()); });
  menu_->setHandler(ChartAction::SaveData, [this](bool) { saveData(); });
  menu_->setHandler(ChartAction::RestoreAxes, [this](bool) { chart_.restoreView(); });
}

void ToolChart::saveImage() {
  const auto choice = SaveDialog::forThisRun().ask(
      chart_.window(), QCoreApplication::translate("ChartTools", "Сохранить изображение диаграммы"),
      FileName(fileStem_, kPngFormat), kImageFormats);
  if (!choice) return;
  // The format is an index into kImageFormats, so 0 means PNG and 1 SVG; reordering that array
  // requires changing this test.
  FileSaver(chart_.window()).save(choice->path, choice->format == 0 ? ChartPng(chart_) : ChartSvg(chart_));
}

void ToolChart::saveData() {
  const auto choice = SaveDialog::forThisRun().ask(
      chart_.window(), QCoreApplication::translate("ChartTools", "Сохранить данные диаграммы"),
      FileName(fileStem_, kCsvFormat), kDataFormats);
  if (!choice) return;
  FileSaver(chart_.window()).save(choice->path, csv_().toUtf8());
}

}  // namespace ke::ui
