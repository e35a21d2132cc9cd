// SPDX-License-Identifier: MIT
#pragma once

// How a top-level window fits its screen: the rules alone, on rectangles, so that they are
// tested without a window manager (ScreenFitter applies them to a window).
//
// The main window's outer rectangle (frame and title bar included) is its designed size,
// centred on the screen. On a screen whose available area is smaller, the rectangle is made
// no larger than that area and moved into it, so the title bar with its buttons and the
// top-left corner stay on the screen (a window manager may move a window larger than the
// screen so that its frame falls off the top and left).
//
//   900 × 700 on 1280 × 1024                        -> 900 × 700 at (190, 162)
//   900 × 700 on 640 × 512 (1280 × 1024 at scale 2) -> 640 × 512 at (0, 0), not at (-130, -94)
//
// A tool window goes beside the window that owns it, clear of the chart it explains
// (PlacedBeside).

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ke::ui {

// The scale at which a design of `designedClient` fits `availableClient`: 1 where it
// fits, else the largest that fits, but no smaller than kMinimumScale, below which the
// window scrolls instead (`scrolls`).
inline constexpr double kMinimumScale = 0.6;
struct ScreenFit {
  double scale = 1.0;
  bool scrolls = false;
};
ScreenFit FitScale(QSize designedClient, QSize availableClient);

// The design's client at `scale`, each side rounded to the nearest pixel.
QSize ScaledSize(QSize designed, double scale);

// `pixels` times `scale`, rounded, at least 1: a font's size or a pen's width at the scale.
int ScaledPixels(int pixels, double scale);

QRect PlacedOuterRect(QSize designed, const QRect& screen, const QRect& available);

// Pixels between a tool window's frame and what it stands beside.
inline constexpr int kBesideGap = 8;

// Where a tool window of outer size `outer` goes: beside `owner` (the owning window's
// frame) where the available area has room for it on the right, else on the left; else
// left of `explained` (the chart it explains), over the owner's input panel; else above
// or below that chart; made smaller where the room is smaller, and never over `explained`
// unless no room at all is left beside it. Tried in that order: the first room that holds
// the whole window, else the one that holds the most of it. Its top is level with the
// owner's where the room allows.
//
//   480 × 500 beside 900 × 700 at (0, 0) on 1920 × 1080        -> at (908, 0)
//   480 × 500 beside 900 × 700 at (190, 162) on 1280 × 1024,
//   Chart3 at (770, 498)                                        -> at (282, 162), left of Chart3
QRect PlacedBeside(QSize outer, const QRect& owner, const QRect& explained, const QRect& available);

// The frame a window system reports, or none while it is not known yet: while a manager
// is still building its frame Qt may read margins from a frame of another size (seen:
// negative margins, which would make the client larger than the screen, and at a scale
// of 2 under openbox (0, 0, 1, 13), no title bar above and one below). A frame has its
// title bar, if any, on top and sides of one width.
QMargins KnownFrame(const QMargins& reported);

// X11 protocol event codes (the low seven bits of an event's first byte) after which a
// window manager's frame may have become known: the window was reparented into the frame,
// mapped, exposed, configured, or a property such as _NET_FRAME_EXTENTS was set.
inline constexpr unsigned char kX11Expose = 12;
inline constexpr unsigned char kX11MapNotify = 19;
inline constexpr unsigned char kX11ReparentNotify = 21;
inline constexpr unsigned char kX11ConfigureNotify = 22;
inline constexpr unsigned char kX11PropertyNotify = 28;
inline constexpr unsigned char kX11SyntheticBit = 0x80;  // set on events a client sent

// Whether the xcb event `message` is one of the above.
bool MayTellFrame(const void* xcbEvent);

}  // namespace ke::ui
