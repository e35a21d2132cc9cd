// SPDX-License-Identifier: MIT
// The charts' own rasterizer alone, on what Chart1 hands it at ratio 2 after variant 1
// with eight zones: the obstacle 6 device pixels wide, then each zone's long thin ellipse
// about the path as two halves of 181 points, 2 device pixels wide, drawn together into an
// image of 1216 × 600 within the plot's clip; and the same over a frame copied in band by
// band.
//
//   knife_bench_polyline_raster [benchmark options]
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "ui/chart_view/polyline_raster.h"

namespace {

constexpr int kZones = 8;
constexpr int kHalfPoints = 181;
const QRect kClip(82, 50, 1106, 486);

// The polylines in device pixels, with their widths: the obstacle first.
std::vector<std::pair<std::vector<QPointF>, double>> Polylines() {
  std::vector<std::pair<std::vector<QPointF>, double>> polylines;
  polylines.push_back({{QPointF(358.0, 468.2), QPointF(358.0, 276.9)}, 6.0});
  constexpr double kFrom = 174.0, kTo = 1094.0, kPath = 292.0, kWidest = 191.3;
  for (const double side : {1.0, -1.0}) {
    for (int n = 1; n <= kZones; ++n) {
      const double b = kWidest * std::sqrt(n / double(kZones));
      std::vector<QPointF> half;
      for (int i = 0; i < kHalfPoints; ++i) {
        const double t = std::numbers::pi * i / (kHalfPoints - 1);
        half.emplace_back((kFrom + kTo) / 2.0 - (kTo - kFrom) / 2.0 * std::cos(t), kPath - side * b * std::sin(t));
      }
      polylines.push_back({std::move(half), 2.0});
    }
  }
  return polylines;
}

QRgb ColourOf(std::size_t i) { return 0xFF000000u | static_cast<QRgb>(0x203040u * (i + 1) & 0xFFFFFFu); }

void Draw(benchmark::State& state, bool withUnder) {
  const auto polylines = Polylines();
  QImage image(1216, 600, QImage::Format_ARGB32_Premultiplied), under(image.size(), image.format());
  image.fill(0xFFFFFFFFu);
  under.fill(0xFFF0F0F0u);
  ke::ui::FrameRuns runs;
  runs.record(under, 0xFFF0F0F0u);
  ke::ui::PolylineRaster raster;
  for (auto _ : state) {
    raster.begin(image, kClip, withUnder ? &runs : nullptr);
    for (std::size_t i = 0; i < polylines.size(); ++i) raster.add(polylines[i].first, polylines[i].second, ColourOf(i));
    raster.finish();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PolylineRasterChart1(benchmark::State& state) { Draw(state, false); }
BENCHMARK(BM_PolylineRasterChart1)->Unit(benchmark::kMicrosecond);

void BM_PolylineRasterChart1OverFrame(benchmark::State& state) { Draw(state, true); }
BENCHMARK(BM_PolylineRasterChart1OverFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
