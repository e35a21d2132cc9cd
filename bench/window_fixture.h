// SPDX-License-Identifier: MIT
#pragma once

// What the window benchmarks share: a window that is never shown (the event loop then lays
// the charts out but paints nothing, so a repaint measured is one into the benchmark's own
// image), the click on the other of variants 1 and 2, and a main() on the offscreen
// platform.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#include "ui/window/main_window.h"
#include "ui/widgets/variant_selector.h"

using ke::ui::MainWindow;

namespace ke::bench {

// The window, polished and laid out, with the selector stepped to `variant`.
inline std::unique_ptr<MainWindow> UnshownWindow(int variant) {
  auto form = std::make_unique<MainWindow>(QStringLiteral("knife-edge"));
  form->ensurePolished();
  QCoreApplication::processEvents();
  for (int i = 0; i < variant; ++i) form->variantSelector->stepBy(1);
  return form;
}

// Variant 1 with ten zones, computed and laid out.
inline std::unique_ptr<MainWindow> VariantOneWithTenZones() {
  auto form = UnshownWindow(1);
  form->nfEdit->setText(QStringLiteral("10"));
  form->computeButton->click();
  QCoreApplication::processEvents();
  return form;
}

// Steps the selector to the other of variants 1 and 2 (untimed), then clicks Compute: every
// click hands new points to every chart (a click that repeats the last case finds nothing
// changed and costs much less).
inline void ClickWithTheOtherVariant(benchmark::State& state, MainWindow& form, int& step) {
  state.PauseTiming();
  form.variantSelector->stepBy(step);
  step = -step;
  state.ResumeTiming();
  form.computeButton->click();
}

// Runs the registered benchmarks on the offscreen platform unless another one is asked for.
inline int RunWindowBenchmarks(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ke::bench
