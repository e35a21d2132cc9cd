// SPDX-License-Identifier: MIT
#pragma once

// Fits a top-level window to its screen by the rules of screen_fit.h: the main window and
// every tool window alike. The window is placed when it is first shown (no frame known
// yet), and once more when the window manager's frame has become known: its outer size,
// frame included, is then its designed size (on a smaller screen scaled to fit, within
// the available area), at the place `place` gives. After that second time the window's
// size and place are the user's: hiding and showing it again changes neither. A change of
// the screen, of its available area or of its scale fits the window again; one the user
// made larger that still fits keeps its own size and place.
//
// The window forwards its show and native events (showEvent, nativeEvent) here; what the
// design's scale does to its contents is the window's, told through `fitted`.

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

#include "ui/widgets/screen_fit.h"

class QScreen;
class QWidget;

namespace ke::ui {

class ScreenFitter final : public QObject {
  Q_OBJECT
 public:
  // What the window is fitted to.
  struct Fit {
    ScreenFit screenFit;    // the design's scale, and whether even the smallest scrolls
    QSize designedClient;   // the designed outer size less the frame
    QSize scaledClient;     // that at the scale: what the window is made
    QSize availableClient;  // the screen's available area less the frame
  };
  // The outer rectangle of a window of outer size `outer` on `screen`.
  using Place = std::function<QRect(QSize outer, const QRect& screen, const QRect& available)>;
  using Fitted = std::function<void(const Fit&)>;

  // Owned by `window`; `fitted` is told each new fit before the window takes its place.
  ScreenFitter(QWidget& window, QSize designedOuter, Fitted fitted, Place place = PlacedOuterRect);

  void shown();
  void nativeEvent(const QByteArray& eventType, void* message);

  const Fit& fit() const { return fit_; }
  // The frame the window manager gave the window, or none while it is not known.
  QMargins knownFrame() const;

 private:
  void fitOuterFrame();
  // Fits the window again after a change of its screen, of the screen's available area
  // or of its scale.
  void refitToScreen();
  void watchScreen(QScreen* screen);
  // The fit on the current screen with `frame`, told to the window; gives the fitted
  // client rectangle, placed as `place_` places it.
  QRect fittedClient(const QMargins& frame);

  QWidget& window_;
  QSize designedOuter_;
  Fitted fitted_;
  Place place_;
  Fit fit_;
  QScreen* watchedScreen_ = nullptr;
  bool screenWatched_ = false;
  bool placed_ = false;       // placed once, with or without a frame
  bool frameFitted_ = false;  // fitted with the frame: from now on the window is the user's
};

}  // namespace ke::ui
