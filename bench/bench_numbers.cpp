// SPDX-License-Identifier: MIT
// Speed of the numeric boundary: the Real6 store and the number texts, each on the kind of
// value or text the Compute command hands it.

#include <benchmark/benchmark.h>

#include <string>

#include "calc/number_text.h"
#include "calc/real6.h"

namespace {

// 2π/3 as the calculation holds it: shown as "   2.094".
const long double kWaveNumber = ke::LoadReal6(ke::StoreReal6(2.0943951023931954923L));
// The wavelength of f = 7 MHz: shown as "42.8571428571595".
const long double kWavelength = ke::LoadReal6(ke::StoreReal6(300000000.0L / 7000000.0L));

void BM_StoreReal6(benchmark::State& state) {
  long double value = 2.0943951023931954923L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ke::StoreReal6(value));
  }
}
BENCHMARK(BM_StoreReal6);

void BM_FormatFixed(benchmark::State& state) {
  long double value = kWaveNumber;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ke::FormatFixed(value, ke::kFixedWidth, ke::kFixedDecimals));
  }
}
BENCHMARK(BM_FormatFixed);

void BM_ReadFixedText(benchmark::State& state) {
  const std::string text = "   2.094";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(ke::ReadFixedText(text));
  }
}
BENCHMARK(BM_ReadFixedText);

void BM_ParseDecimalText(benchmark::State& state) {
  const std::string text = "12.5";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(ke::ParseDecimalText(text, '.'));
  }
}
BENCHMARK(BM_ParseDecimalText);

void BM_FormatGeneral(benchmark::State& state) {
  long double value = kWavelength;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ke::FormatGeneral(value, '.'));
  }
}
BENCHMARK(BM_FormatGeneral);

}  // namespace

BENCHMARK_MAIN();
