// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_zoom.h"

#include <algorithm>
#include <cmath>

namespace ke::ui {
namespace {

// Whether lo .. hi is a range the view can show.
bool Resolvable(double lo, double hi) {
  if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi)) return false;
  const double magnitude = std::max(std::abs(lo), std::abs(hi));
  return hi - lo >= magnitude * kMinRelativeSpan;
}

}  // namespace

std::optional<DataRange> RangeOfPixels(const ChartMapping& mapping, const QRectF& rect) {
  const QRectF part = rect.normalized() & mapping.plot();
  if (part.width() < kMinZoomPixels || part.height() < kMinZoomPixels) return std::nullopt;
  const DataRange range{mapping.toDataX(part.left()), mapping.toDataX(part.right()), mapping.toDataY(part.bottom()),
                        mapping.toDataY(part.top())};
  if (!Resolvable(range.xMin, range.xMax) || !Resolvable(range.yMin, range.yMax)) return std::nullopt;
  return range;
}

std::optional<DataRange> ZoomedAbout(const DataRange& range, const QPointF& centre, double factor) {
  const DataRange zoomed{
      centre.x() + (range.xMin - centre.x()) * factor, centre.x() + (range.xMax - centre.x()) * factor,
      centre.y() + (range.yMin - centre.y()) * factor, centre.y() + (range.yMax - centre.y()) * factor};
  if (!Resolvable(zoomed.xMin, zoomed.xMax) || !Resolvable(zoomed.yMin, zoomed.yMax)) return std::nullopt;
  return zoomed;
}

double WheelFactor(int eighths) { return std::pow(kWheelZoomFactor, eighths / static_cast<double>(kNotchEighths)); }

DataRange PannedRange(const ChartMapping& mapping, const QPointF& pixels) {
  const DataRange& range = mapping.range();
  const double dx = mapping.toDataX(mapping.plot().left()) - mapping.toDataX(mapping.plot().left() + pixels.x());
  const double dy = mapping.toDataY(mapping.plot().top()) - mapping.toDataY(mapping.plot().top() + pixels.y());
  return {range.xMin + dx, range.xMax + dx, range.yMin + dy, range.yMax + dy};
}

}  // namespace ke::ui
