// SPDX-License-Identifier: MIT
#include "ui/physics_tools/physics_tools_controller.h"

#include <QAction>
#include <QGuiApplication>
#include <QWindow>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/number_text.h"
#include "calc/unit_factor_clearance.h"
#include "charts/attenuation_series.h"
#include "charts/chart_readings.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/obstacle_drag.h"

namespace ke::ui {
namespace {

inline constexpr QKeyCombination kSpiralKey = QKeyCombination(Qt::CTRL, Qt::Key_K);
// Between the windows, as Qt desktops go between documents (in a tool window F6 too).
inline constexpr QKeyCombination kNextWindowKey = QKeyCombination(Qt::CTRL, Qt::Key_F6);
inline constexpr QKeyCombination kPreviousWindowKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_F6);
constexpr int kMetreDecimals = 3;
constexpr int kRatioDecimals = 3;  // of h / R1
constexpr double kMarkerResolution = 1e-6;  // m: a marker's h from its v, to the micrometre
constexpr Colour kCasePointColour = clBlack;
constexpr int kCaseCrossPixels = 6;  // each way

}  // namespace

PhysicsToolsController::PhysicsToolsController(QWidget& window, ChartToolsController& chartTools,
                                               PhysicsToolHooks hooks)
    : QObject(&window), window_(window), chartTools_(chartTools) {
  setObjectName(QStringLiteral("physicsTools"));
  LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
  marks_ = std::make_unique<FactorMarksView>(chart3);
  ChartMenu& menu = chartTools_.menu(ChartId::Attenuation);
  marksItem_ = menu.addCheckItem("showFactorMarksAction", "PhysicsTools",
                                 QT_TRANSLATE_NOOP("PhysicsTools", "Отметки: множитель 1, h0, 0.6·R1, касание"), true,
                                 [this](bool checked) {
                                   marks_->setShown(checked);
                                   chartTools_.interaction(ChartId::Attenuation).refresh();
                                 });
  spiralItem_ = menu.addItem("openCornuSpiralAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Спираль Корню…"),
                             false, [this](bool) { openSpiral(); });
  spiralItem_->setShortcut(QKeySequence(kSpiralKey));
  spiralItem_->setShortcutVisibleInContextMenu(true);
  accuracyItem_ =
      menu.addItem("openAccuracyAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Точность приближения…"),
                   false, [this](bool) { openAccuracy(); });
  auto* shortcut = new QShortcut(QKeySequence(kSpiralKey), &window_);
  shortcut->setObjectName(QStringLiteral("cornuSpiralShortcut"));
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, &PhysicsToolsController::openSpiral);
  for (const auto& [key, step] : {std::pair{kNextWindowKey, 1}, std::pair{kPreviousWindowKey, -1}}) {
    auto* between = new QShortcut(QKeySequence(key), &window_);
    between->setObjectName(step > 0 ? QStringLiteral("nextWindowShortcut") : QStringLiteral("previousWindowShortcut"));
    between->setContext(Qt::ApplicationShortcut);
    connect(between, &QShortcut::activated, this, [this, step = step] { activateNextWindow(step); });
  }
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) { return marks_->readout(at); });
  // The case itself, a black cross on the curve at its v, apart from the ten markers.
  caseSeries_ = chart3.seriesCount();
  chart3.addSeries(QStringLiteral("casePoint"), {kCasePointColour, 2, false});
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    if (!casePoint_ || !h_ || !R1_ ||
        !chartTools_.chart(ChartId::Attenuation).pointAt(at, kReadoutRadius, caseSeries_))
      return QString();
    return QCoreApplication::translate("PhysicsTools", "текущий случай: h = %1 м = %2·R1, v = %3")
        .arg(QString::fromStdString(FormatGeneral(*h_, '.')), FixedText(*h_ / *R1_, kRatioDecimals, '.'),
             WindowFixedText(casePoint_->x()));
  });
  // On a marker of the current case, the marker's own h (h = -v·R1/√2 at its v), in metres
  // and in zone units.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const std::optional<ChartHit> hit =
        R1_ ? chartTools_.chart(ChartId::Attenuation).pointAt(at, kReadoutRadius, charts::kMarkerSeries) : std::nullopt;
    if (!hit) return QString();
    const double ratio = -hit->point.x / exact::kSqrtTwo;
    const double h = std::round(ratio * *R1_ / kMarkerResolution) * kMarkerResolution;
    return QCoreApplication::translate("PhysicsTools", "этот маркер: h = %1 м = %2·R1")
        .arg(QString::fromStdString(FormatGeneral(h, '.')), FixedText(ratio, kRatioDecimals, '.'));
  });
  // With the marks shown, the cursor's X as a clearance: h = -v·R1/√2.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    if (!R1_ || !marks_->shown()) return QString();
    const double ratio = -chartTools_.chart(ChartId::Attenuation).mapping().toDataX(at.x()) / exact::kSqrtTwo;
    return QCoreApplication::translate("PhysicsTools", "просвет при этом v: h = %1 м = %2·R1")
        .arg(FixedText(ratio * *R1_, kMetreDecimals, '.'), FixedText(ratio, kRatioDecimals, '.'));
  });
  chart3.installEventFilter(this);
  window_.installEventFilter(this);

  std::array<LineChart*, charts::kChartCount> charts{};
  for (const ChartId id : charts::kChartIds) charts.at(static_cast<std::size_t>(id)) = &chartTools_.chart(id);
  kept_ = std::make_unique<KeptCase>(charts);
  for (const ChartId id : charts::kChartIds) {
    keepItems_.at(static_cast<std::size_t>(id)) = chartTools_.menu(id).addCheckItem(
        "keepCaseAction", "PhysicsTools", QT_TRANSLATE_NOOP("PhysicsTools", "Закрепить случай для сравнения"), true,
        [this](bool checked) {
          if (checked) {
            kept_->keep(computedCase_);
          } else {
            kept_->release();
          }
          for (QAction* item : keepItems_) item->setChecked(checked);
          for (const ChartId chart : charts::kChartIds) chartTools_.interaction(chart).refresh();
        });
    chartTools_.addReadoutNote(id, [this](const QPointF&) { return kept_->readout(); });
  }

  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
    drags_[id == ChartId::LongitudinalSection ? 0 : 1] =
        new ObstacleDrag(chartTools_.chart(id), chartTools_.interaction(id), hooks.computeWithClearance,
                         hooks.clearanceText);
    // On the obstacle, its h in zone units.
    chartTools_.addReadoutNote(id, [this, id](const QPointF& at) {
      if (!h_ || !R1_ || !obstacleDrag(id).onObstacle(at)) return QString();
      return QCoreApplication::translate("PhysicsTools", "h = %1 м = %2·R1")
          .arg(QString::fromStdString(FormatGeneral(*h_, decimalSeparator_)),
               FixedText(*h_ / *R1_, kRatioDecimals, decimalSeparator_));
    });
  }
}

