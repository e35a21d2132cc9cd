// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology reads of the variant selector: a spin box (not a plain text
// field) with its value, its range 0..10 and a step of 1, whose two arrow buttons are
// named. Setting the value through it is a step to that value: brought into range,
// written as a decimal text, one change event.

#include <QAccessibleWidget>

namespace ke::ui {

class VariantSelector;

class VariantSelectorAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit VariantSelectorAccessible(VariantSelector* edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  VariantSelector* selector() const;
};

// Makes every VariantSelector report itself through VariantSelectorAccessible; later calls do nothing.
void InstallVariantSelectorAccessibility();

}  // namespace ke::ui
