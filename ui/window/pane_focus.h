// SPDX-License-Identifier: MIT
#pragma once

// F6 and Shift+F6, the usual keys between the panes of a window: the focus goes from the
// input/result panel to Chart1, Chart2, Chart3 and back to the panel (where it was when it
// left), or the other way round. Tab keeps its designed round of the panel's controls.

#include <QKeySequence>
#include <span>

class QWidget;

namespace ke::ui {

inline constexpr QKeyCombination kNextPaneKey = QKeyCombination(Qt::Key_F6);
inline constexpr QKeyCombination kPreviousPaneKey = QKeyCombination(Qt::SHIFT, Qt::Key_F6);

// Gives `window` the two keys (Qt::WindowShortcut); `panel` takes the focus the first time
// the panel is reached, `charts` in their order.
void InstallPaneFocus(QWidget& window, QWidget& panel, std::span<QWidget* const> charts);

}  // namespace ke::ui
