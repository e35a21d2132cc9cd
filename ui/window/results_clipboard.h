// SPDX-License-Identifier: MIT
#pragma once

// The case to the clipboard, for a report: the five inputs and the six results as the
// fields show them, one a line, each with its caption and unit as the window writes them,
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
// The window offers it as one action, in the context menu of every edit field (after
// the field's own items) and of the panel's captions, units and headings, and on
// Ctrl+Shift+C anywhere in the window.

#include <QKeySequence>
#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "command/command_result.h"
#include "command/compute_view.h"
#include "ui/window/window_design.h"

class QAction;
class QLabel;
class QWidget;

namespace ke::ui {

class LongTextField;

inline constexpr std::string_view kCopyResultsText =
    QT_TRANSLATE_NOOP("MainWindow", "Копировать исходные данные и результаты");
inline constexpr QKeyCombination kCopyResultsKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C);
inline constexpr std::string_view kCopyResultsActionName = "copyResultsAction";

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

// What the copy puts on the clipboard: the case of the last completed Compute (`computed`)
// as ResultsText writes it, and, when the inputs the fields show now are not those, one
// more line that says so (kEditedSinceText); before a completed Compute, and after Clear,
// what the fields show.
inline constexpr std::string_view kEditedSinceText = QT_TRANSLATE_NOOP(
    "MainWindow", "Исходные данные в полях изменены после расчёта: результаты относятся к данным выше.");
QString CopiedText(const ComputeView& view, const std::optional<FieldTexts>& computed);

// Gives `window` the copy action (objectName kCopyResultsActionName, shortcut
// kCopyResultsKey, Qt::WindowShortcut) and the context menus that offer it, on the eleven
// `fields` (by Field) and on the panel's captions, units and headings among `labels` (by
// design::LabelId); the action copies CopiedText(view, computed), `computed` being the
// window's record of the last completed Compute. Returns the action, which the window
// owns. The captions' menu also offers, after it and a separator, every action of the
// window whose property kPanelMenuProperty is true, in the order they were added to the
// window (the report's print and save).
inline constexpr char kPanelMenuProperty[] = "knifePanelMenu";
QAction* InstallResultsClipboard(QWidget& window, const ComputeView& view, const std::optional<FieldTexts>& computed,
                                 std::span<LongTextField* const, kFieldCount> fields,
                                 std::span<QLabel* const, design::kLabelCount> labels);

}  // namespace ke::ui
