// SPDX-License-Identifier: MIT
// The tools behind the factor, as a user meets them (variant 1, the window never shown):
//
//   BM_CornuSpiralCurve        the spiral's 1001 points from the exact integrals
//   BM_CornuSpiralWindowBuild  the spiral window built for the case and painted once
//   BM_ObstacleDragStep        one mouse move of a drag of Chart2's obstacle: the h text,
//                              the Compute it presses and the repaint of the three charts
//                              into an image at device-pixel ratio 1 or 2, with the spiral
//                              window closed or open (it follows every step)
//   BM_FieldMapStep            what one drag step costs the field window: the map and the
//                              height-gain curve for the new h, the map's colours, and the
//                              map and the height-gain chart painted at device-pixel ratio
//                              1 or 2; with the window's factor or the exact one
//   BM_ObstacleDragStepMaximised the same step in the window maximised at ratio 2, painted
//                              by the event loop as on screen, with the slowest step
//
// A plain Compute click with the tool windows closed is BM_ComputeClickAndRepaint of
// knife_bench_window.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/window_fixture.h"
#include "charts/cornu_spiral.h"
#include "charts/field_map.h"
#include "charts/zone_scheme.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/field_map_view.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/physics_tools_controller.h"

namespace {

void Paint(QWidget* widget, QImage& image) { widget->render(&image); }

void SendMouse(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

void BM_CornuSpiralCurve(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ke::charts::CornuSpiral());
}
BENCHMARK(BM_CornuSpiralCurve)->Unit(benchmark::kMicrosecond);

void BM_CornuSpiralWindowBuild(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  QImage image(QSize(480, 500), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto spiral = std::make_unique<ke::ui::CornuSpiralWindow>(*form);
    spiral->setCase(form->lastOutcome()->hpr);
    Paint(&spiral->chart(), image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_CornuSpiralWindowBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// Measures: one step of the drag, the three charts (and the spiral window's chart when it
// is open) painted once each into the benchmark's image at the device-pixel ratio of the
// first argument. The spiral window is open (the second argument) but kept off the screen,
// so the event loop does not paint it a second time at the screen's own ratio.
void BM_ObstacleDragStep(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  if (state.range(1) != 0) {
    ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(*form);
    tools.openSpiral();
    // Shown, so it follows every step, but never on screen.
    ke::ui::CornuSpiralWindow* spiral = tools.spiralWindow();
    spiral->hide();
    spiral->setAttribute(Qt::WA_DontShowOnScreen);
    spiral->show();
    QCoreApplication::processEvents();
  }
  const auto charts = ke::bench::Charts(*form);
  const qreal ratio = static_cast<qreal>(state.range(0));
  QImage image(charts[0]->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  ke::ui::LineChart& chart2 = ke::test::Chart(*form, ke::ChartId::CrossSection);
  const std::vector<ke::charts::Point>& obstacle = chart2.shownPoints(ke::charts::kObstacleSeries);
  const QPointF start = chart2.mapping().toPixel(0.0, obstacle.front().y);
  SendMouse(chart2, QEvent::MouseButtonPress, start, Qt::LeftButton);
  // Up and down by 6 pixels in turn: every step a new h (30 m apart).
  int step = 0;
  for (auto _ : state) {
    SendMouse(chart2, QEvent::MouseMove, start - QPointF(0.0, (++step % 2) * 6.0), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (ke::ui::LineChart* chart : charts) Paint(chart, image);
    if (ke::ui::CornuSpiralWindow* spiral = ke::test::PhysicsTools(*form).spiralWindow())
      Paint(&spiral->chart(), image);
    benchmark::DoNotOptimize(image.constBits());
  }
  SendMouse(chart2, QEvent::MouseButtonRelease, start, Qt::NoButton);
  state.SetLabel(ke::test::FieldEdit(*form, ke::Field::h).text().toStdString());
}
BENCHMARK(BM_ObstacleDragStep)
    ->ArgNames({"ratio", "spiral"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: whether the exact factor is shown, and the device-pixel ratio.
void BM_FieldMapStep(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  ke::ui::FieldWindow window(*form);
  window.exactItem().setChecked(state.range(0) != 0);
  const ke::ui::LineChart& chart1 = ke::test::Chart(*form, ke::ChartId::LongitudinalSection);
  ke::ui::FieldScene scene;
  scene.yMin = chart1.axisY().min;
  scene.yMax = chart1.axisY().max;
  for (int i = 1; i < ke::kChart1SeriesCount; ++i) {
    if (!chart1.shownPoints(i).empty()) scene.ellipses.push_back(chart1.shownPoints(i));
  }
  window.mapView().resize(640, 400);
  window.heightGainChart().resize(240, 400);
  const qreal ratio = static_cast<qreal>(state.range(1));
  QImage map(window.mapView().size() * ratio, QImage::Format_ARGB32_Premultiplied);
  QImage heightGain(window.heightGainChart().size() * ratio, QImage::Format_ARGB32_Premultiplied);
  map.setDevicePixelRatio(ratio);
  heightGain.setDevicePixelRatio(ratio);
  // Two clearances in turn, as a drag steps up and down: every step a new h.
  int step = 0;
  for (auto _ : state) {
    scene.fieldCase = ke::charts::FieldCaseOf("100", "100", "10", (++step % 2) != 0 ? "50" : "20", '.');
    window.setScene(scene);
    Paint(&window.mapView(), map);
    Paint(&window.heightGainChart(), heightGain);
    benchmark::DoNotOptimize(map.constBits());
    benchmark::DoNotOptimize(heightGain.constBits());
  }
}
BENCHMARK(BM_FieldMapStep)
    ->ArgNames({"exact", "ratio"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Measures: one step of the same drag in the window maximised on a screen of 1920 × 1080
// logical pixels at device-pixel ratio 2 (window_fixture.h), the spiral window closed: the
// mouse move and everything the event loop then does, the charts' changed places painted
// into the window's backing store as on screen. The counter "slowest_ms" is the slowest
// step of the run, which a 60 Hz screen needs within 16.7 ms.
void BM_ObstacleDragStepMaximised(benchmark::State& state) {
  const auto form = ke::bench::MaximisedWindow(2.0);
  if (form == nullptr) {
    state.SkipWithError("no screen of device-pixel ratio 2");
    return;
  }
  ke::test::VariantSelectorOf(*form).stepBy(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  ke::ui::LineChart& chart2 = ke::test::Chart(*form, ke::ChartId::CrossSection);
  const std::vector<ke::charts::Point>& obstacle = chart2.shownPoints(ke::charts::kObstacleSeries);
  const QPointF start = chart2.mapping().toPixel(0.0, obstacle.front().y);
  SendMouse(chart2, QEvent::MouseButtonPress, start, Qt::LeftButton);
  int step = 0;
  double slowest = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    SendMouse(chart2, QEvent::MouseMove, start - QPointF(0.0, (++step % 2) * 6.0), Qt::LeftButton);
    QCoreApplication::processEvents();
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  SendMouse(chart2, QEvent::MouseButtonRelease, start, Qt::NoButton);
  state.counters["slowest_ms"] = slowest;
  state.SetLabel(QStringLiteral("%1 x %2 at ratio %3, h %4")
                     .arg(form->width())
                     .arg(form->height())
                     .arg(form->devicePixelRatioF())
                     .arg(ke::test::FieldEdit(*form, ke::Field::h).text())
                     .toStdString());
}
BENCHMARK(BM_ObstacleDragStepMaximised)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) { return ke::bench::RunWindowBenchmarks(argc, argv); }
