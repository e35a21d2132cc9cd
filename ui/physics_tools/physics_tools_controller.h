// SPDX-License-Identifier: MIT
#pragma once

// The tools that show why the factor is what it is, on top of the chart tools:
//
//   Chart3's menu   "Спираль Корню…" (also Ctrl+K in the window)  the Cornu spiral window
//                   "Отметки: множитель 1, h0, 0.6·R1, касание"   the marks (check item)
//                   "Точность приближения…"                       the accuracy window
//   every chart's menu and the captions' menu
//                   "Серия расчётов…" (also Ctrl+L in the window)  the series window
//   Chart1's menu   "Поле за препятствием…" (also Ctrl+M in the window)  the field window
//   Chart2's menu   "Закрытые препятствием части зон"  the zones' covered parts shaded
//                   (BlockedZonesView, a check item)
//   Chart1, Chart2  the obstacle dragged by hand (ObstacleDrag)
//   readouts        the clearance in zone units: on the obstacle of Chart1 and Chart2
//                   "h = 50 м = 0,304·R1", on each of Chart3's markers its own, on
//                   the case's cross (Chart3's point at the case's v) the case's, and
//                   with the marks shown the h of the cursor's X
//   every chart     "Закрепить случай для сравнения": the case kept, faint (KeptCase);
//                   one state for the three items
//
// After each Compute and Clear the spiral and the marks take the case the window hands
// over; hovering Chart3 at a reduced clearance X puts the spiral's cursor at t = X. The
// tool windows are built when first opened and never while hidden: until then a Compute
// costs them nothing. Texts in the context "PhysicsTools".

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_catalogue.h"
#include "command/command_result.h"

class QAction;
class QWidget;

namespace ke::ui {

class AccuracyWindow;
class BlockedZonesView;
class CaseCross;
class ChartToolsController;
class CornuSpiralWindow;
class FactorMarksView;
class KeptCase;
class ObstacleDrag;
class SeriesWindow;
class FieldWindow;
struct FieldScene;

// What the window lends the tools: how to compute with an h typed by hand.
struct PhysicsToolHooks {
  // Writes `text` into the h field and presses Compute.
  std::function<void(const QString& text)> computeWithClearance;
  // What the h field shows now.
  std::function<QString()> clearanceText;
  // What the eleven fields show now.
  std::function<FieldTexts()> fieldTexts;
  // The separator the window reads decimals with.
  std::function<char()> decimalSeparator;
};

class PhysicsToolsController final : public QObject {
  Q_OBJECT
 public:
  // Owned by `window`.
  PhysicsToolsController(QWidget& window, ChartToolsController& chartTools, const PhysicsToolHooks& hooks);
  ~PhysicsToolsController() override;

  // After each Compute and Clear: the case the charts now show.
  void commandFinished(const CommandResult& result);

  // Shows (building it the first time), raises and activates each tool window.
  void openSpiral();
  void openAccuracy();
  void openSeries();
  void openField();
  // Activates the next (`step` 1) or the previous (-1) of the main window and the tool
  // windows shown, in the order they were first opened (Ctrl+F6, Ctrl+Shift+F6; F6 and
  // Shift+F6 in a tool window). False where no tool window is shown.
  bool activateNextWindow(int step);
  // The tool windows, nullptr until first opened.
  CornuSpiralWindow* spiralWindow() const { return spiral_; }
  AccuracyWindow* accuracyWindow() const { return accuracy_; }
  SeriesWindow* seriesWindow() const { return series_; }
  FieldWindow* fieldWindow() const { return field_; }
  QAction& fieldItem() const { return *fieldItem_; }
  // The window's own items that open a tool window (with their keys), for the captions' menu.
  std::vector<QAction*> windowItems() const { return {seriesWindowItem_}; }
  QAction& seriesItem(ChartId chart) const { return *seriesItems_.at(static_cast<std::size_t>(chart)); }

  QAction& spiralItem() const { return *spiralItem_; }
  QAction& marksItem() const { return *marksItem_; }
  QAction& accuracyItem() const { return *accuracyItem_; }
  FactorMarksView& marks() const { return *marks_; }
  BlockedZonesView& blockedZones() const { return *blocked_; }
  QAction& blockedZonesItem() const { return *blockedItem_; }
  KeptCase& keptCase() const { return *kept_; }
  QAction& keepItem(ChartId chart) const { return *keepItems_.at(static_cast<std::size_t>(chart)); }
  // Chart3's series of the case's own point (a cross at its v on the curve).
  int caseSeries() const;
  const CaseCross& caseCross() const { return *cross_; }
  ObstacleDrag& obstacleDrag(ChartId chart) const { return *drags_.at(chart == ChartId::LongitudinalSection ? 0 : 1); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The field window's picture of the current case: its inputs, Chart1's heights and
  // ellipses as Chart1 shows them now.
  FieldScene fieldScene() const;
  // The one way a tool window opens: built by `make` the first time, placed clear of
  // Chart3 (the chart the physics tools explain) with the window's keys between windows,
  // then shown, raised and activated.
  template <class Tool, class Make>
  Tool& openTool(Tool*& tool, Make make);
  template <class Tool>
  Tool& openTool(Tool*& tool) {
    return openTool(tool, [this] { return new Tool(window_); });
  }

  QWidget& window_;
  ChartToolsController& chartTools_;
  QAction* spiralItem_ = nullptr;
  QAction* marksItem_ = nullptr;
  QAction* accuracyItem_ = nullptr;
  std::unique_ptr<FactorMarksView> marks_;
  std::unique_ptr<BlockedZonesView> blocked_;
  QAction* blockedItem_ = nullptr;
  std::unique_ptr<KeptCase> kept_;
  std::array<QAction*, charts::kChartCount> keepItems_{};
  std::array<ObstacleDrag*, 2> drags_{};
  CornuSpiralWindow* spiral_ = nullptr;
  AccuracyWindow* accuracy_ = nullptr;
  CaseRecord record_;  // the last completed case and how the last Compute ended
  // The last completed case while the charts show it, for the readouts; its R1 only where
  // positive.
  const CompletedCase* shownCase() const;
  std::optional<double> shownR1() const;
  // The input texts of the last completed case, which the series window marks.
  std::optional<FieldTexts> completedFields() const;
  // The reduced clearance of the last completed case, which the spiral shows.
  std::optional<Real6> spiralCase() const;
  SeriesWindow* series_ = nullptr;
  std::array<QAction*, charts::kChartCount> seriesItems_{};
  QAction* seriesWindowItem_ = nullptr;
  FieldWindow* field_ = nullptr;
  QAction* fieldItem_ = nullptr;
  PhysicsToolHooks hooks_;
  std::vector<QWidget*> toolWindows_;  // in the order they were first opened
  std::unique_ptr<CaseCross> cross_;
};

}  // namespace ke::ui
