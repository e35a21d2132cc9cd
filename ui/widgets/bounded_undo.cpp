// SPDX-License-Identifier: MIT
#include "ui/widgets/bounded_undo.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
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

// The characters a change from `before` to `after` removed and inserted: all but the
// common start and end ("12345" -> "12x45": 1 removed, 1 inserted).
qsizetype ChangedCharacters(const QString& before, const QString& after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  const qsizetype start = std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first - before.begin();
  const qsizetype end =
      std::mismatch(before.rbegin(), before.rbegin() + (shorter - start), after.rbegin()).first - before.rbegin();
  return (before.size() - start - end) + (after.size() - start - end);
}

}  // namespace

void BoundUndoHistory(QLineEdit& edit) {
  // The text before the next change (shared with the field's until it changes).
  auto last = std::make_shared<QString>(edit.text());
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, last](const QString& text) {
    const QString before = std::exchange(*last, text);
    if (std::max(before.size(), text.size()) <= kUndoTextLimit || ChangedCharacters(before, text) <= kUndoTextLimit)
      return;
    // After the change has ended: the line edit is still inside it while it tells.
    QMetaObject::invokeMethod(
        &edit,
        [field = QPointer<QLineEdit>(&edit)] {
          if (field && field->isUndoAvailable()) DropHistory(*field);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace ke::ui
