// SPDX-License-Identifier: MIT
#include "ui/chart_tools.h"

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
#include "ui/attenuation_comparison.h"
#include "ui/chart_export.h"
#include "ui/chart_interaction.h"
#include "ui/chart_menu.h"
#include "ui/line_chart.h"
#include "ui/main_window.h"
#include "ui/save_dialog.h"
#include "ui/suggested_file_name.h"

namespace ke::ui {
namespace {

// Adds menus, readouts, keys and file export to the three charts of a window it does not draw
// itself. The constructor gives the charts an interaction and a menu, then listens to the window's
// two buttons and its language change. After a button click, commandRan copies what the command
// left, redraws the keys and extra curves, and resets the views; the readouts then answer from
// those copies until the next click. Menu actions go the other way, from a handler to the
// clipboard, a save dialog or the comparison curves.
constexpr std::array<FileFormat, 2> kImageFormats = {kPngFormat, kSvgFormat};
constexpr std::array<FileFormat, 1> kDataFormats = {kCsvFormat};

// One zone a row: a narrow key fits the strip between the ellipses' ends and the axis'.
constexpr int kZoneKeyColumns = 1;

// The length is passed along because a string_view need not end in a zero byte.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The menus must exist before retranslate(), which goes through menus_ and calls into each one.
// Both connections come last: Qt runs slots in the order they were connected, so commandRan sees
// the results of handlers the window connected earlier.
ChartTools::ChartTools(MainWindow& window)
    : QObject(&window),
      window_(window),
      comparison_(std::make_unique<AttenuationComparison>(*window.attenuationChart,
                                                          window.attenuationSeries[charts::kCurveSeries])) {
  for (const ChartId id : {ChartId::Chart1, ChartId::Chart2, ChartId::Chart3}) {
    interactions_[static_cast<std::size_t>(id)] =
        new ChartInteraction(chart(id), [this, id](const QPointF& position) { return readout(id, position); });
    // A click gives the chart keyboard focus, while the Tab key still passes over it.
    chart(id).setFocusPolicy(Qt::ClickFocus);
    createMenu(id);
  }
  retranslate();
  window_.installEventFilter(this);
  connect(window_.computeButton, &QPushButton::clicked, this, &ChartTools::commandRan);
  connect(window_.clearButton, &QPushButton::clicked, this, &ChartTools::commandRan);
}

// Chart3 leaves the switch and is returned below it, so every path yields a chart.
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

// Defaulted here, where AttenuationComparison is a complete type, as unique_ptr needs in order to
// delete it.
ChartTools::~ChartTools() = default;

bool ChartTools::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) retranslate();
  // The event is only observed; returning false lets the window handle it too.
  return false;
}

void ChartTools::retranslate() {
  chart(ChartId::Chart1)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "z, м — от середины трассы (r и z0 заданы в км)"),
                     QCoreApplication::translate("ChartTools", "y, м — над линией прямой видимости"));
  chart(ChartId::Chart2)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "x, м — в плоскости препятствия"),
                     QCoreApplication::translate("ChartTools", "y, м"));
  chart(ChartId::Chart3)
      .setAxisTitles(QCoreApplication::translate("ChartTools", "приведенная величина просвета"),
                     QCoreApplication::translate("ChartTools", "множитель ослабления, раз"));
  for (ChartMenu* menu : menus_) menu->retranslate();
  comparison_->retranslate();
  // The key holds a translated title, so it is built anew with the other texts.
  updateZoneKey();
}

// Zones are numbered from 1, and one whose upper half has no points on the chart gets no row: with
// three zones and the second empty, the rows read 1 and 3. It reads the points the chart shows, so
// it must run after the chart has been given the new ones.
void ChartTools::updateZoneKey() {
  ChartKey key;
  key.title = QCoreApplication::translate("ChartTools", "Зоны");
  key.columns = kZoneKeyColumns;
  const int zones = charts::ZoneCountOf(std::span<const charts::Series>(window_.longitudinalSeries));
  LineChart& c = chart(ChartId::Chart1);
  for (int n = 1; n <= zones; ++n) {
    // The colour the zone's points are drawn in.
    const std::vector<charts::Point>& upper = c.shownPoints(charts::UpperHalfSeries(n));
    if (upper.empty()) continue;
    key.entries.push_back({upper.front().colour, QString::number(n)});
  }
  // Without rows the title goes as well, so that no heading stands over an empty key.
  if (key.entries.empty()) key = {};
  c.setKey(key);
}

