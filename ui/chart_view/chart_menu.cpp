// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

#include "ui/chart_view/line_chart.h"

namespace ke::ui {

// The rows set the menu's order, while actions_ and handlers_ are indexed by the enum's value, so
// rows can be reordered freely. The texts are only marked for translation here and are looked up
// when the menu is built and in retranslate().
const std::array<ChartMenuItem, kChartActionCount> kChartMenuItems = {{
    {ChartAction::CopyImage, "copyChartImageAction", QT_TRANSLATE_NOOP("ChartMenu", "Копировать изображение"), false,
     false},
    {ChartAction::SaveImage, "saveChartImageAction",
     QT_TRANSLATE_NOOP("ChartMenu", "Сохранить изображение (PNG, SVG)…"), false, false},
    {ChartAction::CopyData, "copyChartDataAction", QT_TRANSLATE_NOOP("ChartMenu", "Копировать данные (CSV)"), false,
     true},
    {ChartAction::SaveData, "saveChartDataAction", QT_TRANSLATE_NOOP("ChartMenu", "Сохранить данные (CSV)…"), false,
     false},
    {ChartAction::RestoreAxes, "restoreChartAxesAction", QT_TRANSLATE_NOOP("ChartMenu", "Восстановить масштаб"), false,
     true},
    {ChartAction::ShowKey, "showChartKeyAction", QT_TRANSLATE_NOOP("ChartMenu", "Обозначения"), true, false},
}};

ChartMenu::ChartMenu(LineChart& chart, std::span<const ChartAction> offered)
    : QObject(&chart), chart_(chart), menu_(new QMenu(&chart)) {
  menu_->setObjectName(QStringLiteral("chartMenu"));
  bool first = true;
  // Walking the table rather than `offered` makes the caller's order and any duplicates
  // irrelevant.
  for (const ChartMenuItem& item : kChartMenuItems) {
    if (std::find(offered.begin(), offered.end(), item.action) == offered.end()) continue;
    // No separator goes above the first item offered, even if its row asks for one.
    if (item.separatorBefore && !first) menu_->addSeparator();
    first = false;
    QAction* action = menu_->addAction(QCoreApplication::translate("ChartMenu", item.text));
    action->setObjectName(QString::fromLatin1(item.objectName));
    action->setCheckable(item.checkable);
    const auto index = static_cast<std::size_t>(item.action);
    actions_[index] = action;
    // The handler is looked up when the item is triggered, so setHandler may come after
    // construction or replace an earlier one. Until one is set, the item does nothing.
    connect(action, &QAction::triggered, this, [this, index](bool checked) {
      if (handlers_[index]) handlers_[index](checked);
    });
  }
  // Lets eventFilter see the chart's context menu requests before the chart does.
  chart_.installEventFilter(this);
}

void ChartMenu::retranslate() {
  for (const ChartMenuItem& item : kChartMenuItems) {
    // Actions that were not offered are null here and are skipped.
    if (QAction* offered = action(item.action)) offered->setText(QCoreApplication::translate("ChartMenu", item.text));
  }
  for (const AddedItem& item : added_) item.action->setText(QCoreApplication::translate(item.context, item.text));
}

QAction* ChartMenu::addCheckItem(const char* objectName, const char* context, const char* text, bool separatorBefore,
                                 Handler handler) {
  if (separatorBefore && !menu_->isEmpty()) menu_->addSeparator();
  QAction* action = menu_->addAction(QCoreApplication::translate(context, text));
  action->setObjectName(QString::fromLatin1(objectName));
  action->setCheckable(true);
  // This handler lives in the connection, not in handlers_, so setHandler cannot replace it.
  connect(action, &QAction::triggered, this, [handler = std::move(handler)](bool checked) {
    if (handler) handler(checked);
  });
  // Only the pointers are kept, for retranslate() to look the text up again.
  added_.push_back({action, context, text});
  return action;
}

QAction* ChartMenu::addItem(const char* objectName, const char* context, const char* text, bool separatorBefore,
                            Handler handler) {
  QAction* action = addCheckItem(objectName, context, text, separatorBefore, std::move(handler));
  // Once not checkable, the action triggers with checked = false, which is what the shared
  // connection passes to the handler.
  action->setCheckable(false);
  return action;
}

void ChartMenu::setHandler(ChartAction action, Handler handler) {
  // A handler for an action that is not offered is stored, but no menu item calls it.
  handlers_.at(static_cast<std::size_t>(action)) = std::move(handler);
}

void ChartMenu::popup(const QPoint& global) {
  // The enabled states are refreshed only here, at each opening, so a menu shown by other means
  // would keep those of the last popup().
  if (QAction* restore = action(ChartAction::RestoreAxes)) restore->setEnabled(chart_.isZoomed());
  // Nothing to key, nothing to show or hide.
  if (QAction* key = action(ChartAction::ShowKey)) key->setEnabled(!chart_.key().empty());
  chart_.hideCursorBox();
  // Returns at once without waiting for a choice; the handlers run later from the actions'
  // signals.
  menu_->popup(global);
}

bool ChartMenu::eventFilter(QObject* watched, QEvent* event) {
  // Returning false passes every other event on to the chart untouched.
  if (watched != &chart_ || event->type() != QEvent::ContextMenu) return false;
  const auto* request = static_cast<QContextMenuEvent*>(event);
  // From the keyboard the menu opens over the middle of the plot.
  const QPoint at = request->reason() == QContextMenuEvent::Keyboard
                        ? chart_.mapToGlobal(chart_.mapping().plot().center().toPoint())
                        : request->globalPos();
  popup(at);
  // The request is used up here and does not reach the chart's own handling.
  return true;
}

}  // namespace ke::ui
