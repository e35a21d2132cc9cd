// SPDX-License-Identifier: MIT
#include "command/variants.h"

#include <algorithm>

#include "calc/calc_error.h"
#include "calc/number_text.h"
#include "charts/chart_catalogue.h"

namespace ke {

// Moves variant presets between the selector, the table and the view: selector text becomes a
// number, a number picks the table row written into the input fields, and field texts are matched
// back to a row number.
int VariantSelectorValue(std::string_view selectorText) {
  try {
    return ParseIntegerText(selectorText);
  } catch (const CalcError&) {
    return kVariantMin;
  }
}

int ClampVariant(int value) { return std::clamp(value, kVariantMin, kVariantMax); }

void LoadVariant(ComputeView& view, int value) {
  // The value may arrive unclamped, as 15 from "15", so this check also keeps the index inside the
  // eleven rows.
  if (value < kVariantMin || value > kVariantMax) return;
  const VariantTexts& row = kVariantTable[static_cast<std::size_t>(value)];
  for (std::size_t i = 0; i < kInputFields.size(); ++i) view.SetFieldText(kInputFields[i], row.*kVariantColumns[i]);
}

void RunClearCommand(ComputeView& view) {
  for (int field = 0; field < kFieldCount; ++field) view.SetFieldText(static_cast<Field>(field), kClearedFieldText);
  for (const charts::ChartEntry& chart : charts::kChartCatalogue) {
    for (int i = 0; i < chart.caseSeries; ++i) view.ChartSeries(chart.id, i).Clear();
  }
}

std::optional<int> VariantOf(const FieldTexts& fields) {
  // Row 0 is skipped, so inputs that are all "0" give no variant. Texts must match exactly:
  // "100.0" is not "100".
  for (int v = kVariantMin + 1; v <= kVariantMax; ++v) {
    const VariantTexts& row = kVariantTable[static_cast<std::size_t>(v)];
    bool same = true;
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
      same = same && fields[kInputFields[i]] == row.*kVariantColumns[i];
    if (same) return v;
  }
  return std::nullopt;
}

}  // namespace ke
