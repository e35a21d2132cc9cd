// SPDX-License-Identifier: MIT
#include "command/variants.h"

#include <algorithm>

#include "calc/calc_error.h"
#include "calc/number_text.h"

namespace ke {

// Reads a variant number from text, clamps it on request, loads that row's five texts into the
// view, or clears the view. Reading does not clamp, and loading ignores a number outside the
// table, so "15" loads nothing unless it is clamped to 10 first.
int VariantSelectorValue(std::string_view selectorText) {
  try {
    return ParseIntegerText(selectorText);
  } catch (const CalcError&) {
    return kVariantMin;
  }
}

int ClampVariant(int value) { return std::clamp(value, kVariantMin, kVariantMax); }

void LoadVariant(ComputeView& view, int value) {
  // Must come before the cast, which would turn -1 into a huge index.
  if (value < kVariantMin || value > kVariantMax) return;
  const VariantTexts& row = kVariantTable[static_cast<std::size_t>(value)];
  view.SetFieldText(Field::f, row.f);
  view.SetFieldText(Field::r, row.r);
  view.SetFieldText(Field::z0, row.z0);
  view.SetFieldText(Field::h, row.h);
  view.SetFieldText(Field::NF, row.NF);
}

void RunClearCommand(ComputeView& view) {
  for (int field = 0; field < kFieldCount; ++field) view.SetFieldText(static_cast<Field>(field), kClearedFieldText);
  view.ChartSeries(ChartId::Attenuation, 0).Clear();
  view.ChartSeries(ChartId::Attenuation, 1).Clear();
  // One count drives both charts, so the cross section needs at least as many series.
  for (int i = 0; i < kChart1SeriesCount; ++i) {
    view.ChartSeries(ChartId::LongitudinalSection, i).Clear();
    view.ChartSeries(ChartId::CrossSection, i).Clear();
  }
}

}  // namespace ke
