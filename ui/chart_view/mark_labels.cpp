// SPDX-License-Identifier: MIT
#include "ui/chart_view/mark_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/chart_view/chart_key.h"

namespace ke::ui {
namespace {

// Whether `a` and `b` lie at least `distance` apart across or up (touching counts as 0).
bool Apart(const QRectF& a, const QRectF& b, double distance) {
  const double across = std::max(b.left() - a.right(), a.left() - b.right());
  const double up = std::max(b.top() - a.bottom(), a.top() - b.bottom());
  // A row's place is a sum of pitches: a rounding short of the distance is the distance.
  return std::max(across, up) >= distance - 1e-9;
}

}  // namespace

QRectF MarkLabelFootprint(const QRectF& rect, double line) {
  // The leader is drawn where the line lies further than the gap (and a rounding) away.
  if (line < rect.left() - kMarkLabelGap - 0.5) return QRectF(QPointF(line, rect.top()), rect.bottomRight());
  if (line > rect.right() + kMarkLabelGap + 0.5) return QRectF(rect.topLeft(), QPointF(line, rect.bottom()));
  return rect;
}

bool MeetsDrawnLine(const QRectF& rect, const DrawnLine& line) {
  const double reach = line.width / 2.0 + 0.5;
  const QRectF grown = rect.adjusted(-reach, -reach, reach, reach);
  const QPolygonF& points = *line.points;
  if (points.size() == 1) return grown.contains(points.front());
  for (qsizetype i = 0; i + 1 < points.size(); ++i) {
    if (SegmentMeetsRect(points[i], points[i + 1], grown)) return true;
  }
  return false;
}

std::vector<QRectF> PlaceMarkLabels(std::span<const MarkLabelRequest> labels, const MarkLabelSurroundings& around) {
  const QRectF& plot = around.plot;
  std::vector<double> lines;
  for (const MarkLabelRequest& label : labels) lines.push_back(label.line);
  std::vector<QRectF> placed, footprints;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const MarkLabelRequest& label = labels[i];
    const double width = label.size.width(), height = label.size.height();
    // Beside its own line, on its side, then on the other; then beside the other lines,
    // nearest first, outside a cluster of lines too close for a text between them.
    std::vector<double> lefts = {lines[i] - kMarkLabelGap - width, lines[i] + kMarkLabelGap};
    if (!label.leftOfLine) std::swap(lefts[0], lefts[1]);
    std::vector<double> others = lines;
    std::stable_sort(others.begin(), others.end(),
                     [&](double a, double b) { return std::abs(a - lines[i]) < std::abs(b - lines[i]); });
    for (const double line : others) {
      lefts.push_back(label.leftOfLine ? line - kMarkLabelGap - width : line + kMarkLabelGap);
      lefts.push_back(label.leftOfLine ? line + kMarkLabelGap : line - kMarkLabelGap - width);
    }
    // Rows a pitch apart, so that labels on rows next to each other keep the distance too.
    const double pitch = height + kMarkLabelsApart;
    const auto at = [&](int row, double left) {
      return QRectF(left, plot.top() + kMarkLabelGap + row * pitch, width, height);
    };
    const auto clearOfMarks = [&](const QRectF& rect) {
      if (rect.left() < plot.left() || rect.right() > plot.right() || rect.bottom() > plot.bottom()) return false;
      const QRectF footprint = MarkLabelFootprint(rect, lines[i]);
      for (const QRectF& other : footprints) {
        if (!Apart(other, footprint, kMarkLabelsApart)) return false;
      }
      if (!around.key.isNull() && !Apart(around.key, rect, kMarkLabelsApart)) return false;
      for (const double line : lines) {
        if (line > rect.left() - kMarkLabelGap / 2 && line < rect.right() + kMarkLabelGap / 2) return false;
      }
      return true;
    };
    const auto clearOfSeries = [&](const QRectF& rect) {
      return std::none_of(around.drawn.begin(), around.drawn.end(),
                          [&](const DrawnLine& line) { return MeetsDrawnLine(rect, line); });
    };
    const auto firstFree = [&](bool ofSeries) -> std::optional<QRectF> {
      for (int row = label.row; at(row, 0.0).bottom() <= plot.bottom(); ++row) {
        for (const double left : lefts) {
          const QRectF rect = at(row, left);
          if (clearOfMarks(rect) && (!ofSeries || clearOfSeries(rect))) return rect;
        }
      }
      return std::nullopt;
    };
    std::optional<QRectF> chosen = firstFree(true);
    if (!chosen) chosen = firstFree(false);
    placed.push_back(chosen ? *chosen : at(label.row, lefts[0]));
    footprints.push_back(MarkLabelFootprint(placed.back(), lines[i]));
  }
  return placed;
}

}  // namespace ke::ui
