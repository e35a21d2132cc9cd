// SPDX-License-Identifier: MIT
#include "ui/window/window_placement.h"

#include <algorithm>

namespace ke::ui {

QRect PlacedOuterRect(QSize designed, const QRect& screen, const QRect& reportedAvailable) {
  // The available area lies within the screen (Qt 6.4 under X may report the work area
  // in device pixels when the window manager changes it while a scale factor is set).
  QRect available = reportedAvailable.intersected(screen);
  if (available.isEmpty()) available = screen;
  const QSize outer = designed.boundedTo(available.size());
  const int centredX = screen.x() + (screen.width() - outer.width()) / 2;
  const int centredY = screen.y() + (screen.height() - outer.height()) / 2;
  // Into the available area: its right and bottom edges first, its top-left corner last.
  const int x = std::max(std::min(centredX, available.x() + available.width() - outer.width()), available.x());
  const int y = std::max(std::min(centredY, available.y() + available.height() - outer.height()), available.y());
  return {QPoint(x, y), outer};
}

bool MayTellFrame(const void* xcbEvent) {
  // Every xcb event starts with its response type.
  const auto type = static_cast<unsigned char>(*static_cast<const unsigned char*>(xcbEvent) & ~kX11SyntheticBit);
  switch (type) {
    case kX11Expose:
    case kX11MapNotify:
    case kX11ReparentNotify:
    case kX11ConfigureNotify:
    case kX11PropertyNotify:
      return true;
    default:
      return false;
  }
}

}  // namespace ke::ui
