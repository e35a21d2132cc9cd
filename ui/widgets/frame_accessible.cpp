// SPDX-License-Identifier: MIT
#include "ui/widgets/frame_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ke::ui {
namespace {

constexpr const char* kFrameProperty = "keAccessibleFrame";

QAccessibleInterface* FrameFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // A widget without the mark reads as false here, and the null answer leaves it to Qt's other
  // factories.
  if (widget == nullptr || !widget->isWindow() || !widget->property(kFrameProperty).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void MarkAsFrame(QWidget& window) {
  static const bool installed = [] {
    QAccessible::installFactory(&FrameFactory);
    return true;
  }();
  (void)installed;
  // Qt caches an object's interface once queried, so a mark set after that first query would not
  // change the role.
  window.setProperty(kFrameProperty, true);
}

}  // namespace ke::ui
