// SPDX-License-Identifier: MIT
// The zones on the obstacle's plane: Chart2's check item shades each zone's covered part
// (its strokes standing for the part's area), the readout names the covered share; the
// spiral marks where each zone ends and names the mark; zoomed in deep the strokes stay
// as they are.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "calc/exact_attenuation.h"
#include "charts/blocked_zones.h"
#include "charts/cornu_spiral.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/blocked_zones_view.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ChartId;
using ke::Field;
using ke::ui::LineChart;
using ke::ui::MainWindow;

class ZonesOnThePlaneTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  LineChart& chart2() const { return ke::test::Chart(*form, ChartId::CrossSection); }
  double radius(int n) const {
    return n == 0 ? 0.0 : static_cast<double>(ke::LoadReal6(form->lastOutcome()->Rz1)) * std::sqrt(double(n));
  }
  // The shading of zone n as drawn.
  std::vector<std::vector<ke::charts::Point>> shading(int n) const {
    std::vector<std::vector<ke::charts::Point>> lines;
    for (int i = 0; i < ke::charts::kHatchLinesPerZone; ++i) {
      const auto& points =
          chart2().shownPoints(tools().blockedZones().firstSeries() + (n - 1) * ke::charts::kHatchLinesPerZone + i);
      if (!points.empty()) lines.push_back(points);
    }
    return lines;
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // Variant 2 (the top 50 m above the line of sight): every zone partly covered.
  void shadesTheCoveredParts() {
    QAction& item = tools().blockedZonesItem();
    QVERIFY(item.isCheckable() && !item.isChecked());
    QVERIFY(ke::test::ChartTools(*form).menu(ChartId::CrossSection).menu().actions().contains(&item));
    ke::test::ComputeLoadedVariant(*form, 2);
    QVERIFY(shading(1).empty());
    item.trigger();
    const double spacing = tools().blockedZones().spacing();
    QVERIFY(spacing > 0.0);
    // About four pixels apart on the chart.
    QVERIFY(std::abs(chart2().mapping().toPixelX(spacing) - chart2().mapping().toPixelX(0.0) - 4.0) < 0.5);
    const double top = -static_cast<double>(ke::LoadReal6(form->lastOutcome()->h));
    QCOMPARE(top, 50.0);
    // The strokes drawn are the core's for the view's spacing (charts/blocked_zones.h,
    // whose test holds them against the parts' areas); every zone is partly covered.
    for (int n = 1; n <= 8; ++n) {
      const double inner = radius(n - 1), outer = radius(n);
      const double area = ke::charts::BlockedZoneArea(inner, outer, top);
      QVERIFY2(area > 0.0, qPrintable(QString::number(n)));
      const auto core = ke::charts::ZoneHatching(inner, outer, top, spacing, ke::clBlack);
      QCOMPARE(shading(n).size(), core.size());
      const double drawn = ke::charts::HatchedArea(shading(n), spacing);
      QVERIFY2(std::abs(drawn - ke::charts::HatchedArea(core, spacing)) < 1e-6 * drawn, qPrintable(QString::number(n)));
      QVERIFY2(std::abs(drawn - area) < 0.1 * area,
               qPrintable(QStringLiteral("zone %1: %2 against %3").arg(n).arg(drawn).arg(area)));
    }
    // The readout in zone 3, below the edge, names its share.
    const double r = (radius(2) + radius(3)) / 2.0;
    const QString readout =
        ke::test::ChartTools(*form).readout(ChartId::CrossSection, chart2().mapping().toPixel(0.0, -r));
    const double covered = ke::charts::BlockedZoneArea(radius(2), radius(3), top);
    const double ring = std::numbers::pi * (radius(3) * radius(3) - radius(2) * radius(2));
    QVERIFY2(readout.contains(
                 QStringLiteral("зона 3: закрыто препятствием %1 % площади").arg(100.0 * covered / ring, 0, 'f', 1)),
             qPrintable(readout));
    // Off again, and after a Clear nothing.
    ke::test::ClearButton(*form).click();
    QVERIFY(shading(1).empty());
    item.trigger();
    ke::test::ComputeLoadedVariant(*form, 2);
    QVERIFY(shading(1).empty());
  }

  // The strokes stay about four pixels apart when the chart is laid out larger (a window
  // maximised): the chart then shows more of the plane than its view asks for.
  void strokesFollowTheChartsSize() {
    ke::test::ComputeLoadedVariant(*form, 2);
    tools().blockedZonesItem().trigger();
    for (const QSize size : {chart2().size() * 1.6, QSize(chart2().width() * 2, chart2().height())}) {
      chart2().resize(size);
      const double spacing = tools().blockedZones().spacing();
      const double apart = chart2().mapping().toPixelX(spacing) - chart2().mapping().toPixelX(0.0);
      QVERIFY2(std::abs(apart - 4.0) < 0.5, qPrintable(QString::number(apart)));
    }
  }

  // Zoomed in deep the strokes' distance is held at 2,000 across the outermost zone: a
  // further zoom or a pan within that depth changes no stroke and strokes nothing again;
  // back at the designed view the strokes follow it once.
  void heldStrokesStayWhileZoomedIn() {
    ke::test::ComputeLoadedVariant(*form, 2);
    tools().blockedZonesItem().trigger();
    const ke::ui::BlockedZonesView& zones = tools().blockedZones();
    const double designed = zones.spacing();
    const double held = 2.0 * radius(8) / 2000.0;
    QVERIFY(designed > held);
    QVERIFY(chart2().zoomTo({-1.0, 1.0, -1.0, 1.0}));
    QCOMPARE(zones.spacing(), held);
    const int strokings = zones.strokings();
    const std::vector<ke::charts::Point> strokes = chart2().shownPoints(zones.firstSeries());
    for (const ke::ui::DataRange& range :
         std::vector<ke::ui::DataRange>{{-0.5, 0.5, -0.5, 0.5}, {10.0, 12.0, -60.0, -58.0}, {-2.0, 2.0, -2.0, 2.0}}) {
      QVERIFY(chart2().zoomTo(range));
      QCOMPARE(zones.strokings(), strokings);
      QCOMPARE(zones.spacing(), held);
    }
    QVERIFY(chart2().shownPoints(zones.firstSeries()) == strokes);
    chart2().restoreView();
    QCOMPARE(zones.strokings(), strokings + 1);
    QCOMPARE(zones.spacing(), designed);
  }

  // The spiral's zone ends at t = -√(2n) on the exact spiral, each named by the readout.
  void spiralMarksTheZoneEnds() {
    ke::test::ComputeLoadedVariant(*form, 1);
    tools().openSpiral();
    ke::ui::CornuSpiralWindow& spiral = *tools().spiralWindow();
    for (int n = 1; n <= ke::charts::kZoneEndMarks; ++n) {
      const auto& cross = spiral.chart().shownPoints(ke::ui::CornuSpiralWindow::kFirstZoneEnd + n - 1);
      QCOMPARE(cross.size(), std::size_t{6});
      const ke::exact::FresnelPair end = ke::exact::FresnelIntegrals(-std::sqrt(2.0 * n));
      QCOMPARE(cross[1].x, end.C);
      QCOMPARE(cross[1].y, end.S);
    }
    const ke::exact::FresnelPair second = ke::exact::FresnelIntegrals(-2.0);
    const QString readout = spiral.readout(spiral.chart().mapping().toPixel(second.C, second.S));
    QVERIFY2(readout.contains(QStringLiteral("конец зоны 2: t = -√(2·2) = -2.000, вершина на краю зоны 2 (h = R2)")),
             qPrintable(readout));
    QVERIFY2(readout.contains(QStringLiteral("фаза поля (угол вектора к глазу): ")), qPrintable(readout));
  }
};

QTEST_MAIN(ZonesOnThePlaneTest)
#include "zones_on_the_plane_test.moc"
