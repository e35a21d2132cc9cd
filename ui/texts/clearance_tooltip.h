// SPDX-License-Identifier: MIT
#pragma once

// The tooltip of the h0 field (texth0) after a completed Compute. The field shows the
// window's h0, R1/√3 (not where its approximation reaches 1); the tooltip adds the clearance at which the
// exact factor first reaches 1 coming from the shadow and the 0.6 * R1 clearance of the
// engineers' rule of thumb, in metres with three decimals and the window's decimal
// separator, and the case's h and h0 as fractions of R1. Screen readers read it as the field's description.

#include <QString>

#include "command/completed_case.h"

namespace ke::ui {

// For a first Fresnel zone of radius R1, the case's clearance h and the window's h0 (all
// m), e.g. 164.317 m, 50 m, 94.868 m and ',':
//   "Точный расчёт: множитель ослабления впервые равен 1 при просвете 90,398 м (0,550·R1).
//    Практическое правило 0,6·R1: просвет 98,590 м.
//    R1 = 164,317 м — радиус первой зоны Френеля у препятствия.
//    В долях R1: h = 50 м = 0,304·R1, h0 = 94,868 м = 0,577·R1."
// in the window's language (WindowText); h as its field shows it (the general text).
QString ClearanceTooltip(double R1, double h, double h0, char decimalSeparator);

// The same of a completed case, with the separator its fields were read and written with.
QString ClearanceTooltip(const CompletedCase& completed);

}  // namespace ke::ui
