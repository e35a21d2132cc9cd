// SPDX-License-Identifier: MIT
#include "ui/report/report_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

#include "ui/report/report_page.h"
#include "ui/texts/window_text.h"
#include "ui/window/window_design.h"

namespace ke::ui {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMarginMillimetres = 15.0;

}  // namespace

void SetUpPdfWriter(QPdfWriter& writer, const QString& title) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                             kMarginMillimetres),
                                   QPageLayout::Millimeter));
  writer.setTitle(title);
  writer.setCreator(ReportCreator());
}

QString ReportTitle(const ReportCase& content) {
  QString title = WindowText(design::LabelDesignOf(design::LabelId::Heading).text).trimmed();
  // The heading is a sentence; in a title before the dash its full stop would stand alone.
  if (title.endsWith(QLatin1Char('.'))) title.chop(1);
  if (const std::optional<int> variant = VariantOf(content.result.fields))
    title += QStringLiteral(" — ") + QCoreApplication::translate(kReportContext, "Вариант %1").arg(*variant);
  return title;
}

ReportDocument::ReportDocument(QPagedPaintDevice& device) : device_(device) {
  // The page keeps the PDF's margins at least, whatever a printer would allow.
  const QMarginsF given = device.pageLayout().margins(QPageLayout::Millimeter);
  const QMarginsF kept(std::max(given.left(), kMarginMillimetres), std::max(given.top(), kMarginMillimetres),
                       std::max(given.right(), kMarginMillimetres), std::max(given.bottom(), kMarginMillimetres));
  if (kept != given) device.setPageMargins(kept, QPageLayout::Millimeter);
  painter_.begin(&device);
}

void ReportDocument::addPage(const ReportCase& content, const ReportCharts& charts) {
  if (!painter_.isActive()) return;
  if (!first_) device_.newPage();
  first_ = false;
  const QRectF area(QPointF(0.0, 0.0), device_.pageLayout().paintRect(QPageLayout::Point).size());
  painter_.save();
  const double scale = device_.logicalDpiX() / kPointsPerInch;
  painter_.scale(scale, scale);
  PaintReportPage(painter_, area, content, charts);
  painter_.restore();
}

bool ReportDocument::finish() { return painter_.isActive() && painter_.end(); }

QByteArray ReportPdf(const ReportCase& content, const ReportCharts& charts) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, ReportTitle(content));
    ReportDocument document(writer);
    document.addPage(content, charts);
    if (!document.finish()) return {};
  }
  return bytes;
}

}  // namespace ke::ui
