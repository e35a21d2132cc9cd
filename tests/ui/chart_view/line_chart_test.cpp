// SPDX-License-Identifier: MIT
// The line chart alone, on points of its own: clean curves, axis ends and labels of
// ordinary and extreme cases, colour runs and their pens, the query for the point under a
// place, zoom ranges, the box beside the cursor, axis titles, what the key's corner must
// avoid, and the paint straight onto the device against the kept picture, also with the
// limits taken in turn.
#include <QSet>
#include <QTest>
#include <limits>
#include <memory>

#include "support/chart_pictures.h"
#include "support/chart_points.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/chart_zoom.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/polyline_clip.h"

using ke::test::Painted;
using ke::test::Rendered;
using ke::ui::LineChart;

// QFETCH and addColumn pass values by their meta-type. viewableRanges_data has a column of
// DataRange, so the type is declared here, at global scope and ahead of the test class.
Q_DECLARE_METATYPE(ke::ui::DataRange)

namespace {

// Takes the tick texts in axis order, so one comparison with a list checks their number, order and
// wording together.
QStringList Labels(const ke::ui::AxisScale& scale) {
  QStringList labels;
  for (const ke::ui::AxisTick& tick : scale.ticks) labels << tick.label;
  return labels;
}

using ke::test::ShownPoints;

// The empty chart passes +infinity as the low end and -infinity as the high end, the state of a
// search for extremes that has met no value.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

class LineChartTest : public QObject {
  Q_OBJECT

 private:
  // A chart of its own, 300 x 300, with fixed axes 0..10 both ways and one series per pen.
  static std::unique_ptr<LineChart> SmallChart(std::initializer_list<ke::ui::SeriesPen> pens) {
    // All series get the same name, so the tests tell them apart by index, in the order of the
    // pens. The axes are fixed so that a point placed beyond 10 stays outside the plot instead of
    // widening it.
    auto c = std::make_unique<LineChart>(QStringLiteral("test"));
    c->resize(300, 300);
    for (const ke::ui::SeriesPen& pen : pens) c->addSeries(QStringLiteral("S"), pen);
    c->setFixedAxes({0.0, 10.0, 2.0}, {0.0, 10.0, 2.0});
    return c;
  }

 private slots:
  // A polyline cut to a rectangle: the parts inside, with the crossings of the edges.
  void clippedPolylines_data() {
    QTest::addColumn<QPolygonF>("polyline");
    QTest::addColumn<QList<QPolygonF>>("parts");
    using P = QPolygonF;
    // The vertex inside is kept, and the two ends move to the edges x = 0 and x = 10.
    QTest::newRow("through") << P{{-5, 5}, {5, 5}, {15, 5}} << QList<P>{P{{0, 5}, {5, 5}, {10, 5}}};
    // The line leaves through y = 10 at (5, 10) and comes back through x = 10 at (10, 5). The way
    // round outside must not be joined along the edge, hence two parts.
    QTest::newRow("out and back in") << P{{5, 5}, {5, 20}, {15, 20}, {15, 5}, {8, 5}}
                                     << QList<P>{P{{5, 5}, {5, 10}}, P{{10, 5}, {8, 5}}};
    QTest::newRow("inside") << P{{1, 1}, {2, 3}, {9, 9}} << QList<P>{P{{1, 1}, {2, 3}, {9, 9}}};
    // The first segment stays at negative x and the second at y = 20. The result has no parts at
    // all, not one empty part.
    QTest::newRow("outside") << P{{-5, -5}, {-1, 20}, {20, 20}} << QList<P>{};
    // The segment lies on x + y = 0 and touches the rectangle in the corner alone. The edges count
    // as inside, so a part remains, with entry and exit at the same point.
    QTest::newRow("a corner cut") << P{{-5, 5}, {5, -5}} << QList<P>{P{{0, 0}, {0, 0}}};
    // A single point has no segment to cut, yet it must survive, or a series of one point would
    // vanish.
    QTest::newRow("one point inside") << P{{3, 3}} << QList<P>{P{{3, 3}}};
  }
  void clippedPolylines() {
    QFETCH(QPolygonF, polyline);
    QFETCH(QList<QPolygonF>, parts);
    const std::vector<QPolygonF> cut = ke::ui::ClippedPolylines(polyline, QRectF(0, 0, 10, 10));
    QCOMPARE(QList<QPolygonF>(cut.begin(), cut.end()), parts);
  }

