// SPDX-License-Identifier: MIT
// Chart3's marks (off at first, a check item of its menu): four vertical lines at their
// reduced clearances, labelled, named by the readout under the cursor, gone after Clear;
// and the accuracy window: not built until opened, its curves and differences the core's
// factors, its worst differences named.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>

#include "calc/exact_attenuation.h"
#include "calc/unit_factor_clearance.h"
#include "charts/approximation_accuracy.h"
#include "charts/chart_readings.h"
#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/mark_labels.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/tool_chart.h"
#include "ui/report/report_charts.h"
#include "ui/report/report_commands.h"

using ke::ChartId;
using ke::ui::AccuracyWindow;
using ke::ui::LineChart;
using ke::ui::MainWindow;

namespace {
// Where Chart3 is looked at.
enum Where { AsOpened, Resized, Maximised, OnThePage };
}  // namespace

class FactorAccuracyTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  LineChart& chart3() const { return ke::test::Chart(*form, ChartId::Attenuation); }
  void compute(int variant) { ke::test::ComputeLoadedVariant(*form, variant); }
  // The X of the line of mark `i`, or NaN.
  double markX(int i) const {
    const std::vector<ke::charts::Point>& line = chart3().shownPoints(tools().marks().firstSeries() + i);
    return line.size() == 2 && line[0].x == line[1].x ? line[0].x : qQNaN();
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void marksOffAtFirst() {
    QVERIFY(tools().marksItem().isCheckable() && !tools().marksItem().isChecked());
    compute(1);
    for (int i = 0; i < ke::charts::kFactorMarkCount; ++i)
      QVERIFY(chart3().shownPoints(tools().marks().firstSeries() + i).empty());
    QVERIFY(chart3().plotLabels().empty());
  }

  // Variant 1 (r = 100 km): the exact factor's crossing of 1 at v = -0.778, the window's h0
  // at -0.816 (R1/√3), the 0.6·R1 rule at -0.849, grazing at 0; each labelled.
  void marksAtTheirV() {
    compute(1);
    tools().marksItem().trigger();
    QCOMPARE(markX(0), ke::exact::UnitFactorReducedClearance());
    QVERIFY(std::abs(markX(0) + 0.778) < 5e-4);
    const double R1 = static_cast<double>(ke::LoadReal6(form->lastOutcome()->Rz1));
    QCOMPARE(markX(1), -ke::exact::kSqrtTwo * (94.868 / R1));
    QVERIFY(std::abs(markX(1) + 0.816) < 5e-4);
    QVERIFY(std::abs(markX(2) + 0.849) < 5e-4);
    QCOMPARE(markX(3), 0.0);
    QStringList labels;
    for (const ke::ui::PlotLabel& label : chart3().plotLabels()) labels << label.text;
    QCOMPARE(labels, (QStringList{"множитель 1", "h0 программы", "0.6·R1", "касание: ½"}));
    // The readout names the mark under the cursor, after what it says of the place.
    ke::ui::ChartToolsController& chartTools = ke::test::ChartTools(*form);
    const auto readoutAt = [&](double x) {
      return chartTools.readout(ChartId::Attenuation, chart3().mapping().toPixel(x, 0.4));
    };
    QVERIFY2(readoutAt(markX(0)).contains(
                 QStringLiteral("отметка: точный множитель впервые равен 1 (v = -0.778, h = 0.550·R1)")),
             qPrintable(readoutAt(markX(0))));
    QVERIFY2(readoutAt(markX(1)).contains(
                 QStringLiteral("отметка: h0 программы (v = -0.816, h = 0.577·R1), точный множитель здесь 1.0245")),
             qPrintable(readoutAt(markX(1))));
    QVERIFY(readoutAt(markX(2)).contains(QStringLiteral("отметка: правило 0.6·R1 (v = -0.849)")));
    QVERIFY(readoutAt(0.0).contains(QStringLiteral("отметка: касание линии прямой видимости (v = 0), множитель 0.5")));
    QVERIFY(!readoutAt(-2.0).contains(QStringLiteral("отметка")));
    // With the marks shown, the cursor's X as a clearance in metres and in zone units:
    // h = -X·R1/√2.
    const double x = chart3().mapping().toDataX(chart3().mapping().toPixel(-0.43, 0.4).x());
    QVERIFY2(readoutAt(-0.43).endsWith(QStringLiteral("просвет при этом v: h = %1 м = %2·R1")
                                           .arg(-x / ke::exact::kSqrtTwo * R1, 0, 'f', 3)
                                           .arg(-x / ke::exact::kSqrtTwo, 0, 'f', 3)),
             qPrintable(readoutAt(-0.43)));
    QVERIFY(readoutAt(-0.43).endsWith(QStringLiteral(" = 0.304·R1")));
    // Another case: the h0 mark at the window's h0 of it, the others where they were.
    compute(2);
    const ke::ComputeOutcome& outcome = *form->lastOutcome();
    QCOMPARE(markX(1), -ke::exact::kSqrtTwo * (static_cast<double>(ke::LoadReal6(outcome.h0)) /
                                               static_cast<double>(ke::LoadReal6(outcome.Rz1))));
    QCOMPARE(markX(0), ke::exact::UnitFactorReducedClearance());
    // Cleared: no case, no marks; off again: none.
    ke::test::ClearButton(*form).click();
    QVERIFY(std::isnan(markX(0)) && chart3().plotLabels().empty());
    compute(1);
    QVERIFY(!std::isnan(markX(0)));
    tools().marksItem().trigger();
    QVERIFY(std::isnan(markX(0)) && chart3().plotLabels().empty());
  }

  // Where the marks' labels go, for several variants: in the window as it opens (the
  // design, or fitted to a small screen), resized, maximised and on the report page. No
  // two come within 3 pixels, leaders and all; none crosses a mark's line, leaves the plot
  // or lies under the key; those the row names meet no drawn line (the curve, the
  // reference lines, the markers, the comparison curves). Up to about 330 pixels the
  // curve's first peak reaches into the top rows and the wide labels find no room beside
  // the marks' close lines below them: those stay near their lines, over the curve.
  void labelsApart_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("curves");        // the exact and ITU-R curves shown, and their key
    QTest::addColumn<QStringList>("clear");  // of every drawn line
    const QStringList all = {"множитель 1", "h0 программы", "0.6·R1", "касание: ½"};
    const QStringList narrow = {"0.6·R1"};
    const auto rows = [&](int variant, bool curves) {
      const char* shown = curves ? ", with the curves" : "";
      QTest::addRow("variant %d%s, as opened", variant, shown) << variant << int{AsOpened} << curves << narrow;
      QTest::addRow("variant %d%s, 1250 x 760", variant, shown) << variant << int{Resized} << curves << all;
      QTest::addRow("variant %d%s, maximised", variant, shown) << variant << int{Maximised} << curves << all;
      QTest::addRow("variant %d%s, on the page", variant, shown) << variant << int{OnThePage} << curves << narrow;
    };
    for (const int variant : {1, 2, 5, 10}) rows(variant, false);
    rows(1, true);
  }
  void labelsApart() {
    QFETCH(int, variant);
    QFETCH(int, where);
    QFETCH(bool, curves);
    QFETCH(QStringList, clear);
    if (where == Resized) form->resize(1250, 760);
    if (where == Maximised) {
      form->showMaximized();
      QTRY_VERIFY(form->isMaximized());
    }
    const auto* commands = new ke::ui::ReportCommands(*form);  // owned by the window
    compute(variant);
    tools().marksItem().trigger();
    if (curves) {
      ke::test::ChartTools(*form).curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
      ke::test::ChartTools(*form).curveItem(ke::ui::AttenuationComparison::Curve::Itu).trigger();
    }
    const LineChart* chart = &chart3();
    if (where == OnThePage) {
      QVERIFY(!commands->pdf().isEmpty());
      chart = &commands->pageCharts()->chart(ChartId::Attenuation);
    }
    const std::vector<QRectF>& rects = chart->plotLabelRects();
    const std::vector<ke::ui::PlotLabel>& labels = chart->plotLabels();
    QCOMPARE(rects.size(), labels.size());
    // Every series as drawn, its points mapped as the chart maps them.
    std::vector<QPolygonF> drawn;
    std::vector<double> widths;
    for (int s = 0; s < chart->seriesCount(); ++s) {
      drawn.emplace_back();
      for (const ke::charts::Point& p : chart->shownPoints(s)) drawn.back() << chart->mapping().toPixel(p.x, p.y);
      widths.push_back(chart->seriesPen(s).width * chart->contentScale());
    }
    const QRectF plot = chart->mapping().plot();
    QStringList clearOfLines;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const QByteArray name = labels[i].text.toUtf8();
      QVERIFY2(plot.contains(rects[i]), name);
      QVERIFY2(!rects[i].intersects(chart->keyRect()), name);
      const QRectF footprint = ke::ui::MarkLabelFootprint(rects[i], chart->mapping().toPixelX(labels[i].x));
      for (std::size_t j = 0; j < rects.size(); ++j) {
        const double line = chart->mapping().toPixelX(labels[j].x);
        QVERIFY2(line <= rects[i].left() || line >= rects[i].right(), name + " crosses a line");
        if (j == i) continue;
        const QRectF other = ke::ui::MarkLabelFootprint(rects[j], line);
        const double across = std::max(other.left() - footprint.right(), footprint.left() - other.right());
        const double up = std::max(other.top() - footprint.bottom(), footprint.top() - other.bottom());
        QVERIFY2(std::max(across, up) >= 3.0 - 1e-6, name + " near " + labels[j].text.toUtf8());
      }
      bool meets = false;
      for (std::size_t s = 0; s < drawn.size(); ++s)
        meets = meets || ke::ui::MeetsDrawnLine(rects[i], {&drawn[s], widths[s]});
      if (!meets) clearOfLines << labels[i].text;
    }
    QCOMPARE(clearOfLines, clear);
  }

  // Not built until opened; its curves and differences are the core's factors, the worst
  // differences named.
  void accuracyWindowIsTheCoresFactors() {
    compute(1);
    QVERIFY(tools().accuracyWindow() == nullptr);
    QCOMPARE(tools().accuracyItem().text(), QStringLiteral("Точность приближения…"));
    tools().accuracyItem().trigger();
    AccuracyWindow* accuracy = tools().accuracyWindow();
    QVERIFY(accuracy != nullptr && accuracy->isVisible());
    QCOMPARE(accuracy->windowTitle(), QStringLiteral("Точность приближения"));
    const std::vector<ke::charts::Point>& approximation =
        accuracy->factorChart().shownPoints(AccuracyWindow::kApproximation);
    const std::vector<ke::charts::Point>& difference =
        accuracy->differenceChart().shownPoints(AccuracyWindow::kApproximationDifference);
    const std::vector<ke::charts::Point>& itu = accuracy->differenceChart().shownPoints(AccuracyWindow::kItuDifference);
    QCOMPARE(approximation.size(), std::size_t{ke::charts::kAccuracyPoints});
    QCOMPARE(approximation.front().x, -4.0);
    QCOMPARE(approximation.back().x, 4.0);
    for (std::size_t i = 0; i < approximation.size(); i += 250) {
      const ke::charts::FactorComparison factors =
          ke::charts::CompareFactors(*ke::charts::StoredReducedClearance(approximation[i].x));
      QCOMPARE(approximation[i].y, static_cast<double>(ke::LoadReal6(factors.approximate->factor)));
      QCOMPARE(accuracy->factorChart().shownPoints(AccuracyWindow::kExact)[i].y, factors.exact);
      QCOMPARE(accuracy->factorChart().shownPoints(AccuracyWindow::kItu)[i].y, factors.itu);
      QCOMPARE(difference[i].y,
               static_cast<double>(ke::LoadReal6(factors.approximate->decibels)) - factors.exactDecibels);
      QCOMPARE(itu[i].y, factors.ituDecibels - factors.exactDecibels);
    }
    // Written as Chart3 writes them: a factor with 3 decimals, a difference with its sign.
    const QString summary = accuracy->findChild<QLabel*>(QStringLiteral("accuracySummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral(
                 "приближение программы: +0.021 дБ при v = 0.226 на [-4; 0.5], -0.040 дБ при v = 0.700")),
             qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral(
                 "до -0.103 дБ при v = -0.551 на освещённом участке, до +0.122 дБ при v = 4.000 в тени")),
             qPrintable(summary));
    // The readout and the CSV, as on the charts.
    const QString readout =
        accuracy->readout(accuracy->factorChart(), accuracy->factorChart().mapping().toPixel(0.7, 0.5));
    QVERIFY2(readout.startsWith(QStringLiteral("приведенный просвет: 0.700\nприближение: 0.257, Δ -0.040 дБ\n")),
             qPrintable(readout));
    const QString csv = accuracy->factorTools().csvText();
    QVERIFY(csv.startsWith(
        QStringLiteral("v,approximation,exact,itu_r,approximation_minus_exact_db,itu_r_minus_exact_db\n-4,")));
    QCOMPARE(csv.count(QLatin1Char('\n')), ke::charts::kAccuracyPoints + 1);
    // Zoomable, as the charts are.
    accuracy->differenceChart().zoomTo({0.0, 1.0, -0.05, 0.05});
    QVERIFY(accuracy->differenceChart().isZoomed());
  }
};

QTEST_MAIN(FactorAccuracyTest)
#include "factor_accuracy_test.moc"
