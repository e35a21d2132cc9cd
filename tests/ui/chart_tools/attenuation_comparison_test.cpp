// SPDX-License-Identifier: MIT
// Chart3's exact and ITU-R curves: off at first, shown and hidden by the two check items
// of its menu and kept so over the next commands, drawn over the curve's own X points in
// colours of their own under the fixed axes, named by a key; the readout comparing the
// three factors; and a Compute with the curves shown that leaves every result as it is.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "calc/exact_attenuation.h"
#include "calc/itu_knife_edge.h"
#include "charts/attenuation_series.h"
#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/attenuation_comparison.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

using ke::ChartId;
using Curve = ke::ui::AttenuationComparison::Curve;
using ke::test::ChartTools;
using ke::ui::AttenuationComparison;
using ke::ui::ChartAction;
using ke::ui::LineChart;

namespace {

constexpr int kExact = AttenuationComparison::kExactSeries;
constexpr int kItu = AttenuationComparison::kItuSeries;

QStringList KeyTexts(const LineChart& chart) {
  QStringList texts;
  for (const ke::ui::KeyEntry& entry : chart.key().entries) texts << entry.text;
  return texts;
}

// Everything the window shows of a case apart from the charts' extra curves.
struct Shown {
  QStringList texts;
  QList<QColor> colours;
  bool messageVisible;
  QString message;
  std::vector<std::vector<ke::charts::Point>> designedSeries;

  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownBy(const MainWindow& form) {
  Shown shown;
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
    shown.texts << edit->objectName() + QLatin1Char('=') + edit->text();
    shown.colours << edit->palette().color(QPalette::Base);
  }
  shown.messageVisible = ke::test::MessageLabel(form).isVisible();
  shown.message = ke::test::MessageLabel(form).text();
  for (const ke::ChartId id : {ke::ChartId::LongitudinalSection, ke::ChartId::CrossSection, ke::ChartId::Attenuation}) {
    const LineChart& c = ke::test::Chart(form, id);
    const int designed = id == ke::ChartId::Attenuation ? ke::kChart3SeriesCount : ke::kChart1SeriesCount;
    for (int i = 0; i < designed; ++i) shown.designedSeries.push_back(c.shownPoints(i));
  }
  return shown;
}

}  // namespace

class AttenuationComparisonTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  LineChart& chart3() const { return ChartTools(*form).chart(ChartId::Attenuation); }
  QAction* item(ChartAction which) const { return ChartTools(*form).menu(ChartId::Attenuation).action(which); }
  QAction* item(Curve which) const { return &ChartTools(*form).curveItem(which); }
  // Variant `variant` in the selector and in the inputs, then Compute.
  static void Compute(MainWindow& window, int variant) {
    ke::test::VariantSelectorOf(window).setText(QString::number(variant));
    ke::LoadVariant(window, variant);
    ke::test::ComputeButton(window).click();
  }
  void compute(int variant) {
    Compute(*form, variant);
    QCoreApplication::processEvents();
  }
  QString readoutAt(double x, double y) const {
    return ChartTools(*form).readout(ChartId::Attenuation, chart3().mapping().toPixel(x, y));
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // Off at first: a Compute builds neither curve.
  void offAtFirst() {
    QVERIFY(item(Curve::Exact)->isCheckable() && !item(Curve::Exact)->isChecked());
    QVERIFY(item(Curve::Itu)->isCheckable() && !item(Curve::Itu)->isChecked());
    compute(1);
    QVERIFY(chart3().shownPoints(kExact).empty() && chart3().shownPoints(kItu).empty());
    QVERIFY(!chart3().keyShown());
    QCOMPARE(item(Curve::Exact)->text(), QStringLiteral("Кривая точного расчёта"));
    QCOMPARE(item(Curve::Itu)->text(), QStringLiteral("Кривая ITU-R P.526"));
  }

  // Each item shows its curve over the curve's X points and hides it again; the key
  // names the curves shown.
  void itemsShowAndHideTheCurves() {
    compute(1);
    const std::vector<ke::charts::Point>& curve = chart3().shownPoints(1);
    item(Curve::Exact)->trigger();
    QCOMPARE(chart3().shownPoints(kExact).size(), curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const ke::charts::Point& p = chart3().shownPoints(kExact)[i];
      QCOMPARE(p.x, curve[i].x);
      QCOMPARE(p.y, ke::exact::AttenuationFactor(curve[i].x));
      QCOMPARE(p.colour, ke::clBlue);
    }
    QCOMPARE(KeyTexts(chart3()), (QStringList{"приближение", "точный расчёт"}));
    item(Curve::Itu)->trigger();
    QCOMPARE(chart3().shownPoints(kItu).size(), curve.size());
    QCOMPARE(chart3().shownPoints(kItu)[7].y, ke::itu::AttenuationFactor(curve[7].x));
    QCOMPARE(KeyTexts(chart3()), (QStringList{"приближение", "точный расчёт", "ITU-R P.526"}));
    item(Curve::Exact)->trigger();
    QVERIFY(chart3().shownPoints(kExact).empty());
    QCOMPARE(KeyTexts(chart3()), (QStringList{"приближение", "ITU-R P.526"}));
    item(Curve::Itu)->trigger();
    QVERIFY(chart3().shownPoints(kItu).empty());
    QVERIFY(!chart3().keyShown());
  }

  // The data the chart copies and saves hold the curves it draws: rows of series 4 and 5,
  // named, after the designed four, only while shown, each point the drawn one.
  void csvHoldsTheCurvesShown() {
    compute(1);
    const auto rowsOf = [this](const QString& start) {
      QStringList rows;
      for (const QString& line : ChartTools(*form).csvText(ChartId::Attenuation).split(QLatin1Char('\n')))
        if (line.startsWith(start)) rows << line;
      return rows;
    };
    QVERIFY(rowsOf(QStringLiteral("4,")).isEmpty() && rowsOf(QStringLiteral("5,")).isEmpty());
    item(Curve::Exact)->trigger();
    const QStringList exact = rowsOf(QStringLiteral("4,exact,"));
    QCOMPARE(exact.size(), static_cast<qsizetype>(chart3().shownPoints(kExact).size()));
    const ke::charts::Point& first = chart3().shownPoints(kExact).front();
    QCOMPARE(exact.front().section(QLatin1Char(','), 2, 2).toDouble(), first.x);
    QCOMPARE(exact.front().section(QLatin1Char(','), 3, 3).toDouble(), first.y);
    QVERIFY(rowsOf(QStringLiteral("5,")).isEmpty());
    item(Curve::Itu)->trigger();
    QCOMPARE(rowsOf(QStringLiteral("5,itu-r p.526,")).size(),
             static_cast<qsizetype>(chart3().shownPoints(kItu).size()));
    item(Curve::Exact)->trigger();
    QVERIFY(rowsOf(QStringLiteral("4,")).isEmpty());
  }

  // Thin dashed lines in colours no other series of Chart3 draws in, under the fixed
  // axes, which stay; the key sits where no line is.
  void drawnApartUnderTheFixedAxes() {
    compute(1);
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    std::set<ke::Colour> used;
    for (int i = 0; i < ke::kChart3SeriesCount; ++i)  // a segment takes the colour of its point
      for (const ke::charts::Point& p : chart3().shownPoints(i)) used.insert(p.colour);
    for (const int series : {kExact, kItu}) {
      const ke::ui::SeriesPen& pen = chart3().seriesPen(series);
      QVERIFY(pen.dashed && pen.width == 1);
      QCOMPARE(chart3().shownPoints(series).front().colour, pen.colour);
      QVERIFY(!used.count(pen.colour));
    }
    QVERIFY(chart3().seriesPen(kExact).colour != chart3().seriesPen(kItu).colour);
    QCOMPARE(chart3().viewX().min, -4.0);
    QCOMPARE(chart3().viewX().max, 0.7);
    QCOMPARE(chart3().viewY().min, 0.2);
    QCOMPARE(chart3().viewY().max, 1.2);
    QVERIFY(!chart3().isZoomed());
    QVERIFY(chart3().mapping().plot().contains(chart3().keyRect()));
  }

  // Kept as set over Compute and Clear, and built again from each case's curve.
  // The current case's markers stay the point of interest: with the extra curves shown
  // they are drawn over them, so the middle pixel of every marker segment is the marker's
  // own colour (the exact curve, dashed, runs right through the markers and covered some).
  void markersOverTheCurves() {
    compute(1);
    const LineChart& chart = chart3();
    const QImage designed = chart.picture(1.0);
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    const QImage shown = chart.picture(1.0);
    const std::vector<ke::charts::Point>& markers = chart.shownPoints(ke::charts::kMarkerSeries);
    QCOMPARE(markers.size(), std::size_t{10});
    for (std::size_t i = 0; i + 1 < markers.size(); ++i) {
      const QPointF middle = (chart.mapping().toPixel(markers[i].x, markers[i].y) +
                              chart.mapping().toPixel(markers[i + 1].x, markers[i + 1].y)) /
                             2.0;
      QCOMPARE(QColor(shown.pixel(middle.toPoint())), ke::ui::ToQColor(markers[i + 1].colour));
    }
    // Hidden again, the chart is drawn as designed.
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    QVERIFY(chart.picture(1.0) == designed);
  }

  void rememberedOverTheCommands() {
    compute(1);
    item(Curve::Exact)->trigger();
    compute(2);
    QVERIFY(item(Curve::Exact)->isChecked());
    QCOMPARE(chart3().shownPoints(kExact).size(), chart3().shownPoints(1).size());
    QCOMPARE(chart3().shownPoints(kExact).back().x, chart3().shownPoints(1).back().x);
    ke::test::ClearButton(*form).click();
    QVERIFY(chart3().shownPoints(kExact).empty());  // Clear empties the curve it is built over
    QVERIFY(item(Curve::Exact)->isChecked());
    compute(3);
    QCOMPARE(chart3().shownPoints(kExact).size(), std::size_t{300});
    QVERIFY(chart3().shownPoints(kItu).empty());
  }

  // With the curves shown the readout compares the three factors at the hovered X:
  // each with its decibels, the approximation's and ITU-R's difference to the exact.
  void readoutComparesTheFactors_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    // At X = -1 the ITU-R loss is 0 (v <= -0.78): a factor of exactly 1.
    QTest::newRow("X = -1, the top below the line of sight") << -1.0
                                                             << QStringLiteral(
                                                                    "приведенный просвет: -1.000\n"
                                                                    "приближение: 1.122 = 1.000 дБ, Δ -0.001 дБ\n"
                                                                    "точный расчёт: 1.122 = 1.001 дБ\n"
                                                                    "ITU-R P.526: 1.000 = 0.000 дБ, Δ -1.001 дБ\n"
                                                                    "Δ — разность с точным");
    // At X = 0.5, J = 6.9 + 20 log10(√1.16 + 0.4) = 10.288 dB.
    QTest::newRow("X = 0.5, in the shadow") << 0.5
                                            << QStringLiteral(
                                                   "приведенный просвет: 0.500\n"
                                                   "приближение: 0.307 = -10.253 дБ, Δ -0.019 дБ\n"
                                                   "точный расчёт: 0.308 = -10.234 дБ\n"
                                                   "ITU-R P.526: 0.306 = -10.288 дБ, Δ -0.054 дБ\n"
                                                   "Δ — разность с точным");
  }
  void readoutComparesTheFactors() {
    QFETCH(double, x);
    QFETCH(QString, text);
    compute(1);
    const double y = 0.9;  // away from the markers
    QVERIFY(!readoutAt(x, y).contains(QStringLiteral("точный")));
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    QCOMPARE(readoutAt(x, y), text);
  }

  // On a marker of the current case: its exact factor beside the window's results.
  void readoutOnTheCurrentCase() {
    compute(1);
    item(Curve::Exact)->trigger();
    const ke::charts::Point marker = chart3().shownPoints(0)[4];
    const QStringList lines = readoutAt(marker.x, marker.y).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[5], QStringLiteral("маркер 5 из 10 (текущий случай): -0.215; 0.618"));
    QCOMPARE(lines[6],
             QStringLiteral("текущий случай: приближение 0.759 = -2.397 дБ, точно 0.759 = -2.398 дБ (v = -0.430)"));
    QCOMPARE(lines[7], QStringLiteral("этот маркер: h = 25 м = 0.152·R1"));  // its own h, 50 - 5·5 m (physics_tools)
  }

  // Regression: on a marker with both curves shown the seven-line box ran past the chart's
  // right edge ("… (hpr = -", as the line read then). It shows whole inside the chart, its long line wrapped.
  void readoutBoxShowsWholeOnTheMarker() {
    compute(1);
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    LineChart& c = chart3();
    const ke::charts::Point marker = c.shownPoints(0)[4];
    const QPoint at = c.mapping().toPixel(marker.x, marker.y).toPoint();
    QTest::mouseMove(&c, at);
    QVERIFY(c.cursorBoxVisible());
    const QRectF box = c.cursorBoxRect();
    QVERIFY2(
        QRectF(c.rect()).contains(box),
        qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
    QVERIFY(box.width() <= c.width());
  }

  // Regression: zoomed out, the exact and ITU-R curves stopped where the designed curve's
  // points do.
  // They go on over the whole view, the designed curve stays as it is, and at the designed
  // axes again they lie over its points alone.
  void curvesGoOnBeyondTheDesignedAxes() {
    compute(1);
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    LineChart& c = chart3();
    const std::vector<ke::charts::Point> designed = c.shownPoints(ke::charts::kCurveSeries);
    const std::size_t exactPoints = c.shownPoints(ke::ui::AttenuationComparison::kExactSeries).size();
    QCOMPARE(exactPoints, designed.size());
    // The designed curve's points reach beyond the axes (-8.9 .. 3.96 in variant 1); the
    // view reaches beyond them.
    QVERIFY(designed.front().x > -12.0 && designed.back().x < 6.0);
    c.zoomTo({-12.0, 6.0, 0.0, 1.3});
    for (const int series : {ke::ui::AttenuationComparison::kExactSeries, ke::ui::AttenuationComparison::kItuSeries}) {
      const std::vector<ke::charts::Point>& points = c.shownPoints(series);
      QCOMPARE(points.front().x, -12.0);
      QCOMPARE(points.back().x, 6.0);
      QVERIFY(std::is_sorted(points.begin(), points.end(),
                             [](const ke::charts::Point& a, const ke::charts::Point& b) { return a.x < b.x; }));
    }
    // From the view's left end, each point the exact factor of its X.
    const ke::charts::Point first = c.shownPoints(ke::ui::AttenuationComparison::kExactSeries).front();
    QCOMPARE(first.y, ke::exact::AttenuationFactor(-12.0));
    QCOMPARE(c.shownPoints(ke::charts::kCurveSeries), designed);
    c.restoreView();
    QCOMPARE(c.shownPoints(ke::ui::AttenuationComparison::kExactSeries).size(), exactPoints);
  }

  // A Compute with both curves shown leaves every field, colour, message and designed
  // series exactly as a Compute without them, in every variant.
  void computeWithTheCurvesChangesNoResult_data() {
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= 10; ++v) QTest::addRow("variant %d", v) << v;
  }
  void computeWithTheCurvesChangesNoResult() {
    QFETCH(int, variant);
    compute(variant);
    const Shown without = ShownBy(*form);
    item(Curve::Exact)->trigger();
    item(Curve::Itu)->trigger();
    compute(variant);
    QCOMPARE(chart3().shownPoints(kExact).size(), std::size_t{300});
    QVERIFY(ShownBy(*form) == without);
    // And against a window that never showed them.
    MainWindow plain(ke::test::kApplicationTitle);
    Compute(plain, variant);
    QVERIFY(ShownBy(plain).texts == without.texts);
    QVERIFY(ShownBy(plain).designedSeries == without.designedSeries);
  }
};

QTEST_MAIN(AttenuationComparisonTest)
#include "attenuation_comparison_test.moc"
