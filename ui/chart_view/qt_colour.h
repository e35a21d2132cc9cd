// SPDX-License-Identifier: MIT
#pragma once

// Colours of the calculation (0x00BBGGRR, or a system colour with the top bit set) as Qt
// colours. The system colours come from the application's palette.

#include <QColor>

#include "calc/colour.h"

namespace ke::ui {

// clWindow is the palette's Base (the background of edit fields), clBtnFace its Button;
// clNone is fully transparent; a plain colour is its red, green and blue.
QColor ToQColor(Colour colour);

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter first: 1 for equal colours, 21 for black on white; blue on white
// 8.6, red on white 4.0, blue on a dark grey 1.3.
double ContrastRatio(const QColor& a, const QColor& b);
// Below this a text in its colour is hard to read on its background (the common rule for
// body text).
inline constexpr double kReadableContrast = 4.5;

}  // namespace ke::ui
