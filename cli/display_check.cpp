// SPDX-License-Identifier: MIT
#include "cli/display_check.h"

#include <string_view>

namespace ke::cli {
namespace {

// Judges by arguments and environment alone, opening nothing, whether the window would lack a
// display. PlatformAskedFor settles on one platform name, and MissingDisplay chooses from it the
// variables that have to be set. The environment is read only through the caller's function.
constexpr std::string_view kNeedsNone = "; 'knife-edge compute' needs none";

// An empty variable counts as unset: "DISPLAY=" gives the same answer as no DISPLAY.
bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// The platform asked for: "-platform xcb", "--platform=xcb", else QT_QPA_PLATFORM's first
// ("xcb;wayland" -> "xcb", "offscreen:fontengine=freetype" -> "offscreen"); empty: Qt's own.
std::string PlatformAskedFor(const std::vector<std::string>& arguments,
                             const std::function<const char*(const char*)>& variable) {
  std::string platform;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    const std::size_t dashes = argument.find_first_not_of('-');
    if (dashes == 0 || dashes == std::string_view::npos || dashes > 2) continue;
    argument.remove_prefix(dashes);
    if (argument == "platform" && i + 1 < arguments.size()) platform = arguments[i + 1];
    // The last option wins; "-platform=" with no name clears an earlier one, so QT_QPA_PLATFORM
    // decides again.
    if (argument.starts_with("platform=")) platform = std::string(argument.substr(9));
  }
  if (platform.empty() && Set(variable("QT_QPA_PLATFORM"))) platform = variable("QT_QPA_PLATFORM");
  return platform.substr(0, platform.find_first_of(";:"));
}

}  // namespace

std::optional<std::string> MissingDisplay(const std::vector<std::string>& arguments,
                                          const std::function<const char*(const char*)>& variable) {
  const std::string platform = PlatformAskedFor(arguments, variable);
  // A named xcb needs DISPLAY itself; WAYLAND_DISPLAY helps only when no platform is named.
  if (platform == "xcb" && !Set(variable("DISPLAY"))) {
    return "no display: DISPLAY is not set, and the window opens on X11 (xcb)" + std::string(kNeedsNone);
  }
  if (platform.empty() && !Set(variable("DISPLAY")) && !Set(variable("WAYLAND_DISPLAY"))) {
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the window needs one" + std::string(kNeedsNone);
  }
  return std::nullopt;
}

}  // namespace ke::cli
