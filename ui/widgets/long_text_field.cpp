// SPDX-License-Identifier: MIT
#include "ui/widgets/long_text_field.h"

#include <QAccessible>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "ui/widgets/bounded_undo.h"
#include "ui/widgets/long_text_field_accessible.h"

namespace ke::ui {
namespace {

// Edits a text of any length through a line edit that, for long texts, shows a slice of it. A
// change the line edit makes to the slice arrives in windowTextChanged, is reduced to one splice
// and written into the whole text; a change the field makes itself goes through apply, then
// showWindow refills the line edit. Both paths keep shown_ equal to the part of whole_ that starts
// at offset_, and updating_ tells the field's own setText from a foreign one. Cursor moves queue
// followCursor, which shifts the slice, or hands a short text with no history back to the plain
// line edit.
bool MatchesAny(QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys) {
  return std::any_of(keys.begin(), keys.end(), [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

// A key that types its text, as the line edit takes one.
bool TypesText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;
  // A character beyond the first plane arrives as a surrogate pair.
  const char32_t first = text.size() > 1 && QChar::isSurrogate(text.at(0).unicode())
                             ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                             : text.at(0).unicode();
  return QChar::isPrint(first) && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
}

// The blank the line edit keeps between its text room's edges and the text, on each side.
constexpr int kTextBlank = 2;

// What of `deficit` pixels two sides give up, alike where they can, each at most its
// `spare`; nothing where the two together cannot give all of it.
std::pair<int, int> Narrowing(int deficit, int spareFirst, int spareSecond) {
  if (deficit <= 0 || deficit > spareFirst + spareSecond) return {0, 0};
  int first = std::min(spareFirst, (deficit + 1) / 2);
  const int second = std::min(spareSecond, deficit - first);
  first = deficit - second;
  return {first, second};
}

}  // namespace

LongTextField::LongTextField(const QString& text, QWidget* parent) : QLineEdit(parent) {
  // Done before anything can ask for this field's accessible interface; otherwise Qt's own
  // interface would answer with the window's text.
  InstallLongTextFieldAccessibility();
  // A line edit is limited to 32767 characters unless told otherwise, and setText would cut a
  // longer text there.
  setMaxLength(std::numeric_limits<int>::max());
  // Set before the signals are connected, so windowTextChanged does not see it; the constructor's
  // last line makes up for that with its own length check.
  setText(text);
  // The line edit tells of an edit (a key, an input method, a drop, insert) before the
  // change of its text; a text given to it whole (setText) comes without.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  connect(this, &QLineEdit::textChanged, this, &LongTextField::windowTextChanged);
  // Catches moves made outside keyPressEvent, such as a mouse click. Moves made by showWindow are
  // left out through updating_, or placing the window would ask for another placement.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    if (windowed_ && !updating_) scheduleFollow();
  });
  if (text.size() > kWindowedFrom) enterWindowed();
}

QString LongTextField::wholeText() const { return windowed_ ? whole_ : text(); }

// The histories go first because their splices hold positions in the old text. A long text goes
// straight to showWindow, so the line edit never receives it whole. In the short case windowed_ is
// cleared and updating_ set before setText, which keeps windowTextChanged out of it.
void LongTextField::setWholeText(const QString& text) {
  undo_.clear();
  redo_.clear();
  wide_.reset();
  if (text.size() > kWindowedFrom) {
    windowed_ = true;
    whole_ = text;
    showWindow({text.size(), text.size()});
    return;
  }
  windowed_ = false;
  whole_.clear();
  shown_.clear();
  offset_ = 0;
  const bool wasUpdating = std::exchange(updating_, true);
  setText(text);
  updating_ = wasUpdating;
}

qsizetype LongTextField::wholeCursorPosition() const { return windowed_ ? selection().cursor : cursorPosition(); }

void LongTextField::setWholeCursorPosition(qsizetype position) {
  if (!windowed_) {
    setCursorPosition(static_cast<int>(position));
    return;
  }
  position = std::clamp<qsizetype>(position, 0, whole_.size());
  showWindow({position, position});
}

QString LongTextField::wholeSelectedText() const {
  if (!windowed_) return selectedText();
  const Selection s = selection();
  return whole_.mid(s.start(), s.length());
}

qsizetype LongTextField::wholeSelectionStart() const {
  if (!windowed_) return hasSelectedText() ? selectionStart() : -1;
  const Selection s = selection();
  return s.length() > 0 ? s.start() : -1;
}

// The cursor may lie before the anchor; the negative length then makes the line edit put its
// cursor at the left end. While windowed the positions are not clamped here, so both must lie
// within 0 and the size of the whole text.
void LongTextField::setWholeSelection(qsizetype anchor, qsizetype cursor) {
  if (!windowed_) {
    setSelection(static_cast<int>(anchor), static_cast<int>(cursor - anchor));
    return;
  }
  showWindow({anchor, cursor});
}

void LongTextField::replaceWholeText(qsizetype start, qsizetype length, const QString& replacement) {
  // Judged by the length after the change: in a text of 16384 characters, replacing one by one
  // stays with the line edit and its undo, replacing one by two gives 16385 and goes through the
  // whole text.
  if (!windowed_ && text().size() - length + replacement.size() <= kWindowedFrom) {
    if (length > 0) {
      setSelection(static_cast<int>(start), static_cast<int>(length));
    } else {
      setCursorPosition(static_cast<int>(start));
    }
    insert(replacement);
    return;
  }
  // This starts with empty histories, so the replacement becomes the first entry of the field's
  // own undo, unless it is too large to keep.
  if (!windowed_) enterWindowed();
  apply({start, whole_.mid(start, length), replacement}, true);
}

// The line edit reports a start and a length, and the side its cursor stands on gives the
// direction. With offset_ 1000, a selection of 5 from 10 and the cursor at 10, the result is
// anchor 1015, cursor 1010. A wide selection is answered first, as the line edit knows just the
// part inside the window.
LongTextField::Selection LongTextField::selection() const {
  if (wide_) return *wide_;
  const qsizetype cursor = offset_ + cursorPosition();
  if (!hasSelectedText()) return {cursor, cursor};
  const qsizetype start = offset_ + selectionStart();
  const qsizetype end = start + selectionLength();
  return {cursor == start ? end : start, cursor};
}

// --- Keeping the whole text ---------------------------------------------------------------

void LongTextField::windowTextChanged(const QString& text) {
  const bool edited = std::exchange(edited_, false);
  if (updating_) return;
  if (!windowed_ || !edited) {
    // Not an edit but a new text given to the line edit (setText): the whole text now.
    if (windowed_) {
      windowed_ = false;
      whole_.clear();
      shown_.clear();
      offset_ = 0;
      wide_.reset();
      undo_.clear();
      redo_.clear();
    }
    if (text.size() > kWindowedFrom) enterWindowed();
    return;
  }
  // What changed lies between the common start and the common end of the two windows.
  const qsizetype shorter = std::min(shown_.size(), text.size());
  const qsizetype start = std::mismatch(shown_.begin(), shown_.begin() + shorter, text.begin()).first - shown_.begin();
  const qsizetype end =
      std::mismatch(shown_.rbegin(), shown_.rbegin() + (shorter - start), text.rbegin()).first - shown_.rbegin();
  Splice splice{offset_ + start, shown_.mid(start, shown_.size() - start - end),
                text.mid(start, text.size() - start - end)};
  whole_.replace(splice.position, splice.removed.size(), splice.inserted);
  shown_ = text;
  wide_.reset();
  record(std::move(splice));
  scheduleFollow();
}

// Leaves the line edit's text untouched: with offset_ 0 and shown_ equal to whole_ the state is
// already consistent, merely too wide. The queued followCursor cuts it down, since a text above
// 16384 characters exceeds twice kWindowLength. The line edit's own undo is not carried over.
void LongTextField::enterWindowed() {
  windowed_ = true;
  whole_ = text();
  shown_ = whole_;
  offset_ = 0;
  wide_.reset();
  undo_.clear();
  redo_.clear();
  scheduleFollow();
}

void LongTextField::showWindow(Selection selection) {
  const qsizetype size = whole_.size();
  qsizetype start =
      std::clamp<qsizetype>(selection.cursor - kWindowLength / 2, 0, std::max<qsizetype>(0, size - kWindowLength));
  qsizetype end = std::min(size, start + kWindowLength);
  // A surrogate pair is never split by the window's edges.
  if (start > 0 && whole_.at(start).isLowSurrogate()) --start;
  if (end < size && whole_.at(end).isLowSurrogate()) ++end;
  const bool wasUpdating = std::exchange(updating_, true);
  offset_ = start;
  shown_ = whole_.mid(start, end - start);
  setText(shown_);
  const qsizetype anchor = std::clamp(selection.anchor, start, end) - start;
  const qsizetype cursor = selection.cursor - start;
  if (anchor != cursor) {
    setSelection(static_cast<int>(anchor), static_cast<int>(cursor - anchor));
  } else {
    setCursorPosition(static_cast<int>(cursor));
  }
  wide_.reset();
  if (selection.anchor < start || selection.anchor > end) wide_ = selection;
  updating_ = wasUpdating;
}

void LongTextField::scheduleFollow() {
  if (std::exchange(followPending_, true)) return;
  QMetaObject::invokeMethod(
      this, [this] { followCursor(); }, Qt::QueuedConnection);
}

void LongTextField::followCursor() {
  // Cleared first, so that a change from here on can queue the next call.
  followPending_ = false;
  // The field may have gone back to a plain line edit since the call was queued.
  if (!windowed_) return;
  if (leaveWindowedIfShort(selection())) return;
  const qsizetype cursor = cursorPosition();
  const bool moreBefore = offset_ > 0;
  const bool moreAfter = offset_ + shown_.size() < whole_.size();
  // An edge that is also an end of the text does not count. Otherwise a cursor at position 0 would
  // rebuild the window again and again.
  const bool nearStart = moreBefore && cursor < kWindowMargin;
  const bool nearEnd = moreAfter && shown_.size() - cursor < kWindowMargin;
  const bool tooLong = shown_.size() > 2 * kWindowLength;
  // Deleting inside the window shrinks it while more text waits outside; rebuilding fills it up to
  // kWindowLength again.
  const bool tooShort = shown_.size() < kWindowLength && (moreBefore || moreAfter);
  if (nearStart || nearEnd || tooLong || tooShort) showWindow(selection());
}

bool LongTextField::leaveWindowedIfShort(Selection selection) {
  // The line edit knows nothing of the field's splices, so a short text stays windowed while there
  // is something to undo or redo.
  if (whole_.size() > kWindowedFrom || !undo_.empty() || !redo_.empty()) return false;
  windowed_ = false;
  const bool wasUpdating = std::exchange(updating_, true);
  // whole_ must reach the line edit before it is cleared below, and windowed_ is already false, so
  // the cursor signals queue nothing.
  setText(whole_);
  if (selection.anchor != selection.cursor) {
    setSelection(static_cast<int>(selection.anchor), static_cast<int>(selection.cursor - selection.anchor));
  } else {
    setCursorPosition(static_cast<int>(selection.cursor));
  }
  updating_ = wasUpdating;
  whole_.clear();
  shown_.clear();
  offset_ = 0;
  wide_.reset();
  return true;
}

// Works on whole_, so it must be called while windowed. Putting nothing over nothing returns
// early: it would add an empty entry to the history and clear redo_.
void LongTextField::replaceSelection(const QString& text) {
  const Selection s = selection();
  if (s.length() == 0 && text.isEmpty()) return;
  apply({s.start(), whole_.mid(s.start(), s.length()), text}, true);
}

// splice.removed must be the text that stands at splice.position; its length alone decides what is
// cut out, with no check of the content.
void LongTextField::apply(const Splice& splice, bool recorded) {
  whole_.replace(splice.position, splice.removed.size(), splice.inserted);
  // Recorded before the mode is decided, because leaveWindowedIfShort looks at the histories.
  // Deleting 1 MiB is too large to keep, so the history is empty and the emptied field becomes a
  // plain line edit at once.
  if (recorded) record(splice);
  const qsizetype cursor = splice.position + splice.inserted.size();
  if (!leaveWindowedIfShort({cursor, cursor})) showWindow({cursor, cursor});
}

void LongTextField::record(Splice splice) {
  redo_.clear();
  // A change too large to keep drops the history, as the line edit's own is dropped.
  if (splice.removed.size() + splice.inserted.size() > kUndoTextLimit) {
    undo_.clear();
    return;
  }
  // Characters typed one after another are undone together.
  if (!undo_.empty()) {
    Splice& last = undo_.back();
    if (last.removed.isEmpty() && splice.removed.isEmpty() && splice.position == last.position + last.inserted.size() &&
        last.inserted.size() + splice.inserted.size() <= kUndoTextLimit) {
      last.inserted += splice.inserted;
      return;
    }
  }
  undo_.push_back(std::move(splice));
}

// --- What the user does -------------------------------------------------------------------

void LongTextField::selectWholeText() {
  if (!windowed_) {
    selectAll();
    return;
  }
  showWindow({0, whole_.size()});
}

void LongTextField::copyWhole() {
  if (!windowed_) {
    copy();
    return;
  }
  const QString text = wholeSelectedText();
  // With nothing selected the clipboard keeps what it had.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void LongTextField::cutWhole() {
  if (!windowed_) {
    cut();
    return;
  }
  if (isReadOnly() || selection().length() == 0) return;
  // Copied first, since the selection is gone after the replacement.
  copyWhole();
  replaceSelection({});
}

// The selected part is subtracted because the paste replaces it: 16000 characters with 1000
// selected take a clip of 1384 and stay short, and one of 1385 makes the text long.
bool LongTextField::pastesLong(const QString& clip) const {
  return !windowed_ && text().size() - selectedText().size() + clip.size() > kWindowedFrom;
}

void LongTextField::pasteWhole() {
  if (isReadOnly()) return;
  const QString clip = QGuiApplication::clipboard()->text();
  // A paste that makes the text long goes into the whole text, never into the line edit.
  if (pastesLong(clip)) {
    // selection() also holds before windowing, as offset_ is 0 and wide_ is empty in a plain line
    // edit.
    const Selection s = selection();
    enterWindowed();
    apply({s.start(), whole_.mid(s.start(), s.length()), clip}, true);
    return;
  }
  if (!windowed_) {
    paste();
    return;
  }
  // An empty clipboard over a selection deletes the selection.
  if (!clip.isEmpty() || selection().length() > 0) replaceSelection(clip);
}

void LongTextField::undoWhole() {
  if (!windowed_) {
    undo();
    return;
  }
  if (isReadOnly() || undo_.empty()) return;
  Splice splice = std::move(undo_.back());
  undo_.pop_back();
  // The inverse is the same splice with its texts swapped: "ab" inserted at 10 is undone by
  // replacing "ab" at 10 with nothing. It goes in unrecorded, as record would clear redo_.
  apply({splice.position, splice.inserted, splice.removed}, false);
  redo_.push_back(std::move(splice));
}

void LongTextField::redoWhole() {
  if (!windowed_) {
    redo();
    return;
  }
  if (isReadOnly() || redo_.empty()) return;
  Splice splice = std::move(redo_.back());
  redo_.pop_back();
  apply(splice, false);
  undo_.push_back(std::move(splice));
}

void LongTextField::deleteWholeSelection() {
  if (!windowed_) {
    del();
    return;
  }
  if (!isReadOnly()) replaceSelection({});
}

void LongTextField::keyPressEvent(QKeyEvent* event) {
  using Key = QKeySequence;
  if (!windowed_) {
    // The one key taken from a plain line edit; other keys reach it unchanged.
    if (event->matches(Key::Paste) && !isReadOnly() && pastesLong(QGuiApplication::clipboard()->text())) {
      pasteWhole();
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
    return;
  }
  followCursor();  // a window the line edit was given whole is cut down first
  // The call above can return a short text to the line edit. The key then starts over in the plain
  // branch, and the recursion ends there.
  if (!windowed_) {
    keyPressEvent(event);
    return;
  }
  const Selection s = selection();
  const qsizetype size = whole_.size();
  if (event->matches(Key::SelectAll)) {
    selectWholeText();
  } else if (event->matches(Key::Copy)) {
    copyWhole();
  } else if (event->matches(Key::Cut)) {
    cutWhole();
  } else if (event->matches(Key::Paste)) {
    pasteWhole();
  } else if (event->matches(Key::Undo)) {
    undoWhole();
  } else if (event->matches(Key::Redo)) {
    redoWhole();
  } else if (MatchesAny(event, {Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::MoveToStartOfDocument})) {
    // The line edit's own Home would stop at the start of the window.
    showWindow({0, 0});
  } else if (MatchesAny(event, {Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::MoveToEndOfDocument})) {
    showWindow({size, size});
  } else if (MatchesAny(event, {Key::SelectStartOfLine, Key::SelectStartOfBlock, Key::SelectStartOfDocument})) {
    // The anchor comes from the whole text, so Shift+Home after Shift+End turns the selection
    // around the same fixed point.
    showWindow({s.anchor, 0});
  } else if (MatchesAny(event, {Key::SelectEndOfLine, Key::SelectEndOfBlock, Key::SelectEndOfDocument})) {
    showWindow({s.anchor, size});
  } else if (wide_ && !isReadOnly() &&
             (event->key() == Qt::Key_Backspace ||
              MatchesAny(event, {Key::Delete, Key::DeleteStartOfWord, Key::DeleteEndOfWord}))) {
    // Left to the line edit, these keys would remove just the visible part of the selection.
    replaceSelection({});
  } else if (wide_ && !isReadOnly() && TypesText(event)) {
    replaceSelection(event->text());
  } else {
    // Any other key acts inside the window. A selection wider than it is extended by a
    // key that extends a selection, and given up once any other key has moved the cursor
    // or changed the selection there (a modifier alone does neither).
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = this->selectionLength();
    // Copied because an edit during the key handling resets wide_ through windowTextChanged.
    const std::optional<Selection> wide = wide_;
    QLineEdit::keyPressEvent(event);
    if (cursor != cursorPosition() || selectionStart != this->selectionStart() ||
        selectionLength != this->selectionLength()) {
      wide_.reset();
      if (wide && MatchesAny(event, {Key::SelectNextChar, Key::SelectPreviousChar, Key::SelectNextWord,
                                     Key::SelectPreviousWord})) {
        // Joins the old anchor in the whole text with the place the key has moved the window's
        // cursor to.
        showWindow({wide->anchor, offset_ + cursorPosition()});
      }
    }
    // Called directly, so the window is in place before the next key and need not wait for the
    // queued call.
    followCursor();
    return;
  }
  event->accept();
}

void LongTextField::mousePressEvent(QMouseEvent* event) {
  // While wide_ is set, selection() answers with it whatever the line edit shows, so it is given
  // up before the line edit handles the press.
  if (wide_) {
    const Selection s = *wide_;
    showWindow({s.cursor, s.cursor});
  }
  QLineEdit::mousePressEvent(event);
}

// The caller owns the menu. Items are matched by their order alone, so the two lists must follow
// the order of the line edit's menu.
QMenu* LongTextField::createWholeTextMenu() {
  QMenu* menu = createStandardContextMenu();
  // The line edit's items, in its order; a read-only field has no editing ones.
  struct Item {
    const char* name;
    void (LongTextField::*slot)();
    bool enabled;
  };
  const bool selected = wholeSelectedText().size() > 0;
  const bool undoable = windowed_ ? !undo_.empty() : isUndoAvailable();
  const bool redoable = windowed_ ? !redo_.empty() : isRedoAvailable();
  // True for an empty text as well, which disables select all there.
  const bool allSelected = wholeSelectedText().size() == wholeText().size();
  const bool pastable = !QGuiApplication::clipboard()->text().isEmpty();
  const std::vector<Item> editable = {
      {"edit-undo", &LongTextField::undoWhole, undoable},
      {"edit-redo", &LongTextField::redoWhole, redoable},
      {"edit-cut", &LongTextField::cutWhole, selected},
      {"edit-copy", &LongTextField::copyWhole, selected},
      {"edit-paste", &LongTextField::pasteWhole, pastable},
      {"edit-delete", &LongTextField::deleteWholeSelection, selected},
      {"select-all", &LongTextField::selectWholeText, !allSelected},
  };
  const std::vector<Item> readOnly = {
      {"edit-copy", &LongTextField::copyWhole, selected},
      {"select-all", &LongTextField::selectWholeText, !allSelected},
  };
  const std::vector<Item>& items = isReadOnly() ? readOnly : editable;
  std::size_t next = 0;
  for (QAction* action : menu->actions()) {
    // Separators and submenus use up no item, which keeps the list in step with the remaining
    // actions.
    if (action->isSeparator() || action->menu() != nullptr || next == items.size()) continue;
    const Item& item = items[next++];
    action->setObjectName(QLatin1String(item.name));
    // Short texts keep the line edit's own connections; paste is always the field's,
    // so that a long paste never reaches the line edit whole.
    if (!windowed_ && item.slot != &LongTextField::pasteWhole) continue;
    // The line edit connects its items to itself and to its text control, a child.
    action->disconnect(this);
    for (QObject* child : children()) action->disconnect(child);
    // The line edit set this from its window and its own history, so the state for the whole text
    // replaces it.
    action->setEnabled(item.enabled);
    connect(action, &QAction::triggered, this, item.slot);
  }
  return menu;
}

QRect LongTextField::textRoom() const { return textRoomWithin(textMargins()); }

QRect LongTextField::textRoomWithin(const QMargins& margins) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  return contents.marginsRemoved(margins).adjusted(kTextBlank, 0, -kTextBlank, 0);
}

bool LongTextField::showsWholeText() const {
  if (windowed_) return false;  // far wider than any field
  const QRect room = textRoom();
  // The line edit scrolls a text whose advance and one pixel exceed its room.
  const int width = static_cast<int>(std::lround(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
  return width <= room.width() && fontMetrics().height() <= room.height();
}

void LongTextField::setKeepsTextWhole(bool keep) {
  if (keep == keepsTextWhole_) return;
  keepsTextWhole_ = keep;
  if (keep) {
    styleMargins_ = textMargins();
    connect(this, &QLineEdit::textChanged, this, &LongTextField::fitTextMargins);
    fitTextMargins();
    return;
  }
  disconnect(this, &QLineEdit::textChanged, this, &LongTextField::fitTextMargins);
  if (fitMargins_) setTextMargins(styleMargins_);
  fitMargins_.reset();
}

void LongTextField::fitTextMargins() {
  if (!keepsTextWhole_) return;
  QMargins margins = styleMargins_;
  if (!windowed_) {
    const QRect room = textRoomWithin(margins);
    // The room may reach a pixel inside the field's edge, the frame's outermost line.
    const QRect widest = rect().adjusted(1 + kTextBlank, 1, -1 - kTextBlank, -1);
    const int width = static_cast<int>(std::lround(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
    const auto [left, right] =
        Narrowing(width - room.width(), room.left() - widest.left(), widest.right() - room.right());
    const auto [top, bottom] =
        Narrowing(fontMetrics().height() - room.height(), room.top() - widest.top(), widest.bottom() - room.bottom());
    margins -= QMargins(left, top, right, bottom);
  }
  fitMargins_ = margins;
  if (textMargins() != margins) setTextMargins(margins);
}

bool LongTextField::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  const QEvent::Type type = event->type();
  if (keepsTextWhole_ && (type == QEvent::Polish || type == QEvent::StyleChange)) {
    // A style sets its margins as it polishes the field; one that sets none leaves the
    // field's own, which are not the style's.
    styleMargins_ = fitMargins_ && textMargins() == *fitMargins_ ? QMargins() : textMargins();
    fitTextMargins();
  } else if (keepsTextWhole_ && type == QEvent::FontChange) {
    fitTextMargins();
  }
  return handled;
}

void LongTextField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  fitTextMargins();
}

void LongTextField::setInvalidEntry(bool invalid) {
  if (invalid == invalidEntry_) return;
  invalidEntry_ = invalid;
  QAccessibleEvent event(this, QAccessible::TextAttributeChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ke::ui
