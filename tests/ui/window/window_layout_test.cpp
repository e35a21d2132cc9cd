// SPDX-License-Identifier: MIT
// Where the designed window's controls go in a client area of another size: scaled to fit
// a smaller screen, grown where there is more room, and the scale a screen allows.
#include <QTest>

#include "ui/window/window_design.h"
#include "ui/window/window_layout.h"

using ke::ChartId;
using ke::ui::DesignAnchor;
using ke::ui::WindowScale;
namespace design = ke::ui::design;

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // At scale 1 without extra room every control is at its designed rectangle.
  void theDesignAsItIs() {
    const WindowScale layout;
    for (const design::FieldDesign& row : design::kFields) {
      QCOMPARE(ke::ui::PlacedRect(row.rect, DesignAnchor::Panel, layout),
               QRect(row.rect.x, row.rect.y, row.rect.w, row.rect.h));
    }
    for (const design::LabelDesign& row : design::kLabels) {
      QCOMPARE(ke::ui::PlacedRect(row.rect, ke::ui::AnchorOf(row.id), layout),
               QRect(row.rect.x, row.rect.y, row.rect.w, row.rect.h));
    }
    for (const design::ChartDesign& row : design::kCharts) {
      QCOMPARE(ke::ui::ChartRect(row.id, layout), QRect(row.rect.x, row.rect.y, row.rect.w, row.rect.h));
    }
  }

  void chartsShareTheExtraRoom_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<QRect>("chart1");
    QTest::addColumn<QRect>("chart2");
    QTest::addColumn<QRect>("chart3");
    QTest::newRow("wider and taller") << QSize(340, 260) << QRect(272, 32, 948, 430) << QRect(272, 466, 470, 430)
                                      << QRect(750, 466, 470, 430);
    // An odd extra pixel goes to Chart3 and the lower row.
    QTest::newRow("odd") << QSize(1, 1) << QRect(272, 32, 609, 300) << QRect(272, 336, 300, 301)
                         << QRect(580, 336, 301, 301);
    QTest::newRow("only taller") << QSize(0, 100) << QRect(272, 32, 608, 350) << QRect(272, 386, 300, 350)
                                 << QRect(580, 386, 300, 350);
  }
  void chartsShareTheExtraRoom() {
    QFETCH(QSize, growth);
    const WindowScale layout{1.0, growth};
    QTEST(ke::ui::ChartRect(ChartId::LongitudinalSection, layout), "chart1");
    QTEST(ke::ui::ChartRect(ChartId::CrossSection, layout), "chart2");
    QTEST(ke::ui::ChartRect(ChartId::Attenuation, layout), "chart3");
    // The gaps between the charts stay as designed.
    const QRect c1 = ke::ui::ChartRect(ChartId::LongitudinalSection, layout);
    const QRect c2 = ke::ui::ChartRect(ChartId::CrossSection, layout);
    const QRect c3 = ke::ui::ChartRect(ChartId::Attenuation, layout);
    QCOMPARE(c2.top() - c1.bottom(), 336 - 331);
    QCOMPARE(c3.left() - c2.right(), 580 - 571);
    QCOMPARE(c3.right(), c1.right());
  }

  // The panel stays, the heading follows the middle of the charts, the footer their bottom.
  void anchors() {
    const WindowScale layout{1.0, QSize(340, 260)};
    QCOMPARE(ke::ui::PlacedRect({153, 104, 60, 21}, DesignAnchor::Panel, layout), QRect(153, 104, 60, 21));
    QCOMPARE(ke::ui::PlacedRect({134, 0, 633, 26}, DesignAnchor::Top, layout), QRect(304, 0, 633, 26));
    QCOMPARE(ke::ui::PlacedRect({372, 644, 154, 13}, DesignAnchor::Footer, layout), QRect(542, 904, 154, 13));
  }

  // Scaled, both edges of a rectangle are scaled and rounded: neighbours stay neighbours.
  void scaled_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("textf");
    QTest::addColumn<QRect>("chart3");
    QTest::newRow("0.5") << 0.5 << QRect(77, 52, 30, 11) << QRect(290, 168, 150, 150);
    QTest::newRow("0.71") << 0.71 << QRect(109, 74, 42, 15) << QRect(412, 239, 213, 213);
  }
  void scaled() {
    QFETCH(double, scale);
    const WindowScale layout{scale, QSize(0, 0)};
    QTEST(ke::ui::PlacedRect({153, 104, 60, 21}, DesignAnchor::Panel, layout), "textf");
    QTEST(ke::ui::ChartRect(ChartId::Attenuation, layout), "chart3");
    const QRect chart2 = ke::ui::ChartRect(ChartId::CrossSection, layout);
    const QRect chart3 = ke::ui::ChartRect(ChartId::Attenuation, layout);
    QCOMPARE(chart2.top(), chart3.top());
    QVERIFY(chart2.right() < chart3.left());
  }

  void scaledPixels() {
    QCOMPARE(ke::ui::ScaledPixels(11, 1.0), 11);
    QCOMPARE(ke::ui::ScaledPixels(11, 0.71), 8);
    QCOMPARE(ke::ui::ScaledPixels(19, 0.85), 16);
    QCOMPARE(ke::ui::ScaledPixels(1, 0.1), 1);
  }
};

QTEST_APPLESS_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
