// SPDX-License-Identifier: MIT
#pragma once

// An edit field that stays quick with a text of any length. Qt's line edit lays out and
// shapes its whole text at every edit and every paint (a megabyte: some 0.1 s each, the
// cursor's blink included). Up to kWindowedFrom characters the field is that line edit,
// unchanged. Beyond, the field keeps its whole text itself and the line edit holds only a
// window of it, about kWindowLength characters around the cursor:
//
//   - an edit inside the window (a key, an input method, a drop) is spliced into the whole
//     text: what the window's text lost and gained between their common start and end;
//   - the window moves when the cursor comes within kWindowMargin of its edge and more
//     text lies beyond, keeping the cursor and the selection at their places in the text;
//   - Home, End, Shift+Home, Shift+End and select all reach the ends of the whole text; a
//     selection wider than the window is the field's own, and copy, cut, paste, typing,
//     Delete and Backspace act on all of it;
//   - undo and redo are the field's own history of splices, bounded as bounded_undo.h
//     bounds the line edit's: a change of more than kUndoTextLimit characters drops it.
//
// The text the program reads and writes is wholeText() / setWholeText(); the line edit's
// text() is only the window. A text given to the line edit itself (setText) is the whole
// text from then on; one that is long is taken over on the spot and windowed before the
// next input.
//
//   "12345" (short)                    -> the line edit holds "12345", as any field
//   1 MiB of '7', cursor at the end    -> text() the last ~4 Ki, wholeText() the 1 MiB
//   Home, type "5"                     -> wholeText() "5" + 1 MiB of '7'
//   Ctrl+A, Ctrl+C                     -> the clipboard holds the whole text

#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QMenu;

namespace ke::ui {

class LongTextField : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr qsizetype kWindowedFrom = 16384;  // longer texts are windowed
  static constexpr qsizetype kWindowLength = 4096;
  static constexpr qsizetype kWindowMargin = 512;

  // No length limit: the field holds any text.
  explicit LongTextField(const QString& text, QWidget* parent = nullptr);

  QString wholeText() const;
  // As setText: the cursor at the end, no selection, no undo.
  void setWholeText(const QString& text);
  // Where the cursor stands in the whole text.
  qsizetype wholeCursorPosition() const;
  void setWholeCursorPosition(qsizetype position);
  // The selected part of the whole text, and where it starts (-1: nothing selected).
  QString wholeSelectedText() const;
  qsizetype wholeSelectionStart() const;
  // Selects from `anchor` to `cursor`, the cursor at the second.
  void setWholeSelection(qsizetype anchor, qsizetype cursor);
  // Replaces `length` characters at `start` with `replacement`, as one edit that undo
  // takes back; the cursor after `replacement`.
  void replaceWholeText(qsizetype start, qsizetype length, const QString& replacement);
  bool isWholeUndoAvailable() const { return windowed_ ? !undo_.empty() : isUndoAvailable(); }
  // Whether the line edit holds only a window of the text.
  bool windowed() const { return windowed_; }
  qsizetype windowStart() const { return offset_; }
  // The input a command refused: screen readers read its text as an invalid entry.
  bool invalidEntry() const { return invalidEntry_; }
  void setInvalidEntry(bool invalid);

  // The line edit's standard context menu, its items acting on the whole text.
  QMenu* createWholeTextMenu();

  // Where the line edit lays out its text: its contents less the text margins and the
  // blank it keeps on either side.
  QRect textRoom() const;
  // Whether the text shows whole, unscrolled and unclipped, in textRoom().
  bool showsWholeText() const;
  // A field that keeps its text whole where the style's text margins would cut it: the
  // margins the style gives are narrowed, on both sides alike, as far as the text needs
  // and at most to a pixel inside the field's edge. The field's size never changes; a
  // text too wide for even that keeps the style's margins.
  //
  //   Fusion (frame 1, margins 0), "  94.868"   -> margins 0, as the style has them
  //   frame 3, margins 8, "  94.868" in 60 px   -> margins 8 - d each side, d what it lacks
  void setKeepsTextWhole(bool keep);

 public slots:
  void selectWholeText();
  void copyWhole();
  void cutWhole();
  void pasteWhole();
  void undoWhole();
  void redoWhole();
  void deleteWholeSelection();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // One change of the whole text: at `position`, `removed` replaced by `inserted`.
  struct Splice {
    qsizetype position = 0;
    QString removed;
    QString inserted;
  };
  // A selection in the whole text; `cursor` is the end the cursor stands at.
  struct Selection {
    qsizetype anchor = 0;
    qsizetype cursor = 0;
    qsizetype start() const { return std::min(anchor, cursor); }
    qsizetype length() const { return std::max(anchor, cursor) - start(); }
  };

  void windowTextChanged(const QString& text);
  // Takes over the line edit's text whole, the window to follow.
  void enterWindowed();
  // Shows the window around `selection`'s cursor, with what of it falls inside.
  void showWindow(Selection selection);
  // Moves the window when the cursor nears its edge, or when it has grown too long.
  void followCursor();
  void scheduleFollow();
  Selection selection() const;
  // Replaces the selected part of the whole text (or inserts at the cursor).
  void replaceSelection(const QString& text);
  // Applies `splice` to the whole text, the cursor after what it inserted; recorded in
  // the undo history when `record`.
  void apply(const Splice& splice, bool record);
  void record(Splice splice);
  // Whether pasting `clip` would make the line edit's short text long.
  bool pastesLong(const QString& clip) const;
  // Back to the plain line edit where the text has become short and has no history.
  // The cursor and the selection are put back at `selection`.
  bool leaveWindowedIfShort(Selection selection);
  QRect textRoomWithin(const QMargins& margins) const;
  // The style's text margins, narrowed where the text needs it (setKeepsTextWhole).
  void fitTextMargins();

  bool windowed_ = false;
  bool invalidEntry_ = false;
  bool updating_ = false;  // the field itself is setting the line edit's text
  bool followPending_ = false;
  bool edited_ = false;  // the line edit's coming change of text is an edit
  QString whole_;        // the whole text while windowed
  QString shown_;        // the line edit's text: whole_.mid(offset_, shown_.size())
  qsizetype offset_ = 0;
  std::optional<Selection> wide_;  // a selection reaching beyond the window
  std::vector<Splice> undo_;
  std::vector<Splice> redo_;
  bool keepsTextWhole_ = false;
  QMargins styleMargins_;               // the text margins the style gave
  std::optional<QMargins> fitMargins_;  // the ones the field set in their place
};

}  // namespace ke::ui
