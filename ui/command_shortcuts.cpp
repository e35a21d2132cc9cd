// SPDX-License-Identifier: MIT
#include "ui/command_shortcuts.h"

#include <QPushButton>
#include <QShortcut>
#include <span>

namespace ke::ui {
namespace {

// Ties each command's keys to its button, so a key press runs the same handlers as a mouse click.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void AddShortcut(QWidget& window, std::span<const QKeyCombination> keys, QPushButton& button, std::string_view tooltip) {
  // The window owns the shortcut and deletes it.
  auto* shortcut = new QShortcut(&window);
  QList<QKeySequence> sequences;
  for (const QKeyCombination key : keys) sequences.push_back(QKeySequence(key));
  shortcut->setKeys(sequences);
  shortcut->setContext(Qt::WindowShortcut);
  // One command a press: a held key does not compute again and again.
  shortcut->setAutoRepeat(false);
  // A disabled button ignores click(), so its keys do nothing then either.
  QObject::connect(shortcut, &QShortcut::activated, &button, &QPushButton::click);
  button.setToolTip(Text(tooltip));
}

}  // namespace

// Call once per window: a second shortcut on the same keys makes them ambiguous, and activated is
// then not emitted.
void InstallCommandShortcuts(QWidget& window, QPushButton& computeButton, QPushButton& clearButton) {
  AddShortcut(window, kComputeKeys, computeButton, kComputeTooltip);
  AddShortcut(window, kClearKeys, clearButton, kClearTooltip);
}

}  // namespace ke::ui
