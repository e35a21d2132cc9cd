// SPDX-License-Identifier: MIT
#include "ui/widgets/long_text_field_accessible.h"

#include <algorithm>

#include "ui/widgets/long_text_field.h"

namespace ke::ui {
namespace {

// Turns an assistive technology's queries and edits into calls on the field's whole-text methods,
// so offsets count from the start of the whole text and not of the line edit's window. The factory
// answers for the field's own class name and gives null for other keys, and interface_cast then
// hands out the text and editable-text sides of the object it made. Nothing is cached here: each
// query asks the field anew. Insertions and deletions both pass through replaceText, which clamps
// the range before the field applies it as one edit.
QAccessibleInterface* LongTextFieldFactory(const QString& key, QObject* object) {
  if (key != QLatin1String(LongTextField::staticMetaObject.className())) return nullptr;
  auto* field = qobject_cast<LongTextField*>(object);
  return field != nullptr ? new LongTextFieldAccessible(field) : nullptr;
}

}  // namespace

LongTextFieldAccessible::LongTextFieldAccessible(LongTextField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

// The cast holds because the constructor accepts no other widget type.
LongTextField* LongTextFieldAccessible::field() const { return static_cast<LongTextField*>(widget()); }

// The casts matter: each base class sits at its own address within the object, and a void pointer
// can't be adjusted afterwards.
void* LongTextFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString LongTextFieldAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return field()->wholeText();
  return QAccessibleWidget::text(t);
}

void LongTextFieldAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  // Unlike replaceText, this drops the undo history and puts the cursor at the end.
  field()->setWholeText(text);
}

QAccessible::State LongTextFieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !field()->isReadOnly();
  state.readOnly = field()->isReadOnly();
  state.selectableText = true;
  return state;
}

// The end offset is exclusive: five characters selected from 10 give 10 and 15. Both stay 0 for an
// index other than 0 or when nothing is selected.
void LongTextFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0) return;
  const qsizetype start = field()->wholeSelectionStart();
  if (start < 0) return;
  *startOffset = static_cast<int>(start);
  *endOffset = static_cast<int>(start + field()->wholeSelectedText().size());
}

int LongTextFieldAccessible::selectionCount() const { return field()->wholeSelectionStart() >= 0 ? 1 : 0; }

// The field has a single selection, so adding one replaces whatever was selected.
void LongTextFieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LongTextFieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) field()->setWholeCursorPosition(field()->wholeCursorPosition());
}

void LongTextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const qsizetype size = field()->wholeText().size();
  // Each end is clamped by itself and their order is kept, since the cursor goes to the second: in
  // a text of 5 characters, 7 and 2 become anchor 5 and cursor 2.
  field()->setWholeSelection(std::clamp<qsizetype>(startOffset, 0, size), std::clamp<qsizetype>(endOffset, 0, size));
}

int LongTextFieldAccessible::cursorPosition() const { return static_cast<int>(field()->wholeCursorPosition()); }

void LongTextFieldAccessible::setCursorPosition(int position) { field()->setWholeCursorPosition(position); }

QString LongTextFieldAccessible::text(int startOffset, int endOffset) const {
  // Without this, offsets 5 and 4 would give a length of -1, which QString::mid takes as the whole
  // rest of the text.
  if (startOffset > endOffset) return {};
  return field()->wholeText().mid(startOffset, endOffset - startOffset);
}

int LongTextFieldAccessible::characterCount() const { return static_cast<int>(field()->wholeText().size()); }

// As Qt's own line edit: no rectangle of a single character.
QRect LongTextFieldAccessible::characterRect(int) const { return {}; }

// The line edit knows positions in its window alone, so the window's start is added: position 12
// in a window starting at 100000 is 100012.
int LongTextFieldAccessible::offsetAtPoint(const QPoint& point) const {
  const int inWindow = field()->cursorPositionAt(field()->mapFromGlobal(point));
  return static_cast<int>(field()->windowStart()) + inWindow;
}

// Scrolling is done by moving the cursor itself to the end of the substring; the start is not
// used.
void LongTextFieldAccessible::scrollToSubstring(int, int endIndex) { field()->setWholeCursorPosition(endIndex); }

QString LongTextFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // A refused input is invalid over its whole text (the text attribute screen readers read
  // for an invalid entry; Qt's states have none).
  if (field()->invalidEntry()) {
    *startOffset = 0;
    *endOffset = characterCount();
    return QStringLiteral("invalid:true;");
  }
  *startOffset = *endOffset = offset;
  return {};
}

void LongTextFieldAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

// An empty range at the offset removes nothing, which makes the replacement a plain insertion.
void LongTextFieldAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LongTextFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  const qsizetype size = field()->wholeText().size();
  const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
  // With start as the lower bound the length can't be negative. In a text of 10 characters, 8 to
  // 50 replaces the last two, and 8 to 3 becomes an insertion at 8.
  const qsizetype end = std::clamp<qsizetype>(endOffset, start, size);
  field()->replaceWholeText(start, end - start, text);
}

void InstallLongTextFieldAccessibility() {
  // The initialiser of a local static runs once, on the first call, so later calls don't reach
  // installFactory.
  static const bool installed = [] {
    QAccessible::installFactory(&LongTextFieldFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ke::ui
