// SPDX-License-Identifier: MIT
#include "ui/report/report_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "command/compute_case.h"
#include "command/variants.h"
#include "ui/chart_tools/chart_design.h"
#include "ui/report/report_charts.h"
#include "ui/texts/case_text.h"
#include "ui/texts/clearance_tooltip.h"
#include "ui/texts/window_faces.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/error_report.h"

namespace ke::ui {
namespace {

// The page's look, in points.
struct PageLook {
  int bodyPoints;      // the captions, values and the date
  int smallPoints;     // the program's line and the h0 facts
  int headingPoints;   // the window's heading
  int namePoints;      // the carried columns (a student's name)
  double gap;          // between the page's blocks
  double columnGap;    // between the inputs and the results, and between Chart2 and Chart3
  double lineSpacing;  // times the font's height
  // The charts are laid out at their room divided by this and drawn this many times as
  // large: their texts and pens, made for the screen, come out at three quarters of it.
  double chartScale;
  double chart1Aspect;  // Chart1's height for its width, at most; Chart2 and Chart3 are square
  double valueShare;    // of a table's width, the most a value takes
  QRgb text, quiet, ending;
};
constexpr PageLook kLook = {10, 8, 14, 12, 8.0, 18.0, 1.25, 0.75, 0.55, 0.6, 0x000000, 0x505058, 0xA00000};

QFont PageFont(int points, bool bold = false) {
  QFont font;
  font.setFamilies({Text(design::kWindowFontFamilies[0]), Text(design::kWindowFontFamilies[1])});
  font.setPixelSize(points);  // the painter's unit is the point
  font.setBold(bold);
  return font;
}

QFont HeadingFont() {
  QFont font;
  font.setFamilies({Text(design::kHeadingFontFamilies[0]), Text(design::kHeadingFontFamilies[1])});
  font.setPixelSize(kLook.headingPoints);
  font.setItalic(true);
  return font;
}

double LineHeight(const QFont& font) { return QFontMetricsF(font).height() * kLook.lineSpacing; }

// Draws `text` at the top of `area` aligned by `align`, wrapped to its width between words
// and, within a word longer than a line (a typed text in an error), anywhere; gives its
// height. A text longer than the error box shows is cut in its middle as the box cuts it:
// the page has room for no more, and the wrapping of one long word takes time that grows
// with the square of its length.
double DrawBlock(QPainter& painter, const QRectF& area, const QFont& font, QRgb colour, const QString& whole,
                 Qt::Alignment align = Qt::AlignLeft) {
  const QString text = CutInTheMiddle(whole, kReportMaxLength);
  painter.setFont(font);
  painter.setPen(QColor(colour));
  QTextOption option(align | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const QRectF needed = painter.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e6), text, option);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), needed.height()), text, option);
  return needed.height();
}

// The inputs' or the results' lines under their heading, in a column of `area`'s width:
// the caption at the left, the value and unit ending at the right. Gives the height.
double DrawTable(QPainter& painter, const QRectF& area, const QString& heading,
                 const std::vector<ResultLineText>& lines) {
  const QFont bold = PageFont(kLook.bodyPoints, true), body = PageFont(kLook.bodyPoints);
  const double line = LineHeight(body);
  double y = area.top();
  painter.setPen(QColor(kLook.text));
  painter.setFont(bold);
  painter.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, heading);
  y += line;
  painter.setFont(body);
  const QFontMetricsF metrics(body);
  for (const ResultLineText& row : lines) {
    QString value = row.value;
    if (!row.unit.isEmpty()) value += u' ' + row.unit;
    // An input is what the user typed, of any length: at most kLook.valueShare of the
    // column, cut short in its middle; the caption takes what the value leaves, cut short
    // at its end where that is too little.
    value = metrics.elidedText(value, Qt::ElideMiddle, area.width() * kLook.valueShare);
    painter.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignRight | Qt::AlignVCenter, value);
    const double captionWidth = area.width() - metrics.horizontalAdvance(value) - kLook.columnGap / 2;
    painter.drawText(QRectF(area.left(), y, std::max(0.0, captionWidth), line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(row.caption, Qt::ElideRight, captionWidth));
    y += line;
  }
  return y - area.top();
}

QString Translated(const char* text) { return QCoreApplication::translate(kReportContext, text); }

}  // namespace

QString EvenlyBroken(const QString& text, const QFontMetricsF& metrics, double width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  qsizetype best = -1;
  double bestLonger = 0.0;
  for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
    const double longer =
        std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
    if (best < 0 || longer < bestLonger) {
      best = at;
      bestLonger = longer;
    }
  }
  return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

QString ReportCreator() { return QStringLiteral("knife-edge " KNIFE_VERSION); }

ReportCase ReportCaseOf(const CaseRecord& record, const FieldTexts& now) {
  ReportCase content;
  content.date = QDate::currentDate();
  if (!record.HasCase()) return content;
  content.completed = record.completed;
  content.fields = record.completed->fields;
  content.noteText = CaseNote(record, now);
  return content;
}

