// SPDX-License-Identifier: MIT
#include "ui/chart_view/polyline_clip.h"

#include <optional>
#include <utility>

namespace ke::ui {
namespace {

// The part of the segment a..b inside `rect` (Liang–Barsky): its ends as fractions t0 <=
// t1 of the way from a to b, or nothing when no part is inside.
std::optional<std::pair<double, double>> InsidePart(const QPointF& a, const QPointF& b, const QRectF& rect) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  // Each edge as p * t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;  // parallel to the edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t;
    }
  }
  return std::pair{t0, t1};
}

QPointF At(const QPointF& a, const QPointF& b, double t) { return t == 0.0 ? a : t == 1.0 ? b : a + (b - a) * t; }

}  // namespace

std::vector<QPolygonF> ClippedPolylines(const QPolygonF& polyline, const QRectF& rect) {
  std::vector<QPolygonF> parts;
  if (polyline.size() == 1) {
    if (rect.contains(polyline.front())) parts.push_back(polyline);
    return parts;
  }
  QPolygonF current;
  for (qsizetype i = 0; i + 1 < polyline.size(); ++i) {
    const QPointF& a = polyline[i];
    const QPointF& b = polyline[i + 1];
    const auto inside = InsidePart(a, b, rect);
    if (!inside) {
      if (!current.isEmpty()) parts.push_back(std::exchange(current, {}));
      continue;
    }
    const QPointF from = At(a, b, inside->first), to = At(a, b, inside->second);
    if (current.isEmpty()) current << from;
    current << to;
    // The segment leaves the rectangle before its end: the part ends here.
    if (inside->second < 1.0) parts.push_back(std::exchange(current, {}));
  }
  if (!current.isEmpty()) parts.push_back(std::move(current));
  return parts;
}

}  // namespace ke::ui
