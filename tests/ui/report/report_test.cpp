// SPDX-License-Identifier: MIT
// The window's report: the page of variant 1 as a PDF read back with poppler-utils (its
// texts, one page, embedded fonts, charts drawn as paths and no image), Chart3's
// comparison curves, marks and the case's cross, Chart2's covered zones' shading and a kept
// case on the page when shown, Ctrl+P opening the print dialog, the page on a PDF printer,
// "Save report" through the saver and its failure in a box, and the commands in the charts'
// and the captions' menus while a completed Compute is shown.
#include <sys/resource.h>
#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>

#include "charts/blocked_zones.h"
#include "charts/zone_scheme.h"
#include "command/compute_case.h"
#include "command/recorded_view.h"
#include "support/box_closer.h"
#include "support/pdf_tools.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/save_dialog.h"
#include "ui/physics_tools/blocked_zones_view.h"
#include "ui/physics_tools/case_cross.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/series_window.h"
#include "ui/report/pdf_report_sink.h"
#include "ui/report/report_charts.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_page.h"
#include "ui/texts/case_text.h"
#include "ui/texts/window_text.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;
using ke::ui::ReportCommands;

namespace {

// The offscreen platform notes that a menu or dialog cannot raise itself or grab the
// keyboard.
QtMessageHandler previousHandler = nullptr;
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previousHandler(type, context, message);
}

bool Contains(const std::string& text, const QString& part) {
  return text.find(part.toStdString()) != std::string::npos;
}

