// SPDX-License-Identifier: MIT
#include "ui/widgets/report_text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>

namespace ke::ui {

// Sizes a read-only text view to its message, since there are no scroll bars to reach hidden
// lines. sizeHint() takes a width from naturalWidth() and feeds it to heightForWidth(); both lay
// the text out in a scratch QTextDocument, so measuring leaves the displayed one alone. The font,
// zero margin and wrap mode used for the height must match the view's own, or lines would be cut
// off.
ReportTextView::ReportTextView(const QString& text, QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::NoFocus);  // Enter and Escape stay with the box's button
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  viewport()->setAutoFillBackground(false);
  document()->setDocumentMargin(0);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setPlainText(text);
}

int ReportTextView::naturalWidth() const {
  // With an average character of 7 pixels the cap is 560: a 900-pixel line gives 560 plus margins,
  // a 200-pixel one 200 plus margins.
  const int cap = fontMetrics().averageCharWidth() * kLineCharacters;
  QTextDocument measure;
  measure.setDefaultFont(font());
  measure.setDocumentMargin(0);
  measure.setPlainText(toPlainText());
  // No text width is set, so this is the longest line unwrapped; rounding up keeps a fraction of a
  // pixel from forcing a wrap.
  const int oneLine = static_cast<int>(std::ceil(measure.idealWidth()));
  const QMargins m = contentsMargins();
  return std::min(oneLine, cap) + m.left() + m.right();
}

int ReportTextView::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  QTextDocument measure;
  measure.setDefaultFont(font());
  measure.setDocumentMargin(0);
  QTextOption option = measure.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  measure.setDefaultTextOption(option);
  measure.setPlainText(toPlainText());
  // Margins wider than `width` would give a negative text width, which QTextDocument takes as no
  // wrapping.
  measure.setTextWidth(std::max(1, width - m.left() - m.right()));
  return static_cast<int>(std::ceil(measure.size().height())) + m.top() + m.bottom();
}

QSize ReportTextView::sizeHint() const {
  const int width = naturalWidth();
  return {width, heightForWidth(width)};
}

QSize ReportTextView::minimumSizeHint() const { return sizeHint(); }

void ReportTextView::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  // Wrapped to the new width, the text starts at its first line.
  verticalScrollBar()->setValue(0);
}

}  // namespace ke::ui
