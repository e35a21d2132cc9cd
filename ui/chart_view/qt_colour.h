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

}  // namespace ke::ui
