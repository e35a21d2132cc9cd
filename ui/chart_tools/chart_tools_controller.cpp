// SPDX-License-Identifier: MIT
#include "ui/chart_tools/chart_tools_controller.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <span>

#include "charts/attenuation_series.h"
#include "charts/chart_csv.h"
#include "charts/zone_scheme.h"
#include "ui/chart_tools/attenuation_comparison.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/window/main_window.h"
#include "ui/files/save_dialog.h"
#include "ui/chart_tools/suggested_file_name.h"

namespace ke::ui {
namespace {

constexpr std::array<FileFormat, 2> kImageFormats = {kPngFormat, kSvgFormat};
constexpr std::array<FileFormat, 1> kDataFormats = {kCsvFormat};

// One zone a row: a narrow key fits the strip between the ellipses' ends and the axis'.
constexpr int kZoneKeyColumns = 1;

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

ChartToolsController::ChartToolsController(MainWindow& window)
    : QObject(&window),
      window_(window),
      comparison_(std::make_unique<AttenuationComparison>(*window.attenuationChart,
                                                          window.attenuationSeries[charts::kCurveSeries])) {
  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    interactions_[static_cast<std::size_t>(id)] =
        new ChartInteraction(chart(id), [this, id](const QPointF& position) { return readout(id, position); });
    chart(id).setFocusPolicy(Qt::ClickFocus);
    createMenu(id);
  }
  retranslate();
  window_.installEventFilter(this);
  connect(window_.computeButton, &QPushButton::clicked, this, &ChartToolsController::commandRan);
  connect(window_.clearButton, &QPushButton::clicked, this, &ChartToolsController::commandRan);
}

LineChart& ChartToolsController::chart(ChartId chart) const {
  switch (chart) {
    case ChartId::LongitudinalSection:
      return *window_.longitudinalChart;
    case ChartId::CrossSection:
      return *window_.crossSectionChart;
    case ChartId::Attenuation:
      break;
  }
  return *window_.attenuationChart;
}

ChartToolsController::~ChartToolsController() = default;

bool ChartToolsController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) retranslate();
  return false;
}

void ChartToolsController::retranslate() {
  chart(ChartId::LongitudinalSection)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "z, м — от середины трассы (r и z0 заданы в км)"),
                     QCoreApplication::translate("ChartTools", "y, м — над линией прямой видимости"));
  chart(ChartId::CrossSection)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "x, м — в плоскости препятствия"),
                     QCoreApplication::translate("ChartTools", "y, м"));
  chart(ChartId::Attenuation)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "приведенная величина просвета"),
                     QCoreApplication::translate("ChartTools", "множитель ослабления, раз"));
  for (ChartMenu* menu : menus_) menu->retranslate();
  comparison_->retranslate();
  updateZoneKey();
}

void ChartToolsController::updateZoneKey() {
  ChartKey key;
  key.title = QCoreApplication::translate("ChartTools", "Зоны");
  key.columns = kZoneKeyColumns;
  const int zones = charts::ZoneCountOf(std::span<const charts::Series>(window_.longitudinalSeries));
  LineChart& c = chart(ChartId::LongitudinalSection);
  for (int n = 1; n <= zones; ++n) {
    // The colour the zone's points are drawn in.
    const std::vector<charts::Point>& upper = c.shownPoints(charts::UpperHalfSeries(n));
    if (upper.empty()) continue;
    key.entries.push_back({upper.front().colour, QString::number(n)});
  }
  if (key.entries.empty()) key = {};
  c.setKey(key);
}

