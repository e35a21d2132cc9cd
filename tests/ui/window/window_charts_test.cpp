// SPDX-License-Identifier: MIT
// The line chart on the window's charts, with the points a Compute gives them: the
// designed obstacle lines keep their width at any scale, duplicate points of the zone
// halves leave no mark, Chart3's curve is drawn at its mapped places and clipped, a
// Compute's repaint comes from the event loop, labels of an extreme case stay short, and
// zoom on the computed points.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "support/chart_pictures.h"
#include "support/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/window/main_window.h"

using ke::test::Painted;
using ke::test::Rendered;
using ke::ui::LineChart;
using ke::ui::MainWindow;

namespace {

// How dark a grey pixel is, 0 (white) to 1 (black); a coloured pixel counts 0, so the
// zone lines crossing a black line leave its measure alone.
double GreyInk(QRgb pixel) {
  const int hi = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int lo = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return hi - lo > 40 ? 0.0 : 1.0 - qGray(pixel) / 255.0;
}

// The width in device pixels of the one long black vertical line in `image`: the columns
// dark in at least half as many rows as the darkest column are its core; in each row
// where the whole core is dark, the ink of the core and two pixels either side is the
// line's width there (antialiased edges count by their coverage). The median over those
// rows leaves out the rows where other lines cross it.
double BlackLineWidth(const QImage& image) {
  std::vector<int> darkRows(static_cast<std::size_t>(image.width()), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (GreyInk(image.pixel(x, y)) > 0.5) ++darkRows[static_cast<std::size_t>(x)];
  const int most = *std::max_element(darkRows.begin(), darkRows.end());
  int left = image.width(), right = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (darkRows[static_cast<std::size_t>(x)] * 2 < most) continue;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  std::vector<double> widths;
  for (int y = 0; y < image.height(); ++y) {
    bool core = true;
    for (int x = left; x <= right && core; ++x) core = GreyInk(image.pixel(x, y)) > 0.5;
    if (!core) continue;
    double ink = 0.0;
    for (int x = std::max(0, left - 2); x <= std::min(image.width() - 1, right + 2); ++x)
      ink += GreyInk(image.pixel(x, y));
    widths.push_back(ink);
  }
  if (widths.empty()) return 0.0;
  std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
  return widths[widths.size() / 2];
}

QStringList Labels(const ke::ui::AxisScale& scale) {
  QStringList labels;
  for (const ke::ui::AxisTick& tick : scale.ticks) labels << tick.label;
  return labels;
}

}  // namespace

class WindowChartsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  LineChart* chart(int n) const { return &ke::test::Chart(*form, static_cast<ke::ChartId>(n - 1)); }
  void compute(int variant) { ke::test::ComputeVariant(*form, variant); }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // --- Pens at any scale ----------------------------------------------------------------

  // The obstacle lines keep their designed width in logical pixels: 3 and 2 pixels at a
  // scale of 1, 4.5 and 3 at 1.5, 6 and 4 at 2.
  void pensKeepTheirWidthAtAnyScale_data() {
    QTest::addColumn<int>("chartNumber");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<double>("width");  // logical pixels
    for (qreal scale : {1.0, 1.5, 2.0}) {
      QTest::addRow("Chart1 obstacle marker, scale %.1f", scale) << 1 << scale << 3.0;
      QTest::addRow("Chart2 obstacle edge, scale %.1f", scale) << 2 << scale << 2.0;
    }
  }
  void pensKeepTheirWidthAtAnyScale() {
    QFETCH(int, chartNumber);
    QFETCH(qreal, scale);
    QFETCH(double, width);
    compute(1);
    // The plot area alone: the axis title beside it is text in a column of its own.
    const QRectF plot = chart(chartNumber)->mapping().plot();
    QImage image =
        Rendered(chart(chartNumber), scale).copy(QRectF(plot.topLeft() * scale, plot.size() * scale).toAlignedRect());
    // Chart2's obstacle edge is horizontal: measure it as a vertical line.
    if (chartNumber == 2) image = image.transformed(QTransform().rotate(90));
    const double measured = BlackLineWidth(image);
    QVERIFY2(std::abs(measured - width * scale) <= 0.6,
             qPrintable(QStringLiteral("%1 device pixels, expected %2").arg(measured).arg(width * scale)));
  }

