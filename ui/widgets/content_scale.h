// SPDX-License-Identifier: MIT
#pragma once

// What the design's scale (ScreenFitter) does to the contents of a window, the main window
// and every tool window alike. Each value the program gave the window's widgets is the
// value it was given (its designed value) times the scale, in whole pixels:
//
//   - the window's font, and the font of each widget given one as designed (SetDesignedFont:
//     the main window's heading), at ScaledPixels of its designed size in pixels;
//   - each widget's minimum size and, where it has one, its maximum (a fixed size is both);
//   - each layout's margins and spacing;
//   - each chart's pens and texts (LineChart::setContentScale).
//
// Widgets that take their font from their window follow the window's font. Child windows
// (tool windows, menus, popups) are their own and are left alone. At scale 1 every value is
// its designed one again, so a window that is fitted back to its design is as it was
// designed; a window never scaled is never touched.
//
//   window font 11 px, heading 19 px, chart minimum 320 × 240, margins 9 at 0.85
//     -> 9 px, 16 px, 272 × 204, 8

#include <QFont>

class QWidget;

namespace ke::ui {

// `designed` at `scale`: its size in pixels (from points at `dpi`), ScaledPixels of that.
QFont ScaledFont(const QFont& designed, double scale, double dpi);

// Gives `widget` `font` as its designed font, which ScaleContents scales.
void SetDesignedFont(QWidget& widget, const QFont& font);

// Gives `window`'s contents their designed values times `scale`; the first call (and each
// widget or layout first met) takes the values they have then as their designed ones.
void ScaleContents(QWidget& window, double scale);

}  // namespace ke::ui
