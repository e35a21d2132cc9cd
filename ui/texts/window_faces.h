// SPDX-License-Identifier: MIT
#pragma once

// The window's typefaces and its heading, which the window and the report page both use,
// and the mark of a window action that the menu of the panel's captions offers (the
// report's print and save).

#include <array>
#include <string_view>

#include "calc/translation_mark.h"

namespace ke::ui::design {

// The window font stands in for "MS Sans Serif" 8 pt: Liberation Sans has the widths the
// layout was designed for, DejaVu Sans is on every machine. The heading's italic casual
// face stands in for "Comic Sans MS" 14 pt (19 px): Fantasque Sans Mono has a hand-drawn
// look and Cyrillic letters (Comic Neue has no Cyrillic).
inline constexpr std::array<std::string_view, 2> kWindowFontFamilies = {"Liberation Sans", "DejaVu Sans"};
inline constexpr int kWindowFontPixels = 11;
inline constexpr std::array<std::string_view, 2> kHeadingFontFamilies = {"Fantasque Sans Mono", "DejaVu Sans"};
inline constexpr int kHeadingFontPixels = 19;

// The heading at the top of the window (and of a report page).
inline constexpr std::string_view kHeadingText =
    KE_TRANSLATE_NOOP("MainWindow", "Исследование влияния препятствий на распространение радиоволн.");

}  // namespace ke::ui::design

namespace ke::ui {

// A window action whose property of this name is true is offered by the menu of the
// panel's captions (results_clipboard.h), after the copy.
inline constexpr char kPanelMenuProperty[] = "knifePanelMenu";

}  // namespace ke::ui
