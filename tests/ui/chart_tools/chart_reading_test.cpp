// SPDX-License-Identifier: MIT
// Reading the charts: the readout's texts at chosen places of each chart, the box that
// follows the cursor and repaints only itself, zoom by rectangle and wheel, pan, and the
// restore of the designed axes by a double-click and by the next command; the wheel and a
// pan at the ends of the doubles' range.
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "charts/chart_readings.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_interaction.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

using ke::ChartId;
using ke::test::ChartTools;
using ke::ui::LineChart;

namespace {

// Variant 1 (f = 100, r = 100, z0 = 10, h = 50, NF = 8): zone n's ellipse has the
// semi-axes a1 = 50000.7499944 m and bz[n] = √(100 · 3 · 1000 · n) / 2; its circle at the
// obstacle the radius Rz[n] = √(3 · 10 · 90 · 1000 · n / 100).
constexpr double kA1 = 50000.7499944;
double Bz(int n) { return std::sqrt(300000.0 * n) / 2.0; }
double Rz(int n) { return std::sqrt(27000.0 * n); }

// Counts the paint events of a widget and keeps their regions.
struct PaintRecorder : QObject {
  QRegion painted;
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

void SendWheel(QWidget* widget, const QPointF& at, int eighths) {
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(widget, &wheel);
}

// What is wrong with the view `c` shows, empty when nothing: every end and tick finite, every
// label a number, the X labels apart, the readout at the plot's centre without nan or inf.
QString ViewFault(const LineChart& c, const QString& readout) {
  const auto finite = [](const ke::ui::AxisScale& scale) {
    if (!std::isfinite(scale.min) || !std::isfinite(scale.max) || !std::isfinite(scale.max - scale.min)) return false;
    return std::all_of(scale.ticks.begin(), scale.ticks.end(), [](const ke::ui::AxisTick& tick) {
      bool number = false;
      tick.label.toDouble(&number);
      return std::isfinite(tick.value) && number;
    });
  };
  if (!finite(c.viewX()) || !finite(c.viewY())) return "an axis not finite";
  if (c.viewX().ticks.size() < 2 || c.viewY().ticks.size() < 2) return "fewer than two ticks";
  const std::vector<ke::ui::PlacedText>& labels = c.layout().xLabels;
  if (labels.size() < 2) return "fewer than two X labels";
  for (std::size_t i = 1; i < labels.size(); ++i) {
    if (labels[i - 1].at.x() + labels[i - 1].text.size().width() >= labels[i].at.x())
      return "X labels overlap: " + labels[i - 1].text.text() + " and " + labels[i].text.text();
  }
  // Chart3 reads nothing beyond the Real6 range of a reduced clearance: empty, never nan.
  if (readout.contains("nan") || readout.contains("inf")) return "readout " + readout;
  return {};
}

}  // namespace

class ChartReadingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  LineChart& chart(ChartId id) const { return ChartTools(*form).chart(id); }
  QString readoutAt(ChartId id, double x, double y) const {
    return ChartTools(*form).readout(id, chart(id).mapping().toPixel(x, y));
  }
  void compute(int variant) { ke::test::ComputeVariant(*form, variant); }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // --- What the readout says ------------------------------------------------------------

