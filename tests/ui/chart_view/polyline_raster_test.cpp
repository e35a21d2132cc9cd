// SPDX-License-Identifier: MIT
// The charts' own rasterizer of wide polylines: the exact coverage of a straight stroke,
// the area a sloped one covers, bends with no gap and no double darkening, the clip, and
// strokes over the runs of a frame copied in band by band.
#include "ui/chart_view/polyline_raster.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/chart_view/frame_runs.h"

using ke::ui::FrameRuns;
using ke::ui::PolylineRaster;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QImage White(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(kWhite);
  return image;
}

// A frame as a chart's: white, grid lines 2 pixels wide every 20 across and every 25 down,
// a block of many colours (a text) at the left; the corners of its lines grey.
QImage FrameLike(int width, int height) {
  QImage image = White(width, height);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (x % 20 < 2 || y % 25 < 2) line[x] = x % 20 < 2 && y % 25 < 2 ? 0xFF808080 : 0xFFE2E2E2;
      if (x >= 3 && x < 12 && y >= 30 && y < 60) line[x] = 0xFF000000 | static_cast<QRgb>((x * 37 + y * 11) % 256);
    }
  }
  return image;
}

// How much of pixel (x, y) black covers, 0..1 (255 levels).
double Covered(const QImage& image, int x, int y) { return (255 - qRed(image.pixel(x, y))) / 255.0; }

double TotalCover(const QImage& image) {
  double total = 0.0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) total += Covered(image, x, y);
  return total;
}

// The distance from p to the segment a..b.
double Distance(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

// Whether p lies `margin` or more inside the rectangle a segment a..b of `width` sweeps.
bool DeepInside(QPointF p, QPointF a, QPointF b, double width, double margin) {
  const QPointF ab = b - a;
  const double length = std::hypot(ab.x(), ab.y());
  const QPointF along = ab / length;
  const double t = QPointF::dotProduct(p - a, along);
  const double across = std::abs((p - a).x() * along.y() - (p - a).y() * along.x());
  return t >= margin && t <= length - margin && across <= width / 2 - margin;
}

}  // namespace

class PolylineRasterTest : public QObject {
  Q_OBJECT