  // QtTest calls this slot by its name, once, before the first test. The setting reaches only code
  // that reads the variable after this moment.
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

  // --- Clean curves ---------------------------------------------------------------------

  // A sloped line is antialiased: its edge pixels blend the pen's colour into white in
  // many steps, where aliased drawing has only full pixels.
  void curvesAreAntialiased() {
    LineChart c(QStringLiteral("slope"));
    c.resize(300, 300);
    c.addSeries(QStringLiteral("S"), {ke::clRed, 1, false});
    c.setFixedAxes({0.0, 10.0, 2.0}, {0.0, 10.0, 2.0});
    // The slope of 3 in 8 makes the line cross pixel rows at changing depths, which gives many
    // degrees of coverage. A horizontal line would give only a few.
    c.showPoints(0, {{1.0, 1.0, ke::clRed}, {9.0, 4.0, ke::clRed}});
    const QImage image = Rendered(&c, 1.0);
    QSet<int> blends;  // red over white: full red, and green = blue for the white part
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        // Red over white keeps red at 255 and lowers green and blue equally, so a half covered
        // pixel has both near 128. Greys fail the test: with red at 250 or more, their green is
        // too. Aliased drawing would leave one value in the set, 0.
        if (qRed(p) >= 250 && qGreen(p) == qBlue(p) && qGreen(p) < 250) blends.insert(qGreen(p));
      }
    QVERIFY2(blends.size() >= 8, qPrintable(QStringLiteral("%1 shades of red").arg(blends.size())));
  }

  // --- The paint onto the device --------------------------------------------------------

  // A chart with everything it draws: wide solid pens (the charts' own rasterizer above a
  // scale of 1), a dashed and a thin one (the painter's), a key and a mark's label.
  static std::unique_ptr<LineChart> FullChart() {
    auto c = SmallChart({{ke::clRed, 3, false}, {ke::clBlue, 1, true}, {ke::clGreen, 1, false}});
    c->setKey(
        {QStringLiteral("key"), {{ke::clRed, QStringLiteral("red")}, {ke::clBlue, QStringLiteral("blue"), true}}});
    c->setPlotLabels({{5.0, 0, QStringLiteral("mark"), ke::clBlack, false}});
    c->stagePoints(0, {{1.0, 1.0, ke::clRed}, {4.0, 7.5, ke::clRed}, {9.0, 2.0, ke::clRed}});
    c->stagePoints(1, {{0.5, 9.0, ke::clBlue}, {9.5, 5.0, ke::clBlue}});
    c->stagePoints(2, {{2.0, 3.0, ke::clGreen}, {8.0, 8.5, ke::clGreen}});
    c->commit();
    return c;
  }

