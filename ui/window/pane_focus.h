// SPDX-License-Identifier: MIT
#pragma once

// F6 and Shift+F6, the usual keys between the panes of a window: the focus goes from the
// input/result panel to Chart1, Chart2, Chart3 and back to the panel (where it was when it
// left), or the other way round. Where other windows of the program are open, the round
// passes through them: F6 on Chart3 and Shift+F6 in the panel go to the next or previous
// window. Tab keeps its designed round of the panel's controls.

#include <QKeySequence>
#include <functional>
#include <span>

class QWidget;

namespace ke::ui {

inline constexpr QKeyCombination kNextPaneKey = QKeyCombination(Qt::Key_F6);
inline constexpr QKeyCombination kPreviousPaneKey = QKeyCombination(Qt::SHIFT, Qt::Key_F6);

// Gives `window` the two keys (Qt::WindowShortcut); `panel` takes the focus the first time
// the panel is reached, `charts` in their order. `leave` is asked to go to the next (1)
// or previous (-1) window where the round leaves this one, and says whether it did.
using LeaveWindow = std::function<bool(int step)>;
void InstallPaneFocus(QWidget& window, QWidget& panel, std::span<QWidget* const> charts, LeaveWindow leave = {});

}  // namespace ke::ui
