// SPDX-License-Identifier: MIT
#include "ui/chart_view/qt_colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace ke::ui {

// Maps the calculation's colours to Qt colours and measures the contrast between two Qt colours.
// The special values are tested before a colour is split into channels.
QColor ToQColor(Colour colour) {
  if (colour == clNone) return QColor(Qt::transparent);
  if (colour == clWindow) return QGuiApplication::palette().color(QPalette::Base);
  if (colour == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
  // This must follow the named system colours, since it gives whatever is left the text colour.
  if (IsSystemColour(colour)) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

namespace {

// The relative luminance of an sRGB colour: each channel made linear, weighted.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  // Alpha is not read, so a fully transparent colour counts by its channels alone.
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps black from dividing by zero: (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ke::ui
