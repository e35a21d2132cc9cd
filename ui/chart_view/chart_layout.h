// SPDX-License-Identifier: MIT
#pragma once

// The places of everything around a chart's plot area, worked out once per change of
// size, font, titles or axis scales and never at a paint: the title at the top, the Y
// labels left of the plot, the X labels below it, the axis titles beyond the labels. The
// paddings follow from the sizes of the texts, so the plot takes what they leave.
//
//   +--------------------------------------------+
//   |                  title                     |
//   |  y   600 -+-------------------------------+ |
//   |  t        |                               | |
//   |  i     0 -+             plot              | |
//   |  t        |                               | |
//   |  l  -600 -+-------------------------------+ |
//   |  e        -600          0          600      |
//   |                     x title                |
//   +--------------------------------------------+

#include <QFont>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <vector>

#include "ui/chart_view/chart_axis.h"
#include "ui/chart_view/chart_mapping.h"

namespace ke::ui {

// What the layout places, and in which fonts.
struct ChartTexts {
  QString title;
  QString xTitle, yTitle;  // empty: none, and no room taken
  QFont titleFont;         // the title
  QFont labelFont;         // the tick labels and the axis titles, never larger than the labels
};

// A text ready to draw: prepared once, drawn with its top-left corner at `at` (the Y
// axis title, which reads upward, is the exception: see ChartLayout).
struct PlacedText {
  QStaticText text;
  QPointF at;
};

struct ChartLayout {
  QSize size;
  ChartMapping mapping;  // its plot has whole-pixel edges
  PlacedText title;      // centred at the top
  PlacedText xTitle;     // centred below the X labels
  PlacedText yTitle;     // `at` is the bottom-left corner of the text turned to read upward
  std::vector<PlacedText> xLabels, yLabels;
  std::vector<double> xGrid, yGrid;  // whole-pixel positions of the ticks' grid lines
  std::vector<QLineF> tickMarks;     // the short marks outside the plot, one per tick
};

// The tick marks' length outside the plot.
inline constexpr double kTickMarkLength = 4.0;

ChartLayout LayOutChart(QSize size, const ChartTexts& texts, const AxisScale& x, const AxisScale& y);

// The least k for which every k-th of `boxes` (labels side by side along x, or one above the
// other along y, in tick order), counted from the first, leaves a gap of a few pixels to the
// next kept one. The charts keep only those labels, and so does any view that labels ticks.
std::size_t LabelStride(const std::vector<QRectF>& boxes, Qt::Orientation along);

}  // namespace ke::ui
