// SPDX-License-Identifier: MIT
#pragma once

// The last completed case to the clipboard, for a report: the text of case_text.h, the
// five inputs and the six results as the case's fields showed them, and, when the window
// has moved on from the case since, one more line that says so.
//
// The window offers it as one action, in the context menu of every edit field (after
// the field's own items) and of the panel's captions, units and headings, and on
// Ctrl+Shift+C anywhere in the window. Before a completed Compute, and after Clear, there
// is no case: the action is disabled (greyed in the menus, the key does nothing).

#include <QKeySequence>
#include <QString>
#include <span>
#include <string_view>

#include "command/completed_case.h"
#include "command/compute_view.h"
#include "ui/texts/window_faces.h"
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

// Gives `window` the copy action (objectName kCopyResultsActionName, shortcut
// kCopyResultsKey, Qt::WindowShortcut) and the context menus that offer it, on the eleven
// `fields` (by Field) and on the panel's captions, units and headings among `labels` (by
// design::LabelId); the action copies CopiedText(record, what `view`'s fields show),
// `record` being the window's record of the last completed case. Returns the action,
// which the window owns; it starts disabled. The captions' menu also offers, after it and a separator, every action of
// the window whose property kPanelMenuProperty is true, in the order they were added to the window (the report's print
// and save).
QAction* InstallResultsClipboard(QWidget& window, const ComputeView& view, const CaseRecord& record,
                                 std::span<LongTextField* const, kFieldCount> fields,
                                 std::span<QLabel* const, design::kLabelCount> labels);

}  // namespace ke::ui
