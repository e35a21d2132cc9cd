// SPDX-License-Identifier: MIT
#pragma once

// The tooltip of the h0 field (texth0) after a completed Compute. The field shows the
// clearance of the window's approximation; the tooltip adds the clearance at which the
// exact factor first reaches 1 coming from the shadow and the 0.6 * R1 clearance of the
// engineers' rule of thumb, in metres with three decimals and the window's decimal
// separator. Screen readers read it as the field's description.

#include <QString>

namespace ke::ui {

// For a first Fresnel zone of radius R1 (m), e.g. 164.317 m and ',':
//   "Точный расчёт: множитель ослабления впервые равен 1 при просвете 90,398 м (0,550·R1).
//    Практическое правило 0,6·R1: просвет 98,590 м.
//    R1 = 164,317 м — радиус первой зоны Френеля у препятствия."
// in the window's language (WindowText).
QString ClearanceTooltip(double R1, char decimalSeparator);

}  // namespace ke::ui
