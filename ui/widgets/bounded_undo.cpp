// SPDX-License-Identifier: MIT
#include "ui/widgets/bounded_undo.h"

#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <utility>

namespace ke::ui {
namespace {

// Drops the history of `edit`: setting the text it holds clears the history and raises no
// change event; the cursor and the selection are put back.
void DropHistory(QLineEdit& edit) {
  const int cursor = edit.cursorPosition();
  const int selectionStart = edit.selectionStart();
  const int selectionLength = edit.selectionLength();
  edit.setText(edit.text());
  if (selectionStart >= 0 && selectionLength > 0) {
    // The cursor at the end of the selection where it stood.
    const bool cursorAtStart = cursor == selectionStart;
    edit.setSelection(cursorAtStart ? selectionStart + selectionLength : selectionStart,
                      cursorAtStart ? -selectionLength : selectionLength);
  } else {
    edit.setCursorPosition(cursor);
  }
}

}  // namespace

void BoundUndoHistory(QLineEdit& edit) {
  auto length = std::make_shared<qsizetype>(edit.text().size());
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, length](const QString& text) {
    const qsizetype before = std::exchange(*length, text.size());
    if (std::max(before, text.size()) <= kUndoTextLimit) return;
    // After the change has ended: the line edit is still inside it while it tells.
    QMetaObject::invokeMethod(
        &edit, [field = QPointer<QLineEdit>(&edit)] {
          if (field && field->isUndoAvailable()) DropHistory(*field);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace ke::ui
