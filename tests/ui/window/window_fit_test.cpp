// SPDX-License-Identifier: MIT
// The window on screens of every size: the designed window where the screen holds it,
// scaled down to fit where it does not (scrolling below the smallest scale), and made
// larger, the charts growing with it. The same program runs on a 1280 × 1024 screen, on
// one of 1024 × 600, at a scale factor of 2 and on a screen too small for any scale (the
// test's environment chooses).
//
// Also: what the screen shows of a chart is its reference drawing (paintChart on an image
// of the same scale) bit for bit, for the ten variants at the scales 1, 1.5 and 2.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

#include "support/window_fixture.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"
#include "ui/window/window_layout.h"

using ke::ChartId;
using ke::ui::MainWindow;
namespace design = ke::ui::design;

namespace {

QRect ToQRect(const design::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The rectangle of `widget` in the window's coordinates.
QRect InWindow(const QWidget& window, const QWidget& widget) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The bounding box of the pixels of `image` drawn in `colour` over white, alone or
// blended with the white at the antialiased edges of a line (at least 35 % of it).
QRect PixelsOf(const QImage& image, QColor colour) {
  const double dr = 255 - colour.red(), dg = 255 - colour.green(), db = 255 - colour.blue();
  const double norm = dr * dr + dg * dg + db * db;
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const double er = 255 - c.red(), eg = 255 - c.green(), eb = 255 - c.blue();
      const double share = (er * dr + eg * dg + eb * db) / norm;  // of the colour, against white
      const double off = std::abs(er - share * dr) + std::abs(eg - share * dg) + std::abs(eb - share * db);
      if (share > 0.35 && share < 1.2 && off < 24) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

bool ScreenHoldsTheDesign(const QScreen& screen) {
  return screen.availableGeometry().width() >= design::kFormOuterWidth &&
         screen.availableGeometry().height() >= design::kFormOuterHeight;
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  QScrollArea* scroller() const { return form->findChild<QScrollArea*>(); }

  // The comparison of `own` (the chart drawn at `scale`) with the painter's stroking.
  static void CompareWithThePainter(const ke::ui::LineChart& chart, qreal scale, const QImage& own) {
    QImage painted(own.size(), own.format());
    painted.setDevicePixelRatio(scale);
    {
      QPainter painter(&painted);
      painter.setClipRect(QRectF(QPointF(0.0, 0.0), QSizeF(chart.size())));
      chart.paintChart(painter);
    }
    int largest = 0;
    qsizetype differing = 0, beyondFour = 0;
    for (int y = 0; y < own.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(own.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
      for (int x = 0; x < own.width(); ++x) {
        if (a[x] == b[x]) continue;
        int difference = 0;
        for (const int shift : {0, 8, 16, 24})
          difference = std::max(difference, std::abs(static_cast<int>((a[x] >> shift) & 0xff) -
                                                     static_cast<int>((b[x] >> shift) & 0xff)));
        ++differing;
        if (difference > 4) ++beyondFour;
        largest = std::max(largest, difference);
      }
    }
    const qsizetype pixels = qsizetype{own.width()} * own.height();
    const QString what =
        QStringLiteral("%1 at ratio %2: %3 of %4 pixels differ from the painter's, %5 by more than 4, by at most %6")
            .arg(chart.objectName())
            .arg(scale)
            .arg(differing)
            .arg(pixels)
            .arg(beyondFour)
            .arg(largest);
    qInfo("%s", qPrintable(what));
    if (scale == 1.0) QVERIFY2(differing == 0, qPrintable(what));
    QVERIFY2(largest < 51 && differing * 10 <= pixels && beyondFour * 500 <= pixels, qPrintable(what));
  }

 private slots:
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // The window lies on the screen with everything it shows; on a screen that holds it, it
  // is the design: 900 × 700 outside (here without a frame), every control in its place.
  void theWholeWindowOnTheScreen() {
    const QScreen& screen = *form->screen();
    QVERIFY2(
        screen.availableGeometry().contains(form->frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2").arg(form->frameGeometry().width()).arg(form->frameGeometry().height())));
    const bool scrolls = !QRect(QPoint(), scroller()->viewport()->size()).contains(scroller()->widget()->rect());
    if (!scrolls) {
      for (QWidget* control : ke::test::DesignedControls(*form))
        QVERIFY2(form->rect().contains(InWindow(*form, *control)), qPrintable(control->objectName()));
    }
    if (ScreenHoldsTheDesign(screen)) {
      QCOMPARE(form->frameGeometry().size(), QSize(design::kFormOuterWidth, design::kFormOuterHeight));
      for (const design::FieldDesign& row : design::kFields)
        QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ToQRect(row.rect));
      for (const design::ChartDesign& row : design::kCharts)
        QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ToQRect(row.rect));
      QCOMPARE(ke::test::MessageLabel(*form).font().pixelSize(), design::kWindowFontPixels);
    }
  }

  // Scaled to fit, the design keeps its proportions: fonts, places and sizes together.
  void scaledWhereTheScreenIsSmaller() {
    const QScreen& screen = *form->screen();
    if (ScreenHoldsTheDesign(screen)) QSKIP("the screen holds the designed window");
    // The scale the available area allows the designed client (the outer size less the frame).
    const QMargins frame(form->geometry().left() - form->frameGeometry().left(),
                         form->geometry().top() - form->frameGeometry().top(),
                         form->frameGeometry().right() - form->geometry().right(),
                         form->frameGeometry().bottom() - form->geometry().bottom());
    const QSize designedClient = QSize(design::kFormOuterWidth, design::kFormOuterHeight).shrunkBy(frame);
    const double scale = ke::ui::FitScale(designedClient, screen.availableGeometry().size().shrunkBy(frame)).scale;
    QVERIFY2(scale < 1.0, qPrintable(QString::number(scale)));
    for (const design::FieldDesign& row : design::kFields)
      QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ke::ui::ScaledRect(row.rect, scale));
    for (const design::ChartDesign& row : design::kCharts)
      QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(),
               ke::ui::ChartRect(row.id, {scale, QSize(0, 0)}));
    QCOMPARE(form->font().pixelSize(), ke::ui::ScaledPixels(design::kWindowFontPixels, scale));
    QVERIFY(ke::test::Chart(*form, ChartId::Attenuation).contentScale() < 1.0);
    // The smallest the window is made is the scaled design (or, where it scrolls, the screen).
    QVERIFY(form->minimumSize().width() <= screen.availableGeometry().width());
    QVERIFY(form->minimumSize().height() <= screen.availableGeometry().height());
    // Every label still fits beside the controls it captions.
    const QRect panel = ke::test::Control<QWidget>(*form, "Bevel1").geometry();
    for (const char* name : ke::test::kFieldNames)
      QVERIFY2(panel.contains(ke::test::Control<QWidget>(*form, name).geometry()), name);
  }

  // Below the smallest scale the window scrolls, and everything can be reached.
  void scrollsBelowTheSmallestScale() {
    const QScreen& screen = *form->screen();
    const QSize smallest =
        ke::ui::ScaledSize(QSize(design::kFormOuterWidth, design::kFormOuterHeight), ke::ui::kMinimumScale);
    if (screen.availableGeometry().width() >= smallest.width() &&
        screen.availableGeometry().height() >= smallest.height())
      QSKIP("the screen holds the window at a scale it allows");
    QVERIFY(scroller()->horizontalScrollBar()->maximum() > 0 || scroller()->verticalScrollBar()->maximum() > 0);
    QWidget& chart3 = ke::test::Chart(*form, ChartId::Attenuation);
    scroller()->ensureWidgetVisible(&chart3, 0, 0);
    QVERIFY(form->rect().intersects(InWindow(*form, chart3)));
  }

  // Made larger, the panel stays as designed and the charts share the extra room; the
  // window is never made smaller than the design.
  void chartsGrowWithTheWindow() {
    const QScreen& screen = *form->screen();
    if (!ScreenHoldsTheDesign(screen)) QSKIP("the screen is smaller than the design");
    const QSize designed = form->size();
    QCOMPARE(form->minimumSize(), designed);
    form->resize(1240, 960);
    QCOMPARE(form->size(), QSize(1240, 960));
    const ke::ui::WindowScale layout{1.0, form->size() - designed};
    for (const design::ChartDesign& row : design::kCharts)
      QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ke::ui::ChartRect(row.id, layout));
    QVERIFY(ke::test::Chart(*form, ChartId::LongitudinalSection).width() > 608 + 300);
    for (const design::FieldDesign& row : design::kFields)
      QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ToQRect(row.rect));
    QCOMPARE(ke::test::Control<QWidget>(*form, "Bevel1").geometry(), ToQRect(design::kBevelRect));
    // The footer stays under the charts, the heading above them.
    const QWidget& footer = ke::test::Control<QWidget>(*form, "Label15");
    QVERIFY(footer.y() > ke::test::Chart(*form, ChartId::Attenuation).geometry().bottom());
    QVERIFY(form->rect().contains(footer.geometry()));
    // Designed fonts and pens.
    QCOMPARE(ke::test::MessageLabel(*form).font().pixelSize(), design::kWindowFontPixels);
    QCOMPARE(ke::test::Chart(*form, ChartId::LongitudinalSection).contentScale(), 1.0);
    // What the chart saves and reads follows its size.
    ke::test::VariantSelectorOf(*form).stepBy(1);
    ke::test::ComputeButton(*form).click();
    const ke::ui::LineChart& chart1 = ke::test::Chart(*form, ChartId::LongitudinalSection);
    QCOMPARE(ke::ui::ChartImage(chart1).size(), chart1.size());
    QVERIFY(chart1.mapping().plot().width() > 608);
    // And smaller than the design it does not go.
    form->resize(400, 300);
    QCOMPARE(form->size(), designed);
    for (const design::ChartDesign& row : design::kCharts)
      QCOMPARE(ke::test::Control<QWidget>(*form, row.name.data()).geometry(), ToQRect(row.rect));
  }

