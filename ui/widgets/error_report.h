// SPDX-License-Identifier: MIT
#pragma once

// The application's error report: an error that ends an event handler is shown in a
// modal message box with the stop icon and one OK button, captioned with the application
// title. The message is shown with the report's '.' rule (ReportText). A long message (a
// refused text can be as long as a pasted megabyte) keeps its start and its end and loses
// its middle, marked by "…", so the box comes up at once and fits on the screen.

#include <QString>
#include <string_view>

class QMessageBox;
class QWidget;

namespace ke::ui {

inline constexpr qsizetype kReportMaxLength = 400;  // characters shown whole up to here
inline constexpr QChar kReportCut = QChar(0x2026);  // "…"

// ReportText(message) as a QString, its middle cut out when it is longer than
// kReportMaxLength: the first and last characters are kept, kReportMaxLength in all with
// the cut mark.
//   "'" + 1 MB of 'a' + "' is not a valid integer value" ->
//   "'aaa…aaa' is not a valid integer value."  (400 characters)
QString ReportBoxText(std::string_view message);

// `text` with its middle cut out as ReportBoxText cuts it when it is longer than
// `maxLength`: the first and last characters kept, `maxLength` in all with the cut mark,
// no surrogate pair split.
QString CutInTheMiddle(const QString& text, qsizetype maxLength);

// The name of the view that shows the report's text in the box (report_text_view.h).
inline constexpr char kReportTextViewName[] = "reportText";

// Replaces the box's label by the report's wrapping view, holding the box's text(): a long
// run without a blank (a path, a refused text) is shown whole within the box.
void ShowInWrappingView(QMessageBox& box);

// Shows `text` in the modal critical box captioned `caption` and returns when the user
// has closed it. The box shows the text whole, wrapped within its width (a run without a
// blank is broken anywhere), and holds exactly `text`: QMessageBox::text(), the shown
// view, what is read aloud and what is copied.
void ShowErrorReport(const QString& caption, const QString& text);

}  // namespace ke::ui
