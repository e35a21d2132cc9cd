// SPDX-License-Identifier: MIT
#pragma once

// A polyline cut to a rectangle: the parts of it that lie inside, each a polyline of its
// own, with the points where it crosses the rectangle's edges. For the devices that draw
// no clip (an SVG file keeps every point, and a viewer shows them all).
//
//   rect (0, 0) - (10, 10), polyline (-5, 5) (5, 5) (15, 5)  ->  (0, 5) (5, 5) (10, 5)
//   polyline (5, 5) (5, 20) (15, 20) (15, 5) (8, 5)           ->  (5, 5) (5, 10) | (10, 5) (8, 5)

#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace ke::ui {

std::vector<QPolygonF> ClippedPolylines(const QPolygonF& polyline, const QRectF& rect);

}  // namespace ke::ui
