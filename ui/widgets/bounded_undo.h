// SPDX-License-Identifier: MIT
#pragma once

// A bound on what a field's undo history keeps. Qt's line edit records every character a
// change removes or inserts as one entry of its history, about 16 bytes each, and never
// lets go of them: pasting 1 MiB over a selected 1 MiB keeps some 32 MB, and sixteen such
// pastes half a gigabyte. Once one change removes and inserts more than kUndoTextLimit
// characters in all, the history is dropped (the text, the cursor and the selection stay
// as they are); smaller changes keep their undo, also in a long text, where dropping the
// history would cost a layout of the whole text at every key.
//
//   "100" -> "1007", Ctrl+Z            -> "100"
//   1 MiB pasted over 1 MiB            -> no undo, the 1 MiB text kept whole
//   a digit typed into the 1 MiB text  -> Ctrl+Z takes it back
//   1 MiB -> "5", then "5" -> "57"     -> Ctrl+Z gives "5"

#include <QtGlobal>

class QLineEdit;

namespace ke::ui {

inline constexpr qsizetype kUndoTextLimit = 65536;

// Watches `edit`'s changes for the rest of its life.
void BoundUndoHistory(QLineEdit& edit);

}  // namespace ke::ui
