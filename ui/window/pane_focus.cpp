// SPDX-License-Identifier: MIT
#include "ui/window/pane_focus.h"

#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

namespace ke::ui {
namespace {

// The panes in their order, the panel first, and where the focus was in the panel.
struct Panes {
  std::vector<QWidget*> charts;
  QPointer<QWidget> panelFocus;
  QPointer<QWidget> panelFirst;
  QWidget* window = nullptr;
  LeaveWindow leave;

  // -1: the panel; else the chart's index.
  int current() const {
    QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < charts.size(); ++i) {
      // Focus on a child of a chart counts as focus on the chart.
      if (focus == charts[i] || (focus != nullptr && charts[i]->isAncestorOf(focus))) return static_cast<int>(i);
    }
    return -1;
  }

  void move(int step) {
    // Qt counts a tool window as active together with its owner, so the keys come here
    // from a tool window too: they go on to the next window.
    if (const QWindow* focus = QGuiApplication::focusWindow(); focus != nullptr && focus != window->windowHandle()) {
      if (leave) leave(step);
      return;
    }
    const int count = static_cast<int>(charts.size()) + 1;  // the panel is pane 0
    const int from = current();
    if (from < 0) panelFocus = QApplication::focusWidget();
    const int to = ((from + 1 + step) % count + count) % count;
    const bool wraps = (step > 0 && to == 0) || (step < 0 && from < 0);
    if (wraps && leave && leave(step)) return;
    if (to == 0) {
      QWidget* target = panelFocus ? panelFocus.data() : panelFirst.data();
      if (target != nullptr) target->setFocus(Qt::ShortcutFocusReason);
    } else {
      charts[static_cast<std::size_t>(to - 1)]->setFocus(Qt::ShortcutFocusReason);
    }
  }
};

}  // namespace

void InstallPaneFocus(QWidget& window, QWidget& panel, std::span<QWidget* const> charts, LeaveWindow leave) {
  auto panes = std::make_shared<Panes>();
  panes->window = &window;
  panes->leave = std::move(leave);
  panes->charts.assign(charts.begin(), charts.end());
  panes->panelFirst = &panel;
  for (const auto& [key, step] : {std::pair{kNextPaneKey, 1}, std::pair{kPreviousPaneKey, -1}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [panes, step = step] { panes->move(step); });
  }
}

}  // namespace ke::ui
