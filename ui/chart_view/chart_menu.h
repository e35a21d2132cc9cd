// SPDX-License-Identifier: MIT
#pragma once

// The context menu of a chart, on the right button and on the Menu key while the chart
// has the focus (a click on it gives it). Its items, in this order, where offered:
//
//   Копировать изображение                    the chart as an image (PNG data first)
//   Сохранить изображение (PNG, SVG)…
//   Копировать данные (CSV)                   one row a point, as text
//   Сохранить данные (CSV)…
//   Восстановить масштаб                      the designed axes (enabled while zoomed)
//   Обозначения                               show or hide the key (a check item,
//                                             enabled while the chart has a key)
//
// and after them the items its owner adds (addCheckItem, addItem), each with its own text.
// What an item does is the handler its owner gives it; a check item's state is the
// action's own, kept as long as the chart lives.

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace ke::ui {

class LineChart;

enum class ChartAction { CopyImage, SaveImage, CopyData, SaveData, RestoreAxes, ShowKey };
inline constexpr int kChartActionCount = 6;

struct ChartMenuItem {
  ChartAction action;
  const char* objectName;
  const char* text;  // translated in the context "ChartMenu"
  bool checkable;
  bool separatorBefore;
};

// In the order of the menu.
extern const std::array<ChartMenuItem, kChartActionCount> kChartMenuItems;

class ChartMenu final : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(bool checked)>;

  // The menu of `chart` (owned by it) with the items of `offered`, in the table's order.
  ChartMenu(LineChart& chart, std::span<const ChartAction> offered);
  ChartMenu(LineChart& chart, std::initializer_list<ChartAction> offered)
      : ChartMenu(chart, std::span<const ChartAction>(offered.begin(), offered.size())) {}

  void setHandler(ChartAction action, Handler handler);

  // Adds a check item after the others (unchecked), with a separator before it when
  // `separatorBefore`: `text` is translated in `context` now and on every retranslate(),
  // so both must outlive the menu (string literals). Gives the item's action.
  QAction* addCheckItem(const char* objectName, const char* context, const char* text, bool separatorBefore,
                        Handler handler);
  // The same as a plain item, which opens something rather than sets it (its handler is
  // given false).
  QAction* addItem(const char* objectName, const char* context, const char* text, bool separatorBefore,
                   Handler handler);
  // The item's action, or nullptr when the menu does not offer it.
  QAction* action(ChartAction action) const { return actions_.at(static_cast<std::size_t>(action)); }
  QMenu& menu() const { return *menu_; }

  // The items' texts again, after a change of the language.
  void retranslate();

  // Shows the menu at `global` (screen coordinates), its items brought up to date.
  void popup(const QPoint& global);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LineChart& chart_;
  QMenu* menu_;
  std::array<QAction*, kChartActionCount> actions_{};
  std::array<Handler, kChartActionCount> handlers_{};
  struct AddedItem {
    QAction* action;
    const char* context;
    const char* text;
  };
  std::vector<AddedItem> added_;
};

}  // namespace ke::ui
