// SPDX-License-Identifier: MIT
// A case kept for comparison: one check item in every chart's menu, off at first; kept,
// the charts' lines of that case are drawn again faint under every other series, survive
// the next Computes and are named by the readouts; released from any chart, they go.
#include <QAction>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ChartId;
using ke::ui::KeptCase;
using ke::ui::LineChart;
using ke::ui::MainWindow;

namespace {

constexpr std::array<ChartId, 3> kCharts = {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation};
const QString kKeptLine = QStringLiteral(
    "закреплено (серым): h = 50 м при f = 100 МГц, r = 100 км, z0 = 10 км\n  v = -0.430, множитель 0.759 (-2.397 дБ)");

}  // namespace

class KeptCaseTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  void compute(int variant) { ke::test::ComputeLoadedVariant(*form, variant); }
  // The copies of `chart`'s lines.
  std::vector<std::vector<ke::charts::Point>> copies(ChartId chart) const {
    std::vector<std::vector<ke::charts::Point>> lines;
    const LineChart& c = ke::test::Chart(*form, chart);
    for (int i = 0; i < KeptCase::CopyCount(chart); ++i)
      lines.push_back(c.shownPoints(tools().keptCase().firstSeries(chart) + i));
    return lines;
  }
  // `chart`'s own lines of the same series, in the copies' colour.
  std::vector<std::vector<ke::charts::Point>> faintLines(ChartId chart) const {
    std::vector<std::vector<ke::charts::Point>> lines;
    const LineChart& c = ke::test::Chart(*form, chart);
    for (int i = 0; i < KeptCase::CopyCount(chart); ++i) {
      std::vector<ke::charts::Point> line = c.shownPoints(i);
      for (ke::charts::Point& p : line) p.colour = ke::clSilver;
      lines.push_back(line);
    }
    return lines;
  }
  QString readout(ChartId chart) const {
    const LineChart& c = ke::test::Chart(*form, chart);
    return ke::test::ChartTools(*form).readout(chart, c.mapping().plot().center());
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void offAtFirst() {
    compute(1);
    for (const ChartId chart : kCharts) {
      QAction& item = tools().keepItem(chart);
      QCOMPARE(item.text(), QStringLiteral("Закрепить случай для сравнения"));
      QVERIFY(item.isCheckable() && !item.isChecked());
      for (const auto& copy : copies(chart)) QVERIFY(copy.empty());
      QVERIFY(!readout(chart).contains(QStringLiteral("закреплено")));
    }
  }

  // Kept from Chart1's menu: faint copies under everything on all three charts, which the
  // next Compute leaves as they were; the readouts name the kept case; released from
  // Chart2's menu, every copy goes.
  void keptSurvivesAComputeAndGoesOnRelease() {
    compute(1);
    std::array<std::vector<std::vector<ke::charts::Point>>, 3> kept;
    for (std::size_t c = 0; c < kCharts.size(); ++c) kept[c] = faintLines(kCharts[c]);
    tools().keepItem(ChartId::LongitudinalSection).trigger();
    for (std::size_t c = 0; c < kCharts.size(); ++c) {
      QVERIFY(tools().keepItem(kCharts[c]).isChecked());
      QVERIFY(copies(kCharts[c]) == kept[c]);
      const LineChart& chart = ke::test::Chart(*form, kCharts[c]);
      QCOMPARE(chart.underlay().size(), std::size_t(KeptCase::CopyCount(kCharts[c])));
      QCOMPARE(chart.underlay().front(), tools().keptCase().firstSeries(kCharts[c]));
    }
    compute(2);
    for (std::size_t c = 0; c < kCharts.size(); ++c) {
      QVERIFY(copies(kCharts[c]) == kept[c]);
      QVERIFY(faintLines(kCharts[c]) != kept[c]);  // the charts show the new case
      QVERIFY2(readout(kCharts[c]).endsWith(kKeptLine), qPrintable(readout(kCharts[c])));
      // The box with the kept case stays within a third of the chart at the designed size.
      LineChart& shown = ke::test::Chart(*form, kCharts[c]);
      QMouseEvent move(QEvent::MouseMove, shown.mapping().plot().center(),
                       shown.mapToGlobal(shown.mapping().plot().center()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&shown, &move);
      QVERIFY(shown.cursorBoxVisible());
      QVERIFY2(shown.cursorBoxRect().height() <= shown.height() / 3.0,
               qPrintable(QStringLiteral("%1 of %2").arg(shown.cursorBoxRect().height()).arg(shown.height())));
    }
    tools().keepItem(ChartId::CrossSection).trigger();
    for (const ChartId chart : kCharts) {
      QVERIFY(!tools().keepItem(chart).isChecked());
      for (const auto& copy : copies(chart)) QVERIFY(copy.empty());
      QVERIFY(ke::test::Chart(*form, chart).underlay().empty());
      QVERIFY(!readout(chart).contains(QStringLiteral("закреплено")));
    }
  }
};

QTEST_MAIN(KeptCaseTest)
#include "kept_case_test.moc"
