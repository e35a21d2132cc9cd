// SPDX-License-Identifier: MIT
// Reading the charts after variant 1 with ten zones, per mouse move:
//   BM_Readout        the readout's text at a place: the nearest-curve search (binary
//                     search by X in every series, then the scan of the pixels near the
//                     cursor) and the text
//   BM_MouseMove      a whole mouse move through the chart's event filter: the text, the
//                     box placed and its two places asked to be repainted
//   BM_BoxRepaint     the repaint that follows: the box's places copied from the chart's
//                     kept picture and the box drawn
// Each sweeps 64 places along the plot's diagonal and round the fifth zone, in turn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/window_fixture.h"
#include "charts/attenuation_series.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

namespace {

constexpr int kPlaces = 64;

// Places on the chart: half along the plot's diagonal, half on the curve of series 5
// (the upper half of zone 5, or Chart3's curve).
std::vector<QPointF> Places(const ke::ui::LineChart& chart) {
  std::vector<QPointF> places;
  places.reserve(kPlaces);
  const QRectF plot = chart.mapping().plot();
  for (int i = 0; i < kPlaces / 2; ++i)
    places.push_back(plot.topLeft() + (plot.bottomRight() - plot.topLeft()) * (i + 0.5) / (kPlaces / 2.0));
  const int series = chart.seriesCount() == ke::kChart1SeriesCount ? 5 : ke::charts::kCurveSeries;
  const std::vector<ke::charts::Point>& points = chart.shownPoints(series);
  for (int i = 0; i < kPlaces / 2; ++i) {
    const ke::charts::Point& p = points[points.size() * static_cast<std::size_t>(i) / (kPlaces / 2)];
    places.push_back(chart.mapping().toPixel(p.x, p.y));
  }
  return places;
}

const char* ChartName(int index) { return index == 0 ? "Chart1" : index == 1 ? "Chart2" : "Chart3"; }

void BM_Readout(benchmark::State& state) {
  const auto form = ke::bench::VariantOneWithTenZones();
  const auto id = static_cast<ke::ChartId>(state.range(0));
  const ke::ui::ChartToolsController& tools = ke::test::ChartTools(*form);
  const std::vector<QPointF> places = Places(tools.chart(id));
  std::size_t i = 0;
  for (auto _ : state) {
    const QString text = tools.readout(id, places[i++ % places.size()]);
    benchmark::DoNotOptimize(text.constData());
  }
  state.SetLabel(ChartName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Readout)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MouseMove(benchmark::State& state) {
  const auto form = ke::bench::VariantOneWithTenZones();
  const auto id = static_cast<ke::ChartId>(state.range(0));
  ke::ui::LineChart& chart = ke::test::ChartTools(*form).chart(id);
  const std::vector<QPointF> places = Places(chart);
  std::size_t i = 0;
  for (auto _ : state) {
    const QPointF at = places[i++ % places.size()];
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
  }
  state.SetLabel(ChartName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MouseMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BoxRepaint(benchmark::State& state) {
  const auto form = ke::bench::VariantOneWithTenZones();
  const auto id = static_cast<ke::ChartId>(state.range(0));
  ke::ui::LineChart& chart = ke::test::ChartTools(*form).chart(id);
  const std::vector<QPointF> places = Places(chart);
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QRectF before = chart.cursorBoxRect();
    const QPointF at = places[i++ % places.size()];
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
    const QRegion region = QRegion(before.toAlignedRect().adjusted(-1, -1, 1, 1)) +
                           QRegion(chart.cursorBoxRect().toAlignedRect().adjusted(-1, -1, 1, 1));
    state.ResumeTiming();
    chart.render(&image, region.boundingRect().topLeft(), region);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel(ChartName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_BoxRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) { return ke::bench::RunWindowBenchmarks(argc, argv); }
