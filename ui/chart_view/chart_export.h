// SPDX-License-Identifier: MIT
#pragma once

// A chart as a picture for a document: everything paintChart draws (title, axes, labels,
// series, key and marks' labels), at the chart's size, without the readout box or a zoom
// rectangle. PNG at one device pixel per logical pixel; SVG through Qt SVG, which keeps
// the lines and texts as vector shapes, so the chart stays sharp at any print size.

#include <QByteArray>
#include <QImage>

namespace ke::ui {

class LineChart;

// The chart drawn into an image of its size times `scale`, at that device pixel ratio.
QImage ChartImage(const LineChart& chart, qreal scale = 1.0);

QByteArray ChartPng(const LineChart& chart);
// An SVG document whose size and view box are the chart's size, titled with its title.
QByteArray ChartSvg(const LineChart& chart);

// Puts the chart on the clipboard as an image: PNG data first ("image/png"), and the
// platform's own image form beside it.
void CopyChartImage(const LineChart& chart);

}  // namespace ke::ui
