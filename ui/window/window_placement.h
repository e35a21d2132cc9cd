// SPDX-License-Identifier: MIT
#pragma once

// Where the window goes when it is shown: its outer rectangle (frame and title bar
// included) at its designed size, centred on the screen. On a screen whose available area
// is smaller, the rectangle is made no larger than that area and moved into it, so the
// title bar with its buttons and the top-left corner stay on the screen (a window manager
// may move a window larger than the screen so that its frame falls off the top and left).
//
//   900 × 700 on 1280 × 1024                        -> 900 × 700 at (190, 162)
//   900 × 700 on 640 × 512 (1280 × 1024 at scale 2) -> 640 × 512 at (0, 0), not at (-130, -94)

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ke::ui {

QRect PlacedOuterRect(QSize designed, const QRect& screen, const QRect& available);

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
