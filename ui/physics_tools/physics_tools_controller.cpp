// SPDX-License-Identifier: MIT
#include "ui/physics_tools/physics_tools_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "calc/number_text.h"
#include "calc/unit_factor_clearance.h"
#include "charts/attenuation_series.h"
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
constexpr int kBesideGap = 8;  // pixels between the window's frame and a tool window's
constexpr int kMetreDecimals = 3;
constexpr int kRatioDecimals = 3;  // of h / R1

// The two arguments of "h = %1 м = %2·R1": h as its field shows it, and h / R1.
std::pair<QString, QString> ZoneUnitTexts(double h, double R1, char separator) {
  return {QString::fromStdString(FormatGeneral(h, separator)), FixedText(h / R1, kRatioDecimals, separator)};
}

}  // namespace

PhysicsToolsController::PhysicsToolsController(QWidget& window, ChartToolsController& chartTools,
                                               const PhysicsToolHooks& hooks)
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
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) { return marks_->readout(at); });
  // On a marker of the current case, its h in zone units.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const std::optional<double> R1 = shownR1();
    if (!R1 || !chartTools_.chart(ChartId::Attenuation).pointAt(at, kReadoutRadius, charts::kMarkerSeries))
      return QString();
    const auto [h, ratio] = ZoneUnitTexts(shownCase()->h(), *R1, shownCase()->decimalSeparator);
    return QCoreApplication::translate("PhysicsTools", "текущий случай: h = %1 м = %2·R1").arg(h, ratio);
  });
  // With the marks shown, the cursor's X as a clearance: h = -v·R1/√2.
  chartTools_.addReadoutNote(ChartId::Attenuation, [this](const QPointF& at) {
    const std::optional<double> R1 = shownR1();
    if (!R1 || !marks_->shown()) return QString();
    const double ratio = -chartTools_.chart(ChartId::Attenuation).mapping().toDataX(at.x()) / exact::kSqrtTwo;
    const char separator = shownCase()->decimalSeparator;
    return QCoreApplication::translate("PhysicsTools", "просвет при этом v: h = %1 м = %2·R1")
        .arg(FixedText(ratio * *R1, kMetreDecimals, separator), FixedText(ratio, kRatioDecimals, separator));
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
          if (checked && record_.HasCase()) {
            kept_->keep(record_.completed);
          } else {
            kept_->release();
          }
          for (QAction* item : keepItems_) {
            item->setChecked(kept_->kept());
            item->setEnabled(record_.HasCase() || kept_->kept());
          }
          for (const ChartId chart : charts::kChartIds) chartTools_.interaction(chart).refresh();
        });
    // Nothing to keep before a completed Compute.
    keepItems_.at(static_cast<std::size_t>(id))->setEnabled(false);
    chartTools_.addReadoutNote(id, [this](const QPointF&) { return kept_->readout(); });
  }

  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
    drags_[id == ChartId::LongitudinalSection ? 0 : 1] =
        new ObstacleDrag(chartTools_.chart(id), chartTools_.interaction(id), hooks.computeWithClearance,
                         hooks.clearanceText, hooks.fieldTexts);
    // On the obstacle, its h in zone units.
    chartTools_.addReadoutNote(id, [this, id](const QPointF& at) {
      const std::optional<double> R1 = shownR1();
      if (!R1 || !obstacleDrag(id).onObstacle(at)) return QString();
      const auto [h, ratio] = ZoneUnitTexts(shownCase()->h(), *R1, shownCase()->decimalSeparator);
      return QCoreApplication::translate("PhysicsTools", "h = %1 м = %2·R1").arg(h, ratio);
    });
  }
}

PhysicsToolsController::~PhysicsToolsController() = default;

void PhysicsToolsController::commandFinished(const CommandResult& result) {
  record_ = result.record;
  const CompletedCase* completed = record_.completed.get();
  for (ObstacleDrag* drag : drags_) drag->setCase(record_, result.shownCase() != nullptr, result.decimalSeparator);
  marks_->setCase(result.shownCase());
  if (spiral_ != nullptr && spiral_->isVisible()) spiral_->setCase(spiralCase());
  // Nothing to keep before a completed Compute; a kept case can always be released.
  for (QAction* item : keepItems_) item->setEnabled(completed != nullptr || kept_->kept());
}

const CompletedCase* PhysicsToolsController::shownCase() const {
  return record_.chartsShowCase ? record_.completed.get() : nullptr;
}

std::optional<double> PhysicsToolsController::shownR1() const {
  const CompletedCase* shown = shownCase();
  if (shown == nullptr || !(shown->R1() > 0.0)) return std::nullopt;
  return shown->R1();
}

std::optional<Real6> PhysicsToolsController::spiralCase() const {
  if (!record_.HasCase()) return std::nullopt;
  return record_.completed->hpr();
}

void PhysicsToolsController::placeBeside(QWidget& tool) const {
  const QRect frame = window_.frameGeometry();
  QPoint at(frame.right() + 1 + kBesideGap, frame.top());
  if (const QScreen* screen = window_.screen()) {
    const QRect available = screen->availableGeometry();
    // Where there is no room right of the window, over its right-hand side.
    if (at.x() + tool.width() > available.right()) at.setX(std::max(available.left(), available.right() - tool.width()));
  }
  tool.move(at);
}

void PhysicsToolsController::openSpiral() {
  if (spiral_ == nullptr) {
    spiral_ = new CornuSpiralWindow(window_);
    placeBeside(*spiral_);
  }
  // A hidden window is not kept up to date: it takes the case as it is shown.
  spiral_->setCase(spiralCase());
  spiral_->show();
  spiral_->raise();
}

void PhysicsToolsController::openAccuracy() {
  if (accuracy_ == nullptr) {
    accuracy_ = new AccuracyWindow(window_);
    placeBeside(*accuracy_);
  }
  accuracy_->show();
  accuracy_->raise();
}

bool PhysicsToolsController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) marks_->retranslate();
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
