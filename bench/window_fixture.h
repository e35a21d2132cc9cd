// SPDX-License-Identifier: MIT
#pragma once

// What the window benchmarks share: a window that is never shown (the event loop then lays
// the charts out but paints nothing, so a repaint measured is one into the benchmark's own
// image), its three charts, the click on the other of variants 1 and 2, and a main() on
// the offscreen platform. The controls are found by name (tests/support/window_controls.h)
// before the timing starts, so no lookup is measured.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <memory>

#include "support/window_controls.h"
#include "ui/chart_view/line_chart.h"
#include "ui/report/report_commands.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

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

// The benchmarks' screens: on the offscreen platform (QT_QPA_PLATFORM unset, or plain
// "offscreen", as the tests' environment exports it) the two screens that
// KNIFE_BENCH_SCREEN_CONFIG names (bench/CMakeLists.txt), 1920 × 1080 logical pixels each,
// the first at ratio 1 and the second at ratio 2 (QT_SCREEN_SCALE_FACTORS, unless set). An
// unshown window is the design whatever the screen; a maximised one fills a common
// laptop's. Another platform, or offscreen with options of its own, is used as it is.
inline void UseBenchmarkScreens() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KNIFE_BENCH_SCREEN_CONFIG);
    if (qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS")) qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
  }
}

// The first screen of device-pixel ratio `ratio`, if any.
inline QScreen* ScreenOfRatio(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == ratio) return screen;
  return nullptr;
}

// The window as the program makes it (with its report commands), maximised on the first
// screen of device-pixel ratio `ratio` and laid out; nullptr when there is none.
inline std::unique_ptr<MainWindow> MaximisedWindow(qreal ratio) {
  QScreen* screen = ScreenOfRatio(ratio);
  if (screen == nullptr) return nullptr;
  auto form = std::make_unique<MainWindow>(ke::test::kApplicationTitle);
  new ke::ui::ReportCommands(*form);
  form->setScreen(screen);
  form->move(screen->availableGeometry().topLeft());
  form->showMaximized();
  const int wide = screen->availableGeometry().width() - 20;
  for (int i = 0; i < 50 && form->width() < wide; ++i) QCoreApplication::processEvents();
  return form;
}

// Runs the registered benchmarks on the benchmarks' screens (UseBenchmarkScreens).
inline int RunWindowBenchmarks(int argc, char* argv[]) {
  UseBenchmarkScreens();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ke::bench
