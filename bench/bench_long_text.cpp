// SPDX-License-Identifier: MIT
// A field holding a megabyte, as a user meets it: the window shown and active, textf
// focused with a text of 1 MiB (digits, the cursor at its end), and what each input costs
// until the field has been repainted; and the memory that repeated large pastes keep.
//
//   knife_bench_long_text [benchmark options]
//       BM_FocusedLongField/<KiB>/<input>: one input answered, with the repaint of the
//       field: 0 a cursor blink (the field's own timer), 1 a typed digit, 2 Left, 3 Home.
//       BM_PastesOverALongText: 16 pastes of 1 MiB over the selected 1 MiB, with the
//       resident memory they add in the counter "added_MB".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <memory>

#include "bench/window_fixture.h"

namespace {

constexpr qsizetype kMiB = 1 << 20;

// The window on the screen and active, `field` focused and holding `text`.
std::unique_ptr<MainWindow> ShownWithText(ke::ui::LongTextField*& field, const QString& text) {
  auto form = ke::bench::UnshownWindow(1);
  form->show();
  form->activateWindow();
  QCoreApplication::processEvents();
  field = &ke::test::FieldEdit(*form, ke::Field::f);
  field->setFocus();
  field->setWholeText(text);
  QCoreApplication::processEvents();
  return form;
}

// A key pressed and released in `field`, as the event loop delivers it.
void Key(QLineEdit& field, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&field, &release);
}

// Paints the field as the event loop does after an input.
void Repaint(QLineEdit& field) {
  field.repaint();
  QCoreApplication::processEvents();
}

// The resident set of this process, in MB.
double ResidentMB() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * 4096.0 / 1e6;
}

void BM_FocusedLongField(benchmark::State& state) {
  ke::ui::LongTextField* field = nullptr;
  const auto form = ShownWithText(field, QString(state.range(0) * 1024, u'7'));
  const int input = static_cast<int>(state.range(1));
  for (auto _ : state) {
    switch (input) {
      case 0:
        // What the blink's timer does: the cursor's rectangle, repainted.
        field->update(field->inputMethodQuery(Qt::ImCursorRectangle).toRect());
        break;
      case 1:
        Key(*field, Qt::Key_5, QStringLiteral("5"));
        state.PauseTiming();
        Key(*field, Qt::Key_Backspace);
        state.ResumeTiming();
        break;
      case 2:
        Key(*field, Qt::Key_Left);
        break;
      default:
        Key(*field, Qt::Key_Home);
        state.PauseTiming();
        Key(*field, Qt::Key_End);
        state.ResumeTiming();
        break;
    }
    Repaint(*field);
  }
}
BENCHMARK(BM_FocusedLongField)
    ->ArgsProduct({{1, 1024}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_PastesOverALongText(benchmark::State& state) {
  ke::ui::LongTextField* field = nullptr;
  const auto form = ShownWithText(field, QString(kMiB, u'1'));
  const double before = ResidentMB();
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) {
      QApplication::clipboard()->setText(QString(kMiB, QChar(u'0' + i % 10)));
      field->selectWholeText();
      field->pasteWhole();
      QCoreApplication::processEvents();
    }
  }
  state.counters["added_MB"] = ResidentMB() - before;
}
BENCHMARK(BM_PastesOverALongText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char* argv[]) { return ke::bench::RunWindowBenchmarks(argc, argv); }
