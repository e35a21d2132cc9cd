// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_zoom.h"

#include <algorithm>
#include <cmath>

namespace ke::ui {
namespace {

// Whether lo .. hi is an axis range the view can show. The width is tested apart from the
// ends: -1e308 .. 1e308 has finite ends and an infinite width.
bool Resolvable(double lo, double hi) {
  // Infinities and NaN fail here, as do empty and reversed ranges.
  if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi)) return false;
  const double width = hi - lo;
  const double magnitude = std::max(std::abs(lo), std::abs(hi));
  // The absolute floor matters near zero: 0 .. 1e-210 passes the relative test, its width being
  // its whole magnitude, but fails kMinSpan.
  return std::isfinite(width) && width >= kMinSpan && width >= magnitude * kMinRelativeSpan;
}

}  // namespace

bool Viewable(const DataRange& range) {
  return Resolvable(range.xMin, range.xMax) && Resolvable(range.yMin, range.yMax);
}

std::optional<DataRange> RangeOfPixels(const ChartMapping& mapping, const QRectF& rect) {
  // A drag may run in any direction, hence normalized(). A rectangle wholly outside the plot
  // leaves an empty part, which the size test refuses.
  const QRectF part = rect.normalized() & mapping.plot();
  if (part.width() < kMinZoomPixels || part.height() < kMinZoomPixels) return std::nullopt;
  // Pixel Y grows downward, so the bottom edge gives yMin.
  const DataRange range{mapping.toDataX(part.left()), mapping.toDataX(part.right()), mapping.toDataY(part.bottom()),
                        mapping.toDataY(part.top())};
  if (!Viewable(range)) return std::nullopt;
  return range;
}

std::optional<DataRange> ZoomedAbout(const DataRange& range, const QPointF& centre, double factor) {
  // Each end's distance from the centre is scaled, so the centre keeps its relative place in the
  // view: 0 .. 10 about 2 by 0.8 gives 0.4 .. 8.4.
  const DataRange zoomed{
      centre.x() + (range.xMin - centre.x()) * factor, centre.x() + (range.xMax - centre.x()) * factor,
      centre.y() + (range.yMin - centre.y()) * factor, centre.y() + (range.yMax - centre.y()) * factor};
  if (!Viewable(zoomed)) return std::nullopt;
  return zoomed;
}

// Two notches forward give 0.8 * 0.8 = 0.64, one back 1.25, undoing one forward. The cast keeps
// part notches, which integer division would drop.
double WheelFactor(int eighths) { return std::pow(kWheelZoomFactor, eighths / static_cast<double>(kNotchEighths)); }

std::optional<DataRange> PannedRange(const ChartMapping& mapping, const QPointF& pixels) {
  const DataRange& range = mapping.range();
  // Both ends of an axis move by one offset, keeping the width up to rounding. With 0 .. 10 over
  // 100 pixels, +10 pixels gives dx = 0 - 1 = -1.
  const double dx = mapping.toDataX(mapping.plot().left()) - mapping.toDataX(mapping.plot().left() + pixels.x());
  const double dy = mapping.toDataY(mapping.plot().top()) - mapping.toDataY(mapping.plot().top() + pixels.y());
  const DataRange panned{range.xMin + dx, range.xMax + dx, range.yMin + dy, range.yMax + dy};
  if (!Viewable(panned)) return std::nullopt;
  return panned;
}

}  // namespace ke::ui