PhysicsToolsController::~PhysicsToolsController() = default;

void PhysicsToolsController::commandFinished(const CommandResult& result) {
  hpr_.reset();
  computedCase_.reset();
  if (result.outcome) computedCase_ = result.fields;
  std::optional<double> h;
  std::optional<std::pair<double, double>> radiusAndH0;
  if (const std::optional<ComputeOutcome>& outcome = result.outcome) {
    hpr_ = outcome->hpr;
    h = static_cast<double>(LoadReal6(outcome->h));
    radiusAndH0 = std::pair{static_cast<double>(LoadReal6(outcome->Rz1)), static_cast<double>(LoadReal6(outcome->h0))};
  }
  for (ObstacleDrag* drag : drags_) drag->setCase(h, result.decimalSeparator);
  h_ = h;
  R1_.reset();
  if (radiusAndH0 && radiusAndH0->first > 0.0) R1_ = radiusAndH0->first;
  decimalSeparator_ = result.decimalSeparator;
  marks_->setCase(radiusAndH0);
  casePoint_.reset();
  if (hpr_) {
    if (const std::optional<Real6> factor = charts::ApproximateFactor(*hpr_))
      casePoint_ = QPointF(static_cast<double>(LoadReal6(*hpr_)), static_cast<double>(LoadReal6(*factor)));
  }
  drawCasePoint();
  if (spiral_ != nullptr && spiral_->isVisible()) spiral_->setCase(hpr_);
}

template <class Tool>
Tool& PhysicsToolsController::openTool(Tool*& tool) {
  if (tool == nullptr) {
    tool = new Tool(window_);
    tool->setExplained([this] {
      const LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
      return QRect(chart3.mapToGlobal(QPoint(0, 0)), chart3.size());
    });
    connect(tool, &ToolWindow::windowKeyPressed, this, &PhysicsToolsController::activateNextWindow);
    toolWindows_.push_back(tool);
  }
  tool->show();
  tool->raise();
  tool->activateWindow();
  return *tool;
}

void PhysicsToolsController::openSpiral() {
  // A hidden window is not kept up to date: it takes the case as it is shown.
  openTool(spiral_).setCase(hpr_);
}

void PhysicsToolsController::openAccuracy() { openTool(accuracy_); }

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
  const std::ptrdiff_t from = it == windows.end() ? 0 : it - windows.begin();
  QWidget* next = windows[static_cast<std::size_t>(((from + step) % count + count) % count)];
  next->raise();
  next->activateWindow();
  return true;
}

void PhysicsToolsController::drawCasePoint() {
  LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
  std::vector<charts::Point> cross;
  if (casePoint_) {
    // Arms of kCaseCrossPixels on the screen: left, centre, down, up, centre, right, in
    // ascending X.
    const ChartMapping& mapping = chart3.mapping();
    const double v = casePoint_->x(), factor = casePoint_->y();
    const QPointF at = mapping.toPixel(v, factor);
    const double dx = std::abs(mapping.toDataX(at.x() + kCaseCrossPixels) - v);
    const double dy = std::abs(mapping.toDataY(at.y() - kCaseCrossPixels) - factor);
    cross = {{v - dx, factor, kCasePointColour}, {v, factor, kCasePointColour}, {v, factor - dy, kCasePointColour},
             {v, factor + dy, kCasePointColour}, {v, factor, kCasePointColour}, {v + dx, factor, kCasePointColour}};
  }
  if (chart3.stagePoints(caseSeries_, cross)) chart3.commit();
}

bool PhysicsToolsController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) marks_->retranslate();
  if (watched == &chartTools_.chart(ChartId::Attenuation) && event->type() == QEvent::Resize) drawCasePoint();
  // Chart3's cursor moves the spiral's.
  if (spiral_ == nullptr || !spiral_->isVisible()) return false;
  LineChart& chart3 = chartTools_.chart(ChartId::Attenuation);
  if (watched != &chart3) return false;
  if (event->type() == QEvent::MouseMove) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    const bool onPlot = chart3.mapping().plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(at);
    spiral_->setCursor(onPlot ? std::optional<double>(chart3.mapping().toDataX(at.x())) : std::nullopt);
  } else if (event->type() == QEvent::Leave) {
    spiral_->setCursor(std::nullopt);
  }
  return false;
}

}  // namespace ke::ui
