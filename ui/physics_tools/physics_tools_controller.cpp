// SPDX-License-Identifier: MIT
#include "ui/physics_tools/physics_tools_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/number_text.h"
#include "calc/unit_factor_clearance.h"
#include "charts/attenuation_series.h"
#include "charts/chart_readings.h"
#include "charts/zone_scheme.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/blocked_zones_view.h"
#include "ui/physics_tools/case_cross.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/obstacle_drag.h"
#include "ui/physics_tools/series_window.h"

namespace ke::ui {
namespace {

// The menu item and the window's shortcut for a tool are both built from the same constant, so
// changing a key here keeps the two in step.
inline constexpr QKeyCombination kSpiralKey = QKeyCombination(Qt::CTRL, Qt::Key_K);
inline constexpr QKeyCombination kSeriesKey = QKeyCombination(Qt::CTRL, Qt::Key_L);
inline constexpr QKeyCombination kFieldKey = QKeyCombination(Qt::CTRL, Qt::Key_M);
// The macro marks the text for extraction and leaves it untranslated. The chart menus get it raw
// with its context, while the window's own action translates it when built and again on a language
// change.
constexpr const char* kSeriesText = QT_TRANSLATE_NOOP("PhysicsTools", "Серия расчётов…");
// Between the windows, as Qt desktops go between documents (in a tool window F6 too).
inline constexpr QKeyCombination kNextWindowKey = QKeyCombination(Qt::CTRL, Qt::Key_F6);
inline constexpr QKeyCombination kPreviousWindowKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_F6);
constexpr int kMetreDecimals = 3;
constexpr int kRatioDecimals = 3;           // of h / R1
constexpr double kMarkerResolution = 1e-6;  // m: a marker's h from its v, to the micrometre

// The two arguments of "h = %1 м = %2·R1": h as its field shows it, and h / R1.
std::pair<QString, QString> ZoneUnitTexts(double h, double R1, char separator) {
  // h keeps the digits its field would show, while the ratio gets a fixed three decimals: h = 50
  // with R1 = 164.4 gives a ratio of 0.304. R1 must be positive, which both callers ensure by
  // taking it from shownR1().
  return {QString::fromStdString(FormatGeneral(h, separator)), FixedText(h / R1, kRatioDecimals, separator)};
}

}  // namespace

