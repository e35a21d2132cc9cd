// SPDX-License-Identifier: MIT
#pragma once

// The one mapping between data values and the pixels of a chart's plot area, shared by
// painting, hit-testing and zoom. X grows to the right from the plot's left edge, Y
// upward from its bottom edge; the pixels are the widget's logical (device-independent)
// pixels, so the mapping is the same at any scale factor.
//
//   plot (40, 20, 200 x 100), x 0 .. 10, y -1 .. 1:   (0, -1) -> (40, 120)   (10, 1) -> (240, 20)

#include <QPointF>
#include <QRectF>

namespace ke::ui {

// A range of data values along both axes.
struct DataRange {
  double xMin = 0.0, xMax = 1.0;
  double yMin = 0.0, yMax = 1.0;

  friend bool operator==(const DataRange&, const DataRange&) = default;
};

class ChartMapping {
 public:
  ChartMapping() = default;
  ChartMapping(const QRectF& plot, const DataRange& range)
      : plot_(plot),
        range_(range),
        xScale_(plot.width() / (range.xMax - range.xMin)),
        yScale_(plot.height() / (range.yMax - range.yMin)) {}

  const QRectF& plot() const { return plot_; }
  const DataRange& range() const { return range_; }

  double toPixelX(double x) const { return plot_.left() + (x - range_.xMin) * xScale_; }
  double toPixelY(double y) const { return plot_.bottom() - (y - range_.yMin) * yScale_; }
  QPointF toPixel(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }

  double toDataX(double px) const { return range_.xMin + (px - plot_.left()) / xScale_; }
  double toDataY(double py) const { return range_.yMin + (plot_.bottom() - py) / yScale_; }

  friend bool operator==(const ChartMapping& a, const ChartMapping& b) {
    return a.plot_ == b.plot_ && a.range_ == b.range_;
  }

 private:
  QRectF plot_{0.0, 0.0, 1.0, 1.0};
  DataRange range_;
  double xScale_ = 1.0;
  double yScale_ = 1.0;
};

}  // namespace ke::ui
