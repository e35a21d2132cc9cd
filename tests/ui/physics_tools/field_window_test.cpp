// SPDX-License-Identifier: MIT
// The field behind the obstacle on the real window: opened from Chart1's menu and by
// Ctrl+M, built only then; the receiver's label the result fields' factor; the map over
// Chart1's heights from the obstacle to past the receiver; following a new h while shown
// (a drag step is a Compute), not while hidden; the exact factor switched by its check
// box; the readout naming the place, v and the factor.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <memory>

#include "charts/field_map.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/field_map_view.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ChartId;
using ke::Field;
using ke::ui::FieldWindow;
using ke::ui::MainWindow;

class FieldWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  void compute(int variant) { ke::test::ComputeLoadedVariant(*form, variant); }
  void computeWithH(const QString& h) {
    ke::test::FieldEdit(*form, Field::h).setWholeText(h);
    ke::test::ComputeButton(*form).click();
    QCoreApplication::processEvents();
  }
  QString resultText(Field field) const { return ke::test::FieldEdit(*form, field).wholeText().trimmed(); }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void opensFromChart1AndCtrlM() {
    QVERIFY(tools().fieldWindow() == nullptr);
    QAction& item = tools().fieldItem();
    QCOMPARE(item.text(), QStringLiteral("Поле за препятствием…"));
    QCOMPARE(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(ke::test::ChartTools(*form).menu(ChartId::LongitudinalSection).menu().actions().contains(&item));
    QVERIFY(!ke::test::ChartTools(*form).menu(ChartId::Attenuation).menu().actions().contains(&item));
    QVERIFY(ke::test::MakeActive(*form));
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(tools().fieldWindow() != nullptr && tools().fieldWindow()->isVisible());
    QCOMPARE(tools().fieldWindow()->windowTitle(), QStringLiteral("Поле за препятствием"));
    // Before any Compute there is no case, and no map.
    QVERIFY(!tools().fieldWindow()->fieldMap().has_value());
    QVERIFY(tools().fieldWindow()->receiverText().isEmpty());
  }

  // The receiver's label is the result fields' factor and dB; the map spans Chart1's
  // heights and runs from the obstacle to past the receiver.
  void receiverIsTheResultFields_data() {
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= 10; ++v) QTest::newRow(qPrintable(QStringLiteral("variant %1").arg(v))) << v;
  }
  void receiverIsTheResultFields() {
    QFETCH(int, variant);
    compute(variant);
    tools().openField();
    FieldWindow& window = *tools().fieldWindow();
    QCOMPARE(window.receiverText(),
             QStringLiteral("приёмник: множитель %1 (%2 дБ)").arg(resultText(Field::Vf), resultText(Field::db)));
    const ke::ui::LineChart& chart1 = ke::test::Chart(*form, ChartId::LongitudinalSection);
    const ke::charts::FieldMap& map = *window.fieldMap();
    QCOMPARE(map.yMin, chart1.axisY().min);
    QCOMPARE(map.yMax, chart1.axisY().max);
    const double c0 = 1000.0 * ke::test::FieldEdit(*form, Field::r).wholeText().toDouble() / 2.0;
    QCOMPARE(map.x[ke::charts::kReceiverColumn - 1], c0);
    QVERIFY(map.x.back() > c0);
    QVERIFY(map.x.front() > chart1.shownPoints(0).front().x);  // behind the obstacle
    // The readout at the receiver: its place, v as the field shows it, the factor.
    const QString readout = window.readout(c0, 0.0);
    QVERIFY2(readout.contains(QStringLiteral("до приёмника 0 м")), qPrintable(readout));
    QVERIFY2(readout.contains(QStringLiteral("v = %1").arg(resultText(Field::hpr))), qPrintable(readout));
    QVERIFY2(readout.contains(
                 QStringLiteral("множитель ослабления: %1 (%2 дБ)").arg(resultText(Field::Vf), resultText(Field::db))),
             qPrintable(readout));
    // The height-gain chart marks the case's receiver at height 0 and its dB.
    const std::vector<ke::charts::Point>& along = window.heightGainChart().shownPoints(FieldWindow::kReceiverAlong);
    QCOMPARE(along.size(), std::size_t{2});
    QCOMPARE(along[0].x, 0.0);
    QCOMPARE(QString::number((along[0].y + along[1].y) / 2.0, 'f', 3), resultText(Field::db));
  }

  // A new h while shown redraws the map and the receiver; while hidden nothing is drawn
  // until it is shown again.
  void followsTheCase() {
    compute(1);
    tools().openField();
    FieldWindow& window = *tools().fieldWindow();
    const QString before = window.receiverText();
    computeWithH(QStringLiteral("20"));
    QCOMPARE(window.receiverText(),
             QStringLiteral("приёмник: множитель %1 (%2 дБ)").arg(resultText(Field::Vf), resultText(Field::db)));
    QVERIFY(window.receiverText() != before);
    const QString shown = window.receiverText();
    window.hide();
    computeWithH(QStringLiteral("-30"));
    QCOMPARE(window.receiverText(), shown);
    tools().openField();
    QCOMPARE(window.receiverText(),
             QStringLiteral("приёмник: множитель %1 (%2 дБ)").arg(resultText(Field::Vf), resultText(Field::db)));
    // Chart1's ellipses, two halves a zone, and not a kept case's faint copies.
    QCOMPARE(window.scene().ellipses.size(), std::size_t{16});
    tools().keepItem(ChartId::LongitudinalSection).trigger();
    computeWithH(QStringLiteral("40"));
    QCOMPARE(window.scene().ellipses.size(), std::size_t{16});
    tools().keepItem(ChartId::LongitudinalSection).trigger();
    // A Clear leaves no case.
    ke::test::ClearButton(*form).click();
    QVERIFY(!window.fieldMap().has_value());
  }

  // The keys read the map from the receiver on; its picture and data leave as the charts' do.
  void keysAndExports() {
    compute(1);
    tools().openField();
    FieldWindow& window = *tools().fieldWindow();
    ke::ui::FieldMapView& map = window.mapView();
    map.resize(600, 400);
    QCoreApplication::processEvents();
    QTest::keyClick(&map, Qt::Key_Home);
    QVERIFY2(map.readoutText().contains(QStringLiteral("до приёмника 0 м")), qPrintable(map.readoutText()));
    const QString atReceiver = map.readoutText();
    QTest::keyClick(&map, Qt::Key_Up);
    QVERIFY(map.readoutText() != atReceiver);
    QVERIFY(!map.readoutText().contains(QStringLiteral("y = 0 м")));
    QTest::keyClick(&map, Qt::Key_Down);
    QCOMPARE(map.readoutText(), atReceiver);
    const QStringList csv = window.mapCsv().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(csv.first(), QStringLiteral("z_m,y_m,factor_db"));
    QCOMPARE(csv.size(), qsizetype(1 + ke::charts::kFieldMapColumns * ke::charts::kFieldMapRows));
    QVERIFY(window.mapPng().startsWith("\x89PNG"));
    QVERIFY(window.mapSvg().contains("<svg"));
  }

  // The check box switches the map, the curve and the readout to the exact factor.
  void exactFactor() {
    compute(2);
    tools().openField();
    FieldWindow& window = *tools().fieldWindow();
    QVERIFY(!window.exact() && !window.fieldMap()->exact);
    const double approximate = window.fieldMap()->At(ke::charts::kReceiverColumn - 1, 0);
    window.exactItem().setChecked(true);
    QVERIFY(window.fieldMap()->exact);
    QVERIFY(window.fieldMap()->At(ke::charts::kReceiverColumn - 1, 0) != approximate);
    QVERIFY(window.receiverText().startsWith(QStringLiteral("приёмник: точный множитель")));
    QVERIFY(window.readout(0.0, 0.0).contains(QStringLiteral("точный множитель: ")));
    QCOMPARE(window.heightGainChart().seriesCount(), 3);
    QVERIFY(!window.heightGainChart().shownPoints(FieldWindow::kHeightGainCurve).empty());
  }
};

QTEST_MAIN(FieldWindowTest)
#include "field_window_test.moc"
