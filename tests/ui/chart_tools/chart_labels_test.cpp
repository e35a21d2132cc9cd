// SPDX-License-Identifier: MIT
// What the charts say about themselves: the axis titles with their units, inside the
// chart rectangles with every label at every case the tests use, in a font no larger than
// the labels; and Chart1's key of the zone colours, in a corner no line enters in the ten
// variants, hidden and shown from the menu.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "charts/zone_scheme.h"
#include "command/variants.h"
#include "support/chart_pictures.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

using ke::ChartId;
using ke::test::ChartTools;
using ke::test::Painted;
using ke::ui::LineChart;

namespace {

// The box of a placed text; the Y title reads upward from its `at`.
QRectF Box(const ke::ui::PlacedText& text) { return QRectF(text.at, text.text.size()); }
QRectF UpwardBox(const ke::ui::PlacedText& text) {
  const QSizeF size = text.text.size();
  return QRectF(text.at.x(), text.at.y() - size.width(), size.height(), size.width());
}

// A pixel of a drawn series: anything but the white ground and the light grey grid and
// axis lines.
bool SeriesPixel(QRgb pixel) {
  const int hi = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int lo = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return hi - lo > 8 || lo < 0xC8;
}

struct Inputs {
  const char *f, *r, *z0, *h, *nf;
};

}  // namespace

Q_DECLARE_METATYPE(Inputs)

class ChartLabelsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  LineChart& chart(ChartId id) const { return ChartTools(*form).chart(id); }
  void computeInputs(const Inputs& in) {
    ke::test::SetInputTexts(*form, {QString::fromUtf8(in.f), QString::fromUtf8(in.r), QString::fromUtf8(in.z0),
                                    QString::fromUtf8(in.h), QString::fromUtf8(in.nf)});
    ke::test::ComputeButton(*form).click();
    QCoreApplication::processEvents();
  }
  void computeVariant(int v) {
    const ke::VariantTexts& t = ke::kVariantTable[static_cast<std::size_t>(v)];
    computeInputs({t.f.data(), t.r.data(), t.z0.data(), t.h.data(), t.NF.data()});
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // --- Axis titles ----------------------------------------------------------------------

  void axisTitles() {
    QCOMPARE(chart(ChartId::LongitudinalSection).axisTitleX(),
             QStringLiteral("z, м — от середины трассы (r и z0 заданы в км)"));
    QCOMPARE(chart(ChartId::LongitudinalSection).axisTitleY(), QStringLiteral("y, м — над линией прямой видимости"));
    QCOMPARE(chart(ChartId::CrossSection).axisTitleX(), QStringLiteral("x, м — в плоскости препятствия"));
    QCOMPARE(chart(ChartId::CrossSection).axisTitleY(), QStringLiteral("y, м"));
    QCOMPARE(chart(ChartId::Attenuation).axisTitleX(), QStringLiteral("приведенная величина просвета"));
    QCOMPARE(chart(ChartId::Attenuation).axisTitleY(), QStringLiteral("множитель ослабления, раз"));
  }

  // Every text around the plot lies inside the chart, the titles clear of the labels and
  // no longer than their axis, in the labels' font.
  void titlesFitAtEveryCase_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::newRow("no Compute yet") << Inputs{nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int v = 1; v <= 10; ++v) {
      const ke::VariantTexts& t = ke::kVariantTable[static_cast<std::size_t>(v)];
      QTest::addRow("variant %d", v) << Inputs{t.f.data(), t.r.data(), t.z0.data(), t.h.data(), t.NF.data()};
    }
    QTest::newRow("h = 1e30") << Inputs{"100", "100", "10", "1e30", "8"};
    QTest::newRow("h = -5000: deep in the shadow") << Inputs{"100", "100", "10", "-5000", "10"};
    QTest::newRow("largest f") << Inputs{"2147483647", "100", "10", "50", "10"};
    QTest::newRow("a path of 1 mm") << Inputs{"100", "0.000001", "0.0000005", "0.001", "1"};
    QTest::newRow("a path of 1e6 km") << Inputs{"1", "1000000", "999999", "-3000", "10"};
  }
  void titlesFitAtEveryCase() {
    QFETCH(Inputs, inputs);
    if (inputs.f) computeInputs(inputs);
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      const LineChart& c = chart(id);
      const ke::ui::ChartLayout& layout = c.layout();
      const QRectF widget(QPointF(0, 0), QSizeF(c.size()));
      const QRectF plot = layout.mapping.plot();
      const QRectF xTitle = Box(layout.xTitle), yTitle = UpwardBox(layout.yTitle);
      QVERIFY(widget.contains(Box(layout.title)));
      QVERIFY(widget.contains(xTitle));
      QVERIFY(widget.contains(yTitle));
      QVERIFY(xTitle.width() <= plot.width() && yTitle.height() <= plot.height());
      for (const ke::ui::PlacedText& label : layout.xLabels) {
        QVERIFY2(widget.contains(Box(label)), qPrintable(label.text.text()));
        QVERIFY(!Box(label).intersects(xTitle) && !Box(label).intersects(yTitle));
      }
      for (const ke::ui::PlacedText& label : layout.yLabels) {
        QVERIFY2(widget.contains(Box(label)), qPrintable(label.text.text()));
        QVERIFY(!Box(label).intersects(yTitle) && !Box(label).intersects(xTitle));
      }
      QVERIFY(!xTitle.intersects(plot) && !yTitle.intersects(plot));
      // The titles' font is the labels' (the chart title's is larger).
      QCOMPARE(layout.xTitle.text.size().height(), layout.xLabels.front().text.size().height());
    }
  }

  // --- The key of the zone colours ------------------------------------------------------

  // In each variant the key names the zones in their colours and lies where no line
  // is drawn: with the key hidden, its rectangle shows the ground and the grid only.
  void keyCoversNoLine_data() {
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= 10; ++v) QTest::addRow("variant %d", v) << v;
  }
  void keyCoversNoLine() {
    QFETCH(int, variant);
    computeVariant(variant);
    LineChart& c = chart(ChartId::LongitudinalSection);
    QVERIFY(c.keyShown());
    const ke::ui::ChartKey& key = c.key();
    QCOMPARE(key.title, QStringLiteral("Зоны"));
    QCOMPARE(key.entries.size(), std::size_t{8});
    for (int n = 1; n <= 8; ++n) {
      QCOMPARE(key.entries[static_cast<std::size_t>(n - 1)].text, QString::number(n));
      QCOMPARE(key.entries[static_cast<std::size_t>(n - 1)].colour,
               ke::charts::kZoneColours[static_cast<std::size_t>(ke::charts::ColourEntry(n))]);
    }
    const QRect rect = c.keyRect().toAlignedRect();
    QVERIFY(c.mapping().plot().contains(c.keyRect()));
    c.setKeyVisible(false);
    const QImage bare = Painted(c);
    c.setKeyVisible(true);
    const QImage keyed = Painted(c);
    int changed = 0;
    for (int y = rect.top() - 1; y <= rect.bottom() + 1; ++y)
      for (int x = rect.left() - 1; x <= rect.right() + 1; ++x) {
        QVERIFY2(!SeriesPixel(bare.pixel(x, y)),
                 qPrintable(QStringLiteral("a line at %1, %2: %3").arg(x).arg(y).arg(bare.pixel(x, y), 0, 16)));
        changed += bare.pixel(x, y) != keyed.pixel(x, y);
      }
    QVERIFY(changed > 100);
    QCOMPARE(chart(ChartId::CrossSection).keyRect(), QRectF());  // Chart2 has none of its own
  }

  // Ten zones, ten entries; NF = 1: one entry. Clear takes the key away.
  void keyFollowsTheZones() {
    computeInputs({"100", "100", "10", "50", "10"});
    QCOMPARE(chart(ChartId::LongitudinalSection).key().entries.size(), std::size_t{10});
    QCOMPARE(chart(ChartId::LongitudinalSection).key().entries[9].colour, ke::clBlue);  // zone 10 repeats entry 2
    computeInputs({"100", "100", "10", "50", "1"});
    QCOMPARE(chart(ChartId::LongitudinalSection).key().entries.size(), std::size_t{1});
    ke::test::ClearButton(*form).click();
    QVERIFY(!chart(ChartId::LongitudinalSection).keyShown());
    QCOMPARE(chart(ChartId::LongitudinalSection).keyRect(), QRectF());
  }

  // The menu's check item hides the key and shows it again; the choice holds over the
  // next Compute.
  void menuHidesAndShowsTheKey() {
    computeVariant(1);
    QAction* item = ChartTools(*form).menu(ChartId::LongitudinalSection).action(ke::ui::ChartAction::ShowKey);
    QVERIFY(item && item->isCheckable() && item->isChecked());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!chart(ChartId::LongitudinalSection).keyShown());
    computeVariant(2);
    QVERIFY(!chart(ChartId::LongitudinalSection).keyShown());
    item->trigger();
    QVERIFY(chart(ChartId::LongitudinalSection).keyShown());
  }
};

QTEST_MAIN(ChartLabelsTest)
#include "chart_labels_test.moc"
