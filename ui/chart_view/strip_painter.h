// SPDX-License-Identifier: MIT
#pragma once

// Draws polylines onto a raster image in vertical strips of whole device columns, one
// painter a strip, the strips on several threads, with the pixels one painter drawing
// every polyline over the whole image would give, bit for bit.
//
// Why it is the same: a strip's painter clips to the strip's columns, and an antialiased
// fill gives a pixel inside the clip the coverage it gives without the clip. A solid
// polyline whose X only grows (a chart's series, its points in ascending X) is cut to the
// points that reach the strip: its outline inside the strip depends only on the segments
// there and on the joins at their ends, which lie within half the pen's width of their
// points, so from one point beyond each side of the strip and its margin on the cut
// polyline strokes the same as the whole one. A dashed pen's pattern runs along the whole
// polyline, so a dashed polyline is drawn whole in every strip (still clipped to it).
//
//   image 1216 device columns, 4 threads -> strips [0, 304) [304, 608) [608, 912) [912, 1216)

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <span>

namespace ke::ui {

struct StrokedPolyline {
  const QPolygonF* points;  // logical coordinates
  const QPen* pen;
};

// Draws `lines` in their order onto `image` (its device-pixel ratio is the painter's
// scale), each clipped to `clip` (logical coordinates), antialiased when `antialiased`.
// `image` is ARGB32 premultiplied or RGB32.
void PaintPolylinesInStrips(QImage& image, const QRectF& clip, bool antialiased, std::span<const StrokedPolyline> lines);

// The strips the image's columns are cut into: as many as threads can run at once, each
// at least kMinStripColumns wide.
inline constexpr int kMinStripColumns = 64;
int StripCount(int columns);

}  // namespace ke::ui
