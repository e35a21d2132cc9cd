// SPDX-License-Identifier: MIT
#pragma once

// Where the labels of marks go in a plot: each beside a vertical line (its mark's), on a
// text row counted from the plot's top, clear of the lines drawn there, of the key and of
// each other. A pure placement over rectangles and polylines in the chart's logical
// pixels, the same for every paint device.
//
// Each label, in order, takes the first free place of its candidates: rows from its own
// down to the plot's bottom, on each row beside its own line (its own side first), then
// beside the other lines, nearest first (a label there is tied to its line by a leader
// along the row). A place is free when it lies inside the plot, crosses no mark's line,
// keeps kMarkLabelsApart from the other labels and their leaders and from the key, and
// meets no drawn line. Where no place is free of the drawn lines, the first place free of
// everything else; failing that too, its own row and side.
//
//   plot 0..300, lines at x 100 (label 40 wide, row 0, left) and a curve across row 0:
//     row 0 at x 58..98 is crossed  ->  row 1 at x 58..98, unless the curve crosses it too

#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <span>
#include <vector>

namespace ke::ui {

// Pixels between a label and its line: the leader starts there.
inline constexpr double kMarkLabelGap = 2.0;
// The least distance (pixels, across or up) between two labels with their leaders, and
// between a label and the key.
inline constexpr double kMarkLabelsApart = 3.0;

struct MarkLabelRequest {
  double line;  // the X of its mark's line, pixels
  QSizeF size;  // of its text; every label of a chart is one line of one font
  int row;      // the row it asks for, from 0 at the top
  bool leftOfLine;
};

// A line as drawn: its points, and its pen's width (pixels).
struct DrawnLine {
  const QPolygonF* points;
  double width;
};

struct MarkLabelSurroundings {
  QRectF plot;
  std::span<const DrawnLine> drawn;  // every series drawn in the plot, the marks' lines among them
  QRectF key;                        // null while no key is shown
};

// The rectangle of each label's text, in the order of `labels`.
std::vector<QRectF> PlaceMarkLabels(std::span<const MarkLabelRequest> labels, const MarkLabelSurroundings& around);

// The rectangle of a label's text at `rect` with the leader to its line at `line`, if any.
QRectF MarkLabelFootprint(const QRectF& rect, double line);

// Whether `rect` (grown by half its pen's width and half a pixel of antialiasing) meets a
// segment of `line`.
bool MeetsDrawnLine(const QRectF& rect, const DrawnLine& line);

}  // namespace ke::ui
