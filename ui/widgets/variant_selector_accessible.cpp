// SPDX-License-Identifier: MIT
#include "ui/widgets/variant_selector_accessible.h"

#include "command/variants.h"
#include "ui/widgets/variant_selector.h"

namespace ke::ui {
namespace {

// Answers accessibility queries from the live widget and keeps no value of its own. The selector's
// constructor installs this factory; Qt then passes it a class name and an object, and a null
// answer leaves that object to other factories. Reads and writes alike reach the field through
// selector().
QAccessibleInterface* VariantSelectorFactory(const QString& key, QObject* object) {
  if (key != QLatin1String(VariantSelector::staticMetaObject.className())) return nullptr;
  auto* edit = qobject_cast<VariantSelector*>(object);
  return edit != nullptr ? new VariantSelectorAccessible(edit) : nullptr;
}

}  // namespace

VariantSelectorAccessible::VariantSelectorAccessible(VariantSelector* edit)
    : QAccessibleWidget(edit, QAccessible::SpinBox) {}

// The cast holds because the constructor takes nothing but a VariantSelector.
VariantSelector* VariantSelectorAccessible::selector() const { return static_cast<VariantSelector*>(widget()); }

void* VariantSelectorAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast moves the pointer to the second base's subobject; plain `this` would hand over the
  // wrong address.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString VariantSelectorAccessible::text(QAccessible::Text t) const {
  // The value as shown, also while it is out of range or not a number yet.
  if (t == QAccessible::Value) return selector()->text();
  return QAccessibleWidget::text(t);
}

QAccessible::State VariantSelectorAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !selector()->isReadOnly();
  state.readOnly = selector()->isReadOnly();
  return state;
}

QVariant VariantSelectorAccessible::currentValue() const { return selector()->value(); }

void VariantSelectorAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const int wanted = value.toInt(&ok);
  // A variant that does not convert to int leaves the text alone; 25 converts, and setValue()
  // writes 10.
  if (ok) selector()->setValue(wanted);
}

QVariant VariantSelectorAccessible::maximumValue() const { return kVariantMax; }

QVariant VariantSelectorAccessible::minimumValue() const { return kVariantMin; }

QVariant VariantSelectorAccessible::minimumStepSize() const { return 1; }

void InstallVariantSelectorAccessibility() {
  // The static's initialiser runs once, so many selectors still register one factory.
  static const bool installed = [] {
    QAccessible::installFactory(&VariantSelectorFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ke::ui
