// SPDX-License-Identifier: MIT
// The window's cost as a user meets it.
//
//   knife_bench_window [benchmark options]
//       one whole Compute click through the real window (variants 1 and 2 in turn), with
//       the repaint of the three charts into an offscreen image (at scale factors 1 and
//       2), and with the charts' layout alone; the click in the window maximised on a
//       screen of 1920 × 1080 logical pixels at ratio 1 and 2, painted as the screen
//       shows it; the three charts' repaint at a
//       scale factor of 2 with nothing changed (an expose: the kept pictures, drawn
//       onto the image); and Chart3's repaint with and without antialiasing (its
//       reference lines are dashed).
//   knife_bench_window --first-paint START_NS
//       START_NS: the wall clock (date +%s%N) just before the process was started. Prints
//       the time from then to the first paint of a widget of the shown window (on the
//       benchmarks' first screen unless QT_QPA_PLATFORM names another platform), then the
//       peak resident memory after the first paint and after one Compute click; exits.
//
//         knife_bench_window --first-paint "$(date +%s%N)"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ChartId;
using ke::ui::MainWindow;

namespace {

// Paints a chart through its own paint event (QWidget::render), as on screen.
void Paint(ke::ui::LineChart* chart, QImage& image) { static_cast<QWidget*>(chart)->render(&image); }

// Lays out and paints the three charts as the event loop would after the handler.
void RepaintCharts(const std::array<ke::ui::LineChart*, 3>& charts, QImage& image) {
  QCoreApplication::processEvents();
  for (ke::ui::LineChart* chart : charts) Paint(chart, image);
}

// Variants 1 and 2 in turn, so every click hands new points to every chart (a click that
// repeats the last case finds nothing changed and costs much less).
void BM_ComputeClickAndRepaint(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  const auto charts = ke::bench::Charts(*form);
  QImage image(charts[0]->size(), QImage::Format_ARGB32_Premultiplied);
  int step = 1;
  for (auto _ : state) {
    ke::bench::ClickWithTheOtherVariant(state, *form, step);
    RepaintCharts(charts, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ComputeClickAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The same clicks with the charts' layout (the points handed to the charts, their axes and
// labels laid out) but no painting: the difference to the benchmark above is the painting.
void BM_ComputeClickAndLayout(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  int step = 1;
  for (auto _ : state) {
    ke::bench::ClickWithTheOtherVariant(state, *form, step);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ComputeClickAndLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The clicks of BM_ComputeClickAndRepaint on a screen with twice as many pixels per
// logical pixel: every pen is then wider than one device pixel, and every chart is drawn
// anew after each click.
void BM_ComputeClickAndRepaintAtScale2(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  const auto charts = ke::bench::Charts(*form);
  QImage image(charts[0]->size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2.0);
  int step = 1;
  for (auto _ : state) {
    ke::bench::ClickWithTheOtherVariant(state, *form, step);
    RepaintCharts(charts, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ComputeClickAndRepaintAtScale2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Measures: the clicks in the window maximised on a screen of 1920 × 1080 logical pixels at
// device-pixel ratio 1 or 2 (the argument; the benchmarks' screens, window_fixture.h), the
// charts grown to fill it, laid out and painted into the window's backing store as on
// screen. The label gives the window's and Chart1's logical size and the ratio painted, so
// a run on another platform or screen says what it measured.
void BM_ComputeClickMaximised(benchmark::State& state) {
  const auto form = ke::bench::MaximisedWindow(static_cast<qreal>(state.range(0)));
  if (form == nullptr) {
    state.SkipWithError("no screen of this device-pixel ratio");
    return;
  }
  ke::test::VariantSelectorOf(*form).stepBy(1);
  QCoreApplication::processEvents();
  int step = 1;
  for (auto _ : state) {
    ke::bench::ClickWithTheOtherVariant(state, *form, step);
    form->repaint();  // the whole window, as the event loop paints it after the click
  }
  state.SetLabel(QStringLiteral("%1 x %2 at ratio %5, Chart1 %3 x %4")
                     .arg(form->width())
                     .arg(form->height())
                     .arg(ke::test::Chart(*form, ChartId::LongitudinalSection).width())
                     .arg(ke::test::Chart(*form, ChartId::LongitudinalSection).height())
                     .arg(form->devicePixelRatioF())
                     .toStdString());
}
BENCHMARK(BM_ComputeClickMaximised)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// The three charts of variant 1 painted again with nothing changed, as on a screen with
// twice as many pixels per logical pixel: what an expose costs.
void BM_ChartsRepaintAtScale2(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  const auto charts = ke::bench::Charts(*form);
  QImage image(charts[0]->size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2.0);
  for (auto _ : state) {
    for (ke::ui::LineChart* chart : charts) Paint(chart, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ChartsRepaintAtScale2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Chart3Repaint(benchmark::State& state) {
  const auto form = ke::bench::UnshownWindow(1);
  ke::test::ComputeButton(*form).click();
  QCoreApplication::processEvents();
  const bool antialiased = state.range(0) != 0;
  ke::ui::LineChart* chart3 = &ke::test::Chart(*form, ke::ChartId::Attenuation);
  chart3->setAntialiasing(antialiased);
  QImage image(chart3->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    Paint(chart3, image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel(antialiased ? "antialiased (as shown)" : "aliased");
}
BENCHMARK(BM_Chart3Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long long WallNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Notes the first paint of any widget of the window (the window itself paints nothing: its
// children cover it) and reports on the next turn of the event loop, when everything
// painted with it has been flushed.
class FirstPaint final : public QObject {
 public:
  FirstPaint(MainWindow& form, long long startNs) : form_(form), startNs_(startNs) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || seen_) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) return false;
    seen_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { report(); });
    return false;
  }

 private:
  void report() {
    const double ms = static_cast<double>(WallNs() - startNs_) / 1e6;
    std::printf("first paint: %.1f ms after the process was started\n", ms);
    std::printf("peak resident memory after the first paint: %ld KiB\n", PeakResidentKiB());
    ke::test::VariantSelectorOf(form_).stepBy(1);
    ke::test::ComputeButton(form_).click();
    QImage image(form_.size(), QImage::Format_ARGB32_Premultiplied);
    form_.render(&image);
    std::printf("peak resident memory after variant 1 and Compute: %ld KiB\n", PeakResidentKiB());
    QCoreApplication::quit();
  }

  MainWindow& form_;
  long long startNs_;
  bool seen_ = false;
};

int FirstPaintMode(int argc, char* argv[], long long startNs) {
  ke::bench::UseBenchmarkScreens();
  QApplication app(argc, argv);
  MainWindow form(ke::test::kApplicationTitle);
  FirstPaint watch(form, startNs);
  form.show();
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 3 && std::strcmp(argv[1], "--first-paint") == 0) {
    return FirstPaintMode(argc, argv, std::atoll(argv[2]));
  }
  return ke::bench::RunWindowBenchmarks(argc, argv);
}
