// SPDX-License-Identifier: MIT
// The exact knife-edge factor per call (with the approximate one beside it), the exact and
// ITU-R curves over variant 1's 300 curve points, and the root search of the first unit
// factor that the h0 tooltip runs after each completed Compute.
#include <benchmark/benchmark.h>

#include "calc/attenuation.h"
#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"
#include "calc/unit_factor_clearance.h"
#include "calc/x87.h"
#include "charts/attenuation_series.h"
#include "charts/comparison_curves.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"

namespace {

// Arguments across the chart's range, so every branch of both routines is taken.
constexpr int kArguments = 64;
double ArgumentAt(int i) { return -4.0 + 4.7 * i / (kArguments - 1); }

void BM_ExactFactor(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ke::exact::AttenuationFactor(ArgumentAt(i)));
    i = (i + 1) % kArguments;
  }
}
BENCHMARK(BM_ExactFactor);

void BM_ApproximateFactor(benchmark::State& state) {
  ke::x87::ResetUnit();
  ke::Real6 arguments[kArguments];
  for (int i = 0; i < kArguments; ++i) arguments[i] = ke::StoreReal6(ArgumentAt(i));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ke::attenuation::AttenuationFactor(arguments[i]));
    i = (i + 1) % kArguments;
  }
}
BENCHMARK(BM_ApproximateFactor);

void BM_ItuFactor(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ke::itu::AttenuationFactor(ArgumentAt(i)));
    i = (i + 1) % kArguments;
  }
}
BENCHMARK(BM_ItuFactor);

// Variant 1's curve, as Chart3 holds it after a Compute.
ke::charts::Series Variant1Curve() {
  ke::RecordedView view;
  ke::LoadVariant(view, 1);
  ke::RunComputeCommand(view, '.');
  return view.ChartSeries(ke::ChartId::Attenuation, ke::charts::kCurveSeries);
}

void BM_ExactCurve(benchmark::State& state) {
  const ke::charts::Series curve = Variant1Curve();
  ke::charts::Series out;
  for (auto _ : state) {
    ke::charts::BuildExactCurve(curve, out);
    benchmark::DoNotOptimize(out.Points().data());
  }
  state.counters["points"] = static_cast<double>(out.Count());
}
BENCHMARK(BM_ExactCurve);

void BM_ItuCurve(benchmark::State& state) {
  const ke::charts::Series curve = Variant1Curve();
  ke::charts::Series out;
  for (auto _ : state) {
    ke::charts::BuildItuCurve(curve, out);
    benchmark::DoNotOptimize(out.Points().data());
  }
  state.counters["points"] = static_cast<double>(out.Count());
}
BENCHMARK(BM_ItuCurve);

void BM_UnitFactorRoot(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ke::exact::UnitFactorReducedClearance());
}
BENCHMARK(BM_UnitFactorRoot);

}  // namespace

BENCHMARK_MAIN();
