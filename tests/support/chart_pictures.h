// SPDX-License-Identifier: MIT
#pragma once

// A chart drawn into an image, for the tests that look at its pixels: the whole widget as
// at a scale factor, or the chart's own paint alone (no overlay of the event loop).

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/chart_view/line_chart.h"

namespace ke::test {

// The widget drawn as at a scale factor of `scale`, on white.
inline QImage Rendered(QWidget* widget, qreal scale) {
  QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  widget->render(&image);
  return image;
}

// What the chart paints, at its size.
inline QImage Painted(const ui::LineChart& chart) {
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  chart.paintChart(painter);
  return image;
}

}  // namespace ke::test