  void readoutTexts_data() {
    QTest::addColumn<int>("chartIndex");
    QTest::addColumn<QPointF>("place");  // data coordinates
    QTest::addColumn<QString>("text");
    const double z = 20000.0;
    const double third = Bz(3) * std::sqrt(1.0 - (z / kA1) * (z / kA1));  // 434.743 m
    QTest::newRow("Chart1, the third ellipse: its half-height at that z")
        << 0 << QPointF(z, third) << QStringLiteral("z = 20000 м, y = 430 м\nзона 3: полувысота 434.743 м");
    QTest::newRow("Chart1, the lower half of the third ellipse")
        << 0 << QPointF(z, -third) << QStringLiteral("z = 20000 м, y = -430 м\nзона 3: полувысота 434.743 м");
    QTest::newRow("Chart1, the eighth ellipse's top at mid-path")
        << 0 << QPointF(0.0, Bz(8)) << QStringLiteral("z = 0 м, y = 770 м\nзона 8: полувысота 774.597 м");
    QTest::newRow("Chart1, the obstacle marker: the clearance")
        << 0 << QPointF(-40000.0, -100.0)
        << QStringLiteral(
               "z = -40000 м, y = -100 м\nпрепятствие: просвет h = 50 м\n"
               "h = 50 м = 0.304·R1");  // in zone units (physics_tools)
    QTest::newRow("Chart1, no curve near: the coordinates alone")
        << 0 << QPointF(45000.0, 800.0) << QStringLiteral("z = 45000 м, y = 800 м");
    const double diagonal = Rz(3) / std::sqrt(2.0);
    QTest::newRow("Chart2, the third circle: Rz[3]")
        << 1 << QPointF(diagonal, diagonal) << QStringLiteral("x = 200 м, y = 200 м\nзона 3: радиус 284.605 м");
    QTest::newRow("Chart2, beside the first circle's bottom (4.3 m above it)")
        << 1 << QPointF(0.0, -160.0) << QStringLiteral("x = 0 м, y = -160 м\nзона 1: радиус 164.317 м");
    QTest::newRow("Chart2, the obstacle's edge") << 1 << QPointF(0.0, -50.0)
                                                 << QStringLiteral(
                                                        "x = 0 м, y = -50 м\nкрай препятствия: y = -h, h = 50 м\n"
                                                        "h = 50 м = 0.304·R1");
    QTest::newRow("Chart3, the curve at X = -1: the window's routine and text")
        << 2 << QPointF(-1.0, 1.1) << QStringLiteral("приведенный просвет: -1.000\nмножитель ослабления: 1.122");
    QTest::newRow("Chart3, in the shadow")
        << 2 << QPointF(0.6, 0.5) << QStringLiteral("приведенный просвет: 0.600\nмножитель ослабления: 0.280");
    QTest::newRow("Chart3, the negative reference line")
        << 2 << QPointF(-std::sqrt(2.0), 0.3)
        << QStringLiteral("приведенный просвет: -1.414\nмножитель ослабления: 1.126\nопорная линия: просвет R1");
    QTest::newRow("off the plot area: nothing") << 0 << QPointF(-70000.0, 0.0) << QString();
  }
  void readoutTexts() {
    QFETCH(int, chartIndex);
    QFETCH(QPointF, place);
    QFETCH(QString, text);
    compute(1);
    QCOMPARE(readoutAt(static_cast<ChartId>(chartIndex), place.x(), place.y()), text);
  }

  // On one of the ten markers: its place in the series, both coordinates, that it is the
  // current case's, and its own h (not the case's).
  void readoutOnTheCurrentCasesMarker() {
    compute(1);
    const std::vector<ke::charts::Point>& markers = chart(ChartId::Attenuation).shownPoints(0);
    QCOMPARE(markers.size(), std::size_t{10});
    const ke::charts::Point marker = markers[4];
    QCOMPARE(readoutAt(ChartId::Attenuation, marker.x, marker.y),
             QStringLiteral("приведенный просвет: -0.215\nмножитель ослабления: 0.618\n"
                            "маркер 5 из 10 (текущий случай): -0.215; 0.618\n"
                            "этот маркер: h = 25 м = 0.152·R1"));  // its own h, 50 - 5·5 m (physics_tools)
  }

  // The case itself: a cross of its own on the curve at the case's v (not one of the ten
  // markers), whose readout names the case's h and v; gone after Clear.
  void theCaseItselfIsMarkedApart() {
    compute(1);
    const int series = ke::test::PhysicsTools(*form).caseSeries();
    const std::vector<ke::charts::Point>& cross = chart(ChartId::Attenuation).shownPoints(series);
    QCOMPARE(cross.size(), std::size_t{6});
    const ke::Real6 hpr = form->lastOutcome()->hpr;
    QCOMPARE(cross[1].x, static_cast<double>(ke::LoadReal6(hpr)));
    QCOMPARE(cross[1].y, static_cast<double>(ke::LoadReal6(*ke::charts::ApproximateFactor(hpr))));
    for (const ke::charts::Point& marker : chart(ChartId::Attenuation).shownPoints(0)) QVERIFY(marker.x != cross[1].x);
    QVERIFY2(readoutAt(ChartId::Attenuation, cross[1].x, cross[1].y)
                 .endsWith(QStringLiteral("текущий случай: h = 50 м = 0.304·R1, v = -0.430")),
             qPrintable(readoutAt(ChartId::Attenuation, cross[1].x, cross[1].y)));
    ke::test::ClearButton(*form).click();
    QVERIFY(chart(ChartId::Attenuation).shownPoints(series).empty());
  }