// The pixels of `image` within `area` (fractions of its size) close to `colour`.
int PixelsNear(const QImage& image, const QRectF& area, QColor colour) {
  int count = 0;
  const QRect pixels(static_cast<int>(area.left() * image.width()), static_cast<int>(area.top() * image.height()),
                     static_cast<int>(area.width() * image.width()), static_cast<int>(area.height() * image.height()));
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) <
          60)
        ++count;
    }
  }
  return count;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ReportCommands* commands = nullptr;
  QTemporaryDir folder;

  QString writePdf(const QString& name) {
    const QByteArray pdf = commands->pdf();
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    return path;
  }

  // Runs `trigger` and hands the modal dialog it opens to `look`, then rejects it; false
  // when no dialog came up.
  bool withModalDialog(const std::function<void()>& trigger, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      seen = true;
      look(*dialog);
      dialog->reject();
    });
    timer.start();
    trigger();
    QTest::qWait(20);  // a dialog that never comes up
    timer.stop();
    return seen;
  }

 private slots:
  void initTestCase() {
    qputenv("LC_ALL", "C.UTF-8");
    previousHandler = qInstallMessageHandler(DropPlatformNotes);
    QVERIFY(folder.isValid());
  }

  void init() {
    QVERIFY(ke::test::OpenActiveWindow(form));
    commands = new ReportCommands(*form);
  }
  void cleanup() {
    ke::ui::SaveDialog::forThisRun().setDialogFunction({});
    form.reset();
  }

  // A series computed in its window follows the case's page: its title, chart and table
  // (a long one continued on another page), the rows as the window writes them.
  void seriesPages() {
    if (!ke::test::PdfTools().found()) QSKIP("poppler-utils are not installed");
    ke::test::ComputeVariant(*form, 1);
    auto* tools = form->findChild<ke::ui::PhysicsToolsController*>();
    QVERIFY(tools != nullptr);
    tools->openSeries();
    ke::ui::SeriesWindow& series = *tools->seriesWindow();
    QVERIFY(series.run());  // h from -100 to 100 by 10
    std::string path = writePdf(QStringLiteral("series.pdf")).toStdString();
    QCOMPARE(ke::test::PdfInfo(path, "Pages"), std::string("2"));
    const std::string page2 = ke::test::PdfText(path, 2);
    QVERIFY2(Contains(page2, QStringLiteral("Серия расчётов: h, м от -100 до 100, шаг 10")), page2.c_str());
    QVERIFY2(Contains(page2, QStringLiteral("Недостаточно входных данных!")), page2.c_str());  // h = 0
    QVERIFY2(Contains(page2, QStringLiteral("-2.397")), page2.c_str());                        // h = 50
    // 2001 rows run over several pages, the last row (h = 100, 0.436 dB) on the last.
    series.stepField().setText(QStringLiteral("0.1"));
    QVERIFY(series.run());
    path = writePdf(QStringLiteral("long-series.pdf")).toStdString();
    const int pages = std::stoi(ke::test::PdfInfo(path, "Pages"));
    QVERIFY2(pages > 3, std::to_string(pages).c_str());
    const std::string last = ke::test::PdfText(path, pages);
    QVERIFY2(Contains(last, QStringLiteral("99.9\n100\n")) && Contains(last, QStringLiteral("0.436")), last.c_str());
    QVERIFY(!Contains(ke::test::PdfText(path, pages - 1), QStringLiteral("0.436")));
  }

  // Variant 1: one A4 page that holds the inputs and the six results with their captions
  // and units as the window writes them, the h0 facts and the charts; its fonts embedded,
  // its charts drawn as paths (no image, yet the curves are on the page).
  void variant1Page() {
    if (!ke::test::PdfTools().found()) QSKIP("poppler-utils are not installed");
    ke::test::ComputeVariant(*form, 1);
    const std::string path = writePdf(QStringLiteral("variant1.pdf")).toStdString();
    QVERIFY(!path.empty());

    QCOMPARE(ke::test::PdfInfo(path, "Pages"), std::string("1"));
    QCOMPARE(ke::test::PdfInfo(path, "Page size"), std::string("595 x 842 pts (A4)"));
    QCOMPARE(QString::fromStdString(ke::test::PdfInfo(path, "Title")),
             QString::fromUtf8("Исследование влияния препятствий на распространение радиоволн — Вариант 1"));
    QCOMPARE(ke::test::PdfInfo(path, "Creator"), std::string("knife-edge " KNIFE_VERSION_TEXT));

    const std::string text = ke::test::PdfText(path);
    for (const ke::ui::ResultLineText& line : ke::ui::ResultLines(ke::FieldTextsOf(*form))) {
      QVERIFY2(Contains(text, line.caption), qPrintable(line.caption));
      QVERIFY2(Contains(text, line.value), qPrintable(line.value));
    }
    for (const char* part : {"Исходные данные:", "Результаты:", "2.094", "94.868 м", "-0.430", "0.759 раз", "-2.397 дБ",
                             "Вариант 1", "просвете 90.398 м (0.550·R1)", "просвет 98.590 м", "R1 = 164.317 м",
                             "Продольное сечение", "Поперечное сечение", "Множитель ослабления",
                             "z, м — от середины трассы", "приведенная величина просвета", "Зоны"})
      QVERIFY2(Contains(text, QString::fromUtf8(part)), part);

    const std::vector<ke::test::PdfFont> fonts = ke::test::PdfFonts(path);
    QVERIFY(!fonts.empty());
    for (const ke::test::PdfFont& font : fonts) QVERIFY2(font.embedded, font.name.c_str());
    QCOMPARE(ke::test::PdfImageCount(path), 0);

    // The attenuation curve (green) in Chart3's place, the lower right quarter; the zone
    // circles of Chart2 in the lower left.
    const QString picture = folder.filePath(QStringLiteral("variant1"));
    ke::test::RunTool({ke::test::PdfTools().pdftoppm, "-r", "60", "-png", "-singlefile", path, picture.toStdString()});
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QVERIFY(PixelsNear(page, QRectF(0.5, 0.55, 0.5, 0.45), QColor(0, 128, 0)) > 50);
    QVERIFY(PixelsNear(page, QRectF(0.0, 0.55, 0.5, 0.45), QColor(0, 128, 0)) > 20);
  }

  // Chart3's comparison curves are on the page while they are shown: the key names them.
  void comparisonCurves() {
    if (!ke::test::PdfTools().found()) QSKIP("poppler-utils are not installed");
    ke::test::ComputeVariant(*form, 1);
    const QString exact = QCoreApplication::translate("AttenuationComparison", "точный расчёт");
    QVERIFY(!Contains(ke::test::PdfText(writePdf(QStringLiteral("plain.pdf")).toStdString()), exact));
    ke::test::ChartTools(*form).curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
    QVERIFY(Contains(ke::test::PdfText(writePdf(QStringLiteral("exact.pdf")).toStdString()), exact));
  }

  // Chart3's marks and the case's cross, Chart2's shading of the covered zones and a kept
  // case are on the page as the window draws them: laid out at the window's size, each of
  // their series on the page (found by name) holds the window's points, the kept lines lie
  // under the others, Chart3 has the window's labels of the marks; the marks, the shading
  // and the kept lines are not there while off, the cross always is. Laid out on the
  // page, the cross keeps its arms and the strokes their distance in the page's pixels.
  void toolsAsShown() {
    auto* physics = form->findChild<ke::ui::PhysicsToolsController*>();
    QVERIFY(physics != nullptr);
    enum class Kind { Kept, Marks, Zones, Cross };
    const auto tools = [&](ke::ChartId id) {
      std::vector<std::pair<int, Kind>> series;  // the window's index, what draws it
      const ke::ui::KeptCase& kept = physics->keptCase();
      for (int i = 0; i < ke::ui::KeptCase::CopyCount(id); ++i)
        series.emplace_back(kept.firstSeries(id) + i, Kind::Kept);
      if (id == ke::ChartId::Attenuation) {
        for (int i = 0; i < ke::charts::kFactorMarkCount; ++i)
          series.emplace_back(physics->marks().firstSeries() + i, Kind::Marks);
        series.emplace_back(physics->caseSeries(), Kind::Cross);
      }
      if (id == ke::ChartId::CrossSection) {
        for (int i = 0; i < ke::kMaxDrawnZones * ke::charts::kHatchLinesPerZone; ++i)
          series.emplace_back(physics->blockedZones().firstSeries() + i, Kind::Zones);
      }
      return series;
    };
    // The cross's arms in `chart`'s pixels: left, right, down, up of its centre `at`.
    const auto arms = [](const ke::ui::LineChart& chart, int series, const QPointF& at) {
      const std::vector<ke::charts::Point>& cross = chart.shownPoints(series);
      if (cross.size() != 6 || cross[1].x != at.x() || cross[1].y != at.y()) return std::vector<long>{};
      const ke::ui::ChartMapping& mapping = chart.mapping();
      const QPointF centre = mapping.toPixel(at.x(), at.y());
      return std::vector<long>{std::lround(centre.x() - mapping.toPixelX(cross[0].x)),
                               std::lround(mapping.toPixelX(cross[5].x) - centre.x()),
                               std::lround(mapping.toPixel(at.x(), cross[2].y).y() - centre.y()),
                               std::lround(centre.y() - mapping.toPixel(at.x(), cross[3].y).y())};
    };
    // The cross at the window's point with arms of the window's pixels, the strokes the
    // core's at a distance of the window's pixels, in the layout of `charts`.
    const std::vector<long> kSixPixels = {6, 6, 6, 6};
    const auto laidOut = [&](const ke::ui::ReportCharts& charts, const QPointF& point, bool zones,
                             const ke::CompletedCase& shown) {
      QCOMPARE(charts.caseCross().point(), std::optional<QPointF>(point));
      QCOMPARE(arms(charts.chart(ke::ChartId::Attenuation), charts.caseCross().series(), point), kSixPixels);
      const ke::ui::BlockedZonesView& shading = charts.coveredZones();
      QCOMPARE(shading.spacing() > 0.0, zones);
      if (!zones) return;
      const ke::ui::LineChart& chart2 = charts.chart(ke::ChartId::CrossSection);
      const double apart = chart2.mapping().toPixelX(shading.spacing()) - chart2.mapping().toPixelX(0.0);
      QVERIFY2(std::abs(apart - 4.0) < 0.5, qPrintable(QString::number(apart)));
      const auto radius = [&](int n) { return static_cast<double>(ke::LoadReal6(shown.zones.Rz.at(std::size_t(n)))); };
      for (int n = 1; n <= ke::kMaxDrawnZones; ++n) {
        std::vector<std::vector<ke::charts::Point>> core;
        if (radius(n) > 0.0) {
          core = ke::charts::ZoneHatching(radius(n - 1), radius(n), -shown.h(), shading.spacing(),
                                          ke::charts::kZoneColours.at(std::size_t(ke::charts::ColourEntry(n))));
        }
        core.resize(ke::charts::kHatchLinesPerZone);
        for (int line = 0; line < ke::charts::kHatchLinesPerZone; ++line) {
          const int series = shading.firstSeries() + (n - 1) * ke::charts::kHatchLinesPerZone + line;
          QVERIFY2(chart2.shownPoints(series) == core.at(std::size_t(line)), qPrintable(QString::number(n)));
        }
      }
    };
    const auto check = [&](bool marks, bool zones, bool kept) {
      const ke::ui::ReportCharts* page = commands->pageCharts();
      QVERIFY(page != nullptr);
      for (const ke::ChartId id : ke::charts::kChartIds) {
        const ke::ui::LineChart& window = ke::test::Chart(*form, id);
        const ke::ui::LineChart& drawn = page->chart(id);
        std::vector<int> windowUnder, pageUnder;
        int keptLines = 0, zoneLines = 0;
        for (const auto& [index, kind] : tools(id)) {
          const QString name = window.seriesName(index);
          int found = -1;
          for (int j = 0; j < drawn.seriesCount(); ++j) {
            if (drawn.seriesName(j) == name) found = j;
          }
          QVERIFY2(found >= 0, qPrintable(name));
          QCOMPARE(found, index);
          QCOMPARE(drawn.seriesPen(found).width, window.seriesPen(index).width);
          // The cross and the strokes are sized in pixels of their layout: below.
          if (kind != Kind::Cross && kind != Kind::Zones)
            QVERIFY2(drawn.shownPoints(found) == window.shownPoints(index), qPrintable(name));
          const bool drawnHere = !drawn.shownPoints(found).empty();
          switch (kind) {
            case Kind::Kept:
              windowUnder.push_back(index);
              pageUnder.push_back(found);
              keptLines += drawnHere ? 1 : 0;
              break;
            case Kind::Zones:
              zoneLines += drawnHere ? 1 : 0;
              break;
            case Kind::Marks:
              QCOMPARE(drawnHere, marks);
              break;
            case Kind::Cross:
              QCOMPARE(drawn.shownPoints(found).size(), std::size_t{6});
              break;
          }
        }
        // A copy of a line the case does not have (a zone past its last) stays empty.
        QCOMPARE(keptLines > 0, kept);
        QCOMPARE(zoneLines > 0, zones && id == ke::ChartId::CrossSection);
        QCOMPARE(drawn.underlay(), kept ? pageUnder : std::vector<int>{});
        QCOMPARE(window.underlay(), kept ? windowUnder : std::vector<int>{});
        QVERIFY(drawn.plotLabels() == window.plotLabels());
        QCOMPARE(drawn.plotLabels().empty(), !marks || id != ke::ChartId::Attenuation);
      }
      // Laid out where they are drawn: on the page, and on charts drawn the first time at
      // a size of their own.
      const std::optional<QPointF> point = physics->caseCross().point();
      QVERIFY(point);
      QCOMPARE(arms(ke::test::Chart(*form, ke::ChartId::Attenuation), physics->caseSeries(), *point), kSixPixels);
      QCOMPARE(physics->blockedZones().spacing() > 0.0, zones);
      QVERIFY(commands->pdf().startsWith("%PDF-"));
      const std::shared_ptr<const ke::CompletedCase> shown = commands->pageCase().completed;
      ke::ui::ReportCharts fresh;
      ke::ui::ChartShowing showing;
      showing.coveredZones = zones;
      fresh.show(ke::SeriesOf(*shown), shown, showing);
      QImage image(480, 320, QImage::Format_ARGB32);
      QPainter painter(&image);
      for (const ke::ChartId id : ke::charts::kChartIds) fresh.paint(id, painter, QRectF(0, 0, 480, 320), 0.75);
      for (const ke::ui::ReportCharts* charts : std::array<const ke::ui::ReportCharts*, 2>{page, &fresh})
        laidOut(*charts, *point, zones, *shown);
      if (ke::test::PdfTools().found()) {
        const QString grazing = QCoreApplication::translate("PhysicsTools", "касание: ½");
        QCOMPARE(Contains(ke::test::PdfText(writePdf(QStringLiteral("marks.pdf")).toStdString()), grazing), marks);
      }
    };
    struct Step {
      std::function<void()> act;
      bool marks, zones, kept;
    };
    const std::vector<Step> steps = {
        {[&] { ke::test::ComputeVariant(*form, 1); }, false, false, false},
        {[&] { physics->marksItem().trigger(); }, true, false, false},
        {[&] { physics->blockedZonesItem().trigger(); }, true, true, false},
        // Variant 1 kept, the next but one drawn over it.
        {[&] {
           physics->keepItem(ke::ChartId::Attenuation).trigger();
           ke::test::ComputeVariant(*form, 2);
         },
         true, true, true},
        {[&] { physics->marksItem().trigger(); }, false, true, true},
        {[&] {
           physics->keepItem(ke::ChartId::CrossSection).trigger();
           physics->blockedZonesItem().trigger();
         },
         false, false, false},
    };
    for (const Step& step : steps) {
      step.act();
      check(step.marks, step.zones, step.kept);
      if (QTest::currentTestFailed()) return;
    }
  }

  // The commands wait for a completed Compute, and a Clear takes them away again; a
  // Compute that ends early leaves the last completed case to print.
  void enabledWithACompletedCompute() {
    QVERIFY(!commands->printAction().isEnabled());
    QVERIFY(!commands->saveAction().isEnabled());
    QVERIFY(commands->pdf().isEmpty());
    ke::test::ComputeVariant(*form, 1);
    QVERIFY(commands->printAction().isEnabled());
    QVERIFY(commands->saveAction().isEnabled());
    QVERIFY(commands->pdf().startsWith("%PDF-"));
    ke::test::ClearButton(*form).click();
    QVERIFY(!commands->printAction().isEnabled());
    ke::test::ComputeVariant(*form, 1);
    ke::test::FieldEdit(*form, ke::Field::NF).setText(QStringLiteral("11"));
    ke::test::ComputeButton(*form).click();
    QVERIFY(commands->saveAction().isEnabled());
    QVERIFY(commands->pdf().startsWith("%PDF-"));
  }

  // Ctrl+P opens Qt's print dialog over the window; before a Compute it opens nothing.
  void ctrlPOpensThePrintDialog() {
    QWidget* field = &ke::test::FieldEdit(*form, ke::Field::f);
    const auto pressCtrlP = [&] { QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier); };
    QVERIFY(!withModalDialog(pressCtrlP, [](QDialog&) {}));
    ke::test::ComputeVariant(*form, 1);
    QWidget* parent = nullptr;
    bool printDialog = false;
    QString title;
    QVERIFY(withModalDialog(pressCtrlP, [&](QDialog& dialog) {
      printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
      parent = dialog.parentWidget();
      title = dialog.windowTitle();
    }));
    QVERIFY(printDialog);
    QCOMPARE(title, QString::fromUtf8("Печать"));  // a dialog's title names it, with no dots after
    QCOMPARE(parent, form.get());
  }

  // What the print command sends to a printer: here a PDF printer, one page.
  void printsOnePage() {
    if (!ke::test::PdfTools().found()) QSKIP("poppler-utils are not installed");
    ke::test::ComputeVariant(*form, 2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    printer.setPageMargins(QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter);  // a printer's own
    QVERIFY(commands->print(printer));
    // The page keeps the PDF's 15 mm margins on a printer that would allow less.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    for (const double side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
      QVERIFY(side >= 15.0 - 1e-6);
    QCOMPARE(ke::test::PdfInfo(path.toStdString(), "Pages"), std::string("1"));
    QVERIFY(Contains(ke::test::PdfText(path.toStdString()), QString::fromUtf8("Вариант 2")));
  }

  // Printing to a file (the print dialog's PDF printer) goes through the saver: the page
  // in the printer's page size; a FIFO refused at once, with no reader ever opening it; a
  // write that fails half way (the file size limit, as a full disk) in a box, the old
  // file whole.
  void printToFileThroughTheSaver() {
    ke::test::ComputeVariant(*form, 2);
    std::vector<ke::ui::SaveFailure> failures;
    commands->setSaveFailureReporter([&](const ke::ui::SaveFailure& failure) { failures.push_back(failure); });
    const auto printTo = [&](const QString& path) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A5));
      printer.setOutputFileName(path);
      return commands->printChosen(printer);
    };
    const QString path = folder.filePath(QStringLiteral("print-to-file.pdf"));
    QVERIFY(printTo(path));
    QVERIFY(failures.empty());
    if (ke::test::PdfTools().found()) {
      QCOMPARE(ke::test::PdfInfo(path.toStdString(), "Page size"), std::string("420 x 595 pts (A5)"));
      QVERIFY(Contains(ke::test::PdfText(path.toStdString()), QString::fromUtf8("Вариант 2")));
    }

    const QString fifo = folder.filePath(QStringLiteral("print-fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!printTo(fifo));
    QCOMPARE(failures.size(), std::size_t{1});
    QCOMPARE(failures.back().reason, ke::ui::WindowText(ke::ui::kFifoReason));

    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate) && old.write("OLD") == 3);
    old.close();
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 4096;
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool printed = printTo(path);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    QVERIFY(!printed);
    QCOMPARE(failures.size(), std::size_t{2});
    QVERIFY2(failures.back().reason.contains(QStringLiteral("File too large")), qPrintable(failures.back().reason));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("OLD"));
    QCOMPARE(
        QDir(folder.path()).entryList(QStringList{QStringLiteral("print-to-file.pdf.*")}, QDir::Files | QDir::Hidden),
        QStringList{});
  }

  // Ctrl+Shift+S asks for a name (the case's, "-report.pdf") and saves through the saver;
  // a folder that does not exist is reported in a box and leaves no file.
  void saveReport() {
    ke::test::ComputeVariant(*form, 1);
    QString suggested;
    QString answer = folder.filePath(QStringLiteral("saved.pdf"));
    ke::ui::SaveDialog::forThisRun().setDialogFunction([&](const ke::ui::SaveDialogRequest& request) {
      suggested = QFileInfo(request.startPath).fileName();
      return ke::ui::SaveDialogAnswer{answer, request.filters.value(0)};
    });
    QWidget* field = &ke::test::FieldEdit(*form, ke::Field::f);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(suggested, QStringLiteral("knife-edge-f100-r100-z10-h50-report.pdf"));
    QFile saved(answer);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF-"));

    answer = folder.filePath(QStringLiteral("no-such-folder/saved.pdf"));
    BoxCloser closer;
    closer.arm();
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    closer.disarm();
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes.front().title, ke::ui::WindowText(ke::ui::kSaveFailureCaption));
    QVERIFY(closer.boxes.front().text.contains(QStringLiteral("no-such-folder")));
    QVERIFY(!QFile::exists(answer));
  }

  // A book of three pages, each with its carried columns (a student's name) at the top of
  // it, in the order given.
  void bookWithNames() {
    if (!ke::test::PdfTools().found()) QSKIP("poppler-utils are not installed");
    const std::vector<std::string> names = {"Иванов И. И.", "Петрова А. С.", "Сидоров П. П."};
    const std::string path = folder.filePath(QStringLiteral("book.pdf")).toStdString();
    ke::ui::PdfReportSink sink;
    QCOMPARE(sink.Open(path, ke::Language::Russian), std::string());
    ke::RecordedView view;
    for (std::size_t i = 0; i < names.size(); ++i) {
      ke::CaseInputs inputs;
      inputs.variant = static_cast<int>(i) + 1;
      ke::cli::CaseReport report;
      report.variant = inputs.variant;
      report.outcome = ke::RunCase(view, inputs, '.');
      const ke::cli::CaseSeries series = ke::cli::SeriesOf(view);
      ke::cli::ReportPage page;
      page.number = i + 1;
      page.numbered = true;
      page.heading = {{"name", names[i]}, {"group", "Р-21"}};
      page.report = &report;
      page.series = &series;
      sink.AddPage(page);
    }
    QCOMPARE(sink.Close(), std::string());
    QCOMPARE(ke::test::PdfInfo(path, "Pages"), std::string("3"));
    for (int page = 1; page <= 3; ++page) {
      const std::string text = ke::test::PdfText(path, page);
      for (std::size_t i = 0; i < names.size(); ++i)
        QCOMPARE(Contains(text, QString::fromStdString("name: " + names[i])), i + 1 == std::size_t(page));
      QVERIFY(Contains(text, QString::fromUtf8("group: Р-21")));
      QVERIFY(Contains(text, QString::fromUtf8("Вариант %1").arg(page)));
    }
  }

  // Both commands end every chart's menu and are in the captions' menu.
  void inTheMenus() {
    for (const ke::ChartId id : ke::charts::kChartIds) {
      auto* menu = ke::test::Chart(*form, id).findChild<ke::ui::ChartMenu*>();
      QVERIFY(menu != nullptr);
      const QList<QAction*> items = menu->menu().actions();
      QVERIFY(items.contains(&commands->printAction()));
      QVERIFY(items.contains(&commands->saveAction()));
      QCOMPARE(items.last(), &commands->saveAction());
    }
    auto* caption = form->findChild<QLabel*>(QStringLiteral("Label2"));
    QList<QAction*> offered;
    QTimer::singleShot(0, caption, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        offered = menu->actions();
        menu->close();
      }
    });
    const QPoint pos(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, caption->mapToGlobal(pos));
    QApplication::sendEvent(caption, &event);
    QVERIFY(offered.contains(&commands->printAction()));
    QVERIFY(offered.contains(&commands->saveAction()));
    QCOMPARE(commands->printAction().text(), QString::fromUtf8("Печать…"));
    QCOMPARE(commands->saveAction().text(), QString::fromUtf8("Сохранить отчёт (PDF)…"));
  }

  // The page's heading on one line where it fits, else on two of the most even lengths:
  // no word left alone under the others.
  void headingBreaksEvenly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");  // in widths of the whole text
    QTest::addColumn<QString>("broken");
    const QString heading = QString::fromUtf8("Исследование влияния препятствий на распространение радиоволн.");
    QTest::newRow("fits: as it is") << heading << 1.0 << heading;
    QTest::newRow("too long: two even lines")
        << heading << 0.8 << QString::fromUtf8("Исследование влияния препятствий\nна распространение радиоволн.");
    QTest::newRow("one word: as it is") << QStringLiteral("Word") << 0.5 << QStringLiteral("Word");
  }
  void headingBreaksEvenly() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFont font;
    font.setPixelSize(20);
    const QFontMetricsF metrics(font);
    QTEST(ke::ui::EvenlyBroken(text, metrics, width * metrics.horizontalAdvance(text)), "broken");
  }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
