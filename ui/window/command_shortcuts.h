// SPDX-License-Identifier: MIT
#pragma once

// Keyboard shortcuts of the window's two commands, anywhere in the window:
//
//   Compute  F9, Ctrl+Enter (the main Enter key or the keypad's)
//   Clear    Ctrl+Delete
//
// A shortcut clicks its button, so it runs exactly what a click runs: the same handler
// through the same wrapper that reports an error. The focus stays where it was. Enter
// alone is no shortcut: in a field it still starts nothing.
//
// Ctrl+Delete deletes the next word in an edit field; inside this window it is Clear
// instead, as the button's tooltip says. An edit field claims before the shortcuts only
// the keys it lists in its ShortcutOverride (copy, paste, moves, selections), and
// Ctrl+Delete is not among them, so the window's shortcut wins over the field
// (Ctrl+Backspace still deletes a word, Shift+End and Delete the line's end).

#include <QKeySequence>
#include <QString>
#include <array>
#include <string_view>

class QPushButton;
class QWidget;

namespace ke::ui {

inline constexpr std::array<QKeyCombination, 3> kComputeKeys = {
    QKeyCombination(Qt::Key_F9), QKeyCombination(Qt::CTRL, Qt::Key_Return), QKeyCombination(Qt::CTRL, Qt::Key_Enter)};
inline constexpr std::array<QKeyCombination, 1> kClearKeys = {QKeyCombination(Qt::CTRL, Qt::Key_Delete)};

// The buttons' tooltips: the caption and its keys ("Enter" as the key is labelled).
inline constexpr std::string_view kComputeTooltip = QT_TRANSLATE_NOOP("MainWindow", "Вычислить (F9, Ctrl+Enter)");
inline constexpr std::string_view kClearTooltip = QT_TRANSLATE_NOOP("MainWindow", "Очистить (Ctrl+Delete)");

// Gives `window` the shortcuts of both commands (Qt::WindowShortcut, children of the
// window) and each button its tooltip.
void InstallCommandShortcuts(QWidget& window, QPushButton& computeButton, QPushButton& clearButton);

}  // namespace ke::ui
