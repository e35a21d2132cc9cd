// SPDX-License-Identifier: MIT
// Keeping the charts: the context menu (its items in order, opened by the right button
// and by the Menu key after a click), the chart as an image and as data on the clipboard,
// saved PNG and SVG files that open at the chart's size, the saved CSV, a failed write,
// and the restore item.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "charts/chart_csv.h"
#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/attenuation_comparison.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_export.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

using ke::ChartId;
using ke::test::ChartTools;
using ke::ui::ChartAction;
using ke::ui::LineChart;

Q_DECLARE_METATYPE(ke::ChartId)

namespace {

QStringList ActionNames(const QMenu& menu) {
  QStringList names;
  for (const QAction* action : menu.actions())
    names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  return names;
}

}  // namespace

class ChartKeepingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  QString chosenPath;  // what the replaced save dialog answers
  QString chosenFilter;
  QString suggested;  // the name the last save dialog suggested
  QList<ke::ui::SaveFailure> failures;

  LineChart& chart(ChartId id) const { return ChartTools(*form).chart(id); }
  QAction* action(ChartId id, ChartAction which) const { return ChartTools(*form).menu(id).action(which); }
  void compute(int variant, const QString& nf = {}) {
    for (int i = 0; i < variant; ++i) ke::test::VariantSelectorOf(*form).stepBy(1);
    if (!nf.isEmpty()) ke::test::FieldEdit(*form, ke::Field::NF).setText(nf);
    ke::test::ComputeButton(*form).click();
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() {
    QVERIFY(ke::test::OpenWindow(form));
    failures.clear();
    ChartTools(*form).setSaveFailureReporter([this](const ke::ui::SaveFailure& failure) { failures << failure; });
    ke::ui::SaveDialog::forThisRun().setDialogFunction([this](const ke::ui::SaveDialogRequest& request) {
      suggested = QFileInfo(request.startPath).fileName();
      return ke::ui::SaveDialogAnswer{chosenPath, chosenFilter.isEmpty() ? request.filters.value(0) : chosenFilter};
    });
  }
  void cleanup() {
    form.reset();
    chosenFilter.clear();
  }

  // --- The menu -------------------------------------------------------------------------

  void itemsInTheirOrder_data() {
    QTest::addColumn<ke::ChartId>("id");
    QTest::addColumn<QStringList>("names");
    const QStringList common = {"copyChartImageAction",  "saveChartImageAction", "-",
                                "copyChartDataAction",   "saveChartDataAction",  "-",
                                "restoreChartAxesAction"};
    // physics_tools: the field on Chart1, the covered zones on Chart2, the series and
    // keeping a case on every chart.
    // clang-format off
    QTest::newRow("Chart1: and its key") << ChartId::LongitudinalSection
                                         << (QStringList(common) << "showChartKeyAction"
                                                                 << "-" << "openFieldAction"
                                                                 << "-" << "openSeriesAction"
                                                                 << "-" << "keepCaseAction");
    QTest::newRow("Chart2") << ChartId::CrossSection
                            << (QStringList(common) << "-" << "showCoveredZonesAction" << "-" << "openSeriesAction"
                                                    << "-" << "keepCaseAction");
    QTest::newRow("Chart3: its key and the extra curves") << ChartId::Attenuation
                                                          << (QStringList(common) << "showChartKeyAction"
                                                                                  << "-"
                                                                                  << "showExactCurveAction"
                                                                                  << "showItuCurveAction"
                                                                                  // physics_tools: the marks, the tool windows
                                                                                  << "-" << "showFactorMarksAction"
                                                                                  << "openCornuSpiralAction"
                                                                                  << "openAccuracyAction"
                                                                                  << "-" << "openSeriesAction"
                                                                                  << "-" << "keepCaseAction");
    // clang-format on
  }
  void itemsInTheirOrder() {
    QFETCH(ke::ChartId, id);
    QFETCH(QStringList, names);
    QCOMPARE(ActionNames(ChartTools(*form).menu(id).menu()), names);
    QCOMPARE(action(id, ChartAction::CopyImage)->text(), QStringLiteral("Копировать изображение"));
  }

  // The right button opens the menu where it was pressed; the Menu key opens it once a
  // click has given the chart the focus.
  void rightButtonAndMenuKeyOpenTheMenu() {
    compute(1);
    LineChart& c = chart(ChartId::CrossSection);
    QMenu& menu = ChartTools(*form).menu(ChartId::CrossSection).menu();
    const QPoint at = c.mapping().plot().center().toPoint();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, c.mapToGlobal(at));
    QCoreApplication::sendEvent(&c, &request);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), c.mapToGlobal(at));
    menu.close();
    QTRY_VERIFY(!menu.isVisible());

    QVERIFY(!c.hasFocus());
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(c.hasFocus());
    // The Menu key as the platform hands it to the window: a context-menu request from
    // the keyboard, which the window gives to the widget with the focus.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(form->windowHandle(), &key);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), c.mapToGlobal(c.mapping().plot().center().toPoint()));
    menu.close();
  }

  // The restore item is offered while the chart is zoomed and brings the designed axes.
  void restoreItem() {
    compute(1);
    LineChart& c = chart(ChartId::LongitudinalSection);
    ke::ui::ChartMenu& menu = ChartTools(*form).menu(ChartId::LongitudinalSection);
    menu.popup(c.mapToGlobal(QPoint(10, 10)));
    QVERIFY(!action(ChartId::LongitudinalSection, ChartAction::RestoreAxes)->isEnabled());
    menu.menu().close();
    c.zoomTo({0.0, 10000.0, 0.0, 300.0});
    menu.popup(c.mapToGlobal(QPoint(10, 10)));
    QVERIFY(action(ChartId::LongitudinalSection, ChartAction::RestoreAxes)->isEnabled());
    action(ChartId::LongitudinalSection, ChartAction::RestoreAxes)->trigger();
    menu.menu().close();
    QVERIFY(!c.isZoomed());
    QCOMPARE(c.viewX(), c.axisX());
  }

  // A key names only what is drawn: none on Chart1 after a Compute that an error ended
  // with nothing drawn, none on Chart3 after Clear with the exact curve shown; the menu's
  // key item is offered only while there is a key.
  void keyOnlyForWhatIsDrawn() {
    compute(1);
    LineChart& chart1 = chart(ChartId::LongitudinalSection);
    LineChart& chart3 = chart(ChartId::Attenuation);
    ke::ui::ChartMenu& menu1 = ChartTools(*form).menu(ChartId::LongitudinalSection);
    QVERIFY(chart1.keyShown());
    menu1.popup(chart1.mapToGlobal(QPoint(10, 10)));
    QVERIFY(action(ChartId::LongitudinalSection, ChartAction::ShowKey)->isEnabled());
    menu1.menu().close();
    // r = -100: the square root of stage 6 fails before any zone is drawn.
    ke::test::FieldEdit(*form, ke::Field::r).setText(QStringLiteral("-100"));
    {
      BoxCloser closer;
      closer.arm();
      ke::test::ComputeButton(*form).click();
      closer.disarm();
      QCOMPARE(closer.boxes.size(), std::size_t{1});
    }
    QVERIFY(!chart1.hasPoints());
    QVERIFY(!chart1.keyShown());
    menu1.popup(chart1.mapToGlobal(QPoint(10, 10)));
    QVERIFY(!action(ChartId::LongitudinalSection, ChartAction::ShowKey)->isEnabled());
    menu1.menu().close();

    ke::test::FieldEdit(*form, ke::Field::r).setText(QStringLiteral("100"));
    ChartTools(*form).curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
    ke::test::ComputeButton(*form).click();
    QCOMPARE(chart3.key().entries.size(), std::size_t{2});
    ke::test::ClearButton(*form).click();
    QVERIFY(chart3.key().empty());
    QVERIFY(!chart3.keyShown());
  }

  // Regression: with f = 200 typed after variant 1's Compute, the dialog suggested a name
  // of f = 200 for a chart of f = 100. The name is the case's the chart shows.
  void suggestedNameIsTheChartsCase() {
    compute(1);
    chosenPath.clear();  // the dialog is cancelled: nothing is saved
    ke::test::FieldEdit(*form, ke::Field::f).setText(QStringLiteral("200"));
    action(ChartId::Attenuation, ChartAction::SaveImage)->trigger();
    QCOMPARE(suggested, QStringLiteral("knife-edge-f100-r100-z10-h50-attenuation.png"));
    // Before any completed Compute the fields' texts name it.
    ke::test::ClearButton(*form).click();
    ke::test::FieldEdit(*form, ke::Field::f).setText(QStringLiteral("300"));
    action(ChartId::CrossSection, ChartAction::SaveData)->trigger();
    QCOMPARE(suggested, QStringLiteral("knife-edge-f300-r0-z0-h0-cross-section.csv"));
  }

  // --- Copy -----------------------------------------------------------------------------

  // PNG data first, which opens as the chart's picture at its size.
  void copyImage() {
    compute(1);
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::Attenuation}) {
      action(id, ChartAction::CopyImage)->trigger();
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      QVERIFY(data);
      QCOMPARE(data->formats().value(0), QStringLiteral("image/png"));
      QImage image;
      QVERIFY(image.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
      QCOMPARE(image.size(), chart(id).size());
      QCOMPARE(image.pixel(chart(id).mapping().plot().center().toPoint() + QPoint(3, 3)), qRgb(255, 255, 255));
    }
  }

  // The CSV text of a small case: one zone, so Chart2 holds the obstacle edge and the
  // two halves of the first circle; the text is the chart layer's, header first.
  void copyData() {
    compute(1, QStringLiteral("1"));
    action(ChartId::CrossSection, ChartAction::CopyData)->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, ChartTools(*form).csvText(ChartId::CrossSection));
    std::vector<ke::charts::Series> series;
    for (int i = 0; i < ke::kChart2SeriesCount; ++i) series.push_back(form->ChartSeries(ChartId::CrossSection, i));
    QCOMPARE(text, QString::fromStdString(ke::charts::ChartCsv(ChartId::CrossSection, series)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 1 + 3 * 359 + 1);  // the header, the rows, nothing after the last line end
    QCOMPARE(lines.front(), QStringLiteral("series,role,x_m,y_m"));
    QCOMPARE(lines[1], QStringLiteral("0,obstacle,-164.31676725158468,-50"));
    QVERIFY(lines[360].startsWith(QStringLiteral("1,zone 1 upper,-164.31676725158468,")));
    QVERIFY(lines[719].startsWith(QStringLiteral("2,zone 1 lower,-164.31676725158468,")));
    QVERIFY(lines.back().isEmpty());
  }

  // --- Save -----------------------------------------------------------------------------

  // A saved PNG or SVG opens, at the chart's size; the format follows the chosen name.
  void savedPictureOpens_data() {
    QTest::addColumn<ke::ChartId>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chart1 as PNG") << ChartId::LongitudinalSection << "chart1.png";
    QTest::newRow("Chart2 as SVG") << ChartId::CrossSection << "chart2.svg";
    QTest::newRow("Chart3 as SVG") << ChartId::Attenuation << "chart3.svg";
  }
  void savedPictureOpens() {
    QFETCH(ke::ChartId, id);
    QFETCH(QString, name);
    compute(1);
    QTemporaryDir folder;
    chosenPath = folder.filePath(name);
    action(id, ChartAction::SaveImage)->trigger();
    QVERIFY(failures.isEmpty());
    if (name.endsWith(QStringLiteral(".png"))) {
      QImage image;
      QVERIFY(image.load(chosenPath, "PNG"));
      QCOMPARE(image.size(), chart(id).size());
    } else {
      QSvgRenderer svg(chosenPath);
      QVERIFY(svg.isValid());
      QCOMPARE(svg.defaultSize(), chart(id).size());
      QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), chart(id).size()));
      QFile file(chosenPath);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray text = file.readAll();
      QVERIFY(text.contains("<polyline"));  // lines stay lines
      QVERIFY(text.contains(chart(id).title().toUtf8()));
    }
    QCOMPARE(ke::ui::SaveDialog::forThisRun().folder(), folder.path());  // the next dialog opens there
  }

  // Regression: the SVG kept every point of a series (Chart3's curve from x -230 to 468 in
  // a 300-pixel drawing, a zoomed Chart1's out to x 2062): drawn back, nothing of a series
  // lies outside the plot, and every point of the file's polylines lies in it.
  void svgIsClippedToThePlot_data() {
    QTest::addColumn<ke::ChartId>("id");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("Chart3") << ChartId::Attenuation << false;
    QTest::newRow("Chart1 zoomed") << ChartId::LongitudinalSection << true;
  }
  void svgIsClippedToThePlot() {
    QFETCH(ke::ChartId, id);
    QFETCH(bool, zoomed);
    compute(1);
    LineChart& c = chart(id);
    if (zoomed) c.zoomTo({-45000.0, -35000.0, -400.0, 100.0});
    const QByteArray svg = ke::ui::ChartSvg(c);
    const QRectF plot = c.mapping().plot().adjusted(-0.5, -0.5, 1.5, 1.5);
    // The series' polylines: those of every group but the frame's, which draws the grid and
    // the axes with their tick marks (outside the plot) in its two greys, and the key's,
    // drawn moved to its corner.
    const QRegularExpression group(QStringLiteral("<g ([^>]*)>(.*?)</g>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression polyline(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
    int points = 0;
    for (const QRegularExpressionMatch& g : group.globalMatch(QString::fromUtf8(svg))) {
      if (g.captured(1).contains(QLatin1String("#e2e2e2")) || g.captured(1).contains(QLatin1String("#d6d6d6")) ||
          !g.captured(1).contains(QLatin1String("matrix(1,0,0,1,0,0)")))
        continue;
      for (const QRegularExpressionMatch& m : polyline.globalMatch(g.captured(2))) {
        for (const QString& pair : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
          const QStringList xy = pair.split(QLatin1Char(','));
          QCOMPARE(xy.size(), 2);
          const QPointF p(xy[0].toDouble(), xy[1].toDouble());
          QVERIFY2(plot.contains(p), qPrintable(pair));
          ++points;
        }
      }
    }
    QVERIFY(points > 100);
    // Drawn back, the SVG outside the plot looks as the PNG does: no line of a series there.
    // Both are compared at a third of their size, where the texts, drawn a fraction of a
    // pixel apart by the two renderers, are alike.
    QSvgRenderer renderer(svg);
    QImage drawn(c.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QSize small = c.size() / 3;
    const QImage a = drawn.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = ke::ui::ChartImage(c).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRectF inner = c.mapping().plot().adjusted(-3, -3, 4, 4);
    int differing = 0;
    for (int y = 0; y < small.height(); ++y) {
      for (int x = 0; x < small.width(); ++x) {
        if (inner.intersects(QRectF(x * 3.0, y * 3.0, 3.0, 3.0))) continue;
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 90)
          ++differing;
      }
    }
    QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));  // a glyph's edge, at most
  }

  void savedDataIsTheCsvText() {
    compute(1);
    QTemporaryDir folder;
    chosenPath = folder.filePath(QStringLiteral("data.csv"));
    action(ChartId::Attenuation, ChartAction::SaveData)->trigger();
    QFile file(chosenPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), ChartTools(*form).csvText(ChartId::Attenuation));
  }

  // A file that cannot be written is reported with its path and reason, and nothing is
  // left under its name.
  void writeFailure_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such folder") << "missing/chart.png";
    QTest::newRow("a folder of that name") << "taken.svg";
  }
  void writeFailure() {
    QFETCH(QString, name);
    compute(1);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.svg")));
    chosenPath = folder.filePath(name);
    action(ChartId::Attenuation, ChartAction::SaveImage)->trigger();
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.front().path, chosenPath);
    QVERIFY(!failures.front().reason.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
  }

  // A cancelled dialog saves nothing.
  void cancelSavesNothing() {
    compute(1);
    chosenPath.clear();
    action(ChartId::LongitudinalSection, ChartAction::SaveData)->trigger();
    QVERIFY(failures.isEmpty());
  }
};

QTEST_MAIN(ChartKeepingTest)
#include "chart_keeping_test.moc"