ReportCase ReportCaseOf(const cli::ReportPage& page) {
  ReportCase content;
  content.date = QDate::currentDate();

  for (const cli::PassThroughCell& line : page.heading)
    content.heading.emplace_back(QString::fromStdString(line.name), QString::fromStdString(line.value));
  if (page.numbered) content.pageNumber = page.number;
  const cli::CaseReport& report = *page.report;
  if (!report.outcome) {
    content.endingText = QString::fromStdString(report.badRow);
    return content;
  }
  const CaseOutcome& outcome = *report.outcome;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) content.fields[kInputFields[i]] = outcome.inputs[i];
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    if (outcome.results[i]) content.fields[kResultFields[i]] = *outcome.results[i];
  }
  if (outcome.ending == Ending::Completed && outcome.computed) {
    auto completed = std::make_shared<CompletedCase>();
    completed->fields = content.fields;
    completed->decimalSeparator = page.decimalSeparator;
    completed->computed = *outcome.computed;
    content.completed = std::move(completed);
  } else {
    content.endingText = QString::fromStdString(outcome.message);
  }
  return content;
}

void PaintReportPage(QPainter& painter, const QRectF& page, const ReportCase& content, const ReportCharts& charts) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const double left = page.left(), width = page.width();
  double y = page.top();

  // Step 1: the carried columns, then the heading with the date, the program's line with
  // the page's number, and the variant.
  const QFont name = PageFont(kLook.namePoints, true), body = PageFont(kLook.bodyPoints),
              small = PageFont(kLook.smallPoints);
  for (const auto& [key, value] : content.heading)
    y += DrawBlock(painter, QRectF(left, y, width, 0.0), name, kLook.text, key + QStringLiteral(": ") + value);
  const QString date = content.date.toString(Qt::ISODate);
  const double dateWidth = QFontMetricsF(body).horizontalAdvance(date);
  DrawBlock(painter, QRectF(left, y, width, 0.0), body, kLook.text, date, Qt::AlignRight);
  const double headingWidth = width - dateWidth - kLook.columnGap;
  y += DrawBlock(painter, QRectF(left, y, headingWidth, 0.0), HeadingFont(), kLook.text,
                 EvenlyBroken(WindowText(design::kHeadingText).trimmed(),
                              QFontMetricsF(HeadingFont(), painter.device()), headingWidth));
  if (content.pageNumber)
    DrawBlock(painter, QRectF(left, y, width, 0.0), small, kLook.quiet,
              Translated(QT_TRANSLATE_NOOP("Report", "Страница %1")).arg(*content.pageNumber), Qt::AlignRight);
  y += DrawBlock(painter, QRectF(left, y, width, 0.0), small, kLook.quiet, ReportCreator());
  if (const std::optional<int> variant = VariantOf(content.fields))
    y += DrawBlock(painter, QRectF(left, y, width, 0.0), PageFont(kLook.bodyPoints, true), kLook.text,
                   Translated(QT_TRANSLATE_NOOP("Report", "Вариант %1")).arg(*variant));
  y += kLook.gap;

  // Step 2: the inputs and the results side by side, then the h0 facts.
  const std::vector<ResultLineText> lines = ResultLines(content.fields);
  const auto firstResult = lines.begin() + static_cast<std::ptrdiff_t>(kFirstResultField);
  const double column = (width - kLook.columnGap) / 2;
  const double inputs =
      DrawTable(painter, QRectF(left, y, column, 0.0), InputsHeadingText(), {lines.begin(), firstResult});
  const double results = DrawTable(painter, QRectF(left + column + kLook.columnGap, y, column, 0.0),
                                   ResultsHeadingText(), {firstResult, lines.end()});
  y += std::max(inputs, results) + kLook.gap / 2;
  if (!content.noteText.isEmpty())
    y += DrawBlock(painter, QRectF(left, y, width, 0.0), body, kLook.ending, content.noteText) + kLook.gap / 2;
  if (content.completed) {
    const QString facts = ClearanceTooltip(*content.completed);
    y += DrawBlock(painter, QRectF(left, y, width, 0.0), small, kLook.quiet, facts);
  }
  y += kLook.gap;

  // Step 3: the text that ended the case, or the three charts in the room that is left.
  if (!content.endingText.isEmpty()) {
    DrawBlock(painter, QRectF(left, y, width, 0.0), PageFont(kLook.bodyPoints, true), kLook.ending, content.endingText);
    painter.restore();
    return;
  }
  const double room = std::max(0.0, page.bottom() - y);
  const double square = std::max(0.0, std::min((width - kLook.columnGap) / 2, (room - kLook.gap) / 2));
  const double chart1 = std::max(0.0, std::min(width * kLook.chart1Aspect, room - kLook.gap - square));
  // Each chart in its cell: the first row across the page, its columns sharing the width;
  // the second row's squares at its two sides.
  const double secondRow = y + chart1 + kLook.gap;
  const double columnWidth = width / design::kChartGridColumns;
  for (const design::ChartDesign& row : design::kCharts) {
    const design::ChartCell& cell = row.cell;
    QRectF slot(left + columnWidth * cell.column, y, columnWidth * cell.columns, chart1);
    if (cell.row > 0) {
      const bool last = cell.column + cell.columns == design::kChartGridColumns;
      slot = QRectF(last ? left + width - square : left, secondRow, square, square);
    }
    charts.paint(row.id, painter, slot, kLook.chartScale);
  }
  painter.restore();
}

}  // namespace ke::ui
