// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

constexpr char kPngMime[] = "image/png";

}  // namespace

QImage ChartImage(const LineChart& chart, qreal scale) {
  QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  chart.paintChart(painter);
  return image;
}

QByteArray ChartPng(const LineChart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The chart is opaque: RGB without alpha makes the smaller file.
  ChartImage(chart).convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
  return bytes;
}

QByteArray ChartSvg(const LineChart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(chart.size());
  generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
  generator.setTitle(chart.title());
  QPainter painter(&generator);
  chart.paintChart(painter);
  painter.end();
  // The generator gives the size in millimetres at its resolution, which viewers read
  // back at resolutions of their own; in pixels the size is the chart's in every one.
  //   <svg width="105.833mm" height="105.833mm"  ->  <svg width="300" height="300"
  const qsizetype end = bytes.indexOf('>', bytes.indexOf("<svg"));
  if (end > 0) {
    QString head = QString::fromUtf8(bytes.left(end));
    head.replace(QRegularExpression(QStringLiteral("(<svg[^>]*\\bwidth=\")[^\"]*\"")),
                 QStringLiteral("\\1%1\"").arg(chart.width()));
    head.replace(QRegularExpression(QStringLiteral("(<svg[^>]*\\bheight=\")[^\"]*\"")),
                 QStringLiteral("\\1%1\"").arg(chart.height()));
    bytes = head.toUtf8() + bytes.mid(end);
  }
  return bytes;
}

void CopyChartImage(const LineChart& chart) {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kPngMime), ChartPng(chart));
  data->setImageData(ChartImage(chart));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace ke::ui