// Wires everything to charts and menus that chartTools must already have. The readout notes
// capture `this` and look the case up through shownCase() and shownR1() when they run, so they
// follow each Compute without being registered again. Before the first commandFinished the record
// holds its initial state and those notes return an empty text.
PhysicsToolsController::PhysicsToolsController(QWidget& window, ChartToolsController& chartTools,
                                               const PhysicsToolHooks& hooks)
    : QObject(&window), window_(window), chartTools_(chartTools), hooks_(hooks) {
  setObjectName(QStringLiteral("physicsTools"));
  LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
  marks_ = std::make_unique<FactorMarksView>(chart3);
  ChartMenu& menu = chartTools_.menu(ChartId::Attenuation);
  marksItem_ = menu.addCheckItem("showFactorMarksAction", "PhysicsTools",
                                 QT_TRANSLATE_NOOP("PhysicsTools", "Отметки: множитель 1, h0, 0.6·R1, касание"), true,
                                 [this](bool checked) {
                                   // The state changes before the refresh because the note about
                                   // the cursor's clearance tests marks_->shown(); refreshing
                                   // first would work with the old state.
                                   marks_->setShown(checked);
                                   chartTools_.interaction(ChartId::Attenuation).refresh();
                                 });
  spiralItem_ =
      menu.addItem("openCornuSpiralAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Спираль Корню…"), false,
                   [this](bool) { openSpiral(); });
  spiralItem_->setShortcut(QKeySequence(kSpiralKey));
  // Qt may hide shortcuts in context menus, depending on platform and style; this makes the key
  // visible there.
  spiralItem_->setShortcutVisibleInContextMenu(true);
  accuracyItem_ =
      menu.addItem("openAccuracyAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Точность приближения…"),
                   false, [this](bool) { openAccuracy(); });
  auto* shortcut = new QShortcut(QKeySequence(kSpiralKey), &window_);
  shortcut->setObjectName(QStringLiteral("cornuSpiralShortcut"));
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, &PhysicsToolsController::openSpiral);
  // One pass for each direction: step 1 goes forward and -1 back, matching the argument of
  // activateNextWindow.
  for (const auto& [key, step] : {std::pair{kNextWindowKey, 1}, std::pair{kPreviousWindowKey, -1}}) {
    auto* between = new QShortcut(QKeySequence(key), &window_);
    between->setObjectName(step > 0 ? QStringLiteral("nextWindowShortcut") : QStringLiteral("previousWindowShortcut"));
    // Application-wide, unlike the window-level keys of the tools, so that it also acts while a
    // tool window is the active one.
    between->setContext(Qt::ApplicationShortcut);
    // The init-capture copies step into the lambda, as the loop's binding is gone by the time the
    // key is pressed.
    connect(between, &QShortcut::activated, this, [this, step = step] { activateNextWindow(step); });
  }
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) { return marks_->readout(at); });
  // The case itself, a black cross on the curve at its v, apart from the ten markers.
  cross_ = std::make_unique<CaseCross>(chart3);
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const CompletedCase* shown = shownCase();
    const std::optional<double> R1 = shownR1();
    const std::optional<QPointF>& point = cross_->point();
    // shownR1() has a value only if shownCase() is not null, so testing R1 here also covers the
    // use of `shown` below. The cursor must also be within kReadoutRadius of the cross.
    if (!point || !R1 || !chartTools_.chart(ChartId::Attenuation).pointAt(at, kReadoutRadius, cross_->series()))
      return QString();
    const auto [h, ratio] = ZoneUnitTexts(shown->h(), *R1, shown->decimalSeparator);
    return QCoreApplication::translate("PhysicsTools", "текущий случай: h = %1 м = %2·R1, v = %3")
        .arg(h, ratio, WindowFixedText(point->x()));
  });
  // On a marker of the current case, the marker's own h (h = -v·R1/√2 at its v), in metres
  // and in zone units.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const std::optional<double> R1 = shownR1();
    // Without a positive R1 there is no hit test at all, and the single check of `hit` below then
    // covers both conditions, including the later use of *R1 and of shownCase().
    const std::optional<ChartHit> hit =
        R1 ? chartTools_.chart(ChartId::Attenuation).pointAt(at, kReadoutRadius, charts::kMarkerSeries) : std::nullopt;
    if (!hit) return QString();
    // The sign turns round: a negative v is a positive clearance. For v = -0.8485 the ratio is
    // 0.6, and with R1 = 20 m that makes h = 12 m.
    const double ratio = -hit->point.x / exact::kSqrtTwo;
    // Going from h to v and back leaves floating-point residue, which FormatGeneral could show as
    // a long tail of digits. Rounding to the resolution turns 11.9999999998 into 12.
    const double h = std::round(ratio * *R1 / kMarkerResolution) * kMarkerResolution;
    const char separator = shownCase()->decimalSeparator;
    return QCoreApplication::translate("PhysicsTools", "этот маркер: h = %1 м = %2·R1")
        .arg(QString::fromStdString(FormatGeneral(h, separator)), FixedText(ratio, kRatioDecimals, separator));
  });
  // With the marks shown, the cursor's X as a clearance: h = -v·R1/√2.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const std::optional<double> R1 = shownR1();
    if (!R1 || !marks_->shown()) return QString();
    // Here v comes from the cursor's pixel and not from a plotted point, so h is given with fixed
    // decimals instead of being rounded to the micrometre as for a marker.
    const double ratio = -chartTools_.chart(ChartId::Attenuation).mapping().toDataX(at.x()) / exact::kSqrtTwo;
    const char separator = shownCase()->decimalSeparator;
    return QCoreApplication::translate("PhysicsTools", "просвет при этом v: h = %1 м = %2·R1")
        .arg(FixedText(ratio * *R1, kMetreDecimals, separator), FixedText(ratio, kRatioDecimals, separator));
  });
  // Chart3 is watched for mouse moves and leaving, the window for a change of language;
  // eventFilter tells them apart by the watched object.
  chart3.installEventFilter(this);
  window_.installEventFilter(this);

  // The zones' covered parts on Chart2.
  blocked_ = std::make_unique<BlockedZonesView>(chartTools_.chart(ChartId::CrossSection));
  blockedItem_ = chartTools_.menu(ChartId::CrossSection)
                     .addCheckItem("showCoveredZonesAction", "PhysicsTools",
                                   QT_TRANSLATE_NOOP("PhysicsTools", "Закрытые препятствием части зон"), true,
                                   [this](bool checked) {
                                     blocked_->setShown(checked);
                                     chartTools_.interaction(ChartId::CrossSection).refresh();
                                   });
  chartTools_.addReadoutNote(ChartId::CrossSection, [this](const QPointF& at) { return blocked_->readout(at); });

  // The field behind the obstacle: from Chart1's menu and the window's key.
  fieldItem_ =
      chartTools_.menu(ChartId::LongitudinalSection)
          .addItem("openFieldAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Поле за препятствием…"), true,
                   [this](bool) { openField(); });
  fieldItem_->setShortcut(QKeySequence(kFieldKey));
  fieldItem_->setShortcutVisibleInContextMenu(true);
  auto* fieldShortcut = new QShortcut(QKeySequence(kFieldKey), &window_);
  fieldShortcut->setObjectName(QStringLiteral("fieldShortcut"));
  fieldShortcut->setContext(Qt::WindowShortcut);
  connect(fieldShortcut, &QShortcut::activated, this, &PhysicsToolsController::openField);

  // The series: from every chart's menu, and from the window (its key, the captions' menu).
  for (const ChartId id : charts::kChartIds) {
    QAction* item = chartTools_.menu(id).addItem("openSeriesAction", "PhysicsTools", kSeriesText, true,
                                                 [this](bool) { openSeries(); });
    item->setShortcut(QKeySequence(kSeriesKey));
    item->setShortcutVisibleInContextMenu(true);
    // The chart's id is the array index, so ids must run from 0 to kChartCount - 1; at() throws
    // for one outside.
    seriesItems_.at(static_cast<std::size_t>(id)) = item;
  }
  seriesWindowItem_ = new QAction(QCoreApplication::translate("PhysicsTools", kSeriesText), &window_);
  seriesWindowItem_->setObjectName(QStringLiteral("openSeriesWindowAction"));
  seriesWindowItem_->setShortcut(QKeySequence(kSeriesKey));
  seriesWindowItem_->setShortcutContext(Qt::WindowShortcut);
  // An action's shortcut works only once the action belongs to a widget, so without this line the
  // key would do nothing in the window.
  window_.addAction(seriesWindowItem_);
  connect(seriesWindowItem_, &QAction::triggered, this, &PhysicsToolsController::openSeries);

  std::array<LineChart*, charts::kChartCount> charts{};
  for (const ChartId id : charts::kChartIds) charts.at(static_cast<std::size_t>(id)) = &chartTools_.chart(id);
  kept_ = std::make_unique<KeptCase>(charts);
  for (const ChartId id : charts::kChartIds) {
    keepItems_.at(static_cast<std::size_t>(id)) = chartTools_.menu(id).addCheckItem(
        "keepCaseAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Закрепить случай для сравнения"), true,
        [this](bool checked) {
          // Checking the item without a completed case falls to the other branch and releases, so
          // the kept state does not depend on the check mark alone.
          if (checked && record_.HasCase()) {
            kept_->keep(record_.completed);
          } else {
            kept_->release();
          }
          // The three items show one state. They are set from kept_->kept() and not from
          // `checked`, so a request that kept nothing clears its check mark again.
          for (QAction* item : keepItems_) {
            item->setChecked(kept_->kept());
            item->setEnabled(record_.HasCase() || kept_->kept());
          }
          // All charts are refreshed, whichever menu was used, since each has a readout note of
          // the kept case.
          for (const ChartId chart : charts::kChartIds) chartTools_.interaction(chart).refresh();
        });
    // Nothing to keep before a completed Compute.
    keepItems_.at(static_cast<std::size_t>(id))->setEnabled(false);
    chartTools_.addReadoutNote(id, [this](const QPointF&) { return kept_->readout(); });
  }

  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
    // Slot 0 is Chart1 and slot 1 is Chart2, the same rule obstacleDrag() uses to read the array;
    // change both together. The array does not own the drags: each belongs to its chart.
    drags_[id == ChartId::LongitudinalSection ? 0 : 1] =
        new ObstacleDrag(chartTools_.chart(id), chartTools_.interaction(id), hooks.computeWithClearance,
                         hooks.clearanceText, hooks.fieldTexts);
    // On the obstacle, its h in zone units.
    chartTools_.addReadoutNote(id, [this, id](const QPointF& at) {
      const std::optional<double> R1 = shownR1();
      // R1 is tested first, so away from a shown case the obstacle is not hit-tested and
      // shownCase() is not null below.
      if (!R1 || !obstacleDrag(id).onObstacle(at)) return QString();
      const auto [h, ratio] = ZoneUnitTexts(shownCase()->h(), *R1, shownCase()->decimalSeparator);
      return QCoreApplication::translate("PhysicsTools", "h = %1 м = %2·R1").arg(h, ratio);
    });
  }
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them,
// and deleting them there would not compile properly.
PhysicsToolsController::~PhysicsToolsController() = default;

