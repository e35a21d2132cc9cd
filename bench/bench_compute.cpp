// SPDX-License-Identifier: MIT
// One whole Compute command for variant 1 with ten zones into the in-memory view, and the
// same followed by reading the ordered points of every series once, as a renderer would.
#include <benchmark/benchmark.h>

#include "charts/chart_catalogue.h"
#include "command/compute_command.h"
#include "command/compute_view.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/recorded_view_helpers.h"

namespace {

ke::RecordedView VariantOneWithTenZones() {
  ke::RecordedView view;
  ke::LoadVariant(view, 1);
  view.SetFieldText(ke::Field::NF, "10");
  return view;
}

// Reads every series in ascending X; returns the number of points read.
std::size_t ReadAllSeries(ke::RecordedView& view) {
  std::size_t points = 0;
  for (ke::ChartId chart : {ke::ChartId::LongitudinalSection, ke::ChartId::CrossSection, ke::ChartId::Attenuation}) {
    for (int i = 0; i < ke::charts::ChartEntryOf(chart).seriesCount; ++i) {
      for (const ke::charts::Point& p : view.ChartSeries(chart, i).Points()) {
        benchmark::DoNotOptimize(p.y);
        ++points;
      }
    }
  }
  return points;
}

void BM_ComputeCommand(benchmark::State& state) {
  ke::RecordedView view = VariantOneWithTenZones();
  for (auto _ : state) {
    ke::RunComputeCommand(view, '.');
    benchmark::ClobberMemory();
  }
  state.counters["points"] = static_cast<double>(ke::test::TotalPoints(view));
}
BENCHMARK(BM_ComputeCommand);

void BM_ComputeCommandAndRead(benchmark::State& state) {
  ke::RecordedView view = VariantOneWithTenZones();
  std::size_t points = 0;
  for (auto _ : state) {
    ke::RunComputeCommand(view, '.');
    points = ReadAllSeries(view);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ComputeCommandAndRead);

}  // namespace

BENCHMARK_MAIN();
