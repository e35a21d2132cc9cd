// SPDX-License-Identifier: MIT
#pragma once

// Keyboard shortcuts of the window's two commands, anywhere in the window:
//
//   Compute  F9, Ctrl+Enter (the main Enter key or the keypad's)
//   Clear    Ctrl+Shift+Delete; Ctrl+Delete too where no text field has the focus
//
// A shortcut clicks its button, so it runs exactly what a click runs: the same handler
// through the same wrapper that reports an error. The focus stays where it was. Enter
// alone is no shortcut: in a field it still starts nothing.
//
// In a text field (the eleven fields and the variant selector) Ctrl+Delete keeps the
// meaning it has in every text field, deleting the next word: the field claims it before
// the shortcuts (an edit field itself claims only the keys of its ShortcutOverride, and
// Ctrl+Delete is not among them), so no key that edits a field's text ever clears the form.

#include <QKeySequence>
#include <QString>
#include <array>
#include <string_view>

class QPushButton;
class QWidget;

namespace ke::ui {

inline constexpr std::array<QKeyCombination, 3> kComputeKeys = {
    QKeyCombination(Qt::Key_F9), QKeyCombination(Qt::CTRL, Qt::Key_Return), QKeyCombination(Qt::CTRL, Qt::Key_Enter)};
inline constexpr std::array<QKeyCombination, 1> kClearKeys = {QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Delete)};
// Clear as well, but a text field with the focus keeps them.
inline constexpr std::array<QKeyCombination, 1> kClearKeysOutsideFields = {QKeyCombination(Qt::CTRL, Qt::Key_Delete)};

// The buttons' tooltips: the caption and its keys ("Enter" as the key is labelled).
inline constexpr std::string_view kComputeTooltip = QT_TRANSLATE_NOOP("MainWindow", "Вычислить (F9, Ctrl+Enter)");
inline constexpr std::string_view kClearTooltip = QT_TRANSLATE_NOOP("MainWindow", "Очистить (Ctrl+Shift+Delete)");

// Gives `window` the shortcuts of both commands (Qt::WindowShortcut, children of the
// window) and each button its tooltip; the window's text fields (QLineEdit) claim
// Ctrl+Delete for themselves.
void InstallCommandShortcuts(QWidget& window, QPushButton& computeButton, QPushButton& clearButton);

}  // namespace ke::ui
