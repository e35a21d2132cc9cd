// SPDX-License-Identifier: MIT
// The line chart as drawn: pens at any scale, clean curves, the points where the mapping
// puts them and nothing outside the plot, axis labels of ordinary and extreme cases, the
// query for the point under a place, zoom, axis titles and the overlay box.
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ui/chart_view/line_chart.h"
#include "ui/window/main_window.h"
#include "ui/widgets/variant_selector.h"

using ke::ui::MainWindow;

using ke::ui::LineChart;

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
    for (int x = std::max(0, left - 2); x <= std::min(image.width() - 1, right + 2); ++x) ink += GreyInk(image.pixel(x, y));
    widths.push_back(ink);
  }
  if (widths.empty()) return 0.0;
  std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
  return widths[widths.size() / 2];
}

// The widget drawn as at a scale factor of `scale`.
QImage Rendered(QWidget* widget, qreal scale) {
  QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  widget->render(&image);
  return image;
}

QImage Painted(const LineChart& chart) {
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  chart.paintChart(painter);
  return image;
}

QStringList Labels(const ke::ui::AxisScale& scale) {
  QStringList labels;
  for (const ke::ui::AxisTick& tick : scale.ticks) labels << tick.label;
  return labels;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

class LineChartTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  LineChart* chart(int n) const { return form->findChild<LineChart*>(QStringLiteral("Chart%1").arg(n)); }
  void compute(int variant, const QString& h = {}) {
    for (int i = 0; i < variant; ++i) form->variantSelector->stepBy(1);
    if (!h.isEmpty()) form->hEdit->setText(h);
    form->computeButton->click();
    QCoreApplication::processEvents();
  }
  // A chart of its own, 300 x 300, with fixed axes 0..10 both ways and one series per pen.
  static std::unique_ptr<LineChart> SmallChart(std::initializer_list<ke::ui::SeriesPen> pens) {
    auto c = std::make_unique<LineChart>(QStringLiteral("test"));
    c->resize(300, 300);
    for (const ke::ui::SeriesPen& pen : pens) c->addSeries(QStringLiteral("S"), pen);
    c->setFixedAxes({0.0, 10.0, 2.0}, {0.0, 10.0, 2.0});
    return c;
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() {
    form = std::make_unique<MainWindow>(QStringLiteral("knife-edge"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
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
    QImage image = Rendered(chart(chartNumber), scale)
                       .copy(QRectF(plot.topLeft() * scale, plot.size() * scale).toAlignedRect());
    // Chart2's obstacle edge is horizontal: measure it as a vertical line.
    if (chartNumber == 2) image = image.transformed(QTransform().rotate(90));
    const double measured = BlackLineWidth(image);
    QVERIFY2(std::abs(measured - width * scale) <= 0.6,
             qPrintable(QStringLiteral("%1 device pixels, expected %2").arg(measured).arg(width * scale)));
  }

  // --- Clean curves ---------------------------------------------------------------------

  // A sloped line is antialiased: its edge pixels blend the pen's colour into white in
  // many steps, where aliased drawing has only full pixels.
  void curvesAreAntialiased() {
    LineChart c(QStringLiteral("slope"));
    c.resize(300, 300);
    c.addSeries(QStringLiteral("S"), {ke::clRed, 1, false});
    c.setFixedAxes({0.0, 10.0, 2.0}, {0.0, 10.0, 2.0});
    c.showPoints(0, {{1.0, 1.0, ke::clRed}, {9.0, 4.0, ke::clRed}});
    const QImage image = Rendered(&c, 1.0);
    QSet<int> blends;  // red over white: full red, and green = blue for the white part
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qRed(p) >= 250 && qGreen(p) == qBlue(p) && qGreen(p) < 250) blends.insert(qGreen(p));
      }
    QVERIFY2(blends.size() >= 8, qPrintable(QStringLiteral("%1 shades of red").arg(blends.size())));
  }

  // Each half of a zone passes every X twice (angles θ and 360° − θ): the duplicate points
  // must leave no mark of their own, so the half draws as its distinct points do.
  void duplicatePointsLeaveNoBurrs() {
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
      const QImage all = Rendered(&c, 1.0);
      c.showPoints(0, distinct);
      QCOMPARE(Rendered(&c, 1.0), all);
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
    for (const ke::charts::Point& p : c->shownPoints(1)) {
      const QPointF pixel = mapping.toPixel(p.x, p.y);
      if (!shown.contains(pixel)) continue;
      ++inside;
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
    form->variantSelector->stepBy(1);
    form->computeButton->click();
    QCOMPARE(paints, 0);
    QTRY_VERIFY(paints >= 1);
    c->removeEventFilter(&counter);
  }

  // --- Axis labels ----------------------------------------------------------------------

  void automaticAxisLabels_data() {
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("path of 100 km") << -50000.7499944 << 50000.7499944
                                    << QStringList{"-60000", "-40000", "-20000", "0", "20000", "40000", "60000"};
    QTest::newRow("decimals of the step") << 0.2 << 1.2 << QStringList{"0.2", "0.4", "0.6", "0.8", "1.0", "1.2"};
    QTest::newRow("zero crossed: no -0.0") << -0.35 << 0.35
                                           << QStringList{"-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4"};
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
    QTest::newRow("tiny values")
        << 0.0 << 1.6e-7
        << QStringList{"0", "2e-08", "4e-08", "6e-08", "8e-08", "1e-07", "1.2e-07", "1.4e-07", "1.6e-07"};
  }
  void automaticAxisLabels() {
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QStringList, labels);
    QCOMPARE(Labels(ke::ui::AutomaticScale(lo, hi)), labels);
  }

  // h = 1e30 puts the obstacle 1e30 m below the path: the labels stay short, and Chart1's
  // plot keeps about the width it has for h = 50.
  void extremeCaseLabelsStayShort() {
    compute(1);
    const double ordinaryWidth = chart(1)->mapping().plot().width();
    form->hEdit->setText(QStringLiteral("1e30"));
    form->computeButton->click();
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

  // --- What lies under a place ----------------------------------------------------------

  void pointUnderAPlace_data() {
    QTest::addColumn<QPointF>("place");   // data coordinates
    QTest::addColumn<QPointF>("offset");  // pixels from there
    QTest::addColumn<int>("series");      // -1: nothing
    QTest::addColumn<int>("index");
    QTest::newRow("a point of both series: the later one, drawn on top") << QPointF(3, 3) << QPointF(0, 0) << 1 << 0;
    QTest::newRow("within the radius") << QPointF(3, 3) << QPointF(2.5, -2.5) << 1 << 0;
    QTest::newRow("beyond the radius") << QPointF(3, 3) << QPointF(6, 0) << -1 << 0;
    QTest::newRow("in a column of one X") << QPointF(3, 3.5) << QPointF(0, 0) << 0 << 3;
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
    c->stagePoints(0, column);
    c->stagePoints(1, {{3, 3, ke::clRed}, {12, 3, ke::clRed}});
    c->commit();
    const double radius = 0.3 * (c->mapping().toPixelX(1.0) - c->mapping().toPixelX(0.0));  // 0.3 units
    const std::optional<ke::ui::ChartHit> hit =
        c->pointAt(c->mapping().toPixel(place.x(), place.y()) + offset, series >= 0 || offset.x() < 5 ? radius : 4.0);
    QCOMPARE(hit.has_value(), series >= 0);
    if (!hit) return;
    QCOMPARE(hit->series, series);
    QCOMPARE(hit->index, static_cast<std::size_t>(index));
    QCOMPARE(hit->point, c->shownPoints(series)[static_cast<std::size_t>(index)]);
  }

  void pointsOutsideThePlotAreNotFound() {
    const auto c = SmallChart({{ke::clBlack, 1, false}});
    c->showPoints(0, {{5, 5, ke::clBlack}, {10.5, 5, ke::clBlack}});
    QVERIFY(!c->pointAt(c->mapping().toPixel(10.5, 5)).has_value());
    QVERIFY(c->pointAt(c->mapping().toPixel(5, 5)).has_value());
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

  // --- Axis titles and the overlay box --------------------------------------------------

  void axisTitlesAndOverlayTakeTheirPlace() {
    const auto c = SmallChart({{ke::clBlack, 1, false}});
    const QRectF plain = c->mapping().plot();
    c->setAxisTitles(QStringLiteral("z, м"), QStringLiteral("y, м"));
    const QRectF titled = c->mapping().plot();
    QVERIFY(titled.left() > plain.left() + 8 && titled.bottom() < plain.bottom() - 8);
    QCOMPARE(titled.top(), plain.top());
    const ke::ui::ChartLayout& layout = c->layout();
    QVERIFY(layout.xTitle.at.y() > titled.bottom());
    QVERIFY(layout.yTitle.at.x() < titled.left());
    const QImage before = Painted(*c);
    c->setOverlayText(QStringLiteral("x = 3.000  y = 0.500"));
    const QImage after = Painted(*c);
    const QRect corner = QRectF(titled.topLeft(), QSizeF(titled.width() / 2, titled.height() / 3)).toRect();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y)) {
          QVERIFY2(corner.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
          ++changed;
        }
    QVERIFY(changed > 50);
  }
};

QTEST_MAIN(LineChartTest)
#include "line_chart_test.moc"
