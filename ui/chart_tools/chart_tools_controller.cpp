// SPDX-License-Identifier: MIT
#include "ui/chart_tools/chart_tools_controller.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>

#include "calc/number_text.h"
#include "charts/attenuation_series.h"
#include "charts/chart_csv.h"
#include "charts/zone_scheme.h"
#include "command/compute_view.h"
#include "ui/chart_tools/chart_design.h"
#include "ui/chart_tools/suggested_file_name.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/save_dialog.h"

namespace ke::ui {
namespace {

// Connects the window's charts to their readout boxes, menus, clipboard and file export, and
// refreshes them after each command. The constructor creates an interaction and a menu for each
// chart, and their callbacks come back here with the chart's id. commandFinished stores the case,
// its zones and its clearance; readouts, descriptions, the zone key and suggested file names are
// then built from that stored state whenever they are needed. For this reason the state must be
// replaced before anything is refreshed. A language change of the window runs retranslate, which
// sets the axis titles, menus, comparison and key again.
constexpr std::array<FileFormat, 2> kImageFormats = {kPngFormat, kSvgFormat};
// The data dialog offers a single format, so saveData need not look at which one was chosen.
constexpr std::array<FileFormat, 1> kDataFormats = {kCsvFormat};

// One zone a row: a narrow key fits the strip between the ellipses' ends and the axis'.
constexpr int kZoneKeyColumns = 1;

// Chart3's check items of the extra curves, after the menu's own items.
struct CurveItem {
  AttenuationComparison::Curve curve;
  const char* objectName;
  const char* text;  // translated in the context "ChartMenu"
  bool separatorBefore;
};
// The order matters: createMenu stores the actions by this index, and curveItem() expects Exact at
// 0 and Itu at 1.
constexpr std::array<CurveItem, 2> kCurveItems = {{
    {AttenuationComparison::Curve::Exact, "showExactCurveAction",
     QT_TRANSLATE_NOOP("ChartMenu", "Кривая точного расчёта"), true},
    {AttenuationComparison::Curve::Itu, "showItuCurveAction", QT_TRANSLATE_NOOP("ChartMenu", "Кривая ITU-R P.526"),
     false},
}};

// The length is passed on because a string_view need not end in a null character.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// comparison_ is built through chart() and series(), which read charts_, so charts_ must stay
// declared before it in the class. The menus must all exist before retranslate() runs, since that
// goes through every entry of menus_.
ChartToolsController::ChartToolsController(QWidget& window, const ComputeView& view, const ToolCharts& charts)
    : QObject(&window),
      window_(window),
      view_(view),
      charts_(charts),
      comparison_(std::make_unique<AttenuationComparison>(chart(ChartId::Attenuation),
                                                          series(ChartId::Attenuation)[charts::kCurveSeries])) {
  setObjectName(QStringLiteral("chartTools"));
  for (const ChartId id : charts::kChartIds) {
    interactions_[static_cast<std::size_t>(id)] =
        new ChartInteraction(chart(id), [this, id](const QPointF& position) { return readout(id, position); });
    chart(id).setFocusPolicy(Qt::ClickFocus);
    createMenu(id);
  }
  retranslate();
  window_.installEventFilter(this);
  // The comparison is told of each change of Chart3's view, so that its curves can follow it.
  connect(&chart(ChartId::Attenuation), &LineChart::viewChanged, this, [this] { comparison_->followView(); });
}

ChartToolsController::~ChartToolsController() = default;

bool ChartToolsController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) retranslate();
  // False lets the window handle the event itself as well; this filter only listens.
  return false;
}

void ChartToolsController::retranslate() {
  for (const design::ChartDesign& row : design::kCharts) {
    chart(row.id).setAxisTitles(QCoreApplication::translate("ChartTools", row.axisTitles.x),
                                QCoreApplication::translate("ChartTools", row.axisTitles.y));
  }
  for (ChartMenu* menu : menus_) menu->retranslate();
  comparison_->retranslate();
  updateZoneKey();
}

