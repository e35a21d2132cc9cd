// SPDX-License-Identifier: MIT
#include "ui/window/command_shortcuts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <span>

#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// Claims, for the text field it watches, the keys a text field edits with but does not
// claim itself: the shortcut of the same key then does not run, and the key reaches the
// field.
class FieldKeyClaim final : public QObject {
 public:
  explicit FieldKeyClaim(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto* edit = qobject_cast<const QLineEdit*>(watched);
    if (edit == nullptr || edit->isReadOnly() || !key->matches(QKeySequence::DeleteEndOfWord)) return false;
    key->accept();
    return true;
  }
};

void AddShortcut(QWidget& window, std::span<const QKeyCombination> keys, QPushButton& button,
                 std::string_view tooltip) {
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
  AddShortcut(window, kClearKeysOutsideFields, clearButton, kClearTooltip);
  auto* claim = new FieldKeyClaim(&window);
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) edit->installEventFilter(claim);
}

}  // namespace ke::ui