  // With ',' as the window's separator, Chart1 and Chart2 write it as the window's own
  // texts do; Chart3 keeps the window's 8.3 fixed text, which is always '.'.
  void readoutWithTheWindowsComma() {
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &change);
    qputenv("LC_ALL", "C.UTF-8");
    if (form->decimalSeparator() != ',') QSKIP("the ru_RU.UTF-8 locale is not installed (scripts/setup.sh makes it)");
    compute(1);
    const double z = 20000.0;
    QCOMPARE(readoutAt(ChartId::LongitudinalSection, z, Bz(3) * std::sqrt(1.0 - (z / kA1) * (z / kA1))),
             QStringLiteral("z = 20000 м, y = 430 м\nзона 3: полувысота 434,743 м"));
    QCOMPARE(readoutAt(ChartId::CrossSection, 0.0, -160.0),
             QStringLiteral("x = 0 м, y = -160 м\nзона 1: радиус 164,317 м"));
    QCOMPARE(readoutAt(ChartId::Attenuation, -1.0, 1.1),
             QStringLiteral("приведенный просвет: -1.000\nмножитель ослабления: 1.122"));
    // Zoomed in, the cursor's place to what a pixel resolves there (3.3 m and 0.17 m a
    // pixel: steps of 5 m and 0.2 m), with the window's separator.
    chart(ChartId::LongitudinalSection).zoomTo({19000.0, 21000.0, 400.0, 450.0});
    QVERIFY2(readoutAt(ChartId::LongitudinalSection, z, 430.0).startsWith(QStringLiteral("z = 20000 м, y = 430,0 м")),
             qPrintable(readoutAt(ChartId::LongitudinalSection, z, 430.0)));
  }

  // Nothing on an empty chart, nor after Clear.
  void nothingOnAnEmptyChart() {
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation})
      QVERIFY(ChartTools(*form).readout(id, chart(id).mapping().plot().center()).isEmpty());
    compute(1);
    ke::test::ClearButton(*form).click();
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection})
      QVERIFY(ChartTools(*form).readout(id, chart(id).mapping().plot().center()).isEmpty());
    // Clear leaves Chart3's reference lines: the X alone, no curve to read.
    QCOMPARE(readoutAt(ChartId::Attenuation, -2.0, 0.5), QStringLiteral("приведенный просвет: -2.000"));
  }

  void numberTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("metres, window comma") << 427.5674 << 3 << ","
                                          << "427,567";
    QTest::newRow("no -0") << -0.2 << 0 << "."
                           << "0";
    QTest::newRow("rounds half away") << -0.0005 << 3 << ","
                                      << "-0,001";
    QTest::newRow("h = 1e30: compact") << -1e30 << 0 << ","
                                       << "-1e+30";
  }
  void numberTexts() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(ke::ui::FixedText(value, decimals, separator.at(0).toLatin1()), text);
  }

  // --- The box beside the cursor --------------------------------------------------------

  // The box follows the cursor, keeps inside the chart at its corners and goes when the
  // mouse leaves the plot area or the chart.
  void boxFollowsTheCursorInsideTheChart() {
    compute(1);
    LineChart& c = chart(ChartId::Attenuation);
    const QRectF plot = c.mapping().plot();
    for (const QPointF& at : {plot.center(), plot.topLeft() + QPointF(1, 1), plot.bottomRight() - QPointF(1, 1),
                              QPointF(plot.right() - 1, plot.top() + 1), QPointF(plot.left() + 1, plot.bottom() - 1)}) {
      QTest::mouseMove(&c, at.toPoint());
      QVERIFY(c.cursorBoxVisible());
      QCOMPARE(c.cursorBoxText(), ChartTools(*form).readout(ChartId::Attenuation, at.toPoint()));
      QVERIFY2(QRectF(c.rect()).contains(c.cursorBoxRect()),
               qPrintable(QStringLiteral("at %1, %2").arg(at.x()).arg(at.y())));
    }
    QTest::mouseMove(&c, QPoint(2, 2));  // the title's corner: off the plot
    QVERIFY(!c.cursorBoxVisible());
    QTest::mouseMove(&c, plot.center().toPoint());
    QVERIFY(c.cursorBoxVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&c, &leave);
    QVERIFY(!c.cursorBoxVisible());
  }

  // At every corner of every chart's plot the box lies in the plot, clear of the tick
  // labels and the axis titles around it, and clear of Chart1's key.
  void boxClearOfTheLabelsAndTheKey_data() {
    QTest::addColumn<int>("chartIndex");
    for (int n = 0; n < 3; ++n) QTest::newRow(qPrintable(QStringLiteral("Chart%1").arg(n + 1))) << n;
  }
  void boxClearOfTheLabelsAndTheKey() {
    QFETCH(int, chartIndex);
    compute(1);
    LineChart& c = chart(static_cast<ChartId>(chartIndex));
    const QRectF plot = c.mapping().plot();
    for (const QPointF& at :
         {plot.topLeft() + QPointF(2, 2), plot.bottomRight() - QPointF(2, 2), QPointF(plot.right() - 2, plot.top() + 2),
          QPointF(plot.left() + 2, plot.bottom() - 2), plot.center()}) {
      QTest::mouseMove(&c, at.toPoint());
      if (!c.cursorBoxVisible()) continue;
      const QRectF box = c.cursorBoxRect();
      const QString where = QStringLiteral("at %1, %2: box %3, %4 %5 x %6")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height());
      QVERIFY2(plot.adjusted(0, 0, 1, 1).contains(box), qPrintable(where));
      QVERIFY2(!box.intersects(c.keyRect()), qPrintable(where));
    }
  }

  // A move repaints only the places the box leaves and enters, copied from the kept
  // picture of the chart: the pixels are those of a whole repaint.
  void aMoveRepaintsOnlyTheBox() {
    compute(1);
    LineChart& c = chart(ChartId::LongitudinalSection);
    const QRectF plot = c.mapping().plot();
    QTest::mouseMove(&c, plot.center().toPoint());
    QCoreApplication::processEvents();
    const QRectF before = c.cursorBoxRect();
    PaintRecorder recorder;
    c.installEventFilter(&recorder);
    const QPoint to = (plot.center() + QPointF(40, 20)).toPoint();
    QTest::mouseMove(&c, to);
    QTRY_VERIFY(recorder.count >= 1);
    c.removeEventFilter(&recorder);
    const QRegion boxes = QRegion(before.toAlignedRect().adjusted(-1, -1, 1, 1)) +
                          QRegion(c.cursorBoxRect().toAlignedRect().adjusted(-1, -1, 1, 1));
    QCOMPARE(recorder.painted - boxes, QRegion());
    // What the part shows is what a whole repaint shows there.
    QImage whole(c.size(), QImage::Format_ARGB32_Premultiplied);
    c.render(&whole);
    QImage part(c.size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::black);
    c.render(&part, boxes.boundingRect().topLeft(), boxes);
    for (const QRect& r : boxes)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (c.rect().contains(x, y)) QCOMPARE(part.pixel(x, y), whole.pixel(x, y));
  }

  // --- Zoom and pan ---------------------------------------------------------------------

  // A dragged rectangle zooms to what it covers; a double-click brings the designed axes
  // back. No point moves.
  void zoomRectangleAndRestore() {
    compute(1);
    LineChart& c = chart(ChartId::CrossSection);
    const std::vector<ke::charts::Point> points = c.shownPoints(3);
    const ke::ui::ChartMapping before = c.mapping();
    const QPoint from = before.toPixel(-200.0, 300.0).toPoint();
    const QPoint to = before.toPixel(100.0, -100.0).toPoint();
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&c, to);
    QVERIFY(!c.selection().isEmpty());
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(c.selection().isEmpty());
    QVERIFY(c.isZoomed());
    QCOMPARE(c.viewX().min, before.toDataX(from.x()));
    QCOMPARE(c.viewX().max, before.toDataX(to.x()));
    QCOMPARE(c.viewY().min, before.toDataY(to.y()));
    QCOMPARE(c.viewY().max, before.toDataY(from.y()));
    QCOMPARE(c.shownPoints(3), points);
    QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, c.mapping().plot().center().toPoint());
    QVERIFY(!c.isZoomed());
    QCOMPARE(c.viewX(), c.axisX());
    QCOMPARE(c.viewY(), c.axisY());
  }

  // A click without a drag, or a rectangle of a few pixels, zooms nothing.
  void aClickZoomsNothing() {
    compute(1);
    LineChart& c = chart(ChartId::CrossSection);
    const QPoint at = c.mapping().plot().center().toPoint();
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(&c, at + QPoint(3, 30));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, at + QPoint(3, 30));
    QVERIFY(!c.isZoomed());
  }

  // The wheel zooms about the data under the cursor: that place stays where it was.
  void wheelZoomsAboutTheCursor() {
    compute(1);
    LineChart& c = chart(ChartId::Attenuation);
    const QPointF at = c.mapping().toPixel(-1.0, 0.8);
    const ke::ui::DataRange designed = c.mapping().range();
    SendWheel(&c, at, 120);
    QVERIFY(c.isZoomed());
    const ke::ui::DataRange zoomed = c.mapping().range();
    QVERIFY(std::abs((zoomed.xMax - zoomed.xMin) - 0.8 * (designed.xMax - designed.xMin)) < 1e-12);
    // The point under the cursor stays there, to half a pixel, though the labels change.
    const QPointF now = c.mapping().toPixel(-1.0, 0.8);
    QVERIFY(std::abs(now.x() - at.x()) <= 0.5 && std::abs(now.y() - at.y()) <= 0.5);
    SendWheel(&c, at, -120);
    QVERIFY(std::abs((c.mapping().range().xMax - c.mapping().range().xMin) - (designed.xMax - designed.xMin)) < 1e-12);
  }

  // Regression: eight notches over Chart1's obstacle moved its column from pixel 409 to 390,
  // as the Y labels grew wider; on every chart the point under the cursor stays.
  void wheelKeepsThePointUnderTheCursor_data() {
    QTest::addColumn<int>("chartIndex");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<int>("eighths");
    QTest::newRow("Chart1, the obstacle, in") << 0 << QPointF(-40000.0, -300.0) << 120;
    QTest::newRow("Chart1, the obstacle, out") << 0 << QPointF(-40000.0, -300.0) << -120;
    QTest::newRow("Chart2, a circle, in") << 1 << QPointF(100.0, 130.0) << 120;
    QTest::newRow("Chart3, the markers, in") << 2 << QPointF(-0.3, 0.65) << 120;
  }
  void wheelKeepsThePointUnderTheCursor() {
    QFETCH(int, chartIndex);
    QFETCH(QPointF, place);
    QFETCH(int, eighths);
    compute(1);
    LineChart& c = chart(static_cast<ChartId>(chartIndex));
    const QPointF at = c.mapping().toPixel(place.x(), place.y());
    for (int notch = 0; notch < 8; ++notch) {
      SendWheel(&c, at, eighths);
      const QPointF now = c.mapping().toPixel(place.x(), place.y());
      QVERIFY2(std::abs(now.x() - at.x()) <= 0.5 && std::abs(now.y() - at.y()) <= 0.5,
               qPrintable(QStringLiteral("notch %1: (%2, %3) from (%4, %5)")
                              .arg(notch + 1)
                              .arg(now.x())
                              .arg(now.y())
                              .arg(at.x())
                              .arg(at.y())));
    }
  }

  // The middle button, or Shift with the left one, drags the view along.
  void panMovesTheView_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("middle button") << int(Qt::MiddleButton) << int(Qt::NoModifier);
    QTest::newRow("Shift and left button") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
  }
  void panMovesTheView() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    compute(1);
    LineChart& c = chart(ChartId::LongitudinalSection);
    const std::vector<ke::charts::Point> points = c.shownPoints(0);
    const ke::ui::ChartMapping before = c.mapping();
    const QPoint from = before.plot().center().toPoint();
    const QPoint to = from + QPoint(30, -20);
    QTest::mousePress(&c, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), from);
    QTest::mouseMove(&c, to);
    QTest::mouseRelease(&c, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), to);
    QVERIFY(c.isZoomed());
    QVERIFY(c.selection().isEmpty());
    const double dx = before.toDataX(from.x()) - before.toDataX(to.x());
    const double dy = before.toDataY(from.y()) - before.toDataY(to.y());
    QVERIFY(std::abs(c.viewX().min - (before.range().xMin + dx)) < 1e-6);
    QVERIFY(std::abs(c.viewY().max - (before.range().yMax + dy)) < 1e-6);
    QCOMPARE(c.shownPoints(0), points);
  }

  // Regression: about 3,130 notches out over Chart1 made the view's width infinite: the X
  // axis lost its ticks, the readout said "z = inf m" and no notch zoomed back in; a pan
  // from there gave nan ends, and an SVG of it held "nan". Out to the widest view, a pan
  // past the doubles' range, then in to the narrowest and out again: every view finite,
  // its labels apart.
  void wheelAndPanAtTheLimits_data() {
    QTest::addColumn<int>("chartIndex");
    QTest::newRow("Chart1") << 0;
    QTest::newRow("Chart2") << 1;
    QTest::newRow("Chart3") << 2;
  }
  void wheelAndPanAtTheLimits() {
    QFETCH(int, chartIndex);
    const ChartId id = static_cast<ChartId>(chartIndex);
    compute(1);
    LineChart& c = chart(id);
    const QPointF at = c.mapping().plot().center() + QPointF(17, -11);
    const auto check = [&](const QString& where) {
      const QString fault = ViewFault(c, ChartTools(*form).readout(id, c.mapping().plot().center()));
      QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
      const QByteArray svg = ke::ui::ChartSvg(c);
      QVERIFY2(!svg.contains("nan") && !svg.contains("inf"), qPrintable(where + ": the SVG holds nan or inf"));
    };
    // Far more notches than either end needs (about 3,300): the view stops at the last one
    // it can show.
    constexpr int kNotches = 4000;
    const auto wheel = [&](int notches, int eighths) {
      for (int i = 0; i < notches; ++i) SendWheel(&c, at, eighths);
    };
    wheel(kNotches, -120);
    check("widest");
    const ke::ui::DataRange widest = c.mapping().range();
    QVERIFY(widest.xMax - widest.xMin > 1e300);

    const QPoint from = c.mapping().plot().center().toPoint();
    for (const QPoint by : {QPoint(150, 0), QPoint(-150, 90), QPoint(0, -90)}) {
      QTest::mousePress(&c, Qt::LeftButton, Qt::ShiftModifier, from);
      QTest::mouseMove(&c, from + by);
      QTest::mouseRelease(&c, Qt::LeftButton, Qt::ShiftModifier, from + by);
      check(QStringLiteral("panned by (%1, %2)").arg(by.x()).arg(by.y()));
    }

    // In until one axis no longer resolves its values: the next notch is refused.
    wheel(2 * kNotches, 120);
    check("narrowest");
    const ke::ui::DataRange narrowest = c.mapping().range();
    const auto relativeWidth = [](double lo, double hi) { return (hi - lo) / std::max(std::abs(lo), std::abs(hi)); };
    QVERIFY(std::min(relativeWidth(narrowest.xMin, narrowest.xMax), relativeWidth(narrowest.yMin, narrowest.yMax)) <
            1e-8);
    SendWheel(&c, at, 120);
    QCOMPARE(c.mapping().range(), narrowest);

    wheel(20, -120);
    check("out of the narrowest");
    QVERIFY(c.mapping().range().xMax - c.mapping().range().xMin > narrowest.xMax - narrowest.xMin);
    c.restoreView();
    QVERIFY(!c.isZoomed());
  }

  // The next Compute and the next Clear show the designed axes again, Chart3's fixed ones
  // included.
  void commandsRestoreTheDesignedAxes() {
    compute(1);
    for (QPushButton* button : {&ke::test::ComputeButton(*form), &ke::test::ClearButton(*form)}) {
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
        const ke::ui::DataRange range = chart(id).mapping().range();
        chart(id).zoomTo({range.xMin, (range.xMin + range.xMax) / 2, range.yMin, (range.yMin + range.yMax) / 2});
        QVERIFY(chart(id).isZoomed());
      }
      button->click();
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
        QVERIFY(!chart(id).isZoomed());
        QCOMPARE(chart(id).viewX(), chart(id).axisX());
      }
    }
    QCOMPARE(chart(ChartId::Attenuation).viewX().min, -4.0);
    QCOMPARE(chart(ChartId::Attenuation).viewY().max, 1.2);
  }
};

QTEST_MAIN(ChartReadingTest)
#include "chart_reading_test.moc"