// Reads the colours from the points the chart shows, so it must run after the chart has taken its
// new points. It also runs on a language change, because the title is translated.
void ChartToolsController::updateZoneKey() {
  ChartKey key;
  key.title = QCoreApplication::translate("ChartTools", "Зоны");
  key.columns = kZoneKeyColumns;
  const int zones = charts::ZoneCountOf(series(ChartId::LongitudinalSection));
  LineChart& c = chart(ChartId::LongitudinalSection);
  for (int n = 1; n <= zones; ++n) {
    // The colour the zone's points are drawn in.
    const std::vector<charts::Point>& upper = c.shownPoints(charts::UpperHalfSeries(n));
    // A zone with no points drawn has no colour to show and gets no entry; the numbers of the
    // others do not shift.
    if (upper.empty()) continue;
    key.entries.push_back({upper.front().colour, QString::number(n)});
  }
  // Drops the title too, so that no heading is left standing when no zone is drawn.
  if (key.entries.empty()) key = {};
  c.setKey(key);
}

// The interaction of the chart must exist already, because the curve items' handler uses it.
// Handlers hold the id and look the chart up when they run.
void ChartToolsController::createMenu(ChartId id) {
  // Chart1 carries the zone key, Chart3 the key of the curves; Chart2 has none.
  auto* menu = new ChartMenu(chart(id), design::ChartDesignOf(id).menu);
  if (id == ChartId::Attenuation) {
    for (std::size_t i = 0; i < kCurveItems.size(); ++i) {
      const CurveItem& item = kCurveItems[i];
      curveItems_[i] = menu->addCheckItem(item.objectName, "ChartMenu", item.text, item.separatorBefore,
                                          [this, curve = item.curve](bool checked) {
                                            // The curve is switched first and the box refreshed
                                            // second: the readout asks the comparison which curves
                                            // are shown, so the other order would leave the old
                                            // text standing under a resting cursor.
                                            comparison_->setShown(curve, checked);
                                            interaction(ChartId::Attenuation).refresh();
                                          });
    }
  }
  // action() gives null for a menu without this item, and then there is nothing to set up.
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

// A new saver is made for each save, so a reporter set later takes effect from the next save on.
FileSaver ChartToolsController::saver() const {
  FileSaver saver(&window_);
  if (reporter_) saver.setReporter(reporter_);
  return saver;
}

void ChartToolsController::saveImage(ChartId id) {
  const auto choice = SaveDialog::forThisRun().ask(
      &window_, QCoreApplication::translate("ChartTools", "Сохранить изображение диаграммы"),
      SuggestedFileName(nameTexts(), id, Latin1(kPngFormat.suffix)), kImageFormats);
  // No choice means the dialog was left without a file, and nothing is written.
  if (!choice) return;
  // The format is an index into kImageFormats: 0 is PNG and anything else SVG. Reordering that
  // array means changing this test too.
  saver().save(choice->path, choice->format == 0 ? ChartPng(chart(id)) : ChartSvg(chart(id)));
}

void ChartToolsController::saveData(ChartId id) {
  const auto choice =
      SaveDialog::forThisRun().ask(&window_, QCoreApplication::translate("ChartTools", "Сохранить данные диаграммы"),
                                   SuggestedFileName(nameTexts(), id, Latin1(kCsvFormat.suffix)), kDataFormats);
  if (!choice) return;
  saver().save(choice->path, csvText(id).toUtf8());
}

FieldTexts ChartToolsController::nameTexts() const {
  // completed is read only after HasCase() confirms it. The record can hold a case while the
  // charts show none, so after such a command the names still come from the last completed one.
  return record_.HasCase() ? record_.completed->fields : FieldTextsOf(view_);
}

QString ChartToolsController::csvText(ChartId id) const {
  // The designed series come from the model and not from the chart, unlike the extra curves below,
  // which exist only as points of the chart.
  std::string csv = charts::ChartCsv(id, series(id));
  // What is drawn: on Chart3 the exact and ITU-R curves too while they are shown, each a
  // series after the four designed ones, its numbers written as ChartCsv writes them.
  if (id == ChartId::Attenuation) {
    using Curve = AttenuationComparison::Curve;
    const std::array<std::pair<Curve, const char*>, 2> curves = {
        {{Curve::Exact, "exact"}, {Curve::Itu, "itu-r p.526"}}};
    for (const auto& [curve, role] : curves) {
      if (!comparison_->shown(curve)) continue;
      const int index = curve == Curve::Exact ? AttenuationComparison::kExactSeries : AttenuationComparison::kItuSeries;
      // Every row starts with the series number and its role, as in "<index>,exact,<x>,<y>".
      // Neither role contains a comma, so no quoting is needed.
      const std::string prefix = std::to_string(index) + ',' + role + ',';
      for (const charts::Point& p : chart(id).shownPoints(index)) {
        csv += prefix;
        charts::AppendCsvNumber(csv, p.x);
        csv += ',';
        charts::AppendCsvNumber(csv, p.y);
        csv += '\n';
      }
    }
  }
  return QString::fromStdString(csv);
}

ZoneReadoutContext ChartToolsController::zoneContext(ChartId chart) const {
  // The context points to this object's zones_ and copies nothing, so it is meant for immediate
  // use and must not outlive the controller.
  return {charts::ZoneCountOf(series(chart)), &zones_, clearance_, decimalSeparator_};
}

void ChartToolsController::addReadoutNote(ChartId chart, ReadoutNote note) {
  // Notes are kept in the order they were added, which is also the order of their lines in the
  // box. at() throws for an id outside the array.
  notes_.at(static_cast<std::size_t>(chart)).push_back(std::move(note));
}

QString ChartToolsController::readout(ChartId id, const QPointF& position) const {
  QString text = ownReadout(id, position);
  // Where the chart itself has nothing to say, the notes are not even asked, so a note never opens
  // a box on its own.
  if (text.isEmpty()) return text;
  for (const ReadoutNote& note : notes_.at(static_cast<std::size_t>(id))) {
    const QString line = note(position);
    if (!line.isEmpty()) text += QLatin1Char('\n') + line;
  }
  return text;
}

QString ChartToolsController::ownReadout(ChartId id, const QPointF& position) const {
  // Built anew for each call, so a readout always uses the latest case, separator and shown
  // curves. Both parts are filled for every chart, and the function in the design row takes the
  // one it needs.
  const ChartReadoutContext context{zoneContext(id), {currentCase_, comparison_->anyShown()}};
  return design::ChartDesignOf(id).readout(chart(id), position, context);
}

void ChartToolsController::commandFinished(const CommandResult& result) {
  // Cleared first, so that a command that leaves no shown case also leaves no clearance or results
  // of the case before it.
  clearance_.reset();
  currentCase_.reset();
  record_ = result.record;
  zones_ = result.zones;
  if (const CompletedCase* shown = result.shownCase()) {
    clearance_ = shown->h();
    // The fields' texts are taken over and not formatted again, so the readout repeats exactly
    // what the window shows; only the padding is removed.
    currentCase_ = CurrentCase{shown->hpr(), QString::fromStdString(shown->Text(Field::Vf)).trimmed(),
                               QString::fromStdString(shown->Text(Field::db)).trimmed()};
  }
  updateZoneKey();
  comparison_->rebuild();
  for (const ChartId id : charts::kChartIds) {
    // New points end a zoom; a chart showing its designed limits keeps its view.
    if (chart(id).isZoomed()) chart(id).restoreView();
    interaction(id).setDescription(description(id));
    interaction(id).refresh();
  }
  // Sent at the end, so that a listener asking for csvText or readout already gets the new state.
  emit commandShown(result);
}

QString ChartToolsController::description(ChartId id) const {
  if (id == ChartId::Attenuation) {
    if (!currentCase_) return {};
    return QCoreApplication::translate("ChartTools",
                                       "текущий случай: приведенный просвет %1, множитель ослабления %2 (%3 дБ)")
        .arg(WindowFixedText(LoadReal6(currentCase_->hpr)), currentCase_->factorText, currentCase_->decibelText);
  }
  const int zones = charts::ZoneCountOf(series(id));
  // Both are needed for a sentence: zones drawn and the clearance of a shown case. Otherwise the
  // description is empty.
  if (zones == 0 || !clearance_) return {};
  const QString h = QString::fromStdString(FormatGeneral(*clearance_, decimalSeparator_));
  if (id == ChartId::CrossSection)
    return QCoreApplication::translate("ChartTools", "зон: %1; край препятствия: y = -%2 м").arg(zones).arg(h);
  // The controller keeps no obstacle position of its own, so z is read from the first point of the
  // drawn marker. With no marker drawn the description stays empty.
  const std::vector<charts::Point>& obstacle = chart(id).shownPoints(charts::kObstacleSeries);
  if (obstacle.empty()) return {};
  // In the axis's unit, metres.
  const QString z = QString::fromStdString(FormatGeneral(obstacle.front().x, decimalSeparator_));
  return QCoreApplication::translate("ChartTools", "зон: %1; препятствие: z = %2 м, h = %3 м").arg(zones).arg(z, h);
}

}  // namespace ke::ui
