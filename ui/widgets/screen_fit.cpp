// SPDX-License-Identifier: MIT
#include "ui/widgets/screen_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace ke::ui {
namespace {

// Works out window sizes and positions from rectangles passed in, keeping no state between calls.
// A design is first given a scale, and its sizes and pixel widths are then rounded at that scale.
// The main window is centred on its screen and pushed into the available area, while a tool window
// tries a fixed list of rooms beside its owner and the explained chart, falling back to the main
// window's rule when none has space. Two filters decide which reported frame margins to believe
// and which X11 events are worth another look at them.
int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// A room beside the owner or the explained chart, and the edge of it the window keeps to
// (the one nearest to what it stands beside).
enum class Keep { Left, Right, Top, Bottom };
struct Room {
  QRect area;
  Keep keep;
};

std::optional<QRect> PlacedIn(const Room& room, QSize outer, const QRect& owner, const QRect& explained) {
  // A room turns out empty or inverted when its neighbour reaches the edge of the area: with the
  // area's right at 1279 and the owner's at 1275, the room would start at 1284 and be -4 wide.
  if (room.area.width() <= 0 || room.area.height() <= 0) return std::nullopt;
  const QSize size = outer.boundedTo(room.area.size());
  const QRect& a = room.area;
  // std::clamp requires low <= high, which the inner max guarantees.
  const auto within = [](int wanted, int low, int high) { return std::clamp(wanted, low, std::max(low, high)); };
  // QRect::bottom() is the last row inside, hence the + 1. A height of 500 in rows 0 to 1023 may
  // start no lower than 524, so an owner's top of 162 is kept.
  const int levelY = within(owner.top(), a.top(), a.bottom() + 1 - size.height());
  // Above or below the chart, the right edges are lined up as far as the room allows.
  const int besideX = within(explained.right() + 1 - size.width(), a.left(), a.right() + 1 - size.width());
  switch (room.keep) {
    case Keep::Left:
      return QRect(QPoint(a.left(), levelY), size);
    case Keep::Right:
      return QRect(QPoint(a.right() + 1 - size.width(), levelY), size);
    case Keep::Top:
      return QRect(QPoint(besideX, a.top()), size);
    case Keep::Bottom:
      return QRect(QPoint(besideX, a.bottom() + 1 - size.height()), size);
  }
  return std::nullopt;
}

}  // namespace

ScreenFit FitScale(QSize designedClient, QSize availableClient) {
  // An empty design would divide by zero below; it gets scale 1 without scrolling.
  if (designedClient.isEmpty()) return {};
  // The tighter side decides, and 1.0 prevents enlarging: 900 × 700 in 640 × 512 gives min(0.711,
  // 0.731) = 0.711. In 450 × 700 it would be 0.5, so the result is 0.6 with scrolling.
  const double scale = std::min({1.0, static_cast<double>(availableClient.width()) / designedClient.width(),
                                 static_cast<double>(availableClient.height()) / designedClient.height()});
  if (scale < kMinimumScale) return {kMinimumScale, true};
  return {scale, false};
}

QSize ScaledSize(QSize designed, double scale) {
  return {Scaled(designed.width(), scale), Scaled(designed.height(), scale)};
}

int ScaledPixels(int pixels, double scale) { return std::max(1, Scaled(pixels, scale)); }

QRect PlacedOuterRect(QSize designed, const QRect& screen, const QRect& reportedAvailable) {
  // The available area lies within the screen (Qt 6.4 under X may report the work area
  // in device pixels when the window manager changes it while a scale factor is set).
  QRect available = reportedAvailable.intersected(screen);
  if (available.isEmpty()) available = screen;
  const QSize outer = designed.boundedTo(available.size());
  // Centred on the whole screen, not on the available area, so a panel shifts the window only when
  // the two would overlap.
  const int centredX = screen.x() + (screen.width() - outer.width()) / 2;
  const int centredY = screen.y() + (screen.height() - outer.height()) / 2;
  // Into the available area: its right and bottom edges first, its top-left corner last.
  const int x = std::max(std::min(centredX, available.x() + available.width() - outer.width()), available.x());
  const int y = std::max(std::min(centredY, available.y() + available.height() - outer.height()), available.y());
  return {QPoint(x, y), outer};
}

QRect PlacedBeside(QSize outer, const QRect& owner, const QRect& explained, const QRect& available) {
  const QPoint topLeft = available.topLeft(), bottomRight = available.bottomRight();
  // In order of preference, each room spanning the available area in the other direction. For an
  // owner spanning x 190 to 1089 on a 1280-wide screen, the first two rooms are 182 wide; a chart
  // starting at 770 leaves a third room ending at 761, so a 480-wide window goes to x 282.
  const std::array<Room, 5> rooms = {{
      {QRect(QPoint(owner.right() + 1 + kBesideGap, topLeft.y()), bottomRight), Keep::Left},
      {QRect(topLeft, QPoint(owner.left() - 1 - kBesideGap, bottomRight.y())), Keep::Right},
      {QRect(topLeft, QPoint(explained.left() - 1 - kBesideGap, bottomRight.y())), Keep::Right},
      {QRect(topLeft, QPoint(bottomRight.x(), explained.top() - 1 - kBesideGap)), Keep::Bottom},
      {QRect(QPoint(topLeft.x(), explained.bottom() + 1 + kBesideGap), bottomRight), Keep::Top},
  }};
  std::optional<QRect> best;
  for (const Room& room : rooms) {
    const std::optional<QRect> placed = PlacedIn(room, outer, owner, explained);
    if (!placed) continue;
    // An unchanged size means the room holds the whole window, so later rooms aren't tried.
    if (placed->size() == outer) return *placed;
    const auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
    // The strict comparison keeps the earlier, preferred room when two hold equally much.
    if (!best || area(*placed) > area(*best)) best = placed;
  }
  // With no room at all, the window is centred in the available area and may cover the chart.
  return best ? *best : PlacedOuterRect(outer, available, available);
}

QMargins KnownFrame(const QMargins& frame) {
  // Margins are in the order left, top, right, bottom: (1, 28, 1, 1) passes, while (0, 0, 1, 13)
  // fails on unequal sides and again on a bottom deeper than the top.
  if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0 || frame.left() != frame.right() ||
      frame.top() < frame.bottom())
    return {};
  return frame;
}

// Reads the first byte without a check, so the pointer must refer to an event.
bool MayTellFrame(const void* xcbEvent) {
  // Every xcb event starts with its response type.
  const auto type = static_cast<unsigned char>(*static_cast<const unsigned char*>(xcbEvent) & ~kX11SyntheticBit);
  // With the synthetic bit cleared, a ConfigureNotify sent by a window manager (128 + 22 = 150)
  // matches just like one from the server.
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
