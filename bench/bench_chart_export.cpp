// SPDX-License-Identifier: MIT
// Saving a chart after variant 1 with ten zones, as its menu does after the dialog: the
// picture drawn and encoded (PNG or SVG) and written through the file saver (a temporary
// file renamed into place) into a temporary folder. Chart1 has the most points.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/file_saver.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

namespace {

const char* ChartName(int index) { return index == 0 ? "Chart1" : index == 1 ? "Chart2" : "Chart3"; }

using Encoder = QByteArray (*)(const ke::ui::LineChart&);

void BM_SaveChart(benchmark::State& state, Encoder encode, const char* suffix) {
  const auto form = ke::bench::VariantOneWithTenZones();
  const ke::ui::LineChart& chart = ke::test::ChartTools(*form).chart(static_cast<ke::ChartId>(state.range(0)));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.") + QLatin1String(suffix));
  const ke::ui::FileSaver saver;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const QByteArray content = encode(chart);
    if (!saver.save(path, content)) state.SkipWithError("the save failed");
    bytes = static_cast<std::size_t>(content.size());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(ChartName(static_cast<int>(state.range(0))));
}
BENCHMARK_CAPTURE(BM_SaveChart, png, &ke::ui::ChartPng, "png")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveChart, svg, &ke::ui::ChartSvg, "svg")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) { return ke::bench::RunWindowBenchmarks(argc, argv); }