 private slots:
  // A horizontal stroke 3 px wide along y = 10 from x = 0.5 to 4.5 covers y 8.5..11.5:
  // half of rows 8 and 11, all of rows 9 and 10, half of columns 0 and 4.
  void straightStrokeCoversItsRectangle() {
    QImage image = White(8, 14);
    PolylineRaster raster;
    const std::vector<QPointF> points = {{0.5, 10.0}, {4.5, 10.0}};
    raster.stroke(image, image.rect(), points, 3.0, kBlack);
    const struct {
      int row;
      std::array<int, 6> grey;  // columns 0..5
    } rows[] = {
        {7, {255, 255, 255, 255, 255, 255}}, {8, {191, 127, 127, 127, 191, 255}},  {9, {127, 0, 0, 0, 127, 255}},
        {10, {127, 0, 0, 0, 127, 255}},      {11, {191, 127, 127, 127, 191, 255}}, {12, {255, 255, 255, 255, 255, 255}},
    };
    for (const auto& row : rows) {
      for (int x = 0; x < 6; ++x)
        QVERIFY2(qRed(image.pixel(x, row.row)) == row.grey[static_cast<std::size_t>(x)],
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(row.row).arg(qRed(image.pixel(x, row.row)))));
    }
  }

  // A sloped stroke covers its area, length times width, to the 256 levels of each pixel.
  void slopedStrokeCoversItsArea_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("width");
    QTest::newRow("shallow") << QPointF(10.3, 20.7) << QPointF(70.9, 31.2) << 2.0;
    QTest::newRow("steep") << QPointF(40.1, 5.2) << QPointF(47.6, 70.4) << 3.0;
    QTest::newRow("upwards, 1.5 px") << QPointF(5.5, 60.25) << QPointF(75.0, 12.0) << 1.5;
    QTest::newRow("vertical on a pixel edge") << QPointF(30.0, 10.0) << QPointF(30.0, 60.0) << 2.0;
  }
  void slopedStrokeCoversItsArea() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, width);
    QImage image = White(80, 80);
    PolylineRaster raster;
    const std::vector<QPointF> points = {from, to};
    raster.stroke(image, image.rect(), points, width, kBlack);
    const double area = std::hypot(to.x() - from.x(), to.y() - from.y()) * width;
    QVERIFY2(std::abs(TotalCover(image) - area) <= 0.01 * area,
             qPrintable(QStringLiteral("%1 of %2").arg(TotalCover(image)).arg(area)));
  }

  // Bends of every sharpness, both ways: every pixel well inside the stroke is fully
  // covered (no gap at the inner side, none at the bevel), every pixel well outside it
  // untouched, and a pixel the two segments both cover is no darker than full.
  void bendsLeaveNoGap_data() {
    QTest::addColumn<double>("degrees");  // the turn at the middle point
    for (const double degrees : {2.0, 30.0, -30.0, 90.0, -120.0, 170.0}) QTest::addRow("turn %g", degrees) << degrees;
  }
  void bendsLeaveNoGap() {
    QFETCH(double, degrees);
    const double turn = degrees * M_PI / 180.0;
    const QPointF a(10.2, 40.3), b(40.6, 40.1), c = b + 25.0 * QPointF(std::cos(turn), std::sin(turn));
    constexpr double kWidth = 4.0;
    QImage image = White(80, 80);
    PolylineRaster raster;
    const std::vector<QPointF> points = {a, b, c};
    raster.stroke(image, image.rect(), points, kWidth, kBlack);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // A pixel whose square lies inside a segment's rectangle is covered in full.
        const QPointF centre(x + 0.5, y + 0.5);
        if (DeepInside(centre, a, b, kWidth, 0.75) || DeepInside(centre, b, c, kWidth, 0.75))
          QVERIFY2(qRed(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("gap at (%1, %2)").arg(x).arg(y)));
        // The bevel cuts the corner: nothing lies beyond half the width of a segment.
        const double distance = std::min(Distance(centre, a, b), Distance(centre, b, c));
        if (distance > kWidth / 2 + 0.75)
          QVERIFY2(qRed(image.pixel(x, y)) == 255, qPrintable(QStringLiteral("burr at (%1, %2)").arg(x).arg(y)));
      }
    }
  }

  // Only pixels inside the clip change, and those as without the clip: also for a line
  // that starts far left of it (its winding carried in from there) and ends beyond it;
  // a point repeated adds nothing.
  void clipAndFarPoints() {
    const QRect clip(20, 10, 40, 50);
    QImage clipped = White(80, 80), whole = White(80, 80), repeated = White(80, 80);
    PolylineRaster raster;
    const QPointF start(10.0, 20.0), end(70.0, 52.5);
    const double slope = (end.y() - start.y()) / (end.x() - start.x());
    const QPointF far(-1e6, start.y() + (-1e6 - start.x()) * slope);
    std::vector<QPointF> points = {far, end};
    raster.stroke(clipped, clip, points, 2.0, kBlack);
    raster.stroke(whole, whole.rect(), points, 2.0, kBlack);
    const QPointF middle(40.0, start.y() + 30.0 * slope);
    points = {far, far, middle, middle, end};
    raster.stroke(repeated, whole.rect(), points, 2.0, kBlack);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 80; ++x) {
        const QString at = QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2(clipped.pixel(x, y) == (clip.contains(x, y) ? whole.pixel(x, y) : kWhite), qPrintable(at));
        QVERIFY2(qAbs(qRed(repeated.pixel(x, y)) - qRed(whole.pixel(x, y))) <= 1, qPrintable(at));
      }
    }
    QVERIFY(TotalCover(whole) > 100.0);
  }

  // Segments whose squared length overflows (points far off) or underflows (two points a
  // rounding apart), and edges from a point far off, stroke as their lines do: the pixels
  // of the line taken between ordinary points, to the level that rounding the normal or
  // the far point may move.
  void extremeSegmentLengths_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("line");
    QTest::newRow("square overflows") << QList<QPointF>{{-1e200, 40.25}, {1e200, 40.25}}
                                      << QList<QPointF>{{-1e6, 40.25}, {1e6, 40.25}};
    // Far off one way, the parameter where the bound is met a rounding from 1 when the
    // edge is walked from the far end (the right side is).
    QTest::newRow("far off below") << QList<QPointF>{{30.0, 12.5}, {30.0, 1e300}}
                                   << QList<QPointF>{{30.0, 12.5}, {30.0, 1e6}};
    QTest::newRow("far off up and left") << QList<QPointF>{{50.0, 60.0}, {-1e300, -2e300}}
                                         << QList<QPointF>{{50.0, 60.0}, {50.0 - 1e6, 60.0 - 2e6}};
    QTest::newRow("square underflows") << QList<QPointF>{{10.0, 20.5}, {10.0 + 1e-170, 20.5}, {70.0, 20.5}}
                                       << QList<QPointF>{{10.0, 20.5}, {70.0, 20.5}};
  }
  void extremeSegmentLengths() {
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, line);
    QImage stroked = White(80, 80), reference = White(80, 80);
    PolylineRaster raster;
    raster.stroke(stroked, stroked.rect(), std::vector<QPointF>(points.begin(), points.end()), 3.0, kBlack);
    raster.stroke(reference, reference.rect(), std::vector<QPointF>(line.begin(), line.end()), 3.0, kBlack);
    QVERIFY(TotalCover(reference) > 100.0);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 80; ++x)
        QVERIFY2(qAbs(qRed(stroked.pixel(x, y)) - qRed(reference.pixel(x, y))) <= 1,
                 qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
  }

  // Over the runs of a frame the image is the frame, every row of it (a band without
  // strokes, the rows outside the clip), with the strokes over it: bit for bit the pixels
  // of copying the frame's image first and stroking then, also where nothing is drawn.
  void strokesOverTheRunsOfAFrame_data() {
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("strokes");
    QTest::newRow("the whole image") << QRect(0, 0, 100, 90) << 2;
    QTest::newRow("a clip within it") << QRect(7, 21, 60, 40) << 2;
    QTest::newRow("one stroke, bands left without") << QRect(0, 0, 100, 90) << 1;
    QTest::newRow("nothing drawn") << QRect(0, 0, 100, 90) << 0;
  }
  void strokesOverTheRunsOfAFrame() {
    QFETCH(QRect, clip);
    QFETCH(int, strokes);
    const QImage frame = FrameLike(100, 90);
    FrameRuns runs;
    runs.record(frame, kWhite);
    QImage over(frame.size(), frame.format()), copied = frame.copy();
    over.fill(0xFF102030u);  // a colour the frame leaves nowhere
    const std::vector<std::vector<QPointF>> polylines = {{{5.5, 84.0}, {40.2, 3.7}, {96.0, 70.1}},
                                                         {{10.0, 8.25}, {60.0, 12.0}}};
    PolylineRaster raster;
    for (QImage* image : {&over, &copied}) {
      raster.begin(*image, clip, image == &over ? &runs : nullptr);
      for (int i = 0; i < strokes; ++i)
        raster.add(polylines[static_cast<std::size_t>(i)], 3.0, i == 0 ? kBlack : 0xFF2040C0u);
      raster.finish();
    }
    QVERIFY(over == copied);
    if (strokes > 0) QVERIFY(over != frame);
  }
};

QTEST_MAIN(PolylineRasterTest)
#include "polyline_raster_test.moc"
