// SPDX-License-Identifier: MIT
#include "ui/window/clearance_tooltip.h"

#include "calc/unit_factor_clearance.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// %1: the exact clearance, %2: its ratio to R1, %3: the ratio of the rule of thumb,
// %4: the rule's clearance, %5: R1.
constexpr char kTemplate[] = QT_TRANSLATE_NOOP("MainWindow",
    "Точный расчёт: множитель ослабления впервые равен 1 при просвете %1 м (%2·R1).\n"
    "Практическое правило %3·R1: просвет %4 м.\n"
    "R1 = %5 м — радиус первой зоны Френеля у препятствия.");

// Fixed with `decimals` decimals, '.' turned into the window's separator: 90.398 -> "90,398".
QString Number(double value, int decimals, char decimalSeparator) {
  return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

}  // namespace

QString ClearanceTooltip(double R1, char decimalSeparator) {
  constexpr int kMetreDecimals = 3;
  return WindowText(kTemplate)
      .arg(Number(exact::UnitFactorClearance(R1), kMetreDecimals, decimalSeparator),
           Number(exact::KnownUnitFactorClearanceRatio(), 3, decimalSeparator),
           Number(exact::kRuleOfThumbRatio, 1, decimalSeparator),
           Number(exact::RuleOfThumbClearance(R1), kMetreDecimals, decimalSeparator),
           Number(R1, kMetreDecimals, decimalSeparator));
}

}  // namespace ke::ui
