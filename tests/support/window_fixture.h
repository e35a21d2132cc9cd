// SPDX-License-Identifier: MIT
#pragma once

// The window of a Qt Test case, made as the program makes it and shown: exposed, or also
// the active window for the cases that press keys. Each returns false when the platform
// never got that far, for the caller's QVERIFY:
//
//   void init() { QVERIFY(ke::test::OpenWindow(form)); }
//
// The controls are reached by name (window_controls.h).

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "support/window_controls.h"
#include "ui/window/main_window.h"

namespace ke::test {

// Shows `window` and waits until it is exposed.
[[nodiscard]] inline bool ShowWindow(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowExposed(&window);
}

// Asks for `window` to be the active window and waits until it is (again after a box or
// a tool window that took the activation: the offscreen platform hands it back only when
// asked). Qt counts a tool window as active together with its parent, so whether `window`
// has the keys is asked of the window system.
[[nodiscard]] inline bool MakeActive(QWidget& window) {
  const auto hasTheKeys = [&window] {
    return window.windowHandle() != nullptr && QGuiApplication::focusWindow() == window.windowHandle();
  };
  if (hasTheKeys()) return true;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor(hasTheKeys);
}

// A new window in `form` (the one before it closed first), shown and exposed.
[[nodiscard]] inline bool OpenWindow(std::unique_ptr<ui::MainWindow>& form) {
  form.reset();
  form = std::make_unique<ui::MainWindow>(kApplicationTitle);
  return ShowWindow(*form);
}

// The same, and the active window.
[[nodiscard]] inline bool OpenActiveWindow(std::unique_ptr<ui::MainWindow>& form) {
  return OpenWindow(form) && MakeActive(*form);
}

}  // namespace ke::test
