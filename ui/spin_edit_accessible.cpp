// SPDX-License-Identifier: MIT
#include "ui/spin_edit_accessible.h"

#include "command/variants.h"
#include "ui/spin_edit.h"

namespace ke::ui {
namespace {

// Presents a SpinEdit to assistive technology as a spin box with a numeric value. Once installed,
// the factory is called by Qt with a class name and an object, and gives null for anything but a
// SpinEdit, leaving it to other factories. The interface keeps no copy of the value or text but
// asks the widget at each call.
QAccessibleInterface* SpinEditFactory(const QString& key, QObject* object) {
  if (key != QLatin1String(SpinEdit::staticMetaObject.className())) return nullptr;
  auto* edit = qobject_cast<SpinEdit*>(object);
  return edit != nullptr ? new SpinEditAccessible(edit) : nullptr;
}

}  // namespace

SpinEditAccessible::SpinEditAccessible(SpinEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

// The constructor takes only a SpinEdit, so the downcast holds.
SpinEdit* SpinEditAccessible::spinEdit() const { return static_cast<SpinEdit*>(widget()); }

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must precede the conversion to void*, because the value interface is a second base at
  // its own address.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString SpinEditAccessible::text(QAccessible::Text t) const {
  // The value as shown, also while it is out of range or not a number yet.
  if (t == QAccessible::Value) return spinEdit()->text();
  return QAccessibleWidget::text(t);
}

QAccessible::State SpinEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !spinEdit()->isReadOnly();
  state.readOnly = spinEdit()->isReadOnly();
  return state;
}

QVariant SpinEditAccessible::currentValue() const { return spinEdit()->value(); }

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const int wanted = value.toInt(&ok);
  // A value that does not convert to int leaves the field untouched.
  if (ok) spinEdit()->setValue(wanted);
}

QVariant SpinEditAccessible::maximumValue() const { return kVariantMax; }

QVariant SpinEditAccessible::minimumValue() const { return kVariantMin; }

QVariant SpinEditAccessible::minimumStepSize() const { return 1; }

void InstallSpinEditAccessibility() {
  // A local static's initialiser runs once, so the factory is registered once.
  static const bool installed = [] {
    QAccessible::installFactory(&SpinEditFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ke::ui
