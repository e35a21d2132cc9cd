// SPDX-License-Identifier: MIT
#include "ui/window/window_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ke::ui {
namespace {

// lround takes halves away from zero: 169.5 becomes 170.
int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// The charts' share of the extra room: Chart1's of the height, and Chart2's of the width
// (Chart3 takes the rest), in the proportion of their designed sizes.
int FirstShare(int extra, int first, int second) {
  // The product is formed in long long so that it can't overflow int. The division truncates and
  // the other side gets the remainder: 101 split between 300 and 300 is 50 and 51.
  return static_cast<int>(static_cast<long long>(extra) * first / (first + second));
}

}  // namespace

// Rounds the edges and takes the size from them, so rectangles that share a designed edge still
// meet. At 0.75, y 226 and height 25 give 170 to 188, a height of 18, where scaling the height
// alone would give 19.
QRect ScaledRect(const design::Rect& rect, double scale) {
  const int left = Scaled(rect.x, scale), top = Scaled(rect.y, scale);
  return {left, top, Scaled(rect.x + rect.w, scale) - left, Scaled(rect.y + rect.h, scale) - top};
}

// The growth is added after the scaling, so it counts in pixels of the scaled window.
QRect PlacedRect(const design::Rect& rect, DesignAnchor anchor, const WindowScale& layout) {
  const QRect scaled = ScaledRect(rect, layout.scale);
  switch (anchor) {
    case DesignAnchor::Panel:
      break;
    case DesignAnchor::Top:
      return scaled.translated(layout.growth.width() / 2, 0);
    case DesignAnchor::Footer:
      return scaled.translated(layout.growth.width() / 2, layout.growth.height());
  }
  return scaled;
}

QRect ChartRect(ChartId chart, const WindowScale& layout) {
  // The designed height of each row and width of each column (of a chart that spans one).
  std::array<int, design::kChartGridRows> rows{};
  std::array<int, design::kChartGridColumns> columns{};
  for (const design::ChartDesign& row : design::kCharts) {
    rows.at(static_cast<std::size_t>(row.cell.row)) = row.rect.h;
    if (row.cell.columns == 1) columns.at(static_cast<std::size_t>(row.cell.column)) = row.rect.w;
  }
  static_assert(design::kChartGridRows == 2 && design::kChartGridColumns == 2);
  const int width = layout.growth.width(), height = layout.growth.height();
  const std::array<int, 3> rowEdges = {0, FirstShare(height, rows[0], rows[1]), height};
  const std::array<int, 3> columnEdges = {0, FirstShare(width, columns[0], columns[1]), width};
  const design::ChartDesign& row = design::ChartDesignOf(chart);
  const auto r = static_cast<std::size_t>(row.cell.row), c = static_cast<std::size_t>(row.cell.column);
  return ScaledRect(row.rect, layout.scale)
      .adjusted(columnEdges[c], rowEdges[r], columnEdges[c + static_cast<std::size_t>(row.cell.columns)],
                rowEdges[r + 1]);
}

DesignAnchor AnchorOf(design::LabelId label) {
  switch (label) {
    case design::LabelId::Heading:
    case design::LabelId::Version:
      return DesignAnchor::Top;
    case design::LabelId::Footer:
      return DesignAnchor::Footer;
    default:
      return DesignAnchor::Panel;
  }
}

}  // namespace ke::ui
