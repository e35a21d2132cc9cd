// SPDX-License-Identifier: MIT
#include "ui/widgets/push_button.h"

#include <QKeyEvent>

namespace ke::ui {

// Turns an unmodified Enter press into a click and hands every other key to QPushButton.
void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QPushButton::keyPressEvent(event);
    return;
  }
  // Accepted for repeats as well, so a held Enter does not travel on to the parent widget.
  event->accept();
  if (!event->isAutoRepeat()) click();
}

}  // namespace ke::ui
