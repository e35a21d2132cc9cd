// SPDX-License-Identifier: MIT
#include "ui/widgets/screen_fitter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ke::ui {
namespace {

// Whether the platform places windows itself, taking no position from the program: under
// Wayland the compositor does.
bool PlatformPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool Ruled(const QWidget& window) {
  return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
}

}  // namespace

ScreenFitter::ScreenFitter(QWidget& window, QSize designedOuter, Fitted fitted, Place place)
    : QObject(&window),
      window_(window),
      designedOuter_(designedOuter),
      fitted_(std::move(fitted)),
      place_(std::move(place)) {
  fit_.designedClient = designedOuter;
  fit_.scaledClient = designedOuter;
  fit_.availableClient = designedOuter;
}

void ScreenFitter::shown() {
  if (QWindow* window = window_.windowHandle(); window != nullptr && !screenWatched_) {
    screenWatched_ = true;
    connect(window, &QWindow::screenChanged, this, &ScreenFitter::watchScreen);
    watchScreen(window->screen());
  }
  fitOuterFrame();
}

void ScreenFitter::nativeEvent(const QByteArray& eventType, void* message) {
  // Under X the frame is there once the window manager has reparented the window and
  // told it so; Qt reads the frame anew when it handles the event, after this call.
  if (!frameFitted_ && eventType == "xcb_generic_event_t" && MayTellFrame(message))
    QTimer::singleShot(0, this, &ScreenFitter::fitOuterFrame);
}

void ScreenFitter::watchScreen(QScreen* screen) {
  if (watchedScreen_ != nullptr) disconnect(watchedScreen_, nullptr, this, nullptr);
  watchedScreen_ = screen;
  if (screen == nullptr) return;
  connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFitter::refitToScreen);
  connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFitter::refitToScreen);
  connect(screen, &QObject::destroyed, this, [this] { watchedScreen_ = nullptr; });
  if (placed_) refitToScreen();
}

QMargins ScreenFitter::knownFrame() const {
  const QWindow* window = window_.windowHandle();
  return KnownFrame(window != nullptr ? window->frameMargins() : QMargins());
}

QRect ScreenFitter::fittedClient(const QMargins& frame) {
  fit_.designedClient = designedOuter_.shrunkBy(frame);
  const QScreen* screen = window_.screen();
  if (screen == nullptr) {
    fit_.screenFit = {};
    fit_.scaledClient = fit_.availableClient = fit_.designedClient;
    fitted_(fit_);
    return QRect(window_.pos(), fit_.designedClient);
  }
  // The available area lies within the screen, as PlacedOuterRect takes it.
  QRect available = screen->availableGeometry().intersected(screen->geometry());
  if (available.isEmpty()) available = screen->geometry();
  fit_.availableClient = available.size().shrunkBy(frame);
  fit_.screenFit = FitScale(fit_.designedClient, fit_.availableClient);
  fit_.scaledClient = ScaledSize(fit_.designedClient, fit_.screenFit.scale);
  fitted_(fit_);
  const QRect outer = place_(fit_.scaledClient.grownBy(frame), screen->geometry(), screen->availableGeometry());
  return outer.marginsRemoved(frame);
}

void ScreenFitter::refitToScreen() {
  if (!placed_ || !window_.isVisible()) return;
  const QRect client = fittedClient(knownFrame());
  if (Ruled(window_)) return;
  // A window that no longer fits the screen, or that is smaller than the design at the new
  // scale, takes the fitted place; one the user made larger and that still fits keeps its own.
  const QScreen* screen = window_.screen();
  const bool fits = screen != nullptr && screen->availableGeometry().contains(window_.frameGeometry());
  const QSize size = window_.size();
  if (PlatformPlacesWindows()) {
    if (size.width() < client.width() || size.height() < client.height()) window_.resize(client.size());
  } else if (!fits || size.width() < client.width() || size.height() < client.height()) {
    window_.setGeometry(client);
  }
}

void ScreenFitter::fitOuterFrame() {
  if (frameFitted_ || !window_.isVisible() || Ruled(window_)) return;
  const QMargins frame = knownFrame();
  // Once placed, the window waits for its frame. Until the frame is there the user cannot
  // have resized the window (that takes the frame); a window manager may have, to fit a
  // window larger than the screen, and is overruled by the same rule.
  if (placed_ && frame.isNull()) return;
  frameFitted_ = !frame.isNull();
  placed_ = true;
  // At the designed size where the screen holds it, else scaled to fit.
  const QRect client = fittedClient(frame);
  // One request for size and place together: a manager that keeps a window of the
  // screen's size on the screen could otherwise move it between the two. Where the
  // compositor places windows (Wayland), the window asks for its size alone.
  if (PlatformPlacesWindows()) {
    if (window_.size() != client.size()) window_.resize(client.size());
  } else if (window_.geometry() != client) {
    window_.setGeometry(client);
  }
}

}  // namespace ke::ui
