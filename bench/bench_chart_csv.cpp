// SPDX-License-Identifier: MIT
// The CSV text of each chart after variant 1 with ten zones, as the chart's "copy data"
// item builds it: the series are ordered already (the chart has drawn them).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/chart_csv.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"

namespace {

std::vector<ke::charts::Series> VariantOneWithTenZones(ke::ChartId chart) {
  ke::RecordedView view;
  ke::LoadVariant(view, 1);
  view.SetFieldText(ke::Field::NF, "10");
  ke::RunComputeCommand(view, '.');
  std::vector<ke::charts::Series> series;
  for (int i = 0; i < ke::charts::ChartEntryOf(chart).seriesCount; ++i) {
    series.push_back(view.ChartSeries(chart, i));
    series.back().Points();
  }
  return series;
}

void BM_ChartCsv(benchmark::State& state) {
  const auto chart = static_cast<ke::ChartId>(state.range(0));
  const std::vector<ke::charts::Series> series = VariantOneWithTenZones(chart);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = ke::charts::ChartCsv(chart, series);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  std::size_t rows = 0;
  for (const ke::charts::Series& s : series) rows += s.Count();
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<std::size_t>(state.iterations()) * bytes));
}
BENCHMARK(BM_ChartCsv)->ArgName("chart")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
