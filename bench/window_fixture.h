// SPDX-License-Identifier: MIT
#pragma once

// What the window benchmarks share: a window that is never shown (the event loop then lays
// the charts out but paints nothing, so a repaint measured is one into the benchmark's own
// image), its three charts, the click on the other of variants 1 and 2, and a main() on
// the offscreen platform. The controls are found by name (tests/support/window_controls.h)
// before the timing starts, so no lookup is measured.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

#include "support/window_controls.h"
#include "ui/chart_view/line_chart.h"
#include "ui/report/report_commands.h"
#include "ui/window/main_window.h"
#include "ui/widgets/variant_selector.h"

using ke::ui::MainWindow;

namespace ke::bench {

// The window as the program makes it (with its report commands), polished and laid out,
// with the selector stepped to `variant`.
inline std::unique_ptr<MainWindow> UnshownWindow(int variant) {
  auto form = std::make_unique<MainWindow>(ke::test::kApplicationTitle);
  new ke::ui::ReportCommands(*form);
  form->ensurePolished();
  QCoreApplication::processEvents();
  for (int i = 0; i < variant; ++i) ke::test::VariantSelectorOf(*form).stepBy(1);
  return form;
}

// Chart1, Chart2 and Chart3.
inline std::array<ke::ui::LineChart*, 3> Charts(const MainWindow& form) {
  return {&ke::test::Chart(form, ChartId::LongitudinalSection), &ke::test::Chart(form, ChartId::CrossSection),
          &ke::test::Chart(form, ChartId::Attenuation)};
}

// Variant 1 with ten zones, computed and laid out.
inline std::unique_ptr<MainWindow> VariantOneWithTenZones() {
  auto form = UnshownWindow(1);
  ke::test::FieldEdit(*form, Field::NF).setText(QStringLiteral("10"));
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  return form;
}

// Steps the selector to the other of variants 1 and 2 (untimed), then clicks Compute: every
// click hands new points to every chart (a click that repeats the last case finds nothing
// changed and costs much less).
inline void ClickWithTheOtherVariant(benchmark::State& state, MainWindow& form, int& step) {
  state.PauseTiming();
  ke::test::VariantSelectorOf(form).stepBy(step);
  step = -step;
  QPushButton& compute = ke::test::ComputeButton(form);
  state.ResumeTiming();
  compute.click();
}

// Runs the registered benchmarks on the offscreen platform unless another one is asked for.
// KNIFE_BENCH_SCREEN_CONFIG names the offscreen screen's configuration (bench/CMakeLists.txt).
inline int RunWindowBenchmarks(int argc, char* argv[]) {
  // A 1920 × 1080 screen: an unshown window is the design whatever the screen, and a
  // maximised one fills a common laptop's.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KNIFE_BENCH_SCREEN_CONFIG);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ke::bench
