// SPDX-License-Identifier: MIT
#pragma once

// The tooltip of an edit field, and so its description for screen readers: the field's
// whole text whenever the field is too narrow to show it all (a result of a huge input,
// "-8606629658231181830000000000.000" in a field that shows "-860662965"), then the note
// the window gives the field (the h0 field's clearances), a blank line between the two.
// What the field itself shows stays as it is.

#include <QString>

namespace ke::ui {

class LongTextField;

// Whether `edit` shows all of its text in its width.
bool ShowsWholeText(const LongTextField& edit);

// The tooltip described above for `edit` with `note` (empty: none).
QString FieldTooltip(const LongTextField& edit, const QString& note);

}  // namespace ke::ui