int PhysicsToolsController::caseSeries() const { return cross_->series(); }

// Hands a finished Compute or Clear to the tools. The record is stored first because spiralCase(),
// completedFields() and fieldScene() read it. Marks, covered zones and cross take the case the
// charts show, null if there is none, while spiral, series and field work from the last completed
// case even when the charts are empty. The charts must already be up to date, as fieldScene()
// reads Chart1's axes and points.
void PhysicsToolsController::commandFinished(const CommandResult& result) {
  record_ = result.record;
  const CompletedCase* completed = record_.completed.get();
  const CompletedCase* shown = result.shownCase();
  for (ObstacleDrag* drag : drags_) drag->setCase(record_, shown != nullptr, result.decimalSeparator);
  marks_->setCase(shown);
  blocked_->setCase(shown);
  cross_->setCase(shown);
  // A hidden spiral is skipped and catches up in openSpiral(). The series window below is updated
  // whenever it exists, hidden or not.
  if (spiral_ != nullptr && spiral_->isVisible()) spiral_->setCase(spiralCase());
  if (series_ != nullptr) series_->setCase(completedFields());
  // A drag of the obstacle computes at every step: the field follows it.
  if (field_ != nullptr && field_->isVisible()) field_->setScene(fieldScene());
  // Nothing to keep before a completed Compute; a kept case can always be released.
  for (QAction* item : keepItems_) item->setEnabled(completed != nullptr || kept_->kept());
}

