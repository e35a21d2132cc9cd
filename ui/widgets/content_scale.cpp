// SPDX-License-Identifier: MIT
#include "ui/widgets/content_scale.h"

#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "ui/chart_view/line_chart.h"
#include "ui/widgets/screen_fit.h"

namespace ke::ui {
namespace {

// The designed values, kept on the widgets and layouts themselves.
constexpr char kDesignedFont[] = "knifeDesignedFont";
constexpr char kFontInherited[] = "knifeDesignedFontInherited";  // the window's font is its parent's
constexpr char kDesignedMinimum[] = "knifeDesignedMinimum";
constexpr char kDesignedMaximum[] = "knifeDesignedMaximum";
constexpr char kDesignedMargins[] = "knifeDesignedMargins";
constexpr char kDesignedSpacing[] = "knifeDesignedSpacing";

// A length of the design at the scale; none stays none.
int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

// A maximum of the design at the scale, where it has one.
int ScaledMaximum(int length, double scale) { return length >= QWIDGETSIZE_MAX ? length : Scaled(length, scale); }

template <typename T>
T Designed(QObject& object, const char* name, const T& current) {
  const QVariant kept = object.property(name);
  if (kept.isValid()) return kept.value<T>();
  object.setProperty(name, QVariant::fromValue(current));
  return current;
}

// Widgets of Qt's own making inside its composite widgets (a scroll area's viewport, a
// combo box's parts) keep the sizes Qt gives them.
bool QtInternal(const QObject& object) { return object.objectName().startsWith(QLatin1String("qt_")); }

void ScaleFont(QWidget& widget, double scale, bool isWindow) {
  if (isWindow && !widget.property(kDesignedFont).isValid()) {
    // A window whose font is its parent's (the application's) takes that as designed.
    widget.setProperty(kDesignedFont, widget.font());
    widget.setProperty(kFontInherited, !widget.testAttribute(Qt::WA_SetFont));
  }
  const QVariant designed = widget.property(kDesignedFont);
  if (!designed.isValid()) return;
  if (scale == 1.0 && widget.property(kFontInherited).toBool()) {
    widget.setFont(QFont());
    return;
  }
  const QFont font =
      scale == 1.0 ? designed.value<QFont>() : ScaledFont(designed.value<QFont>(), scale, widget.logicalDpiY());
  if (widget.font() != font || !widget.testAttribute(Qt::WA_SetFont)) widget.setFont(font);
}

void ScaleSizes(QWidget& widget, double scale) {
  const QSize minimum = Designed(widget, kDesignedMinimum, widget.minimumSize());
  const QSize maximum = Designed(widget, kDesignedMaximum, widget.maximumSize());
  widget.setMinimumSize(Scaled(minimum.width(), scale), Scaled(minimum.height(), scale));
  widget.setMaximumSize(ScaledMaximum(maximum.width(), scale), ScaledMaximum(maximum.height(), scale));
}

void ScaleLayout(QLayout& layout, double scale) {
  const QMargins margins = Designed(layout, kDesignedMargins, layout.contentsMargins());
  layout.setContentsMargins(Scaled(margins.left(), scale), Scaled(margins.top(), scale), Scaled(margins.right(), scale),
                            Scaled(margins.bottom(), scale));
  const int spacing = Designed(layout, kDesignedSpacing, layout.spacing());
  if (spacing >= 0) layout.setSpacing(Scaled(spacing, scale));
}

}  // namespace

QFont ScaledFont(const QFont& designed, double scale, double dpi) {
  const int pixels = designed.pixelSize() > 0 ? designed.pixelSize()
                                              : static_cast<int>(std::lround(designed.pointSizeF() * dpi / 72.0));
  QFont font = designed;
  font.setPixelSize(ScaledPixels(pixels, scale));
  return font;
}

void SetDesignedFont(QWidget& widget, const QFont& font) {
  widget.setProperty(kDesignedFont, font);
  widget.setProperty(kFontInherited, false);
  widget.setFont(font);
}

void ScaleContents(QWidget& window, double scale) {
  // A window never scaled is as designed.
  if (scale == 1.0 && !window.property(kFontInherited).isValid()) return;
  ScaleFont(window, scale, true);
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() != &window) continue;  // a window of its own
    ScaleFont(*widget, scale, false);
    if (!QtInternal(*widget)) ScaleSizes(*widget, scale);
    if (auto* chart = qobject_cast<LineChart*>(widget)) chart->setContentScale(scale);
  }
  for (QLayout* layout : window.findChildren<QLayout*>()) {
    if (layout->parentWidget() != nullptr && layout->parentWidget()->window() == &window) ScaleLayout(*layout, scale);
  }
}

}  // namespace ke::ui
