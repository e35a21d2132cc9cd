// SPDX-License-Identifier: MIT
#pragma once

// A tool window of the main window (the Cornu spiral, the accuracy of the approximation):
// fitted to its screen by the main window's own fitting code (ScreenFitter) from its
// designed outer size, its contents scaled as the main window's are (ScaleContents), and
// placed beside the main window, clear of the chart it explains (PlacedBeside); to a
// screen reader a frame.

#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

namespace ke::ui {

class ScreenFitter;

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  // Over `owner`, `designedOuter` outside where the screen holds it.
  ToolWindow(QWidget& owner, QSize designedOuter);

  // The chart the window explains, in global coordinates when asked (as the window is
  // placed); none: the window stands beside its owner only.
  void setExplained(std::function<QRect()> explained) { explained_ = std::move(explained); }

 signals:
  // F6 (`step` 1) or Shift+F6 (-1) pressed in the window and taken by none of its
  // controls: the keys between the panes of the main window go on to the next window.
  void windowKeyPressed(int step);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& owner_;
  std::function<QRect()> explained_;
  ScreenFitter* fitter_;
};

}  // namespace ke::ui
