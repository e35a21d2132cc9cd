// SPDX-License-Identifier: MIT
#include "ui/chart_view/qt_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace ke::ui {

// System colours are read from the palette at each call, so a kept result misses later palette
// changes.
QColor ToQColor(Colour colour) {
  if (colour == clNone) return QColor(Qt::transparent);
  if (colour == clWindow) return QGuiApplication::palette().color(QPalette::Base);
  if (colour == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
  // Any system colour not matched above becomes the text colour.
  if (IsSystemColour(colour)) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace ke::ui
