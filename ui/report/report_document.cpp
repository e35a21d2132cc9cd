// SPDX-License-Identifier: MIT
#include "ui/report/report_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

#include "command/variants.h"
#include "ui/report/report_page.h"
#include "ui/report/report_series.h"
#include "ui/texts/window_faces.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// Lays report pages on a paged device with one painter that lives as long as the ReportDocument.
// The constructor settles the margins and begins painting, both kinds of page go through
// paintPage(), and finish() ends the document, so the device's own settings come before
// construction. When painting could not begin, the page calls draw nothing and finish() gives
// false. ReportPdf() runs the whole sequence into memory.
constexpr double kPointsPerInch = 72.0;
constexpr double kMarginMillimetres = 15.0;

}  // namespace

void SetUpPdfWriter(QPdfWriter& writer, const QString& title) {
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                  QPageLayout::Millimeter));
  writer.setTitle(title);
  writer.setCreator(ReportCreator());
}

QString ReportTitle(const ReportCase& content) {
  QString title = WindowText(design::kHeadingText).trimmed();
  // The heading is a sentence; in a title before the dash its full stop would stand alone.
  if (title.endsWith(QLatin1Char('.'))) title.chop(1);
  // For variant 7 the untranslated title ends in " — Вариант 7"; without a variant it is the
  // heading alone.
  if (const std::optional<int> variant = VariantOf(content.fields))
    title += QStringLiteral(" — ") + QCoreApplication::translate(kReportContext, "Вариант %1").arg(*variant);
  return title;
}

ReportDocument::ReportDocument(QPagedPaintDevice& device) : device_(device) {
  // The page keeps the PDF's margins at least, whatever a printer would allow.
  const QMarginsF given = device.pageLayout().margins(QPageLayout::Millimeter);
  // Side by side the larger one wins: 5 mm at the left and 20 mm at the top become 15 and 20.
  const QMarginsF kept(std::max(given.left(), kMarginMillimetres), std::max(given.top(), kMarginMillimetres),
                       std::max(given.right(), kMarginMillimetres), std::max(given.bottom(), kMarginMillimetres));
  if (kept != given) device.setPageMargins(kept, QPageLayout::Millimeter);
  painter_.begin(&device);
}

void ReportDocument::addPage(const ReportCase& content, const ReportCharts& charts) {
  paintPage([&](const QRectF& area) { PaintReportPage(painter_, area, content, charts); });
}

// PaintSeriesPage takes the first row to draw and gives the first one not drawn: if 30 rows fitted
// each page, 70 rows would go 0, 30, 60, 70 on three pages. The test comes last, so a series
// without rows still gets a page.
void ReportDocument::addSeriesPages(const SeriesReport& series) {
  std::size_t next = 0;
  do {
    if (!painter_.isActive()) return;
    const std::size_t from = next;
    paintPage([&](const QRectF& area) { next = PaintSeriesPage(painter_, area, series, next); });
    if (next == from && next != 0) return;  // not one row fits a page
  } while (next < series.rows.size());
}

void ReportDocument::paintPage(const std::function<void(const QRectF& area)>& paint) {
  if (!painter_.isActive()) return;
  if (!first_) device_.newPage();
  first_ = false;
  // Only the size is taken from paintRect: the painter's origin is already inside the margins, and
  // its offset would count them twice.
  const QRectF area(QPointF(0.0, 0.0), device_.pageLayout().paintRect(QPageLayout::Point).size());
  painter_.save();
  // Device units in a point: at 1200 dpi, 1200 / 72 is about 16.67. The save and restore around it
  // keep the scale from multiplying page by page.
  const double scale = device_.logicalDpiX() / kPointsPerInch;
  painter_.scale(scale, scale);
  paint(area);
  painter_.restore();
}

bool ReportDocument::finish() { return painter_.isActive() && painter_.end(); }

QByteArray ReportPdf(const ReportCase& content, const ReportCharts& charts, const SeriesReport* series) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block destroys the document and then the writer before the bytes are returned; a failed
    // finish() gives an empty array instead of a partial PDF.
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, ReportTitle(content));
    ReportDocument document(writer);
    document.addPage(content, charts);
    if (series != nullptr) document.addSeriesPages(*series);
    if (!document.finish()) return {};
  }
  return bytes;
}

}  // namespace ke::ui
