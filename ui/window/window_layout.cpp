// SPDX-License-Identifier: MIT
#include "ui/window/window_layout.h"

#include <algorithm>
#include <cmath>

namespace ke::ui {
namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// The charts' share of the extra room: Chart1's of the height, and Chart2's of the width
// (Chart3 takes the rest), in the proportion of their designed sizes.
int FirstShare(int extra, int first, int second) {
  return static_cast<int>(static_cast<long long>(extra) * first / (first + second));
}

}  // namespace

QRect ScaledRect(const design::Rect& rect, double scale) {
  const int left = Scaled(rect.x, scale), top = Scaled(rect.y, scale);
  return {left, top, Scaled(rect.x + rect.w, scale) - left, Scaled(rect.y + rect.h, scale) - top};
}

int ScaledPixels(int pixels, double scale) { return std::max(1, Scaled(pixels, scale)); }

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
  const design::Rect& top = design::kCharts[static_cast<std::size_t>(ChartId::LongitudinalSection)].rect;
  const design::Rect& left = design::kCharts[static_cast<std::size_t>(ChartId::CrossSection)].rect;
  const design::Rect& right = design::kCharts[static_cast<std::size_t>(ChartId::Attenuation)].rect;
  const int width = layout.growth.width(), height = layout.growth.height();
  const int topHeight = FirstShare(height, top.h, left.h);
  const int leftWidth = FirstShare(width, left.w, right.w);
  QRect rect = ScaledRect(design::kCharts[static_cast<std::size_t>(chart)].rect, layout.scale);
  switch (chart) {
    case ChartId::LongitudinalSection:
      return rect.adjusted(0, 0, width, topHeight);
    case ChartId::CrossSection:
      return rect.adjusted(0, topHeight, leftWidth, height);
    case ChartId::Attenuation:
      return rect.adjusted(leftWidth, topHeight, width, height);
  }
  return rect;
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