void ChartTools::createMenu(ChartId id) {
  ChartMenu* menu = nullptr;
  switch (id) {
    case ChartId::Chart1:  // the zone key
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes, ChartAction::ShowKey});
      break;
    case ChartId::Chart2:
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes});
      break;
    case ChartId::Chart3:  // the key of the curves, and the extra curves
      menu = new ChartMenu(chart(id), {ChartAction::CopyImage, ChartAction::SaveImage, ChartAction::CopyData,
                                       ChartAction::SaveData, ChartAction::RestoreAxes, ChartAction::ShowKey,
                                       ChartAction::ShowExactCurve, ChartAction::ShowItuCurve});
      menu->setHandler(ChartAction::ShowExactCurve, [this](bool checked) {
        comparison_->setShown(AttenuationComparison::Curve::Exact, checked);
        // The readout is told whether an extra curve is shown, so it is refreshed after the
        // change, not before.
        interaction(ChartId::Chart3).refresh();
      });
      menu->setHandler(ChartAction::ShowItuCurve, [this](bool checked) {
        comparison_->setShown(AttenuationComparison::Curve::Itu, checked);
        interaction(ChartId::Chart3).refresh();
      });
      break;
  }
  // Chart2's menu is made without ShowKey, so there is no action to set up for it.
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

FileSaver ChartTools::saver() const {
  FileSaver saver(&window_);
  // Without a reporter of its own the saver keeps its default one. A saver is made for each save,
  // so a reporter set later still takes effect.
  if (reporter_) saver.setReporter(reporter_);
  return saver;
}

void ChartTools::saveImage(ChartId id) {
  const auto choice = SaveDialog::forThisRun().ask(
      &window_, QCoreApplication::translate("ChartTools", "Сохранить изображение диаграммы"),
      SuggestedFileName(window_, id, Latin1(kPngFormat.suffix)), kImageFormats);
  // A dialog left without a choice ends here, before any image is made.
  if (!choice) return;
  // Index 0 is PNG and anything else SVG, so this test depends on the order of kImageFormats.
  saver().save(choice->path, choice->format == 0 ? ChartPng(chart(id)) : ChartSvg(chart(id)));
}

void ChartTools::saveData(ChartId id) {
  const auto choice =
      SaveDialog::forThisRun().ask(&window_, QCoreApplication::translate("ChartTools", "Сохранить данные диаграммы"),
                                   SuggestedFileName(window_, id, Latin1(kCsvFormat.suffix)), kDataFormats);
  if (!choice) return;
  saver().save(choice->path, csvText(id).toUtf8());
}

// The text comes from the window's own series, not from the chart's view, so zooming does not
// change it. Copying and saving both use it and give the same data.
QString ChartTools::csvText(ChartId id) const {
  std::span<const charts::Series> series;
  switch (id) {
    case ChartId::Chart1:
      series = window_.longitudinalSeries;
      break;
    case ChartId::Chart2:
      series = window_.crossSectionSeries;
      break;
    case ChartId::Chart3:
      series = window_.attenuationSeries;
      break;
  }
  return QString::fromStdString(charts::ChartCsv(id, series));
}

// Anything but Chart1 gets the cross-section series; readout() calls this for Chart1 and Chart2
// alone.
ZoneReadoutContext ChartTools::zoneContext(ChartId chart) const {
  const std::span<const charts::Series> series = chart == ChartId::Chart1
                                                     ? std::span<const charts::Series>(window_.longitudinalSeries)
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
  return AttenuationReadout(chart(id), position, {currentCase_, comparison_->anyShown()});
}

// Both values are cleared first, so that without an outcome the readouts do not go on quoting the
// previous case.
void ChartTools::commandRan() {
  clearance_.reset();
  currentCase_.reset();
  if (const std::optional<ComputeOutcome>& outcome = window_.lastOutcome()) {
    clearance_ = static_cast<double>(LoadReal6(outcome->h));
    // The field texts are copied now, so later changes to the fields do not reach the readout.
    // Trimming drops padding: "  -2.397" becomes "-2.397".
    currentCase_ = CurrentCase{outcome->hpr, window_.vfEdit->text().trimmed(), window_.dbEdit->text().trimmed()};
  }
  updateZoneKey();
  comparison_->rebuild();
  for (const ChartId id : {ChartId::Chart1, ChartId::Chart2, ChartId::Chart3}) {
    // The view is restored before the refresh because the readout's position is in widget
    // coordinates, and the same spot means other values once the axes change.
    chart(id).restoreView();
    interaction(id).refresh();
  }
}

}  // namespace ke::ui
