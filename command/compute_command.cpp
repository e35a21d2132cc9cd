// SPDX-License-Identifier: MIT
#include "command/compute_command.h"

#include <memory>
#include <string>

#include "calc/attenuation.h"
#include "calc/calc_state.h"
#include "calc/geometry.h"
#include "calc/number_text.h"
#include "calc/statement.h"
#include "calc/x87.h"
#include "charts/attenuation_series.h"
#include "charts/chart_catalogue.h"
#include "charts/cross_section.h"
#include "charts/longitudinal_section.h"

namespace ke {
namespace {

// Writes the fixed text of `quantity` into `field` and replaces the quantity by the value
// of that text, so the calculation goes on with the number the field shows.
void ShowFixedAndReadBack(ComputeView& view, Field field, Real6& quantity) {
  const std::string text = FormatFixed(L(quantity), kFixedWidth, kFixedDecimals);
  view.SetFieldText(field, text);
  quantity = StoreReal6(ReadFixedText(text).value);
}

// One zero-check: a zero input shows the message and turns its field red (false: the
// command ends); otherwise the message is hidden and the field gets the window colour.
bool PassesZeroCheck(ComputeView& view, Field field, bool isZero) {
  if (isZero) {
    view.SetMessageCaption(kMissingInputMessage);
    view.SetMessageVisible(true);
    view.SetFieldColour(field, clRed);
    return false;
  }
  view.SetMessageVisible(false);
  view.SetFieldColour(field, clWindow);
  return true;
}

// Hands the zone values of the state to their keeper when the command ends, by a return
// or by an error.
class ZoneValuesKeeper {
 public:
  ZoneValuesKeeper(const CalcState& st, charts::ZoneValues* keeper) : st_(st), keeper_(keeper) {}
  ~ZoneValuesKeeper() {
    if (keeper_ != nullptr) *keeper_ = charts::ZoneValuesOf(st_);
  }
  ZoneValuesKeeper(const ZoneValuesKeeper&) = delete;
  ZoneValuesKeeper& operator=(const ZoneValuesKeeper&) = delete;

 private:
  const CalcState& st_;
  charts::ZoneValues* keeper_;
};

}  // namespace

std::optional<ComputeOutcome> RunComputeCommand(ComputeView& view, char decimalSeparator, charts::ZoneValues* zones) {
  // The unit starts every command in the calculation's control state with no flag set.
  x87::ResetUnit();

  // Stage 1: the NF pre-check, before anything is cleared.
  const std::int32_t preNF = ParseIntegerText(view.FieldText(Field::NF));
  if (preNF > kMaxDrawnZones) {
    view.SetMessageCaption(kTooManyZonesMessage);
    view.SetMessageVisible(true);
    view.SetFieldColour(Field::NF, clRed);
    return std::nullopt;
  }

  // Stage 2: reset. The state is value-initialised, so every quantity and table is zero.
  view.SetMessageVisible(false);
  view.SetFieldColour(Field::NF, clWindow);
  for (const charts::ChartEntry& chart : charts::kChartCatalogue) {
    for (int i = 0; i < chart.seriesCount; ++i) view.ChartSeries(chart.id, i).Clear();
  }
  const auto state = std::make_unique<CalcState>();
  CalcState& st = *state;
  const ZoneValuesKeeper keeper(st, zones);

  // Stage 3: all five inputs are read before any is tested.
  st.f = StoreReal6(ParseIntegerText(view.FieldText(Field::f)));
  st.r = StoreReal6(ParseDecimalText(view.FieldText(Field::r), decimalSeparator));
  st.z0 = StoreReal6(ParseDecimalText(view.FieldText(Field::z0), decimalSeparator));
  st.h = StoreReal6(ParseDecimalText(view.FieldText(Field::h), decimalSeparator));
  st.NF = ParseIntegerText(view.FieldText(Field::NF));

  // Stage 4: zero-checks in the order f, r, z0, h, NF.
  if (!PassesZeroCheck(view, Field::f, L(st.f) == 0.0L)) return std::nullopt;
  if (!PassesZeroCheck(view, Field::r, L(st.r) == 0.0L)) return std::nullopt;
  if (!PassesZeroCheck(view, Field::z0, L(st.z0) == 0.0L)) return std::nullopt;
  if (!PassesZeroCheck(view, Field::h, L(st.h) == 0.0L)) return std::nullopt;
  if (!PassesZeroCheck(view, Field::NF, st.NF == 0)) return std::nullopt;

  // Stage 5: wavelength and wave number; lam keeps its computed value, k its read-back.
  st.lam = geometry::Wavelength(st.f);
  st.k = geometry::WaveNumber(st.lam);
  view.SetFieldText(Field::lam, FormatGeneral(L(st.lam), decimalSeparator));
  ShowFixedAndReadBack(view, Field::k, st.k);

  // Stage 6: zone radii and the cross-section; leaves yz[NF] for the marker of stage 7.
  charts::AddCrossSection(st, view);

  // Stage 7: the longitudinal section.
  charts::AddLongitudinalSection(st, view);

  // Stage 8: the clearance h0.
  st.h0 = geometry::Clearance(st.lam, st.r, st.z0);
  ShowFixedAndReadBack(view, Field::h0, st.h0);

  // Stage 9: reduced clearance, then the factor from the value texthpr shows, and its
  // decibels from the factor before its display rounding.
  st.hpr = attenuation::ReducedClearance(L(st.h), st.Rz[1]);
  ShowFixedAndReadBack(view, Field::hpr, st.hpr);
  st.Vf = attenuation::AttenuationFactor(st.hpr);
  st.db = attenuation::Decibels(st.Vf);
  ShowFixedAndReadBack(view, Field::Vf, st.Vf);
  ShowFixedAndReadBack(view, Field::db, st.db);

  // Stage 10: the attenuation-factor chart.
  charts::AddAttenuationSeries(st, view);
  return ComputeOutcome{st.Rz[1], st.hpr, st.h, st.h0};
}

}  // namespace ke
