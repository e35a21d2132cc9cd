// SPDX-License-Identifier: MIT
#pragma once

// Whether the window can find a display before Qt is asked to open one: Qt aborts without
// one (after "Reinstalling the application may fix this problem", status 134), so the
// program says which variable is missing, and that `knife-edge compute` needs none, and
// ends with status 1. The platform is Qt's: -platform NAME, else QT_QPA_PLATFORM, else
// the X11 one (xcb), or Wayland where WAYLAND_DISPLAY names a compositor.
//   no -platform, no QT_QPA_PLATFORM, no DISPLAY, no WAYLAND_DISPLAY  -> the message
//   QT_QPA_PLATFORM=xcb and no DISPLAY                                -> the message
//   -platform offscreen, QT_QPA_PLATFORM=wayland, DISPLAY=:0          -> none

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ke::cli {

inline constexpr int kNoDisplayStatus = 1;

// `arguments` are the window's (after the program's name); `variable` reads the
// environment (nullptr: not set). The message without the program's name, or none.
std::optional<std::string> MissingDisplay(const std::vector<std::string>& arguments,
                                          const std::function<const char*(const char*)>& variable);

}  // namespace ke::cli
