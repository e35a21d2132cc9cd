// SPDX-License-Identifier: MIT
#pragma once

// What the tests and benchmarks do with a RecordedView beyond its own interface: give it
// the five inputs as a user would type them before a command, and count every point it
// holds.

#include <cstddef>
#include <string_view>

#include "charts/chart_catalogue.h"
#include "command/compute_view.h"
#include "command/recorded_view.h"

namespace ke::test {

// Writes the five inputs, then forgets those writes: afterwards Written and Changed speak
// of what the next command does alone.
inline void SetInputs(RecordedView& view, std::string_view f, std::string_view r, std::string_view z0,
                      std::string_view h, std::string_view NF) {
  view.SetFieldText(Field::f, f);
  view.SetFieldText(Field::r, r);
  view.SetFieldText(Field::z0, z0);
  view.SetFieldText(Field::h, h);
  view.SetFieldText(Field::NF, NF);
  view.ForgetWrites();
}

// The points of all 21 + 21 + 4 series together.
inline std::size_t TotalPoints(const RecordedView& view) {
  std::size_t total = 0;
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    for (int i = 0; i < charts::ChartEntryOf(chart).seriesCount; ++i) total += view.Series(chart, i).Count();
  }
  return total;
}

}  // namespace ke::test
