// SPDX-License-Identifier: MIT
#pragma once

// Where the designed window's controls go in a client area of any size. The design is
// laid out for one client size, the designed one (the outer 900 × 700 less the frame);
// the window shows it
//
//   scaled     by `scale` (≤ 1) where the screen cannot hold the designed size: every
//              place and size times the scale, so the whole window stays in view; the
//              fonts and pens follow (rounded to whole pixels);
//   grown      by `growth` where the client is larger than the scaled design: the
//              input/result panel keeps its places, the charts share the extra room in
//              their designed arrangement (Chart1 across the top takes all the extra
//              width and half the extra height, Chart2 and Chart3 below it half the
//              width each and the other half of the height), the heading and the version
//              stay centred above the charts, the footer stays under them.
//
//   scale 1, growth 0            -> every control at its designed rectangle
//   scale 1, growth (340, 260)   -> Chart1 (272, 32, 948, 430), Chart2 (272, 466, 470, 430),
//                                   Chart3 (750, 466, 470, 430), footer moved by (170, 260)
//   scale 0.5, growth 0          -> textf (77, 52, 30, 11)

#include <QRect>
#include <QSize>

#include "charts/series_target.h"
#include "ui/widgets/screen_fit.h"
#include "ui/window/window_design.h"

namespace ke::ui {

// What a designed rectangle moves with.
enum class DesignAnchor {
  Panel,   // the input/result panel: scaled only
  Top,     // the heading and the version: moved by half the extra width
  Footer,  // below the charts: moved by half the extra width and all the extra height
};

struct WindowScale {
  double scale = 1.0;  // of the design, 1 where the screen holds it
  QSize growth{0, 0};  // the client beyond the scaled design, never negative
};

// The scaled rectangle: both edges scaled and rounded, so neighbours stay neighbours.
QRect ScaledRect(const design::Rect& rect, double scale);

QRect PlacedRect(const design::Rect& rect, DesignAnchor anchor, const WindowScale& layout);
QRect ChartRect(ChartId chart, const WindowScale& layout);

// The labels above the charts and below them; every other one is in the panel.
DesignAnchor AnchorOf(design::LabelId label);

}  // namespace ke::ui
