// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology reads of the variant selector: a spin box (not a plain text
// field) with its value, its range 0..10 and a step of 1, whose two arrow buttons are
// named. Setting the value through it is a step to that value: brought into range,
// written as a decimal text, one change event.

#include <QAccessibleWidget>

namespace ke::ui {

class SpinEdit;

class SpinEditAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  SpinEdit* spinEdit() const;
};

// Makes every SpinEdit report itself through SpinEditAccessible; later calls do nothing.
void InstallSpinEditAccessibility();

}  // namespace ke::ui
