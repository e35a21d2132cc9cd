// SPDX-License-Identifier: MIT
#include "ui/window/field_tooltip.h"

#include "ui/widgets/long_text_field.h"

namespace ke::ui {

// Joins up to two parts into a tooltip, adding the blank line only when the text is cut off and a
// note exists.
bool ShowsWholeText(const LongTextField& edit) { return edit.showsWholeText(); }

QString FieldTooltip(const LongTextField& edit, const QString& note) {
  if (ShowsWholeText(edit)) return note;
  if (note.isEmpty()) return edit.wholeText();
  return edit.wholeText() + QStringLiteral("\n\n") + note;
}

}  // namespace ke::ui
