// SPDX-License-Identifier: MIT
// What Chart3's exact and ITU-R curves add to a Compute click: the click through the
// real window with the charts' layout (variants 1 and 2 in turn, so every click brings
// new points), with the curves hidden (argument 0) and both shown (argument 1); and the
// same with Chart3 repainted. The difference between the two arguments is the curves'
// cost; hidden, they are never built.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <memory>

#include "bench/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

std::unique_ptr<MainWindow> Window(bool curves) {
  auto form = ke::bench::UnshownWindow(1);
  if (curves) {
    ke::ui::ChartToolsController& tools = ke::test::ChartTools(*form);
    tools.curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
    tools.curveItem(ke::ui::AttenuationComparison::Curve::Itu).trigger();
  }
  return form;
}

// The click and the layout of the charts that the event loop does after it.
void Click(benchmark::State& state, MainWindow& form, int& step) {
  ke::bench::ClickWithTheOtherVariant(state, form, step);
  QCoreApplication::processEvents();
}

const char* Label(bool curves) { return curves ? "exact and ITU-R curves shown" : "curves hidden"; }

void BM_ComputeClick(benchmark::State& state) {
  const bool curves = state.range(0) != 0;
  const auto form = Window(curves);
  int step = 1;
  for (auto _ : state) Click(state, *form, step);
  state.SetLabel(Label(curves));
}
BENCHMARK(BM_ComputeClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ComputeClickAndChart3Repaint(benchmark::State& state) {
  const bool curves = state.range(0) != 0;
  const auto form = Window(curves);
  QWidget* chart3 = &ke::test::Chart(*form, ke::ChartId::Attenuation);
  QImage image(chart3->size(), QImage::Format_ARGB32_Premultiplied);
  int step = 1;
  for (auto _ : state) {
    Click(state, *form, step);
    chart3->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel(Label(curves));
}
BENCHMARK(BM_ComputeClickAndChart3Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char* argv[]) { return ke::bench::RunWindowBenchmarks(argc, argv); }