  // --- Clean curves ---------------------------------------------------------------------

  // Each half of a zone passes every X twice (angles θ and 360° − θ): the duplicate points
  // must leave no mark of their own, so the half draws as its distinct points do, also
  // where a pen is wider than a device pixel (a rounding's direction would turn its
  // corners).
  void duplicatePointsLeaveNoBurrs_data() {
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.5, 2.0}) QTest::addRow("scale %.1f", scale) << scale;
  }
  void duplicatePointsLeaveNoBurrs() {
    QFETCH(qreal, scale);
    compute(1);
    for (int n : {1, 2}) {
      const std::vector<ke::charts::Point> points = form->ChartSeries(static_cast<ke::ChartId>(n - 1), 1).Points();
      std::vector<ke::charts::Point> distinct;
      for (const ke::charts::Point& p : points)
        if (distinct.empty() || std::abs(p.x - distinct.back().x) > 1e-9 * std::abs(p.x) + 1e-9) distinct.push_back(p);
      QVERIFY(distinct.size() < points.size() * 2 / 3);
      LineChart c(QStringLiteral("zone"));
      c.resize(chart(n)->size());
      c.addSeries(QStringLiteral("S"), {ke::clBlack, 1, false});
      c.showPoints(0, points);
      const QImage all = Rendered(&c, scale);
      c.showPoints(0, distinct);
      QCOMPARE(Rendered(&c, scale), all);
    }
  }

  // --- Points drawn where the mapping puts them -----------------------------------------

  // Every point of Chart3's curve inside the plot is drawn at its mapped place; nothing of
  // any series lies outside the plot area (the curve runs far beyond it on the right).
  void pointsAreDrawnAtTheirPlaceAndClipped() {
    compute(1);
    LineChart* c = chart(3);
    const QImage image = Painted(*c);
    const ke::ui::ChartMapping& mapping = c->mapping();
    const QRectF shown = mapping.plot().adjusted(0, 0, 1, 1);
    int inside = 0;
    // The case's own cross (physics_tools) lies over the curve at the case's v.
    const std::vector<ke::charts::Point>& cross = c->shownPoints(ke::test::PhysicsTools(*form).caseSeries());
    QCOMPARE(cross.size(), std::size_t{6});
    const QPointF casePixel = mapping.toPixel(cross[1].x, cross[1].y);
    for (const ke::charts::Point& p : c->shownPoints(1)) {
      const QPointF pixel = mapping.toPixel(p.x, p.y);
      if (!shown.contains(pixel)) continue;
      ++inside;
      if (std::abs(pixel.x() - casePixel.x()) <= 8 && std::abs(pixel.y() - casePixel.y()) <= 8) continue;
      int green = 0;  // the line passes through the pixel: one of it and its neighbours is well covered
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb drawn = image.pixel(pixel.toPoint() + QPoint(dx, dy));
          green = std::max(green, qGreen(drawn) - qRed(drawn));
        }
      QVERIFY2(green > 40, qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
    }
    QCOMPARE(inside, 109);  // every point of the X range: their factors lie within 0.2 .. 1.2
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (shown.contains(QPointF(x + 0.5, y + 0.5))) continue;
        const QRgb p = image.pixel(x, y);
        QVERIFY2(qGreen(p) <= qRed(p) + 10, qPrintable(QStringLiteral("green at %1, %2").arg(x).arg(y)));
      }
  }

  // A change of points asks for a repaint; the paint comes from the event loop.
  void repaintWaitsForTheEventLoop() {
    LineChart* c = chart(3);
    QCoreApplication::processEvents();
    int paints = 0;
    struct Counter : QObject {
      int& count;
      explicit Counter(int& n) : count(n) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
      }
    } counter(paints);
    c->installEventFilter(&counter);
    ke::test::VariantSelectorOf(*form).stepBy(1);
    ke::test::ComputeButton(*form).click();
    QCOMPARE(paints, 0);
    QTRY_VERIFY(paints >= 1);
    c->removeEventFilter(&counter);
  }

  // --- Axis labels ----------------------------------------------------------------------

  // h = 1e30 puts the obstacle 1e30 m below the path: the labels stay short, and Chart1's
  // plot keeps about the width it has for h = 50.
  void extremeCaseLabelsStayShort() {
    compute(1);
    const double ordinaryWidth = chart(1)->mapping().plot().width();
    ke::test::FieldEdit(*form, ke::Field::h).setText(QStringLiteral("1e30"));
    ke::test::ComputeButton(*form).click();
    QCoreApplication::processEvents();
    for (int n : {1, 2}) {
      QVERIFY(chart(n)->axisY().min < -0.99e30);
      for (const ke::ui::AxisScale* scale : {&chart(n)->viewX(), &chart(n)->viewY()})
        for (const ke::ui::AxisTick& tick : scale->ticks)
          QVERIFY2(tick.label.size() <= ke::ui::kMaxFixedLabelLength + 1, qPrintable(tick.label));
      QVERIFY(Labels(chart(n)->viewY()).front().contains(QStringLiteral("e+30")));
    }
    QVERIFY(std::abs(chart(1)->mapping().plot().width() - ordinaryWidth) <= 10);
  }

  // --- Zoom -----------------------------------------------------------------------------

  void zoomShowsItsRangeAndRestores() {
    compute(1);
    LineChart* c = chart(3);
    const ke::ui::AxisScale designedX = c->axisX();
    c->zoomTo({-1.0, -1.0, 0.4, 0.8});  // an empty range: ignored
    QVERIFY(!c->isZoomed());
    c->zoomTo({-1.0, 0.0, 0.4, 0.8});
    QVERIFY(c->isZoomed());
    QCOMPARE(c->viewX().min, -1.0);
    QCOMPARE(c->viewY().max, 0.8);
    QCOMPARE(Labels(c->viewX()), (QStringList{"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0"}));
    const QRectF plot = c->mapping().plot();
    QCOMPARE(c->mapping().toPixel(-1.0, 0.4), plot.bottomLeft());
    QCOMPARE(c->mapping().toPixel(0.0, 0.8), plot.topRight());
    QCOMPARE(c->axisX(), designedX);  // the designed limits stay
    // A point under the cursor is found through the zoomed mapping.
    const ke::charts::Point marker = c->shownPoints(0)[5];
    const std::optional<ke::ui::ChartHit> hit = c->pointAt(c->mapping().toPixel(marker.x, marker.y), 1.0);
    QVERIFY(hit && hit->point == marker);
    c->restoreView();
    QVERIFY(!c->isZoomed());
    QCOMPARE(c->viewX(), designedX);
  }

  // Automatic axes that move with new points end a zoom; the same points keep it. (The
  // window restores the designed axes after every command anyway.)
  void newLimitsEndAZoom() {
    compute(1);
    LineChart* c = chart(2);
    const std::vector<ke::charts::Point> points = c->shownPoints(1);
    c->zoomTo({0.0, 100.0, 0.0, 100.0});
    c->showPoints(1, points);  // the same points again
    QVERIFY(c->isZoomed());
    std::vector<ke::charts::Point> wider = points;
    for (ke::charts::Point& p : wider) p.y *= 10;  // beyond the eighth zone
    c->showPoints(1, wider);
    QVERIFY(!c->isZoomed());
    QCOMPARE(c->viewY(), c->axisY());
  }
};

QTEST_MAIN(WindowChartsTest)
#include "window_charts_test.moc"
