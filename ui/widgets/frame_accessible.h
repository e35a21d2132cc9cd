// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology reads of the program's top-level windows (the main window and
// its tool windows): a frame, as the windows of other applications are, not the filler a
// plain widget is.

class QWidget;

namespace ke::ui {

// Makes `window` answer with the role of a frame (QAccessible::Window); the factory is
// installed once per process.
void MarkAsFrame(QWidget& window);

}  // namespace ke::ui
