// SPDX-License-Identifier: MIT
#include "ui/report/report_series.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/series_window.h"
#include "ui/texts/window_faces.h"

namespace ke::ui {
namespace {

constexpr int kTitlePoints = 12;
constexpr int kTablePoints = 7;
constexpr double kChartShare = 0.4;  // of the page's height, on the first page
constexpr double kGap = 8.0;
constexpr double kCellPadding = 4.0;
// The floor for a column before stretching, so a column of empty or very short cells keeps a place
// for its heading.
constexpr double kMinColumnWidth = 48.0;
// The heading row takes this many body row heights whether or not the headings wrap that far; a
// longer one has no more room reserved for it.
constexpr int kHeadingLines = 4;

QFont TableFont(int points, bool bold) {
  QFont font;
  font.setFamilies({QString::fromUtf8(design::kWindowFontFamilies[0].data()),
                    QString::fromUtf8(design::kWindowFontFamilies[1].data())});
  // setPointSize would be converted through the paint device's resolution, so 7 would no longer
  // mean 7 of the painter's units.
  font.setPixelSize(points);  // the painter's unit is the point
  font.setBold(bold);
  return font;
}

}  // namespace

std::optional<SeriesReport> SeriesReportOf(const QWidget& window) {
  const auto* tools = window.findChild<PhysicsToolsController*>();
  const SeriesWindow* series = tools != nullptr ? tools->seriesWindow() : nullptr;
  if (series == nullptr || series->rows().empty()) return std::nullopt;
  SeriesReport report;
  report.title = series->title();
  // The table text holds one row a line with tabs between the cells, the headings first. Skipping
  // empty parts keeps a closing line break from becoming a row with one blank cell.
  const QStringList lines = series->tableText().split(u'\n', Qt::SkipEmptyParts);
  report.headings = lines.value(0).split(u'\t');
  for (qsizetype i = 1; i < lines.size(); ++i) report.rows.push_back(lines[i].split(u'\t'));
  // Borrowed from the series window, while the texts are copies: the report must not be painted
  // after that window's chart is gone.
  report.chart = &series->chart();
  return report;
}

// To print the whole series, call it page by page, passing each result as the next `first`, until
// it equals the number of rows. If no row fits, `first` comes back unchanged.
std::size_t PaintSeriesPage(QPainter& painter, const QRectF& page, const SeriesReport& series, std::size_t first) {
  double y = page.top();
  if (first == 0) {
    const QFont title = TableFont(kTitlePoints, true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    const double height = QFontMetricsF(title).height();
    painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter, series.title);
    y += height + kGap;
    // A chart without a size is left out, as both dimensions are divisors in the scale.
    if (series.chart != nullptr && series.chart->width() > 0 && series.chart->height() > 0) {
      // The smaller ratio keeps the chart's proportions within both limits: on a 500 x 700 page a
      // 1000 x 400 chart gets min(0.5, 280 / 400) = 0.5 and takes 500 x 200.
      const double scale =
          std::min(page.width() / series.chart->width(), page.height() * kChartShare / series.chart->height());
      // The shift and scale hold for the chart alone; without the restore the table would be drawn
      // scaled too. That is why y then advances by the scaled height.
      painter.save();
      painter.translate(page.left(), y);
      painter.scale(scale, scale);
      series.chart->paintChart(painter);
      painter.restore();
      y += series.chart->height() * scale + kGap;
    }
  }
  // The columns share the width as their widest cells ask; the headings wrap above them.
  const QFont bold = TableFont(kTablePoints, true), body = TableFont(kTablePoints, false);
  const QFontMetricsF bodyMetrics(body);
  // Widths are measured over all the rows, not just those of this page, so the columns stay in
  // line from page to page. A row with too few cells counts as blank there.
  std::vector<double> widths(static_cast<std::size_t>(series.headings.size()), kMinColumnWidth);
  for (qsizetype c = 0; c < series.headings.size(); ++c) {
    double& width = widths[static_cast<std::size_t>(c)];
    for (const QStringList& row : series.rows)
      width = std::max(width, bodyMetrics.horizontalAdvance(row.value(c)) + 2.0 * kCellPadding);
  }
  double total = 0.0;
  for (const double width : widths) total += width;
  // Widths of 48 and 152 on a page 500 wide give 2.5, so 120 and 380. A table wider than the page
  // gets a factor below 1, and body texts that no longer fit are elided.
  const double stretch = page.width() / total;  // the table spans the page
  const double rowHeight = bodyMetrics.height() + 2.0;
  // Paints one row at y and moves y below it, so the calls must come in page order. Flags of 0
  // mean a one-line row with elided texts; otherwise the text goes whole to drawText, which wraps
  // it.
  const auto paintRow = [&](const QStringList& cells, const QFont& font, double height, int flags) {
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double x = page.left();
    for (std::size_t c = 0; c < widths.size(); ++c) {
      // The padding is taken off after stretching and stays 4 points a side: a 48-point column
      // stretched by 2.5 leaves 112 for its text.
      const double width = widths[c] * stretch - 2.0 * kCellPadding;
      const QString text = cells.value(static_cast<qsizetype>(c));
      // Numbers right, the message left.
      const Qt::Alignment align = c + 1 == widths.size() ? Qt::AlignLeft : Qt::AlignRight;
      painter.drawText(QRectF(x + kCellPadding, y, width, height), static_cast<int>(align | Qt::AlignBottom) | flags,
                       flags == 0 ? metrics.elidedText(text, Qt::ElideRight, width) : text);
      x += widths[c] * stretch;
    }
    y += height;
  };
  paintRow(series.headings, bold, kHeadingLines * rowHeight, Qt::TextWordWrap);
  painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
  // An index into the whole series, not into the page. A row is painted only if it fits entirely:
  // with rows 10 high and the bottom at 700, one may start at 690 but not at 691.
  std::size_t row = first;
  while (row < series.rows.size() && y + rowHeight <= page.bottom()) paintRow(series.rows[row++], body, rowHeight, 0);
  return row;
}

}  // namespace ke::ui
