// SPDX-License-Identifier: MIT
#pragma once

// The static picture of the path geometry shown in Image1: the z and y axes, the points Q
// and P on the path, the screen-like obstacle below the origin and the clearance h between
// the path and the top of the screen.

#include <QImage>

namespace ke::ui {

inline constexpr int kGeometryPictureWidth = 366;
inline constexpr int kGeometryPictureHeight = 344;

// Black on white, in the drawing's own 366 x 344 pixel grid.
QImage DrawGeometryPicture();

}  // namespace ke::ui