// The pointer is borrowed from record_, so use it at once and do not keep it past the next
// commandFinished, which replaces the record.
const CompletedCase* PhysicsToolsController::shownCase() const {
  return record_.chartsShowCase ? record_.completed.get() : nullptr;
}

std::optional<double> PhysicsToolsController::shownR1() const {
  const CompletedCase* shown = shownCase();
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // callers divide by the result.
  if (shown == nullptr || !(shown->R1() > 0.0)) return std::nullopt;
  return shown->R1();
}

std::optional<FieldTexts> PhysicsToolsController::completedFields() const {
  // Tests for a completed case, not for one the charts show, so the last inputs stay available
  // while the charts are empty.
  if (!record_.HasCase()) return std::nullopt;
  return record_.completed->fields;
}

std::optional<Real6> PhysicsToolsController::spiralCase() const {
  if (!record_.HasCase()) return std::nullopt;
  return record_.completed->hpr();
}

FieldScene PhysicsToolsController::fieldScene() const {
  FieldScene scene;
  const LineChart& chart1 = chartTools_.chart(ChartId::LongitudinalSection);
  scene.yMin = chart1.axisY().min;
  scene.yMax = chart1.axisY().max;
  // The design's ellipse series only: not the faint copies of a kept case after them.
  for (int i = 0; i < std::min(chart1.seriesCount(), kChart1SeriesCount); ++i) {
    if (i != charts::kObstacleSeries && !chart1.shownPoints(i).empty()) scene.ellipses.push_back(chart1.shownPoints(i));
  }
  // Without a completed case fieldCase stays as constructed and the scene carries just the heights
  // and ellipses. The inputs are read from their texts, with the separator that was in force for
  // that case.
  if (const CompletedCase* completed = record_.completed.get()) {
    scene.fieldCase =
        charts::FieldCaseOf(completed->Text(Field::f), completed->Text(Field::r), completed->Text(Field::z0),
                            completed->Text(Field::h), completed->decimalSeparator);
  }
  return scene;
}

