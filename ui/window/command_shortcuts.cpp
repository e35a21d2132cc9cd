// SPDX-License-Identifier: MIT
#include "ui/window/command_shortcuts.h"

#include <QPushButton>
#include <QShortcut>
#include <span>

#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {


void AddShortcut(QWidget& window, std::span<const QKeyCombination> keys, QPushButton& button, std::string_view tooltip) {
  auto* shortcut = new QShortcut(&window);
  QList<QKeySequence> sequences;
  for (const QKeyCombination key : keys) sequences.push_back(QKeySequence(key));
  shortcut->setKeys(sequences);
  shortcut->setContext(Qt::WindowShortcut);
  // One command a press: a held key does not compute again and again.
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, &button, &QPushButton::click);
  button.setToolTip(WindowText(tooltip));
}

}  // namespace

void InstallCommandShortcuts(QWidget& window, QPushButton& computeButton, QPushButton& clearButton) {
  AddShortcut(window, kComputeKeys, computeButton, kComputeTooltip);
  AddShortcut(window, kClearKeys, clearButton, kClearTooltip);
}

}  // namespace ke::ui
