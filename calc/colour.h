// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace ke {

// A colour as a 32-bit value: 0x00BBGGRR for a plain colour; a value with the top bit set
// names a system colour.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x808000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clNone = 0x1FFFFFFF;          // "no colour" of a series (-1 in the design)
inline constexpr Colour clSystemColour = 0x80000000;  // top bit: a system colour follows
inline constexpr Colour clBtnFace = 0x8000000F;
inline constexpr Colour clWindow = 0x80000005;

inline constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr bool IsSystemColour(Colour c) { return (c & clSystemColour) != 0; }

static_assert(RedOf(clRed) == 255 && GreenOf(clGreen) == 128 && BlueOf(clBlue) == 255);

}  // namespace ke