void PhysicsToolsController::openField() {
  // A hidden window is not kept up to date: it takes the case as it is shown.
  openTool(field_).setScene(fieldScene());
}

template <class Tool, class Make>
Tool& PhysicsToolsController::openTool(Tool*& tool, Make make) {
  // The pointer is taken by reference, so the first opening fills the controller's member and
  // later ones reuse the window. Nothing here resets it, so a tool window has to hide, not delete
  // itself, when closed.
  if (tool == nullptr) {
    tool = make();
    // The rectangle is worked out at each call, in screen coordinates, so it follows Chart3 when
    // the main window moves or is resized. It is set before show() so that the first placement can
    // use it.
    tool->setExplained([this] {
      const LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
      return QRect(chart3.mapToGlobal(QPoint(0, 0)), chart3.size());
    });
    connect(tool, &ToolWindow::windowKeyPressed, this, &PhysicsToolsController::activateNextWindow);
    // Added once, on building, which makes the order of first opening the order in which the keys
    // step through the windows.
    toolWindows_.push_back(tool);
  }
  tool->show();
  tool->raise();
  tool->activateWindow();
  return *tool;
}

void PhysicsToolsController::openSpiral() {
  // A hidden window is not kept up to date: it takes the case as it is shown.
  openTool(spiral_).setCase(spiralCase());
}

void PhysicsToolsController::openAccuracy() { openTool(accuracy_); }

// The main window comes first in the list, followed by the visible tool windows; hidden ones are
// left out, so the ring is rebuilt at each call.
bool PhysicsToolsController::activateNextWindow(int step) {
  std::vector<QWidget*> windows{&window_};
  for (QWidget* tool : toolWindows_) {
    if (tool->isVisible()) windows.push_back(tool);
  }
  if (windows.size() < 2) return false;
  // The window with the keys, as the window system tells: Qt counts a tool window as
  // active together with its parent.
  const QWindow* focus = QGuiApplication::focusWindow();
  const auto it = std::find_if(windows.begin(), windows.end(),
                               [focus](const QWidget* w) { return focus != nullptr && w->windowHandle() == focus; });
  const auto count = static_cast<std::ptrdiff_t>(windows.size());
  // If none of the listed windows has the focus, stepping starts from the main window.
  const std::ptrdiff_t from = it == windows.end() ? 0 : it - windows.begin();
  // In C++ the remainder of a negative number is negative, hence the added count. With three
  // windows, going back from 0 gives (-1 + 3) % 3 = 2, and going forward from 2 gives 0.
  QWidget* next = windows[static_cast<std::size_t>(((from + step) % count + count) % count)];
  next->raise();
  next->activateWindow();
  return true;
}

// Uses its own `make` because this window also needs two hooks: it can read the current fields and
// separator itself, while setCase passes the inputs of the last completed case.
void PhysicsToolsController::openSeries() {
  openTool(series_, [this] {
    return new SeriesWindow(window_, {hooks_.fieldTexts, hooks_.decimalSeparator});
  }).setCase(completedFields());
}

// Returns false on each path, so it observes events without consuming them and the chart and
// window still handle them.
bool PhysicsToolsController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) {
    marks_->retranslate();
    seriesWindowItem_->setText(QCoreApplication::translate("PhysicsTools", kSeriesText));
  }
  // Chart3's cursor moves the spiral's.
  if (spiral_ == nullptr || !spiral_->isVisible()) return false;
  LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
  if (watched != &chart3) return false;
  if (event->type() == QEvent::MouseMove) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    // The plot is widened by one pixel to the right and below, so a cursor just on those edges
    // still counts: a plot from x = 60 to 460 accepts up to 461.
    const bool onPlot = chart3.mapping().plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(at);
    // Off the plot, over the axis labels for example, an empty value is passed instead of an
    // extrapolated X.
    spiral_->setCursor(onPlot ? std::optional<double>(chart3.mapping().toDataX(at.x())) : std::nullopt);
  } else if (event->type() == QEvent::Leave) {
    // Leaving the chart brings no further move over it, so the spiral's cursor would otherwise
    // stay at its last position.
    spiral_->setCursor(std::nullopt);
  }
  return false;
}

}  // namespace ke::ui
