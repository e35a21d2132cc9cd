// SPDX-License-Identifier: MIT
// The Cornu spiral window: not built until opened (from Chart3's menu or by Ctrl+K), its
// curve the exact integrals, the case's point at t = v with the vector to the upper eye
// and the window's own point from the window's C and S, following each Compute; Chart3's
// cursor puts the spiral's at t = X; hovering the spiral reads t, C, S and the factor.
#include <QAction>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "calc/exact_attenuation.h"
#include "charts/chart_readings.h"
#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ChartId;
using ke::ui::CornuSpiralWindow;
using ke::ui::LineChart;
using ke::ui::MainWindow;

namespace {

// The centre of a cross of the spiral's chart (its second point).
QPointF CrossCentre(const LineChart& chart, int series) {
  const std::vector<ke::charts::Point>& cross = chart.shownPoints(series);
  return cross.size() == 6 ? QPointF(cross[1].x, cross[1].y) : QPointF(qQNaN(), qQNaN());
}

QStringList KeyTexts(const LineChart& chart) {
  QStringList texts;
  for (const ke::ui::KeyEntry& entry : chart.key().entries) texts << entry.text;
  return texts;
}

}  // namespace

class CornuSpiralTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  void compute(int variant) { ke::test::ComputeLoadedVariant(*form, variant); }
  CornuSpiralWindow& opened() {
    tools().spiralItem().trigger();
    CornuSpiralWindow* spiral = tools().spiralWindow();
    if (spiral == nullptr) qFatal("no spiral window");
    if (!QTest::qWaitForWindowExposed(spiral)) qWarning("the spiral window was not exposed");
    return *spiral;
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  void cleanup() { form.reset(); }

  // Never built while it was not opened: Computes cost it nothing.
  void builtWhenFirstOpened() {
    compute(1);
    compute(2);
    QVERIFY(tools().spiralWindow() == nullptr);
    QCOMPARE(tools().spiralItem().text(), QStringLiteral("Спираль Корню…"));
    QCOMPARE(tools().spiralItem().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    CornuSpiralWindow& spiral = opened();
    QVERIFY(spiral.isVisible());
    QCOMPARE(spiral.windowTitle(), QStringLiteral("Спираль Корню"));
  }

  // Ctrl+K opens it from the window, the focus in a field.
  void ctrlKOpensIt() {
    ke::test::FieldEdit(*form, ke::Field::h).setFocus();
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(tools().spiralWindow() != nullptr);
    QVERIFY(tools().spiralWindow()->isVisible());
    // The field's text is as it was: the key opened the window and deleted nothing.
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), QStringLiteral("0"));
  }

  // The curve is the exact integrals from t = -5 to 5; the eyes at (±½, ±½).
  void curveIsTheExactIntegrals() {
    CornuSpiralWindow& spiral = opened();
    // Drawn as stretches of rising or falling C, each in ascending C, that share their ends:
    // together every point of the spiral once, and the turns' points twice.
    QCOMPARE(spiral.spiral().front().t, -5.0);
    QCOMPARE(spiral.spiral().back().t, 5.0);
    std::set<std::pair<double, double>> drawn;
    std::size_t points = 0;
    const int stretches = spiral.spiralSeriesCount();
    QVERIFY(stretches > 20);
    for (int s = 0; s < stretches; ++s) {
      const std::vector<ke::charts::Point>& stretch =
          spiral.chart().shownPoints(CornuSpiralWindow::kFirstSpiralSeries + s);
      QVERIFY(std::is_sorted(stretch.begin(), stretch.end(), [](const auto& a, const auto& b) { return a.x < b.x; }));
      for (const ke::charts::Point& p : stretch) drawn.insert({p.x, p.y});
      points += stretch.size();
    }
    QCOMPARE(points, spiral.spiral().size() + static_cast<std::size_t>(stretches) - 1);
    QCOMPARE(drawn.size(), spiral.spiral().size());
    for (const ke::charts::SpiralPoint& p : spiral.spiral()) {
      const ke::exact::FresnelPair exact = ke::exact::FresnelIntegrals(p.t);
      QVERIFY(drawn.count({exact.C, exact.S}) == 1);
    }
    QCOMPARE(CrossCentre(spiral.chart(), CornuSpiralWindow::kUpperEye), QPointF(0.5, 0.5));
    QCOMPARE(CrossCentre(spiral.chart(), CornuSpiralWindow::kLowerEye), QPointF(-0.5, -0.5));
    // No case before a Compute: no point, no vector.
    QVERIFY(spiral.chart().shownPoints(CornuSpiralWindow::kExactPoint).empty());
    QVERIFY(spiral.chart().shownPoints(CornuSpiralWindow::kVector).empty());
  }

  // The case's point at t = v (texthpr), the vector from it to the upper eye labelled
  // with its length and factor, and the window's point from the window's own C and S; a
  // new Compute moves both, a Clear takes them away.
  void casePointsFollowTheCompute() {
    CornuSpiralWindow& spiral = opened();
    for (const int variant : {1, 2}) {
      compute(variant);
      const ke::Real6 hpr = form->lastOutcome()->hpr;
      const double v = static_cast<double>(ke::LoadReal6(hpr));
      const ke::exact::FresnelPair exact = ke::exact::FresnelIntegrals(v);
      QCOMPARE(CrossCentre(spiral.chart(), CornuSpiralWindow::kExactPoint), QPointF(exact.C, exact.S));
      const std::vector<ke::charts::Point>& vector = spiral.chart().shownPoints(CornuSpiralWindow::kVector);
      QCOMPARE(vector.size(), std::size_t{2});
      QCOMPARE(QPointF(vector[0].x, vector[0].y), QPointF(exact.C, exact.S));  // C < ½ here
      QCOMPARE(QPointF(vector[1].x, vector[1].y), QPointF(0.5, 0.5));
      const std::optional<ke::charts::SignedIntegrals> window = ke::charts::ApproximateIntegrals(hpr);
      QVERIFY(window);
      QCOMPARE(CrossCentre(spiral.chart(), CornuSpiralWindow::kWindowPoint), QPointF(window->C, window->S));
      QCOMPARE(spiral.spiralCase()->factor, ke::exact::AttenuationFactor(v));
    }
    // Variant 2: v = 0.395 in the shadow, the window's factor 0.339.
    const QStringList key = KeyTexts(spiral.chart());
    QCOMPARE(key.size(), 2);
    QVERIFY2(key[0].startsWith(QStringLiteral("t = v = 0.395: вектор до глаза (½, ½) длиной 0.4800")),
             qPrintable(key[0]));
    QVERIFY2(key[0].endsWith(QStringLiteral("множитель 0.4800/√2 = 0.3394")), qPrintable(key[0]));
    QVERIFY2(key[1].contains(QStringLiteral("множитель 0.339;")), qPrintable(key[1]));
    QCOMPARE(spiral.chart().key().title, QStringLiteral("v > 0: тень (вершина выше линии прямой видимости)"));
    // The data hold what is drawn: the spiral, then the case's point, its vector and the
    // program's point, each row named.
    const QStringList rows = spiral.csvText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.front(), QStringLiteral("series,t,C,S"));
    QCOMPARE(rows.size(), static_cast<qsizetype>(spiral.spiral().size()) + 5);
    const ke::charts::SpiralCase& c = *spiral.spiralCase();
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    QCOMPARE(rows[rows.size() - 4], "case point," + number(c.v) + ',' + number(c.exact.C) + ',' + number(c.exact.S));
    QCOMPARE(rows[rows.size() - 3], "vector," + number(c.v) + ',' + number(c.exact.C) + ',' + number(c.exact.S));
    QCOMPARE(rows[rows.size() - 2], QStringLiteral("vector,,0.5,0.5"));
    QCOMPARE(rows.back(),
             "program point," + number(c.v) + ',' + number(c.approximate->C) + ',' + number(c.approximate->S));
    ke::test::ClearButton(*form).click();
    QVERIFY(spiral.csvText().endsWith(QStringLiteral("\n")) &&
            !spiral.csvText().contains(QStringLiteral("case point")));
    QVERIFY(spiral.chart().shownPoints(CornuSpiralWindow::kExactPoint).empty());
    QVERIFY(spiral.chart().shownPoints(CornuSpiralWindow::kWindowPoint).empty());
  }

  // Hovering Chart3 at X puts the spiral's cursor at t = X; leaving it takes it away.
  void chart3CursorMovesTheSpirals() {
    compute(1);
    CornuSpiralWindow& spiral = opened();
    LineChart& chart3 = ke::test::Chart(*form, ChartId::Attenuation);
    const QPoint at = chart3.mapping().toPixel(-1.2, 0.7).toPoint();
    QTest::mouseMove(&chart3, at);
    QVERIFY(spiral.cursor());
    const double t = *spiral.cursor();
    QCOMPARE(t, chart3.mapping().toDataX(at.x()));
    QVERIFY(std::abs(t + 1.2) < 0.02);
    const ke::exact::FresnelPair exact = ke::exact::FresnelIntegrals(t);
    QCOMPARE(CrossCentre(spiral.chart(), CornuSpiralWindow::kCursorPoint), QPointF(exact.C, exact.S));
    QVERIFY(KeyTexts(spiral.chart()).last().startsWith(QStringLiteral("курсор на «Множителе ослабления»: t = ")));
    // The key, with the case and the cursor, wraps within the plot, also in a narrow window.
    for (const QSize size : {QSize(480, 500), QSize(320, 500)}) {
      spiral.resize(size);
      QTRY_COMPARE(spiral.size(), size);
      const QRectF key = spiral.chart().keyRect();
      QVERIFY(!key.isEmpty());
      QVERIFY2(
          spiral.chart().mapping().plot().contains(key),
          qPrintable(QStringLiteral("%1 wide in %2").arg(key.width()).arg(spiral.chart().mapping().plot().width())));
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart3, &leave);
    QVERIFY(!spiral.cursor());
    QVERIFY(spiral.chart().shownPoints(CornuSpiralWindow::kCursorPoint).empty());
  }

  // One scale on both axes at any size: the eyes stay round and the vector as long on
  // the screen as its key says; the designed ±0.8 always in view.
  void oneScaleOnBothAxes_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize(480, 500);
    QTest::newRow("wide, 900 x 400") << QSize(900, 400);
    QTest::newRow("tall, 300 x 640") << QSize(300, 640);
  }
  void oneScaleOnBothAxes() {
    QFETCH(QSize, size);
    compute(2);
    CornuSpiralWindow& spiral = opened();
    spiral.resize(size);
    QTRY_COMPARE(spiral.size(), size);
    const ke::ui::ChartMapping& mapping = spiral.chart().mapping();
    const double acrossPerUnit = mapping.toPixelX(1.0) - mapping.toPixelX(0.0);
    const double upPerUnit = mapping.toPixelY(0.0) - mapping.toPixelY(1.0);
    QVERIFY2(std::abs(acrossPerUnit - upPerUnit) < 1e-9 * acrossPerUnit,
             qPrintable(QStringLiteral("%1 and %2 pixels a unit").arg(acrossPerUnit).arg(upPerUnit)));
    QVERIFY(mapping.range().xMin <= -0.8 && mapping.range().xMax >= 0.8);
    QVERIFY(mapping.range().yMin <= -0.8 && mapping.range().yMax >= 0.8);
    // The vector's drawn length over its pixels a unit is the length its key states.
    const std::vector<ke::charts::Point>& vector = spiral.chart().shownPoints(CornuSpiralWindow::kVector);
    QCOMPARE(vector.size(), std::size_t{2});
    const QPointF a = mapping.toPixel(vector[0].x, vector[0].y), b = mapping.toPixel(vector[1].x, vector[1].y);
    QVERIFY(std::abs(std::hypot(a.x() - b.x(), a.y() - b.y()) / acrossPerUnit - spiral.spiralCase()->length) < 1e-9);
  }

  // Hovering the spiral reads t, C, S, the exact factor and the field's phase (the angle of
  // the vector to the upper eye) of the point under the cursor.
  void hoverReadsTheSpiral() {
    CornuSpiralWindow& spiral = opened();
    const ke::charts::SpiralPoint& p = spiral.spiral()[600];  // t = 1
    QCOMPARE(p.t, 1.0);
    const QPointF at = spiral.chart().mapping().toPixel(p.C, p.S);
    QCOMPARE(spiral.readout(at), QStringLiteral("t = 1.000 (приведенный просвет)\nC = 0.7799, S = 0.4383\n"
                                                "множитель ослабления (точный расчёт): ") +
                                     QString::number(ke::exact::AttenuationFactor(1.0), 'f', 4) +
                                     QStringLiteral("\nфаза поля (угол вектора к глазу): 167.6°"));
    QMouseEvent move(QEvent::MouseMove, at, spiral.chart().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&spiral.chart(), &move);
    QCOMPARE(spiral.chart().cursorBoxText(), spiral.readout(at));
  }
};

QTEST_MAIN(CornuSpiralTest)
#include "cornu_spiral_test.moc"