  // Maximised, the charts take the screen.
  void maximised() {
    form->showMaximized();
    QTRY_VERIFY(form->isMaximized());
    QTRY_VERIFY(form->width() > 900 || !ScreenHoldsTheDesign(*form->screen()));
    const QWidget& chart1 = ke::test::Chart(*form, ChartId::LongitudinalSection);
    const QWidget& chart3 = ke::test::Chart(*form, ChartId::Attenuation);
    QVERIFY(form->rect().contains(InWindow(*form, chart3)) || scroller()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(chart1.geometry().right(), chart3.geometry().right());
  }

  // Chart2 is geometry: its zones are circles, on the screen, in the PNG and in the SVG
  // the chart saves, whatever the window's size; at the designed size its axes are the
  // designed ones.
  void zoneCirclesStayRound_data() {
    QTest::addColumn<QSize>("size");  // empty: maximised
    QTest::newRow("designed") << QSize(-1, -1);
    QTest::newRow("1250 x 760") << QSize(1250, 760);
    QTest::newRow("wide and low, 1400 x 720") << QSize(1400, 720);
    QTest::newRow("maximised") << QSize();
  }
  void zoneCirclesStayRound() {
    QFETCH(QSize, size);
    if (size.isEmpty() && size.width() == 0) {
      form->showMaximized();
      QTRY_VERIFY(form->isMaximized());
    } else if (size.isValid()) {
      form->resize(size);
    }
    ke::test::VariantSelectorOf(*form).setValue(1);
    ke::test::ComputeButton(*form).click();
    const ke::ui::LineChart& chart2 = ke::test::Chart(*form, ChartId::CrossSection);
    const ke::ui::ChartMapping& mapping = chart2.mapping();
    if (size == QSize(-1, -1)) {
      QCOMPARE(mapping.range().xMin, chart2.viewX().min);
      QCOMPARE(mapping.range().xMax, chart2.viewX().max);
      QCOMPARE(mapping.range().yMin, chart2.viewY().min);
      QCOMPARE(mapping.range().yMax, chart2.viewY().max);
      return;
    }
    QVERIFY(chart2.size() != QSize(300, 300));
    // The outermost zone of a colour unlike the grid's, as mapped: the upper half of zone
    // n is series n, its lower half series NF + n.
    int zones = 0;
    for (int s = 1; s < chart2.seriesCount(); ++s) zones += chart2.shownPoints(s).empty() ? 0 : 1;
    zones /= 2;
    QCOMPARE(zones, 8);
    const auto greyish = [](QColor c) {
      return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 60;
    };
    int zone = zones;
    while (zone > 1 && greyish(ke::ui::ToQColor(chart2.shownPoints(zone).front().colour))) --zone;
    std::vector<ke::charts::Point> circle = chart2.shownPoints(zone);
    const std::vector<ke::charts::Point>& lower = chart2.shownPoints(zones + zone);
    circle.insert(circle.end(), lower.begin(), lower.end());
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const ke::charts::Point& p : circle) {
      const QPointF at = mapping.toPixel(p.x, p.y);
      left = std::min(left, at.x());
      right = std::max(right, at.x());
      top = std::min(top, at.y());
      bottom = std::max(bottom, at.y());
    }
    QVERIFY2(std::abs((right - left) - (bottom - top)) <= 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(right - left).arg(bottom - top)));
    // The designed ranges still shown whole.
    QVERIFY(mapping.range().xMin <= chart2.viewX().min && mapping.range().xMax >= chart2.viewX().max);
    QVERIFY(mapping.range().yMin <= chart2.viewY().min && mapping.range().yMax >= chart2.viewY().max);
    // As drawn in the saved pictures.
    const QColor colour = ke::ui::ToQColor(circle.front().colour);
    QImage svg(chart2.size(), QImage::Format_RGB32);
    svg.fill(Qt::white);
    {
      QSvgRenderer renderer(ke::ui::ChartSvg(chart2));
      QPainter painter(&svg);
      renderer.render(&painter, QRectF(QPointF(0, 0), chart2.size()));
    }
    for (const auto& [what, image] :
         {std::pair{"PNG", QImage::fromData(ke::ui::ChartPng(chart2))}, std::pair{"SVG", svg}}) {
      const QRect drawn = PixelsOf(image, colour);
      QVERIFY2(!drawn.isEmpty(), what);
      QVERIFY2(std::abs(drawn.width() - drawn.height()) <= 1,
               qPrintable(QStringLiteral("%1: %2 x %3").arg(what).arg(drawn.width()).arg(drawn.height())));
    }
  }

  // The screen's picture of each chart is its reference drawing, bit for bit, at the
  // scales 1, 1.5 and 2. Above 1 the series' wide pens are the charts' own rasterizer's:
  // against the painter's own stroking of the same lines (a painter clipped by its caller
  // draws them itself) only edge pixels differ, almost all by a few levels of 255, none by
  // a fifth of the range (a gap or a burr would differ by all of it). At 1 the painter
  // draws them: the two are the same.
  void pictureIsTheReferenceDrawing_data() {
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= 10; ++v) QTest::newRow(qPrintable(QStringLiteral("variant %1").arg(v))) << v;
  }
  void pictureIsTheReferenceDrawing() {
    QFETCH(int, variant);
    ke::test::VariantSelectorOf(*form).setValue(variant);
    ke::test::ComputeButton(*form).click();
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      const ke::ui::LineChart& chart = ke::test::Chart(*form, id);
      for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QImage reference = ke::ui::ChartImage(chart, scale);
        const QImage shown = chart.picture(scale);
        QCOMPARE(shown.size(), reference.size());
        QVERIFY2(shown == reference, qPrintable(QStringLiteral("%1 at scale %2").arg(chart.objectName()).arg(scale)));
        CompareWithThePainter(chart, scale, reference);
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  // A Compute that moves only the obstacle (a new h, as a drag step makes it) draws the
  // kept picture again only where the moved series were and are: still the reference
  // drawing bit for bit, at every scale, for h above, below and through the zones.
  void pictureAfterANewClearanceIsTheReferenceDrawing_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::newRow("variant 1, h 50 to 20") << 1 << QStringLiteral("50") << QStringLiteral("20");
    QTest::newRow("variant 2, h -50 to -120") << 2 << QStringLiteral("-50") << QStringLiteral("-120");
    QTest::newRow("variant 7, h 50 to 3.5") << 7 << QStringLiteral("50") << QStringLiteral("3.5");
    QTest::newRow("variant 10, h -50 to 400") << 10 << QStringLiteral("-50") << QStringLiteral("400");
  }
  void pictureAfterANewClearanceIsTheReferenceDrawing() {
    QFETCH(int, variant);
    QFETCH(QString, first);
    QFETCH(QString, next);
    ke::test::VariantSelectorOf(*form).setValue(variant);
    for (const qreal scale : {1.0, 1.5, 2.0}) {
      ke::test::FieldEdit(*form, ke::Field::h).setText(first);
      ke::test::ComputeButton(*form).click();
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation})
        ke::test::Chart(*form, id).picture(scale);
      ke::test::FieldEdit(*form, ke::Field::h).setText(next);
      ke::test::ComputeButton(*form).click();
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
        const ke::ui::LineChart& chart = ke::test::Chart(*form, id);
        const QImage shown = chart.picture(scale);
        QVERIFY2(shown == ke::ui::ChartImage(chart, scale),
                 qPrintable(QStringLiteral("%1 at scale %2").arg(chart.objectName()).arg(scale)));
      }
    }
  }

  // Cases compared in turn: each chart takes back the frame it drew for the limits shown
  // before, and its picture is still the drawing of a window that shows the case alone,
  // also where the scale changed in between or the window's size (which keeps no frame of
  // another size).
  void aCaseShownAgainIsTheReferenceDrawing_data() {
    QTest::addColumn<QList<int>>("variants");
    QTest::addColumn<QList<qreal>>("scales");  // one per Compute
    QTest::addColumn<bool>("resized");         // after the first Compute
    QTest::newRow("1, 2, 1, 2 at ratio 2") << QList<int>{1, 2, 1, 2} << QList<qreal>{2.0, 2.0, 2.0, 2.0} << false;
    QTest::newRow("1, 2, 1 at ratios 1, 2, 1.5") << QList<int>{1, 2, 1} << QList<qreal>{1.0, 2.0, 1.5} << false;
    QTest::newRow("3, 7, 3 resized") << QList<int>{3, 7, 3} << QList<qreal>{2.0, 2.0, 2.0} << true;
  }
  void aCaseShownAgainIsTheReferenceDrawing() {
    QFETCH(QList<int>, variants);
    QFETCH(QList<qreal>, scales);
    QFETCH(bool, resized);
    for (qsizetype i = 0; i < variants.size(); ++i) {
      ke::test::VariantSelectorOf(*form).setValue(variants[i]);
      ke::test::ComputeButton(*form).click();
      if (resized && i == 1) {
        form->resize(form->size() + QSize(120, 60));
        QCoreApplication::processEvents();
      }
      std::unique_ptr<MainWindow> alone;
      QVERIFY(ke::test::OpenWindow(alone));
      alone->resize(form->size());
      ke::test::VariantSelectorOf(*alone).setValue(variants[i]);
      ke::test::ComputeButton(*alone).click();
      QCoreApplication::processEvents();
      for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
        const ke::ui::LineChart& chart = ke::test::Chart(*form, id);
        QVERIFY2(chart.picture(scales[i]) == ke::ui::ChartImage(ke::test::Chart(*alone, id), scales[i]),
                 qPrintable(QStringLiteral("%1, Compute %2").arg(chart.objectName()).arg(i + 1)));
      }
    }
  }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
