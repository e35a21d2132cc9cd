// SPDX-License-Identifier: MIT
#include "ui/texts/clearance_tooltip.h"

#include "calc/number_text.h"
#include "calc/unit_factor_clearance.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// %1: the exact clearance, %2: its ratio to R1, %3: the ratio of the rule of thumb,
// %4: the rule's clearance, %5: R1.
constexpr char kTemplate[] =
    QT_TRANSLATE_NOOP("MainWindow",
                      "Точный расчёт: множитель ослабления впервые равен 1 при просвете %1 м (%2·R1).\n"
                      "Практическое правило %3·R1: просвет %4 м.\n"
                      "R1 = %5 м — радиус первой зоны Френеля у препятствия.");

// %1: h as its field shows it, %2: h / R1, %3: h0, %4: h0 / R1.
constexpr char kZoneUnitsTemplate[] =
    QT_TRANSLATE_NOOP("MainWindow", "В долях R1: h = %1 м = %2·R1, h0 = %3 м = %4·R1.");

// Fixed with `decimals` decimals, '.' turned into the window's separator: 90.398 -> "90,398".
QString Number(double value, int decimals, char decimalSeparator) {
  return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

}  // namespace

QString ClearanceTooltip(double R1, double h, double h0, char decimalSeparator) {
  constexpr int kMetreDecimals = 3;
  constexpr int kRatioDecimals = 3;
  const QString zoneUnits =
      WindowText(kZoneUnitsTemplate)
          .arg(QString::fromStdString(FormatGeneral(h, decimalSeparator)),
               Number(h / R1, kRatioDecimals, decimalSeparator), Number(h0, kMetreDecimals, decimalSeparator),
               Number(h0 / R1, kRatioDecimals, decimalSeparator));
  return WindowText(kTemplate).arg(Number(exact::UnitFactorClearance(R1), kMetreDecimals, decimalSeparator),
                                   Number(exact::KnownUnitFactorClearanceRatio(), 3, decimalSeparator),
                                   Number(exact::kRuleOfThumbRatio, 1, decimalSeparator),
                                   Number(exact::RuleOfThumbClearance(R1), kMetreDecimals, decimalSeparator),
                                   Number(R1, kMetreDecimals, decimalSeparator)) +
         QLatin1Char('\n') + zoneUnits;
}

QString ClearanceTooltip(const CompletedCase& completed) {
  return ClearanceTooltip(completed.R1(), completed.h(), completed.h0(), completed.decimalSeparator);
}

}  // namespace ke::ui
