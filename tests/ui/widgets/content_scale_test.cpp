// SPDX-License-Identifier: MIT
// A window's contents at the design's scale: the fonts, sizes, margins and spacing the
// program gave are scaled in whole pixels, the charts draw at the scale, child windows are
// left alone, and at scale 1 everything is as it was given.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "ui/chart_view/line_chart.h"
#include "ui/widgets/content_scale.h"

using ke::ui::ScaleContents;

namespace {

QFont Pixels(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// A tool window's parts: its font its parent's, a label with a font of its own, a chart of
// a minimum size, a fixed-size label, nested layouts and a child window.
struct Window {
  QWidget window;
  QLabel* heading = new QLabel(QStringLiteral("heading"));
  QLabel* fixed = new QLabel(QStringLiteral("fixed"));
  ke::ui::LineChart* chart = new ke::ui::LineChart(QStringLiteral("chart"));
  QWidget* tool = new QWidget(&window, Qt::Tool);
  QLabel* toolLabel = new QLabel(QStringLiteral("tool"), tool);
  QHBoxLayout* row = new QHBoxLayout;

  Window() {
    ke::ui::SetDesignedFont(*heading, Pixels(19));
    fixed->setFixedSize(120, 30);
    chart->setMinimumSize(320, 240);
    tool->setMinimumSize(100, 100);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(9, 10, 11, 12);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(fixed);
    row->addWidget(chart);
  }
};

}  // namespace

class ContentScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void scaledFont_data() {
    QTest::addColumn<QFont>("designed");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::newRow("the window's 11 px at 0.85") << Pixels(11) << 0.85 << 9;
    QTest::newRow("the heading's 19 px at 0.85") << Pixels(19) << 0.85 << 16;
    QTest::newRow("11 px at 0.71") << Pixels(11) << 0.71 << 8;
    QTest::newRow("never below 1 px") << Pixels(1) << 0.6 << 1;
    QFont points;
    points.setPointSizeF(9.0);  // 12 px at 96 dpi
    QTest::newRow("9 pt at 0.8") << points << 0.8 << 10;
    QTest::newRow("9 pt at 1") << points << 1.0 << 12;
  }
  void scaledFont() {
    QFETCH(QFont, designed);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(ke::ui::ScaledFont(designed, scale, 96.0).pixelSize(), pixels);
  }

  void scaledAndBack() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const int appPixels = QFontInfo(QApplication::font()).pixelSize();
    ScaleContents(w.window, 0.5);
    QCOMPARE(w.window.font().pixelSize(), qRound(appPixels * 0.5));
    QCOMPARE(w.heading->font().pixelSize(), 10);                         // 9.5 rounds up
    QCOMPARE(w.fixed->font().pixelSize(), w.window.font().pixelSize());  // its window's
    QCOMPARE(w.fixed->minimumSize(), QSize(60, 15));
    QCOMPARE(w.fixed->maximumSize(), QSize(60, 15));
    QCOMPARE(w.chart->minimumSize(), QSize(160, 120));
    QCOMPARE(w.chart->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(w.chart->contentScale(), 0.5);
    QCOMPARE(w.window.layout()->contentsMargins(), QMargins(5, 5, 6, 6));
    QCOMPARE(w.window.layout()->spacing(), 3);
    QCOMPARE(w.row->spacing(), 2);
    QCOMPARE(w.row->contentsMargins(), QMargins());
    // A child window is its own.
    QCOMPARE(w.tool->minimumSize(), QSize(100, 100));
    QCOMPARE(w.toolLabel->font(), QApplication::font());
    // Scaled again from the design, not from the last scale.
    ScaleContents(w.window, 0.8);
    QCOMPARE(w.chart->minimumSize(), QSize(256, 192));
    QCOMPARE(w.heading->font().pixelSize(), 15);
    ScaleContents(w.window, 1.0);
    QVERIFY(!w.window.testAttribute(Qt::WA_SetFont));  // the application's font again
    QCOMPARE(w.window.font(), QApplication::font());
    QCOMPARE(w.heading->font().pixelSize(), 19);
    QCOMPARE(w.fixed->minimumSize(), QSize(120, 30));
    QCOMPARE(w.fixed->maximumSize(), QSize(120, 30));
    QCOMPARE(w.chart->minimumSize(), QSize(320, 240));
    QCOMPARE(w.chart->contentScale(), 1.0);
    QCOMPARE(w.window.layout()->contentsMargins(), QMargins(9, 10, 11, 12));
    QCOMPARE(w.window.layout()->spacing(), 6);
  }

  // A window fitted at its design is never touched: its font stays its parent's.
  void neverScaledIsUntouched() {
    Window w;
    ScaleContents(w.window, 1.0);
    QVERIFY(!w.window.testAttribute(Qt::WA_SetFont));
  }
};

QTEST_MAIN(ContentScaleTest)
#include "content_scale_test.moc"