  // The chart rendered at `offset` (logical pixels) into a larger image of `format` at
  // `scale`, its pixels elsewhere a colour the chart never draws; only `region` (widget
  // coordinates) when it is not empty, in its place.
  static void RenderAt(LineChart& chart, QImage& image, const QPoint& offset, const QRegion& region = {}) {
    const QRegion painted = region.isEmpty() ? QRegion(chart.rect()) : region;
    chart.render(&image, offset + painted.boundingRect().topLeft(), painted, QWidget::RenderFlags());
  }
  static QImage Target(const LineChart& chart, qreal scale, QImage::Format format) {
    QImage image((chart.size() + QSize(20, 12)) * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(1, 2, 3));
    return image;
  }
  static QImage Part(const QImage& image, const QPoint& offset, const LineChart& chart, qreal scale) {
    return image.copy(QRect(offset * scale, chart.size() * scale)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  // Painted after a change, at a whole scale, onto an image or a backing store of either
  // 32-bit format at any place: the pixels of the kept picture (drawn the other way), bit
  // for bit, and not one pixel beside the chart changed; the picture, asked for later, is
  // the reference drawing; an expose then paints the same pixels. Also where the target is
  // shared with another image, which keeps its own pixels.
  void paintOnTheDeviceIsThePicture_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("shared");
    const QImage::Format premultiplied = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("scale 2, at the corner") << 2.0 << premultiplied << QPoint(0, 0) << false;
    QTest::newRow("scale 2, moved, RGB32") << 2.0 << QImage::Format_RGB32 << QPoint(13, 7) << false;
    QTest::newRow("scale 2, moved, shared") << 2.0 << premultiplied << QPoint(5, 9) << true;
    QTest::newRow("scale 1, moved") << 1.0 << premultiplied << QPoint(11, 3) << false;
    QTest::newRow("scale 3, moved, RGB32") << 3.0 << QImage::Format_RGB32 << QPoint(1, 2) << false;
    // Half pixels: the picture is drawn and blitted.
    QTest::newRow("scale 1.5, moved") << 1.5 << premultiplied << QPoint(2, 4) << false;
  }
  void paintOnTheDeviceIsThePicture() {
    QFETCH(qreal, scale);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, offset);
    QFETCH(bool, shared);
    const auto c = FullChart();
    const QImage reference = ke::ui::ChartImage(*c, scale);
    QImage image = Target(*c, scale, format);
    const QImage blank = image;
    QImage held = shared ? image : QImage();
    RenderAt(*c, image, offset);
    QVERIFY(Part(image, offset, *c, scale) == reference);
    const QRect drawn(offset * scale, c->size() * scale);
    int beside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) beside += !drawn.contains(x, y) && image.pixel(x, y) != blank.pixel(x, y);
    QCOMPARE(beside, 0);
    if (shared) QVERIFY(held == blank);
    QVERIFY(c->picture(scale) == reference);
    QImage exposed = Target(*c, scale, format);
    RenderAt(*c, exposed, offset);
    QVERIFY(exposed == image);
  }

  // A change of one series with the axes kept draws again only around it: painted onto the
  // device within a rectangle that holds the change (the rest of the image as the last
  // paint left it), the image is the reference drawing of the chart as it is now, also
  // after an expose in between; and the picture, then asked for, is that drawing too. The
  // whole widget painted after a change over much of the chart is drawn whole on the
  // device, after a small one (all but the first of the small changes) in the picture.
  void aChangePaintedOnTheDeviceIsTheReferenceDrawing_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("whole");  // the whole widget painted, else a part holding the change
    QTest::addColumn<bool>("small");  // the series changed within a corner, else over much of the chart
    QTest::newRow("scale 2, a part") << 2.0 << false << false;
    QTest::newRow("scale 2, whole") << 2.0 << true << false;
    QTest::newRow("scale 2, whole, small changes") << 2.0 << true << true;
    QTest::newRow("scale 1, a part") << 1.0 << false << false;
  }
  void aChangePaintedOnTheDeviceIsTheReferenceDrawing() {
    QFETCH(qreal, scale);
    QFETCH(bool, whole);
    QFETCH(bool, small);
    const auto c = FullChart();
    const QPoint offset(4, 6);
    QImage image = Target(*c, scale, QImage::Format_RGB32);
    RenderAt(*c, image, offset);
    for (const double y : {6.0, 3.5, 9.0}) {
      if (small) {
        c->showPoints(0, {{1.0, 1.0, ke::clRed}, {1.5, 1.0 + y / 4.0, ke::clRed}, {2.0, 2.0, ke::clRed}});
      } else {
        c->showPoints(0, {{1.0, 1.0, ke::clRed}, {4.0, y, ke::clRed}, {9.0, 2.0, ke::clRed}});
      }
      RenderAt(*c, image, offset, whole ? QRegion() : QRegion(c->rect().adjusted(1, 1, -1, -1)));
      const QImage reference = ke::ui::ChartImage(*c, scale);
      QVERIFY2(Part(image, offset, *c, scale) == reference, qPrintable(QStringLiteral("y %1").arg(y)));
      if (y == 3.5) {
        // An expose between two changes: the picture, and the next change drawn on it.
        QImage exposed = Target(*c, scale, QImage::Format_RGB32);
        RenderAt(*c, exposed, offset);
        QVERIFY(Part(exposed, offset, *c, scale) == reference);
      }
    }
    QVERIFY(c->picture(scale) == ke::ui::ChartImage(*c, scale));
  }

  // Limits taken in turn (a zoom and its restore, as when cases are compared in turn): each
  // takes back the frame kept for it, which is then copied under the series. Every paint
  // after a swap, onto the device or into the picture, and a change of a series drawn in
  // part over the frame taken back, is the reference drawing; also after a resize, which
  // keeps no frame.
  void limitsTakenInTurnDrawTheirOwnFrame_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 2") << 2.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 1") << 1.0;
  }
  void limitsTakenInTurnDrawTheirOwnFrame() {
    QFETCH(qreal, scale);
    const auto c = FullChart();
    const QPoint offset(3, 5);
    QImage image = Target(*c, scale, QImage::Format_ARGB32_Premultiplied);
    RenderAt(*c, image, offset);
    for (int step = 1; step <= 6; ++step) {
      const QString at = QStringLiteral("step %1").arg(step);
      if (step % 2 == 1) {
        QVERIFY(c->zoomTo({1.0, 7.0, 2.0, 9.0}));
      } else {
        c->restoreView();
      }
      if (step == 5) {
        c->resize(310, 290);
        image = Target(*c, scale, QImage::Format_ARGB32_Premultiplied);
      }
      RenderAt(*c, image, offset);
      QVERIFY2(Part(image, offset, *c, scale) == ke::ui::ChartImage(*c, scale), qPrintable(at));
      c->showPoints(0, {{1.0, 1.0, ke::clRed}, {4.0, 2.0 + step, ke::clRed}, {9.0, 2.0, ke::clRed}});
      RenderAt(*c, image, offset, QRegion(c->rect().adjusted(1, 1, -1, -1)));
      const QImage reference = ke::ui::ChartImage(*c, scale);
      QVERIFY2(Part(image, offset, *c, scale) == reference, qPrintable(at + QStringLiteral(", a series changed")));
      QVERIFY2(c->picture(scale) == reference, qPrintable(at + QStringLiteral(", the picture")));
    }
  }

  // --- Axis ends and labels -------------------------------------------------------------

  void automaticAxisEnds_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("tickCount");
    // The smallest round step (1, 2, 5 x 10^n) whose whole-multiple ends need at most 8 steps.
    QTest::newRow("path just over +-50 km") << -50000.7499944 << 50000.7499944 << -60000.0 << 60000.0 << 7;
    // A step of 100 would run from -500 to 500 in 10 steps, which is too many. A step of 200 needs
    // 6, so there are 7 ticks.
    QTest::newRow("zone circles of radius 465") << -464.758001545 << 464.758001545 << -600.0 << 600.0 << 7;
    // A step of 200 would run from -1000 to 800 in 9 steps, one over the limit, so the step
    // becomes 500, with 4 steps and 5 ticks.
    QTest::newRow("marker below the ellipses") << -824.596669242 << 774.596669242 << -1000.0 << 1000.0 << 5;
    QTest::newRow("ends already round") << 0.0 << 1.0 << 0.0 << 1.0 << 6;
    // A tenth of 50 widens the range to 45..55. A step of 1 would need 10 steps, and a step of 2
    // reaches 44..56 in 6.
    QTest::newRow("one value: a tenth either side, then round") << 50.0 << 50.0 << 44.0 << 56.0 << 7;
    QTest::newRow("one value at zero: one unit either side") << 0.0 << 0.0 << -1.0 << 1.0 << 5;
  }

  void automaticAxisEnds() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, tickCount);
    const ke::ui::AxisScale axis = ke::ui::AutomaticScale(lo, hi);
    // QCOMPARE allows doubles a tiny relative difference, but none against zero, so an expected
    // end of 0.0 has to be met exactly.
    QCOMPARE(axis.min, min);
    QCOMPARE(axis.max, max);
    QCOMPARE(static_cast<int>(axis.ticks.size()), tickCount);
  }

  void automaticAxisLabels_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("path of 100 km") << -50000.7499944 << 50000.7499944
                                    << QStringList{"-60000", "-40000", "-20000", "0", "20000", "40000", "60000"};
    QTest::newRow("decimals of the step") << 0.2 << 1.2 << QStringList{"0.2", "0.4", "0.6", "0.8", "1.0", "1.2"};
    QTest::newRow("zero crossed: no -0.0")
        << -0.35 << 0.35 << QStringList{"-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4"};
    QTest::newRow("empty chart") << kInfinity << -kInfinity << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("seven characters stay fixed")
        << 0.0 << 1000000.0 << QStringList{"0", "200000", "400000", "600000", "800000", "1000000"};
    QTest::newRow("eight characters: compact")
        << -1000000.0 << 0.0 << QStringList{"-1e+06", "-8e+05", "-6e+05", "-4e+05", "-2e+05", "0"};
    QTest::newRow("h = 1e30: the digits of the step")
        << -1e30 << 774.596669242
        << QStringList{"-1.2e+30", "-1e+30", "-8e+29", "-6e+29", "-4e+29", "-2e+29", "0", "2e+29"};
    QTest::newRow("far from zero: the digits down to the step's")
        << 1.15e30 << 1.65e30
        << QStringList{"1.1e+30", "1.2e+30", "1.3e+30", "1.4e+30", "1.5e+30", "1.6e+30", "1.7e+30"};
    QTest::newRow("tiny values") << 0.0 << 1.6e-7 << QStringList{"0",     "2e-08",   "4e-08",   "6e-08",  "8e-08",
                                                                 "1e-07", "1.2e-07", "1.4e-07", "1.6e-07"};
  }
  void automaticAxisLabels() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QStringList, labels);
    QCOMPARE(Labels(ke::ui::AutomaticScale(lo, hi)), labels);
  }

  // --- Colour runs ----------------------------------------------------------------------

  void colourRuns() {
    using ke::charts::Point;
    // A segment takes the colour of the point it ends in: 0 -> 1 is red, 1 -> 2 and 2 -> 3 are
    // blue, 3 -> 4 is red.
    const std::vector<Point> points = {
        {0, 0, ke::clRed}, {1, 1, ke::clRed}, {2, 0, ke::clBlue}, {3, 1, ke::clBlue}, {4, 0, ke::clRed}};
    const std::vector<ke::ui::ColourRun> runs = ke::ui::ColourRuns(points);
    QCOMPARE(runs.size(), std::size_t{3});
    QCOMPARE(runs[0].first, std::size_t{0});
    // Neighbouring runs share their border point. Without the overlap, the line would have a gap
    // where the colour changes.
    QCOMPARE(runs[0].last, std::size_t{1});
    QCOMPARE(runs[1].first, std::size_t{1});  // the segment 1 -> 2 ends in blue
    QCOMPARE(runs[1].last, std::size_t{3});
    QCOMPARE(runs[1].colour, ke::clBlue);
    QCOMPARE(runs[2].first, std::size_t{3});
    QCOMPARE(runs[2].last, std::size_t{4});
    // One point makes no segment, and so no run.
    QVERIFY(ke::ui::ColourRuns({points.front()}).empty());

    LineChart c(QStringLiteral("runs"));
    c.addSeries(QStringLiteral("S"), {ke::clBlack, 2, true});
    QVERIFY(c.showPoints(0, points));
    QVERIFY(!c.showPoints(0, points));  // the same points again: nothing to do
    QCOMPARE(c.seriesRuns(0).size(), std::size_t{3});
    // The run gives only the colour, here blue in place of the series' black. Width and dashes
    // come from the series' pen.
    const QPen pen = ke::ui::RunPen(c.seriesPen(0), c.seriesRuns(0)[1].colour);
    QCOMPARE(pen.color(), QColor(0, 0, 255));
    QCOMPARE(pen.widthF(), 2.0);
    QCOMPARE(pen.style(), Qt::DashLine);
    // The three runs hold 2 + 3 + 2 points, as the two shared ones count twice.
    QCOMPARE(ShownPoints(&c, 0), std::size_t{7});
    // Fewer runs than before: what was drawn for the second and third must go, or the count below
    // would stay above 2.
    c.showPoints(0, {{0, 0, ke::clGreen}, {1, 1, ke::clGreen}});
    QCOMPARE(c.seriesRuns(0).size(), std::size_t{1});
    QCOMPARE(ShownPoints(&c, 0), std::size_t{2});
    // This chart has no fixed axes, so they follow the new points and shrink from the earlier
    // 0..4.
    QCOMPARE(c.axisX().min, 0.0);
    QCOMPARE(c.axisX().max, 1.0);
  }

  // --- What lies under a place ----------------------------------------------------------

  void pointUnderAPlace_data() {
    QTest::addColumn<QPointF>("place");   // data coordinates
    QTest::addColumn<QPointF>("offset");  // pixels from there
    QTest::addColumn<int>("series");      // -1: nothing
    QTest::addColumn<int>("index");
    // Series 0 has this point too, at index 2. At equal distance the later series wins.
    QTest::newRow("a point of both series: the later one, drawn on top") << QPointF(3, 3) << QPointF(0, 0) << 1 << 0;
    QTest::newRow("within the radius") << QPointF(3, 3) << QPointF(2.5, -2.5) << 1 << 0;
    // This row searches with a radius of 4 pixels, see pointUnderAPlace, so an offset of 6 misses.
    QTest::newRow("beyond the radius") << QPointF(3, 3) << QPointF(6, 0) << -1 << 0;
    // Index 3 is the first point of the column. Its neighbours lie 0.001 units apart and also fall
    // within the radius, so the nearest must win, not the first one found.
    QTest::newRow("in a column of one X") << QPointF(3, 3.5) << QPointF(0, 0) << 0 << 3;
    // 3.5 + 500 * 0.001 = 4.0, and three points come before the column, which gives 503. The
    // sideways offset is the same for the whole column and must not change the choice.
    QTest::newRow("up the column") << QPointF(3, 4.0) << QPointF(0.5, 0) << 0 << 503;
    QTest::newRow("between two points, near the second") << QPointF(1.8, 1.8) << QPointF(0, 0) << 0 << 1;
  }
  void pointUnderAPlace() {
    QFETCH(QPointF, place);
    QFETCH(QPointF, offset);
    QFETCH(int, series);
    QFETCH(int, index);
    const auto c = SmallChart({{ke::clBlack, 1, false}, {ke::clBlack, 1, false}});
    // Series 0 has a thousand points of one X above (3, 3), as the obstacle marker has.
    std::vector<ke::charts::Point> column = {{1, 1, ke::clBlack}, {2, 2, ke::clBlack}, {3, 3, ke::clBlack}};
    for (int i = 0; i < 1000; ++i) column.push_back({3.0, 3.5 + i * 0.001, ke::clBlack});
    // Both series are staged and then committed together. The mapping is read only after that,
    // because the places below are computed from it.
    c->stagePoints(0, column);
    c->stagePoints(1, {{3, 3, ke::clRed}, {12, 3, ke::clRed}});
    c->commit();
    // The radius is derived from the mapping because the width of a unit in pixels depends on the
    // room the labels leave. The distance from (1.8, 1.8) to (2, 2) is about 0.28 units, just
    // inside.
    const double radius = 0.3 * (c->mapping().toPixelX(1.0) - c->mapping().toPixelX(0.0));  // 0.3 units
    const std::optional<ke::ui::ChartHit> hit =
        c->pointAt(c->mapping().toPixel(place.x(), place.y()) + offset, series >= 0 || offset.x() < 5 ? radius : 4.0);
    QCOMPARE(hit.has_value(), series >= 0);
    // Rows that expect nothing end here, so their index of 0 is never compared.
    if (!hit) return;
    QCOMPARE(hit->series, series);
    QCOMPARE(hit->index, static_cast<std::size_t>(index));
    QCOMPARE(hit->point, c->shownPoints(series)[static_cast<std::size_t>(index)]);
  }

  void pointsOutsideThePlotAreNotFound() {
    const auto c = SmallChart({{ke::clBlack, 1, false}});
    c->showPoints(0, {{5, 5, ke::clBlack}, {10.5, 5, ke::clBlack}});
    // The place is exactly on the point, so distance cannot be the reason for the miss. Only the
    // plot's edge at 10 can.
    QVERIFY(!c->pointAt(c->mapping().toPixel(10.5, 5)).has_value());
    QVERIFY(c->pointAt(c->mapping().toPixel(5, 5)).has_value());
  }

  // --- Zoom -----------------------------------------------------------------------------

  void zoomRanges() {
    // Ten pixels make one unit, and pixel y grows downwards while data y grows upwards. A
    // DataRange lists the ends of x first, then those of y.
    const ke::ui::ChartMapping mapping(QRectF(0, 0, 100, 100), {0, 10, 0, 10});
    // The rectangle is dragged from bottom right to top left, so its width and height are negative
    // and have to be normalized. Pixels 30..80 down become y from 7 to 2.
    QCOMPARE(*ke::ui::RangeOfPixels(mapping, QRectF(QPointF(60, 80), QPointF(20, 30))),
             (ke::ui::DataRange{2, 6, 2, 7}));
    QCOMPARE(*ke::ui::RangeOfPixels(mapping, QRectF(-50, -50, 100, 80)), (ke::ui::DataRange{0, 5, 7, 10}));  // clipped
    // Three pixels of width are too few for a zoom, even with 50 of height.
    QVERIFY(!ke::ui::RangeOfPixels(mapping, QRectF(20, 20, 3, 50)));
    // Each end moves half way towards the point: 2 - 2 * 0.5 = 1 and 2 + 8 * 0.5 = 6. The point
    // stays a fifth of the way along the range.
    QCOMPARE(*ke::ui::ZoomedAbout({0, 10, 0, 10}, QPointF(2, 2), 0.5), (ke::ui::DataRange{1, 6, 1, 6}));
    QVERIFY(!ke::ui::ZoomedAbout({1e30, 1e30 + 1e22, 0, 1}, QPointF(1e30, 0), 1e-3));  // below what doubles resolve
    // The content follows the hand: 10 pixels right lower x by 1, and 20 pixels up lower y by 2.
    QCOMPARE(*ke::ui::PannedRange(mapping, QPointF(10, -20)), (ke::ui::DataRange{-1, 9, -2, 8}));
    // A pan that would take an end past the doubles' range is refused.
    const ke::ui::ChartMapping far(QRectF(0, 0, 100, 100), {0, 1e308, 0, 1});
    // The upper end would become 1.9e308, while the largest double is about 1.8e308.
    QVERIFY(!ke::ui::PannedRange(far, QPointF(-90, 0)));
  }

  // The ranges the view can show: the zoom, the pan and zoomTo refuse all others.
  void viewableRanges_data() {
    QTest::addColumn<ke::ui::DataRange>("range");
    QTest::addColumn<bool>("viewable");
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    QTest::newRow("ordinary") << ke::ui::DataRange{-4, 0.7, 0.2, 1.2} << true;
    QTest::newRow("widest finite width") << ke::ui::DataRange{0, 1.7e308, 0, 1} << true;
    // Both ends are finite, but their difference of 2e308 overflows, so checking the ends alone is
    // not enough.
    QTest::newRow("finite ends, infinite width") << ke::ui::DataRange{-1e308, 1e308, 0, 1} << false;
    QTest::newRow("an infinite end") << ke::ui::DataRange{0, inf, 0, 1} << false;
    // Comparisons with NaN are false, so a check that only looks for descending ends would let it
    // through.
    QTest::newRow("NaN") << ke::ui::DataRange{0, 1, nan, 1} << false;
    QTest::newRow("descending") << ke::ui::DataRange{0, 1, 1, 0} << false;
    QTest::newRow("empty") << ke::ui::DataRange{1, 1, 0, 1} << false;
    QTest::newRow("1e-9 of the magnitude") << ke::ui::DataRange{1e5, 1e5 + 2e-4, 0, 1} << true;
    QTest::newRow("1e-10 of the magnitude") << ke::ui::DataRange{1e5, 1e5 + 1e-5, 0, 1} << false;
    // The width is measured against the size of the ends, not against 1, so a tiny range about
    // zero is as good as any other.
    QTest::newRow("about zero, 1e-150") << ke::ui::DataRange{-1e-150, 1e-150, 0, 1} << true;
    // The width equals the larger end, so the relative limit does not refuse it. The range fails
    // because 1e-310 is below the smallest normal double, about 2.2e-308.
    QTest::newRow("about zero, denormal") << ke::ui::DataRange{0, 1e-310, 0, 1} << false;
  }
  void viewableRanges() {
    QFETCH(ke::ui::DataRange, range);
    QFETCH(bool, viewable);
    QCOMPARE(ke::ui::Viewable(range), viewable);
    const auto c = SmallChart({{ke::clBlack, 1, false}});
    c->showPoints(0, {{0, 0, ke::clBlack}, {10, 10, ke::clBlack}});
    const ke::ui::DataRange before = c->mapping().range();
    QCOMPARE(c->zoomTo(range), viewable);
    // A refused zoom must leave the view exactly as it was, not partly changed.
    if (!viewable) QCOMPARE(c->mapping().range(), before);
  }

  // The ticks of views at the ends of the doubles' range: finite, labelled, no int overflow
  // in the decimals (a step of 1e-300 needs 300; one of 1e300 none).
  void scalesAtTheEnds_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("first");
    QTest::newRow("widest") << -8e307 << 8e307 << "-8e+307";
    QTest::newRow("tiny about zero") << -1e-150 << 1e-150 << "-1e-150";
    // The ticks differ only far behind the decimal point. Written out they would pass seven
    // characters, so the compact form is used, and it gives the first one as a plain 50000.
    QTest::newRow("deepest at 50 km") << 50000.0 << 50000.00005 << "50000";
  }
  void scalesAtTheEnds() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, first);
    const ke::ui::AxisScale scale = ke::ui::ScaleWithin(min, max);
    QVERIFY(scale.ticks.size() >= 2);
    QCOMPARE(scale.ticks.front().label, first);
    for (const ke::ui::AxisTick& tick : scale.ticks) QVERIFY2(std::isfinite(tick.value), qPrintable(tick.label));
  }

  // --- Axis titles and the key's corner ---------------------------------------------------

  void axisTitlesTakeTheirPlace() {
    const auto c = SmallChart({{ke::clBlack, 1, false}});
    const QRectF plain = c->mapping().plot();
    c->setAxisTitles(QStringLiteral("z, м"), QStringLiteral("y, м"));
    const QRectF titled = c->mapping().plot();
    QVERIFY(titled.left() > plain.left() + 8 && titled.bottom() < plain.bottom() - 8);
    QCOMPARE(titled.top(), plain.top());
    const ke::ui::ChartLayout& layout = c->layout();
    QVERIFY(layout.xTitle.at.y() > titled.bottom());
    QVERIFY(layout.yTitle.at.x() < titled.left());
  }

  void boxPlace_data() {
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QRectF>("avoid");
    QTest::addColumn<QPointF>("topLeft");
    const QRectF none;
    QTest::newRow("below and right") << QPointF(50, 50) << none << QPointF(64, 66);
    QTest::newRow("bottom-right corner: above and left") << QPointF(280, 280) << none << QPointF(172, 232);
    QTest::newRow("top-right: left of it, below") << QPointF(295, 5) << none << QPointF(187, 21);
    QTest::newRow("left edge, too low: above") << QPointF(0, 299) << none << QPointF(14, 251);
    QTest::newRow("the key below: above it") << QPointF(50, 200) << QRectF(0, 230, 300, 20) << QPointF(64, 152);
    QTest::newRow("the key across, the cursor above it: below the key")
        << QPointF(150, 20) << QRectF(0, 30, 300, 40) << QPointF(42, 72);
    QTest::newRow("the key on the cursor: left of the key")
        << QPointF(250, 40) << QRectF(220, 30, 60, 80) << QPointF(118, 56);
    QTest::newRow("no room clear of it: below and right")
        << QPointF(150, 20) << QRectF(0, 0, 300, 280) << QPointF(164, 36);
  }
  void boxPlace() {
    QFETCH(QPointF, cursor);
    QFETCH(QRectF, avoid);
    QFETCH(QPointF, topLeft);
    const QRectF box = ke::ui::CursorBoxPlace(QSizeF(100, 40), cursor, QRectF(0, 0, 300, 300), avoid);
    QCOMPARE(box.topLeft(), topLeft);
    QCOMPARE(box.size(), QSizeF(100, 40));
  }

  void segmentsMeetingARect_data() {
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("meets");
    QTest::newRow("through it") << QPointF(0, 15) << QPointF(40, 15) << true;
    QTest::newRow("an end inside") << QPointF(15, 15) << QPointF(100, 100) << true;
    // The box around this segment overlaps the rectangle, so comparing bounds is not enough. On
    // the line x + y is 12, and the nearest corner has 20.
    QTest::newRow("past a corner") << QPointF(0, 12) << QPointF(12, 0) << false;
    QTest::newRow("across a corner") << QPointF(0, 22) << QPointF(22, 0) << true;
    QTest::newRow("beside it, parallel") << QPointF(0, 25) << QPointF(40, 25) << false;
    // The line carried on would hit the rectangle, but the segment ends at x = 9.
    QTest::newRow("short of it") << QPointF(0, 15) << QPointF(9, 15) << false;
  }
  void segmentsMeetingARect() {
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, meets);
    QCOMPARE(ke::ui::SegmentMeetsRect(a, b, QRectF(10, 10, 10, 10)), meets);
  }
};

// The class is defined in a .cpp file, so its moc output is included at the end, where the full
// class is known.
QTEST_MAIN(LineChartTest)
#include "line_chart_test.moc"
