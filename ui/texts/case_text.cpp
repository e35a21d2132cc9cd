// SPDX-License-Identifier: MIT
#include "ui/texts/case_text.h"

#include <QStringList>

#include "calc/calc_error.h"
#include "command/field_captions.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// The caption of `field` on one line, as its label (or two labels) show it.
QString Caption(Field field) {
  const FieldCaption& caption = CaptionOf(Language::Russian, field);
  QString line = WindowText(caption.firstLine).trimmed();
  // Each part is trimmed before joining, so blanks that align the label's lines don't end up
  // inside the caption.
  if (!caption.secondLine.empty()) line += u' ' + WindowText(caption.secondLine).trimmed();
  return line;
}

// The field's text without its padding, on one line.
QString Value(const std::string& fieldText) {
  QString value = QString::fromStdString(fieldText);
  for (QChar& c : value) {
    // Each break character is replaced by itself, not dropped, so the words around it stay apart;
    // "\r\n" therefore leaves two blanks.
    if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return value.trimmed();
}

// `text` at most `length` characters: its first and last parts with "…" between.
QString CutShort(const QString& text, qsizetype length) {
  if (text.size() <= length) return text;
  // One character goes to the ellipsis and the tail gets the odd one: for 120, 59 + 1 + 60.
  // `length` must be at least 3, or the head is empty and the index below falls before the text.
  qsizetype head = (length - 1) / 2, tail = length - 1 - head;
  // A cut between the two halves of a surrogate pair would leave a broken character on that side,
  // so the lone half is dropped too and the result may be one or two shorter than `length`.
  if (text.at(head - 1).isHighSurrogate()) --head;
  if (text.at(text.size() - tail).isLowSurrogate()) --tail;
  return text.left(head) + QChar(0x2026) + text.right(tail);
}

}  // namespace

std::vector<ResultLineText> ResultLines(const FieldTexts& fields) {
  std::vector<ResultLineText> lines;
  // Goes in the order of the Field enumeration and adds a line for empty fields too, so the result
  // has kFieldCount lines whatever the case holds.
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    ResultLineText& text = lines.emplace_back();
    text.field = field;
    text.caption = Caption(field);
    text.value = Value(fields[field]);
    // An empty field shows no value, and then no unit either.
    const std::string_view unit = CaptionOf(Language::Russian, field).unit;
    if (!text.value.isEmpty() && !unit.empty()) text.unit = WindowText(unit);
  }
  return lines;
}

QString InputsHeadingText() { return WindowText(kInputsHeadingText); }
QString ResultsHeadingText() { return WindowText(kResultsHeadingText); }

QString ResultsText(const FieldTexts& fields) {
  QString text;
  for (const ResultLineText& line : ResultLines(fields)) {
    // The headings are put in when the loop reaches their field, so their places depend on the
    // order of the Field enumeration.
    if (line.field == Field::f) text += InputsHeadingText() + u'\n';
    if (line.field == kFirstResultField)  // the results' heading goes before it
      text += ResultsHeadingText() + u'\n';
    text += line.caption + u':';
    // The blank comes with the value, so an empty field's line ends right after the colon.
    if (!line.value.isEmpty()) text += u' ' + line.value;
    if (!line.unit.isEmpty()) text += u' ' + line.unit;
    text += u'\n';
  }
  return text;
}

QString ResultsText(const ComputeView& view) { return ResultsText(FieldTextsOf(view)); }

QString CaseNote(const CaseRecord& record, const FieldTexts& now) {
  // Leaves before record.completed is read below.
  if (!record.HasCase()) return {};
  // How the last Compute ended takes precedence: after a message or an error the inputs aren't
  // compared, even if they differ as well.
  switch (record.lastEnding) {
    case Ending::Message:
      // The message is translated before it goes into the sentence, while an error's report text
      // below is inserted as it is.
      return WindowText(kEndedWithMessageText).arg(WindowText(record.lastEndingText));
    case Ending::Error:
      // Line breaks are flattened first, so the note stays on one line; the limit applies to the
      // error's text, not to the sentence around it.
      return WindowText(kEndedWithErrorText)
          .arg(CutShort(Value(ReportText(record.lastEndingText)), kNoteErrorMaxLength));
    case Ending::Completed:
      break;
  }
  // Compares the inputs stored with the completed case with those the fields show now.
  const std::vector<Field> changed = record.completed->fields.ChangedInputs(now);
  if (changed.empty()) return {};
  QStringList captions;
  for (const Field field : changed) captions << Caption(field);
  return WindowText(kEditedSinceText).arg(captions.join(QStringLiteral("; ")));
}

QString CopiedText(const CaseRecord& record, const FieldTexts& now) {
  if (!record.HasCase()) return {};
  // Taken from the completed case, not from `now`, which serves only for the note: edits made
  // since then don't get mixed with older results.
  QString text = ResultsText(record.completed->fields);
  const QString note = CaseNote(record, now);
  if (!note.isEmpty()) text += note + u'\n';
  return text;
}

}  // namespace ke::ui
