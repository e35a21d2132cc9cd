// SPDX-License-Identifier: MIT
#pragma once

// A report drawn onto a paged device, page after page: a PDF (QPdfWriter) or a printer
// (QPrinter). The painter is set up so that one unit is one point, with the origin at the
// top-left corner of the page's printable area; a PDF is A4 portrait with margins of
// 15 mm, its title and creator set, a printer has the page size and margins its dialog
// chose. A PDF keeps its texts as text in embedded fonts (they can be searched and
// copied) and its charts as paths.

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;

namespace ke::ui {

class ReportCharts;
struct ReportCase;
struct SeriesReport;

// A4 portrait, 15 mm margins, `title` and the program as the creator.
void SetUpPdfWriter(QPdfWriter& writer, const QString& title);

// The report's title: the window's heading, and the page's variant if it has one.
QString ReportTitle(const ReportCase& content);

class ReportDocument {
 public:
  // Starts painting on `device`; isActive() tells whether it could.
  explicit ReportDocument(QPagedPaintDevice& device);
  bool isActive() const { return painter_.isActive(); }

  // The next page; `charts` show its case already.
  void addPage(const ReportCase& content, const ReportCharts& charts);
  // The pages of a series of computations: its chart and table (report_series.h).
  void addSeriesPages(const SeriesReport& series);

  // Ends the document; false when the device could not take it.
  bool finish();

 private:
  // A new page (the first one is there already), painted by `paint` in points into its
  // printable area.
  void paintPage(const std::function<void(const QRectF& area)>& paint);

  QPagedPaintDevice& device_;
  QPainter painter_;
  bool first_ = true;
};

// One page as a PDF document, and the pages of `series` after it when given.
QByteArray ReportPdf(const ReportCase& content, const ReportCharts& charts, const SeriesReport* series = nullptr);

}  // namespace ke::ui
