// SPDX-License-Identifier: MIT
#pragma once

// One page of a report, in the window's language, for a lab report or an answer key:
//
//   Имя: Иванов И. И.                          the batch row's carried columns, if any
//   Исследование влияния препятствий на ...    the window's heading        2026-12-20
//   knife-edge 1.1.0                                                       Страница 3
//   Вариант 1                                  when the inputs are a variant's
//   Исходные данные:                  Результаты:
//   Частота передатчика, f   100 МГц  Длина волны                    3 м
//   ...                               ...
//   Точный расчёт: множитель ослабления впервые равен 1 при ...      the h0 facts
//   [Chart1, the width of the page]
//   [Chart2]  [Chart3]
//
// The inputs and results are the fields' texts with their captions and units as the
// window writes them (ResultLines); the h0 facts are those of the h0 field's tooltip. A
// case that ended early gives its message or error text where the charts would be. The
// window's page is always of its last completed case; when the window has moved on from
// it, a line under the results says so (CaseNote).
// Every length is in points (1/72 inch): the painter is set up so that one unit is one.

#include <QDate>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/report_sink.h"
#include "command/completed_case.h"

class QFontMetricsF;
class QPainter;

namespace ke::ui {

class ReportCharts;

struct ReportCase {
  // The case: the inputs and the results (a result the command did not reach is empty).
  FieldTexts fields;
  // The completed case behind them, whose h0 facts the page gives; none for a case that
  // ended early.
  std::shared_ptr<const CompletedCase> completed;
  // A case that ended early: the message or the error text the page gives instead of the
  // charts; empty for a completed one.
  QString endingText;
  // The window's case when the window has moved on from it (CaseNote): one line under the
  // results; empty when it has not.
  QString noteText;
  std::vector<std::pair<QString, QString>> heading;  // name, value: at the top of the page
  std::optional<std::size_t> pageNumber;             // shown when set
  QDate date;
};

// The window's last completed case of `record` (which has one), `now` being what the
// window's fields show now.
ReportCase ReportCaseOf(const CaseRecord& record, const FieldTexts& now);
// The case of a command-line page (a batch row that could not be read has no fields, and
// its reason as the ending text).
ReportCase ReportCaseOf(const cli::ReportPage& page);

// Texts translated in the context "Report".
inline constexpr char kReportContext[] = "Report";

// Paints the page into `page`, the charts from `charts`, which show the case already.
void PaintReportPage(QPainter& painter, const QRectF& page, const ReportCase& content, const ReportCharts& charts);

// "knife-edge 1.1.0": the program and its version, the report's creator.
// `text` on one line where it fits `width`, else broken between the two words that make
// its two lines most even (the longer as short as it can be), so no word stands alone on a
// line of its own: "Исследование … распространение радиоволн." -> "Исследование влияния
// препятствий\nна распространение радиоволн.".
QString EvenlyBroken(const QString& text, const QFontMetricsF& metrics, double width);

QString ReportCreator();

}  // namespace ke::ui
