// SPDX-License-Identifier: MIT
#pragma once

// The ranges a chart's view is zoomed or panned to, from what the mouse did in pixels of
// the view's mapping. Zooming and panning change the view's limits only, never a point.
//
//   view x 0 .. 10, y 0 .. 10 on a plot (0, 0, 100 x 100):
//   a dragged rectangle (20, 30) .. (60, 80)      -> x 2 .. 6, y 2 .. 7
//   the wheel, factor 0.5 about (2, 2)           -> x 1 .. 6, y 1 .. 6
//   a pan of (+10, -20) pixels                    -> x -1 .. 9, y -2 .. 8

#include <QPointF>
#include <QRectF>
#include <optional>

#include "ui/chart_view/chart_mapping.h"

namespace ke::ui {

// A rectangle smaller than this (pixels) either way is a click, not a zoom.
inline constexpr double kMinZoomPixels = 4.0;
// One notch of the wheel (120 eighths of a degree) forward shows this part of the range.
inline constexpr double kWheelZoomFactor = 0.8;
// One notch of a wheel, in eighths of a degree.
inline constexpr int kNotchEighths = 120;
// A view narrower than this part of its values' magnitude no longer resolves them.
inline constexpr double kMinRelativeSpan = 1e-9;
// Nor one narrower than this, whatever its magnitude: the points (Real6 values, below
// 1.8e38) of a narrower view would lie beyond the doubles' range in pixels.
inline constexpr double kMinSpan = 1e-200;

// Whether the view can show `range`: each axis' ends and width finite, ascending, and no
// narrower than kMinRelativeSpan of its magnitude or kMinSpan. A zoom or pan to any other
// range is refused and the last view stays.
//
//   x 0 .. 1e308, y 0 .. 1         -> yes
//   x -1e308 .. 1e308 (width inf)  -> no
//   x 1e5 .. 1e5 + 1e-5            -> no (1e-10 of the magnitude)
bool Viewable(const DataRange& range);

// The data range of the part of `rect` (pixels) inside the plot; nothing when that part
// is smaller than kMinZoomPixels either way.
std::optional<DataRange> RangeOfPixels(const ChartMapping& mapping, const QRectF& rect);

// `range` scaled by `factor` about the data point `centre` (factor < 1 zooms in); nothing
// when the result would not be Viewable.
std::optional<DataRange> ZoomedAbout(const DataRange& range, const QPointF& centre, double factor);

// The factor of `eighths` eighths of a degree of the wheel (positive: away from the user).
double WheelFactor(int eighths);

// The range of `mapping` moved so that the data under a pixel comes `pixels` further on:
// dragging the picture right shows what lay left of it. Nothing when the moved range would
// not be Viewable (an end beyond the doubles' range).
std::optional<DataRange> PannedRange(const ChartMapping& mapping, const QPointF& pixels);

}  // namespace ke::ui
