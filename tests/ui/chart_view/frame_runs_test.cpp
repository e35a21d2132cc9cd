// SPDX-License-Identifier: MIT
// The frame layer kept as rows of runs, on the frames of the window's three charts at the
// ratios 1, 1.5 and 2: a copy of any rectangle of it (the whole frame, the plot, edges
// through grid lines and texts, single pixels) writes what a plain copy of the frame
// writes there, bit for bit, and nothing beside it, also onto a view of a larger image;
// the pool is a small part of the frame; the runs belong to the image they were made of.
#include <QPainter>
#include <QTest>
#include <memory>
#include <random>
#include <vector>

#include "support/rect_text.h"
#include "support/window_fixture.h"
#include "ui/chart_view/frame_runs.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ChartId;
using ke::ui::FrameRuns;
using ke::ui::MainWindow;

Q_DECLARE_METATYPE(ke::ChartId)

namespace {

constexpr QRgb kBackground = 0xFFFFFFFFu;  // the charts' background, opaque white
constexpr QRgb kElsewhere = 0xFF010203u;   // a colour no frame has

// The chart's frame layer at `scale`, drawn as the chart draws it.
QImage Frame(const ke::ui::LineChart& chart, qreal scale) {
  QImage frame(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
  frame.setDevicePixelRatio(scale);
  QPainter painter(&frame);
  chart.paintFrame(painter);
  return frame;
}

QImage Blank(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kElsewhere);
  return image;
}

// The pixels of `from` within `rect` copied onto `to` one by one, moved by `offset`.
void PlainCopy(QImage& to, const QImage& from, const QRect& rect, const QPoint& offset = {}) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x)
      reinterpret_cast<QRgb*>(to.scanLine(y + offset.y()))[x + offset.x()] =
          reinterpret_cast<const QRgb*>(from.constScanLine(y))[x];
  }
}

// The columns of row `y` where a run of pixels other than the background starts and
// where it ends (one past it).
std::vector<int> RunEdges(const QImage& image, int y) {
  std::vector<int> edges;
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  for (int x = 0; x < image.width(); ++x) {
    const bool inside = line[x] != kBackground;
    const bool before = x > 0 && line[x - 1] != kBackground;
    if (inside != before) edges.push_back(x);
  }
  return edges;
}

// Rectangles that meet every case of a copy: the whole frame and the plot; rectangles whose
// edges fall one pixel inside runs of the plot's middle row and of the rows of texts at the
// top and bottom (grid lines, the axis, glyphs cut); single pixels and columns on runs;
// empty ones; and rectangles at random places and sizes (a fixed seed).
std::vector<QRect> Rects(const QImage& frame, const QRect& plot) {
  std::vector<QRect> rects = {frame.rect(), plot, QRect(), QRect(5, 5, 0, 3)};
  for (const int y : {plot.center().y(), plot.top() / 2, (plot.bottom() + frame.height()) / 2}) {
    const std::vector<int> edges = RunEdges(frame, y);
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
      const int left = edges[i], right = edges[i + 1];  // a run [left, right)
      rects.emplace_back(left, y, 1, 1);
      rects.emplace_back(left, 0, 1, frame.height());
      if (right - left >= 2) rects.emplace_back(QPoint(left + 1, y - 3), QPoint(right - 2, y + 3));
      // From one pixel into this run to one pixel into a later one.
      const std::size_t later = std::min(i + 4, edges.size() - 2);
      rects.emplace_back(QPoint(left + 1, plot.top()), QPoint(edges[later], plot.bottom()));
      rects.emplace_back(QPoint(left + 1, y - 5), QPoint(frame.width() - 1, y + 5));
      rects.emplace_back(QPoint(0, y - 5), QPoint(right - 2, y + 5));
    }
  }
  std::mt19937 random(31);
  for (int i = 0; i < 60; ++i) {
    const auto at = [&](int extent) { return static_cast<int>(random() % static_cast<unsigned>(extent)); };
    const int left = at(frame.width()), top = at(frame.height());
    rects.emplace_back(left, top, 1 + at(frame.width() - left), 1 + at(frame.height() - top));
  }
  return rects;
}

}  // namespace

class FrameRunsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void copyIsThePlainCopy_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<ke::ChartId>("id");
    QTest::addColumn<qreal>("scale");
    for (const int variant : {1, 2}) {
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
        for (const qreal scale : {1.0, 1.5, 2.0})
          QTest::addRow("variant %d, chart %d, scale %g", variant, static_cast<int>(id), scale)
              << variant << id << scale;
      }
    }
  }
  void copyIsThePlainCopy() {
    QFETCH(int, variant);
    QFETCH(ke::ChartId, id);
    QFETCH(qreal, scale);
    ke::test::VariantSelectorOf(*form).setValue(variant);
    ke::test::ComputeButton(*form).click();
    const ke::ui::LineChart& chart = ke::test::Chart(*form, id);
    const QImage frame = Frame(chart, scale);
    FrameRuns runs;
    runs.record(frame, kBackground);
    QVERIFY(runs.holds(frame));
    QCOMPARE(runs.size(), frame.size());
    const QRectF plot = chart.mapping().plot();
    const QRect devicePlot = QRectF(plot.topLeft() * scale, plot.size() * scale).toAlignedRect() & frame.rect();
    for (const QRect& rect : Rects(frame, devicePlot)) {
      QImage copied = Blank(frame.size()), plain = Blank(frame.size());
      runs.copy(copied, rect);
      PlainCopy(plain, frame, rect & frame.rect());
      QVERIFY2(copied == plain, qPrintable(Shown(rect)));
    }
    // Onto a view of a larger image, its rows a stride apart, with nothing beside it changed.
    QImage larger = Blank(frame.size() + QSize(13, 4));
    QImage view(larger.bits() + 2 * larger.bytesPerLine() + 7 * 4, frame.width(), frame.height(), larger.bytesPerLine(),
                QImage::Format_ARGB32_Premultiplied);
    runs.copy(view, frame.rect());
    QImage expected = Blank(larger.size());
    PlainCopy(expected, frame, frame.rect(), QPoint(7, 2));
    QVERIFY(larger == expected);
    // The pool: the grid lines once, the texts; a small part of the frame.
    QVERIFY2(
        runs.poolPixels() * 10 < static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height()),
        qPrintable(QStringLiteral("%1 of %2 x %3").arg(runs.poolPixels()).arg(frame.width()).arg(frame.height())));
  }

  // Runs are those of the image as recorded: not of it once painted on or written to, not
  // of another image of the same pixels; runs moved elsewhere copy as before and leave none
  // behind.
  void runsBelongToTheirImage() {
    const QImage frame = Frame(ke::test::Chart(*form, ChartId::Attenuation), 2.0);
    FrameRuns runs;
    QVERIFY(!runs.holds(frame));
    runs.record(frame, kBackground);
    QVERIFY(runs.holds(frame));
    QImage shared = frame;
    QVERIFY(runs.holds(shared));  // the same pixels, shared
    {
      QPainter painter(&shared);  // painting nothing: still a change of the image
    }
    QVERIFY(!runs.holds(shared));
    QImage written = frame;
    written.scanLine(0);
    QVERIFY(!runs.holds(written));
    QVERIFY(!runs.holds(frame.copy()));
    QVERIFY(runs.holds(frame));
    FrameRuns moved = std::move(runs);
    QVERIFY(moved.holds(frame));
    QImage copied = Blank(frame.size()), plain = Blank(frame.size());
    moved.copy(copied, frame.rect());
    PlainCopy(plain, frame, frame.rect());
    QVERIFY(copied == plain);
    QVERIFY(!runs.holds(frame));  // NOLINT(bugprone-use-after-move): what a move leaves
  }
};

QTEST_MAIN(FrameRunsTest)
#include "frame_runs_test.moc"