void ChartToolsController::createMenu(ChartId id) {
  ChartMenu* menu = nullptr;
  switch (id) {
    case ChartId::LongitudinalSection:  // the zone key
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes, ChartAction::ShowKey});
      break;
    case ChartId::CrossSection:
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes});
      break;
    case ChartId::Attenuation:  // the key of the curves, and the extra curves
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes, ChartAction::ShowKey,
                                       ChartAction::ShowExactCurve, ChartAction::ShowItuCurve});
      menu->setHandler(ChartAction::ShowExactCurve, [this](bool checked) {
        comparison_->setShown(AttenuationComparison::Curve::Exact, checked);
        interaction(ChartId::Attenuation).refresh();
      });
      menu->setHandler(ChartAction::ShowItuCurve, [this](bool checked) {
        comparison_->setShown(AttenuationComparison::Curve::Itu, checked);
        interaction(ChartId::Attenuation).refresh();
      });
      break;
  }
  if (QAction* showKey = menu->action(ChartAction::ShowKey)) {
    showKey->setChecked(true);
    menu->setHandler(ChartAction::ShowKey, [this, id](bool checked) { chart(id).setKeyVisible(checked); });
  }
  menus_[static_cast<std::size_t>(id)] = menu;
  menu->setHandler(ChartAction::CopyImage, [this, id](bool) { CopyChartImage(chart(id)); });
  menu->setHandler(ChartAction::SaveImage, [this, id](bool) { saveImage(id); });
  menu->setHandler(ChartAction::CopyData, [this, id](bool) { QGuiApplication::clipboard()->setText(csvText(id)); });
  menu->setHandler(ChartAction::SaveData, [this, id](bool) { saveData(id); });
  menu->setHandler(ChartAction::RestoreAxes, [this, id](bool) { chart(id).restoreView(); });
}

FileSaver ChartToolsController::saver() const {
  FileSaver saver(&window_);
  if (reporter_) saver.setReporter(reporter_);
  return saver;
}

void ChartToolsController::saveImage(ChartId id) {
  const auto choice = SaveDialog::forThisRun().ask(
      &window_, QCoreApplication::translate("ChartTools", "Сохранить изображение диаграммы"),
      SuggestedFileName(window_, id, Latin1(kPngFormat.suffix)), kImageFormats);
  if (!choice) return;
  saver().save(choice->path, choice->format == 0 ? ChartPng(chart(id)) : ChartSvg(chart(id)));
}

void ChartToolsController::saveData(ChartId id) {
  const auto choice =
      SaveDialog::forThisRun().ask(&window_, QCoreApplication::translate("ChartTools", "Сохранить данные диаграммы"),
                                   SuggestedFileName(window_, id, Latin1(kCsvFormat.suffix)), kDataFormats);
  if (!choice) return;
  saver().save(choice->path, csvText(id).toUtf8());
}

QString ChartToolsController::csvText(ChartId id) const {
  std::span<const charts::Series> series;
  switch (id) {
    case ChartId::LongitudinalSection:
      series = window_.longitudinalSeries;
      break;
    case ChartId::CrossSection:
      series = window_.crossSectionSeries;
      break;
    case ChartId::Attenuation:
      series = window_.attenuationSeries;
      break;
  }
  return QString::fromStdString(charts::ChartCsv(id, series));
}

ZoneReadoutContext ChartToolsController::zoneContext(ChartId chart) const {
  const std::span<const charts::Series> series = chart == ChartId::LongitudinalSection
                                                     ? std::span<const charts::Series>(window_.longitudinalSeries)
                                                     : std::span<const charts::Series>(window_.crossSectionSeries);
  return {charts::ZoneCountOf(series), clearance_, window_.decimalSeparator()};
}

QString ChartToolsController::readout(ChartId id, const QPointF& position) const {
  switch (id) {
    case ChartId::LongitudinalSection:
      return LongitudinalReadout(chart(id), position, zoneContext(id));
    case ChartId::CrossSection:
      return CrossSectionReadout(chart(id), position, zoneContext(id));
    case ChartId::Attenuation:
      break;
  }
  return AttenuationReadout(chart(id), position, {currentCase_, comparison_->anyShown()});
}

void ChartToolsController::commandRan() {
  clearance_.reset();
  currentCase_.reset();
  if (const std::optional<ComputeOutcome>& outcome = window_.lastOutcome()) {
    clearance_ = static_cast<double>(LoadReal6(outcome->h));
    currentCase_ = CurrentCase{outcome->hpr, window_.vfEdit->text().trimmed(), window_.dbEdit->text().trimmed()};
  }
  updateZoneKey();
  comparison_->rebuild();
  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    chart(id).restoreView();
    interaction(id).refresh();
  }
}

}  // namespace ke::ui
