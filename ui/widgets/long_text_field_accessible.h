// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology reads of a LongTextField: an editable text whose value,
// characters, cursor and selection are those of the field's whole text, however little
// of it the line edit holds (the line edit's own interface would read only that window).
// Edits through it change the whole text.

#include <QAccessibleWidget>

namespace ke::ui {

class LongTextField;

class LongTextFieldAccessible final : public QAccessibleWidget,
                                      public QAccessibleTextInterface,
                                      public QAccessibleEditableTextInterface {
 public:
  explicit LongTextFieldAccessible(LongTextField* field);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  LongTextField* field() const;
};

// Makes every LongTextField answer through LongTextFieldAccessible (once per process).
void InstallLongTextFieldAccessibility();

}  // namespace ke::ui
