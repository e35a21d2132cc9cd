// SPDX-License-Identifier: MIT
#pragma once

// The series of computations on the report (after the case's page, while the series
// window holds rows): its title, the chart of the chosen result as the window shows it,
// the width of the page, and the table below it, continued on further pages as needed:
//
//   Серия расчётов: h, м от -100 до 100, шаг 10
//   [the series chart]
//   h, м   Длина волны, м   Волновое число   …   Сообщение
//   -100   3                2.094            …
//
// Every length in points, as on the case's page.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

namespace ke::ui {

class LineChart;

struct SeriesReport {
  QString title;
  QStringList headings;
  std::vector<QStringList> rows;
  const LineChart* chart = nullptr;
};

// The series the window's series window shows, if it holds rows.
std::optional<SeriesReport> SeriesReportOf(const QWidget& window);

// Paints the rows from `first` into `page` (the chart too when `first` is 0); gives the
// row after the last one painted.
std::size_t PaintSeriesPage(QPainter& painter, const QRectF& page, const SeriesReport& series, std::size_t first);

}  // namespace ke::ui
