// SPDX-License-Identifier: MIT
// The obstacle dragged by hand, through real mouse events on Chart1 and Chart2: the h
// field gets the dragged value rounded to the round step a pixel resolves, and every move
// computes exactly what typing that text and pressing Compute computes; Esc puts the old
// h back and computes it; the cursor shows the obstacle can be dragged; a left drag
// elsewhere still zooms.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "charts/zone_scheme.h"
#include "command/variants.h"
#include "support/obstacle_place.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/obstacle_drag.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ChartId;
using ke::ui::LineChart;
using ke::ui::MainWindow;

namespace {

// What the window shows of a case: the eleven fields, the message and the designed series.
struct Shown {
  QStringList texts;
  bool messageVisible;
  std::vector<std::vector<ke::charts::Point>> series;
  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownBy(const MainWindow& form) {
  Shown shown;
  for (int f = 0; f < ke::kFieldCount; ++f) shown.texts << ke::test::FieldEdit(form, static_cast<ke::Field>(f)).text();
  shown.messageVisible = !ke::test::MessageLabel(form).isHidden();
  for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    const LineChart& chart = ke::test::Chart(form, id);
    const int designed = id == ChartId::Attenuation ? ke::kChart3SeriesCount : ke::kChart1SeriesCount;
    for (int i = 0; i < designed; ++i) shown.series.push_back(chart.shownPoints(i));
  }
  return shown;
}

using ke::test::ObstacleTop;

// The h a drag of `pixels` upwards from h = `h` gives on `chart`, worked out from its
// view: the metres a pixel spans, the first of 1, 2, 5 × 10ⁿ not below them, h less the
// rise rounded to that step; never 0, but the first step past it on the side of `from`,
// the h the drag showed before.
QString ExpectedText(const LineChart& chart, double h, int pixels, double from) {
  const double perPixel = ke::test::MetresPerPixel(chart);
  double step = 0.0;
  for (double decade = 1e-3; step == 0.0; decade *= 10.0) {
    for (const double m : {1.0, 2.0, 5.0}) {
      if (step == 0.0 && m * decade >= perPixel) step = m * decade;
    }
  }
  double dragged = std::round((h - pixels * perPixel) / step) * step;
  if (dragged == 0.0) dragged = from < 0.0 ? -step : step;
  return QString::number(dragged, 'f', step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

class ObstacleDragTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  void compute(int variant) { ke::test::ComputeLoadedVariant(*form, variant); }
  // What variant `variant` computed, then typing each of `h` into the h field and
  // pressing Compute shows, in a window of its own (an h of 0 is refused and leaves the
  // results before it).
  static Shown Typed(int variant, const QStringList& h) {
    MainWindow other(ke::test::kApplicationTitle);
    ke::LoadVariant(other, variant);
    ke::test::ComputeButton(other).click();
    for (const QString& text : h) {
      ke::test::FieldEdit(other, ke::Field::h).setText(text);
      ke::test::ComputeButton(other).click();
    }
    return ShownBy(other);
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  void cleanup() { form.reset(); }

  // Rows: the chart, the rise of each move in metres (made the nearest whole pixels); a
  // rise of 50 m would bring h to 0, which Compute refuses with its message and empty
  // charts: the drag takes the first step past the line of sight instead.
  void dragComputesAsTyped_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QList<double>>("rises");
    QTest::newRow("Chart2, up through h = 0") << int(ChartId::CrossSection) << QList<double>{15.0, 50.0, 85.0};
    QTest::newRow("Chart2, down") << int(ChartId::CrossSection) << QList<double>{-20.0, -55.0};
    QTest::newRow("Chart1, up to 0 and past the line of sight")
        << int(ChartId::LongitudinalSection) << QList<double>{50.0, 120.0};
  }
  void dragComputesAsTyped() {
    QFETCH(int, chart);
    QFETCH(QList<double>, rises);
    compute(1);
    LineChart& c = ke::test::Chart(*form, static_cast<ChartId>(chart));
    const QPoint start = ObstacleTop(c);
    QSignalSpy computed(form.get(), &MainWindow::commandFinished);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, start);
    // The view of the press sets the step; the automatic axes may move as the obstacle
    // does. Each move the pixels nearest to its rise in metres, at that view.
    QList<int> pixels;
    QStringList expected;
    double from = 50.0;
    for (const double rise : rises) {
      pixels << ke::test::PixelsOfRise(c, rise);
      expected << ExpectedText(c, 50.0, pixels.last(), from);
      from = expected.last().toDouble();
    }
    QVERIFY(!expected.contains(QStringLiteral("0")));
    for (qsizetype i = 0; i < pixels.size(); ++i) {
      QTest::mouseMove(&c, start - QPoint(0, pixels[i]));
      QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), expected[i]);
      // Every frame computes: the results, the three charts, as typing the text would.
      QCOMPARE(computed.count(), i + 1);
      const Shown shown = ShownBy(*form);
      QVERIFY(!shown.messageVisible);
      QVERIFY(shown == Typed(1, expected.mid(0, i + 1)));
    }
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, pixels.last()));
    QVERIFY(!ke::test::PhysicsTools(*form).obstacleDrag(static_cast<ChartId>(chart)).dragging());
    QVERIFY(!c.isZoomed());  // the drag drew no zoom rectangle
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), expected.last());
  }

  // A step computes whenever the case it shows is not the last completed case, whatever
  // the h field held at the press. Regression (the walk of seed 9325, action 11512): with
  // 60 typed into h after variant 1's Compute, a 10 m step down from h = 50 gives "60",
  // the text the field held at the press, and was skipped: the field said 60, the results
  // and the obstacle stayed those of h = 50. A step that lands on the completed case with
  // the h field saying so computes nothing; one whose field says otherwise computes it
  // again, so that the field and the results agree.
  void stepComputesWhenItsCaseIsNotTheCompleted_data() {
    QTest::addColumn<QString>("typed");  // into h before the press, without a Compute
    QTest::addColumn<double>("rise");    // of the one move, m
    QTest::addColumn<bool>("computes");
    QTest::newRow("typed 60, a step to 60") << "60" << -10.0 << true;
    QTest::newRow("typed 60, no step") << "60" << 0.0 << true;
    QTest::newRow("nothing typed, a step to 60") << "50" << -10.0 << true;
    QTest::newRow("nothing typed, no step") << "50" << 0.0 << false;
  }
  void stepComputesWhenItsCaseIsNotTheCompleted() {
    QFETCH(QString, typed);
    QFETCH(double, rise);
    QFETCH(bool, computes);
    compute(1);
    ke::test::FieldEdit(*form, ke::Field::h).setText(typed);
    LineChart& c = ke::test::Chart(*form, ChartId::CrossSection);
    const QPoint start = ObstacleTop(c);
    const int pixels = ke::test::PixelsOfRise(c, rise);
    const QString expected = ExpectedText(c, 50.0, pixels, 50.0);
    QSignalSpy computed(form.get(), &MainWindow::commandFinished);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, start);
    // A move that rises nothing goes sideways.
    QTest::mouseMove(&c, start - QPoint(pixels == 0 ? -1 : 0, pixels));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, pixels));
    QCOMPARE(computed.count(), computes ? 1 : 0);
    if (!computes) return;
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), expected);
    QVERIFY(ShownBy(*form) == Typed(1, {expected}));
    QCOMPARE(QString::fromStdString(form->caseRecord().completed->Text(ke::Field::h)), expected);
  }

  // Esc during the drag puts the old h back and computes it.
  void escapeRestores() {
    compute(1);
    const Shown before = ShownBy(*form);
    LineChart& c = ke::test::Chart(*form, ChartId::CrossSection);
    const QPoint start = ObstacleTop(c);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&c, start - QPoint(0, 12));
    QVERIFY(ke::test::FieldEdit(*form, ke::Field::h).text() != QStringLiteral("50"));
    QTest::keyClick(&c, Qt::Key_Escape);
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), QStringLiteral("50"));
    QVERIFY(ShownBy(*form) == before);
    // The rest of the drag moves nothing.
    QTest::mouseMove(&c, start - QPoint(0, 30));
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), QStringLiteral("50"));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 30));
    QVERIFY(!c.isZoomed());
  }

  // Over the obstacle the cursor is a vertical-resize arrow, elsewhere on the plot the
  // cross; a left drag that starts off the obstacle zooms and leaves h alone.
  void cursorAndZoomElsewhere() {
    compute(1);
    LineChart& c = ke::test::Chart(*form, ChartId::CrossSection);
    const QPoint top = ObstacleTop(c);
    QTest::mouseMove(&c, top);
    QCOMPARE(c.cursor().shape(), Qt::SizeVerCursor);
    const QPoint away = top - QPoint(0, 40);
    QTest::mouseMove(&c, away);
    QCOMPARE(c.cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, away);
    QTest::mouseMove(&c, away + QPoint(40, 30));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, away + QPoint(40, 30));
    QVERIFY(c.isZoomed());
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), QStringLiteral("50"));
  }

  // On the obstacle the readouts of Chart1 and Chart2 give h in zone units too.
  void readoutInZoneUnits() {
    compute(1);
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection}) {
      const LineChart& c = ke::test::Chart(*form, id);
      const QString text = ke::test::ChartTools(*form).readout(id, ObstacleTop(c));
      QVERIFY2(text.endsWith(QStringLiteral("\nh = 50 м = 0.304·R1")), qPrintable(text));
      QVERIFY(!ke::test::ChartTools(*form).readout(id, ObstacleTop(c) - QPoint(0, 40)).contains(QStringLiteral("·R1")));
    }
  }

  // Before a completed Compute there is no case to drag.
  void nothingToDragBeforeACompute() {
    LineChart& c = ke::test::Chart(*form, ChartId::CrossSection);
    QVERIFY(!ke::test::PhysicsTools(*form).obstacleDrag(ChartId::CrossSection).onObstacle(c.mapping().plot().center()));
  }

  // A drag up across the line of sight, pixel by pixel: no step is h = 0 and the message
  // never shows; it goes from the last step above to the first below. A typed h = 0 still
  // shows the message.
  void dragAcrossTheLineOfSight_data() {
    QTest::addColumn<int>("chart");
    QTest::newRow("Chart2") << int(ChartId::CrossSection);
    QTest::newRow("Chart1") << int(ChartId::LongitudinalSection);
  }
  void dragAcrossTheLineOfSight() {
    QFETCH(int, chart);
    const int direction = -1;  // up: h falls
    compute(1);
    LineChart& c = ke::test::Chart(*form, static_cast<ChartId>(chart));
    const QPoint start = ObstacleTop(c);
    const ke::ui::DataRange& range = c.mapping().range();
    const double perPixel = (range.yMax - range.yMin) / c.mapping().plot().height();
    const int crossing = static_cast<int>(std::lround(60.0 / perPixel));  // past h = 0 by 10 m
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, start);
    QStringList seen;
    for (int p = 1; p <= crossing; ++p) {
      QTest::mouseMove(&c, start + QPoint(0, direction * p));
      const QString text = ke::test::FieldEdit(*form, ke::Field::h).text();
      if (seen.isEmpty() || seen.last() != text) seen << text;
      QVERIFY2(text != QStringLiteral("0"), qPrintable(seen.join(' ')));
      QVERIFY2(ke::test::MessageLabel(*form).isHidden(), qPrintable(seen.join(' ')));
    }
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, direction * crossing));
    QVERIFY2(seen.last().toDouble() < 0.0, qPrintable(seen.join(' ')));
    // From the last step above to the first below, whichever the step.
    const auto crossed = std::find_if(seen.begin(), seen.end(), [](const QString& t) { return t.toDouble() < 0.0; });
    QVERIFY(crossed != seen.begin() && crossed != seen.end());
    QCOMPARE(crossed->toDouble(), -(crossed - 1)->toDouble());
    ke::test::FieldEdit(*form, ke::Field::h).setText(QStringLiteral("0"));
    ke::test::ComputeButton(*form).click();
    QVERIFY(!ke::test::MessageLabel(*form).isHidden());
  }

  // Stepped, a value that rounds to h = 0 is the first step on the side the drag came from.
  void steppedClearance_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("h");
    QTest::newRow("away from 0: the nearest step") << 47.3 << 5.0 << 50.0 << 45.0;
    QTest::newRow("to 0 from above: kept above") << 0.4 << 1.0 << 3.0 << 1.0;
    QTest::newRow("to 0 from below: kept below") << -0.4 << 1.0 << -2.0 << -1.0;
    QTest::newRow("past 0: the first step below") << -0.6 << 1.0 << 1.0 << -1.0;
    QTest::newRow("a fine step") << 0.004 << 0.01 << 0.01 << 0.01;
  }
  void steppedClearance() {
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, from);
    QTEST(ke::ui::SteppedClearance(value, step, from), "h");
  }

  // The round steps: the smallest of 1, 2, 5 × 10ⁿ that a pixel resolves, and the text.
  void steps_data() {
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("6.4 m a pixel: 10 m") << 6.4 << 47.3 << "50";
    QTest::newRow("1 m: 1 m") << 1.0 << 47.3 << "47";
    QTest::newRow("0.3 m: 0.5 m") << 0.3 << 47.3 << "47.5";
    QTest::newRow("0.015 m: 0.02 m") << 0.015 << -3.333 << "-3.34";
    QTest::newRow("1.5 m: 2 m, no -0") << 1.5 << -0.4 << "0";
  }
  void steps() {
    QFETCH(double, perPixel);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ke::ui::SteppedText(value, ke::ui::DragStep(perPixel), '.'), text);
  }
};

QTEST_MAIN(ObstacleDragTest)
#include "obstacle_drag_test.moc"
