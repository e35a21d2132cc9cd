// SPDX-License-Identifier: MIT
#include "ui/window/field_tooltip.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/widgets/long_text_field.h"

namespace ke::ui {
namespace {

// The blank QLineEdit keeps between its contents' edges and the text, on each side.
constexpr int kTextMargin = 2;

}  // namespace

bool ShowsWholeText(const LongTextField& edit) {
  if (edit.windowed()) return false;  // far wider than any field
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  const int room = contents.width() - margins.left() - margins.right() - 2 * kTextMargin;
  return edit.fontMetrics().horizontalAdvance(edit.text()) <= room;
}

QString FieldTooltip(const LongTextField& edit, const QString& note) {
  if (ShowsWholeText(edit)) return note;
  if (note.isEmpty()) return edit.wholeText();
  return edit.wholeText() + QStringLiteral("\n\n") + note;
}

}  // namespace ke::ui
