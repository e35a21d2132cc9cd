// SPDX-License-Identifier: MIT
#pragma once

// A case in words, as the copy and the report page give it: the five inputs and the six
// results, one a line, each with its caption and unit as the window's labels write them,
// under the two headings of the panel:
//
//   Исходные данные:
//   Частота передатчика, f: 100 МГц
//   ...
//   Число зон Френеля: 8
//   Результаты:
//   Длина волны: 3 м
//   Волновое число: 2.094
//   Величина просвета (множ.ослаб. = 1): 94.868 м
//   ...
//   Множитель ослабления: -2.397 дБ
//
// A value is the field's text without the blanks that pad it to its width ("   2.094"
// -> "2.094"); a line break inside it becomes a blank, so every field keeps one line. A
// two-line caption is joined with one blank. Every line ends in '\n'.
//
// After it, where the case is the last completed one and the window has moved on, one line
// says so (CaseNote): that the last Compute ended with a message or an error, or else which
// inputs the fields now show otherwise.

#include <QString>
#include <string_view>
#include <vector>

#include "calc/translation_mark.h"
#include "command/completed_case.h"
#include "command/compute_view.h"

namespace ke::ui {

inline constexpr std::string_view kInputsHeadingText = KE_TRANSLATE_NOOP("MainWindow", "Исходные данные:");
inline constexpr std::string_view kResultsHeadingText = KE_TRANSLATE_NOOP("MainWindow", "Результаты:");

// One line of the text: the caption, the value without its padding and the unit (empty
// where there is none, and where the value is empty).
struct ResultLineText {
  Field field;
  QString caption;
  QString value;
  QString unit;
};
// The eleven lines, inputs first, in the window's language; and the panel's two headings.
std::vector<ResultLineText> ResultLines(const FieldTexts& fields);
QString InputsHeadingText();
QString ResultsHeadingText();

// The text described above, from `fields`, or from the field texts of `view`.
QString ResultsText(const FieldTexts& fields);
QString ResultsText(const ComputeView& view);

// The line after the case of `record` when the window has moved on from it, `now` being
// what the fields show now; empty when it has not (or there is no case):
//   the last Compute ended with a message  kEndedWithMessageText, the message in the
//                                          window's language
//   ... with an error                      kEndedWithErrorText, the error's report text
//                                          (a long one cut in its middle)
//   else the inputs differ                 kEditedSinceText, the captions of the inputs
//                                          that differ, "; " between them
inline constexpr std::string_view kEditedSinceText = KE_TRANSLATE_NOOP(
    "MainWindow", "Исходные данные в полях изменены после расчёта (%1): результаты относятся к данным выше.");
inline constexpr std::string_view kEndedWithMessageText =
    KE_TRANSLATE_NOOP("MainWindow", "Последний расчёт остановлен сообщением «%1»: результаты относятся к данным выше.");
inline constexpr std::string_view kEndedWithErrorText =
    KE_TRANSLATE_NOOP("MainWindow", "Последний расчёт прерван ошибкой «%1»: результаты относятся к данным выше.");
inline constexpr qsizetype kNoteErrorMaxLength = 120;  // characters of an error's text in the line
QString CaseNote(const CaseRecord& record, const FieldTexts& now);

// What the copy puts on the clipboard: the last completed case, with its note line, if
// any, ending in '\n'; empty while there is no case.
QString CopiedText(const CaseRecord& record, const FieldTexts& now);

}  // namespace ke::ui
