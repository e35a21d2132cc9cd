// SPDX-License-Identifier: MIT
// Shows the window as a person sees it after choosing variant 1 and pressing Compute, for
// the README screenshots: prints the window's id and the screen rectangle to take once it
// has been painted, then stays up until it is closed or the given number of seconds has
// passed.
//
//   knife_screenshot_driver SECONDS [window | marks | maximised | readout | comparison | spiral | accuracy] [ru | en]
//   [PDF]
//     window      the whole window
//     marks       the whole window with Chart3's marks; its report page, marks and all, to
//                 the file PDF where one is named
//     maximised   the whole window, maximised (under a window manager)
//     readout     the whole window, the mouse on Chart1's third ellipse with its readout
//     comparison  Chart3 alone, its exact and ITU-R curves shown, the mouse at X = -3.9
//     spiral      the window with Chart3's marks and the Cornu spiral beside it, the mouse
//                 on Chart3 at X = -1.2 (the spiral's cursor there)
//     accuracy    the accuracy window alone
//     series      the series window alone: h from -100 to 100 m by 10, the mouse on its chart
//     zones       variant 2 with Chart2's covered zone parts shaded, the mouse in zone 3, and
//                 the Cornu spiral with its zone ends beside the window
//     field       the field window alone, the readout at z = 30 km, y = -40 m
//     cornerN     Chart1 alone (Chart3 with both curves for N = 4 to 7), the mouse two
//                 pixels inside corner N % 4 of its plot (top-left, top-right, bottom-left,
//                 bottom-right), its readout box shown
//   and the window's language, Russian unless "en" is given.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "support/window_controls.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/field_map_view.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/series_window.h"
#include "ui/report/report_commands.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

// Moves the mouse to `place` (data coordinates of `chart`): the real pointer, and the
// move itself if the platform has not delivered one.
void Hover(ke::ui::LineChart& chart, const QPointF& place) {
  const QPoint at = chart.mapping().toPixel(place.x(), place.y()).toPoint();
  QCursor::setPos(chart.mapToGlobal(at));
  QTimer::singleShot(300, &chart, [&chart, at] {
    if (chart.cursorBoxVisible()) return;
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(chart.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  const char* mode = argc > 2 ? argv[2] : "window";
  const std::optional<ke::Language> language = ke::LanguageNamed(argc > 3 ? argv[3] : "ru");
  if (!language || !ke::ui::InstallWindowTranslation(app, *language)) return 64;
  const char* pdfPath = argc > 4 ? argv[4] : nullptr;
  MainWindow form(ke::test::kApplicationTitle);
  new ke::ui::ReportCommands(form);  // owned by the window, as the program makes it
  if (std::strcmp(mode, "maximised") == 0) {
    form.showMaximized();
  } else {
    form.show();
  }
  ke::ui::LineChart& chart3 = ke::test::Chart(form, ke::ChartId::Attenuation);
  QTimer::singleShot(500, &form, [&form, &chart3, mode, pdfPath] {
    ke::test::VariantSelectorOf(form).stepBy(1);
    ke::test::ComputeButton(form).click();
    if (std::strcmp(mode, "readout") == 0) {
      // z = 20000 m on the upper half of zone 3: bz[3] = √(300000 · 3) / 2.
      const double z = 20000.0, a1 = 50000.7499944, bz3 = std::sqrt(900000.0) / 2.0;
      Hover(ke::test::Chart(form, ke::ChartId::LongitudinalSection),
            QPointF(z, bz3 * std::sqrt(1.0 - (z / a1) * (z / a1))));
    } else if (std::strncmp(mode, "corner", 6) == 0) {
      const int corner = std::atoi(mode + 6);
      ke::ui::LineChart& chart = corner < 4 ? ke::test::Chart(form, ke::ChartId::LongitudinalSection) : chart3;
      if (corner >= 4) {
        ke::test::ChartTools(form).curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
        ke::test::ChartTools(form).curveItem(ke::ui::AttenuationComparison::Curve::Itu).trigger();
      }
      const QRectF plot = chart.mapping().plot();
      const QPointF at[] = {plot.topLeft() + QPointF(2, 2), QPointF(plot.right() - 2, plot.top() + 2),
                            QPointF(plot.left() + 2, plot.bottom() - 2), plot.bottomRight() - QPointF(2, 2)};
      const QPointF pixel = at[corner % 4];
      Hover(chart, QPointF(chart.mapping().toDataX(pixel.x()), chart.mapping().toDataY(pixel.y())));
    } else if (std::strcmp(mode, "comparison") == 0) {
      ke::ui::ChartToolsController& tools = ke::test::ChartTools(form);
      tools.curveItem(ke::ui::AttenuationComparison::Curve::Exact).trigger();
      tools.curveItem(ke::ui::AttenuationComparison::Curve::Itu).trigger();
      Hover(chart3, QPointF(-3.9, 0.78));
    } else if (std::strcmp(mode, "marks") == 0) {
      ke::test::PhysicsTools(form).marksItem().trigger();
      if (pdfPath != nullptr) {
        QFile file(QString::fromLocal8Bit(pdfPath));
        const QByteArray pdf = form.findChild<ke::ui::ReportCommands*>()->pdf();
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) std::fprintf(stderr, "no PDF written\n");
      }
    } else if (std::strcmp(mode, "spiral") == 0) {
      ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(form);
      tools.marksItem().trigger();
      tools.openSpiral();
      Hover(chart3, QPointF(-1.2, 0.5));
    } else if (std::strcmp(mode, "accuracy") == 0) {
      ke::test::PhysicsTools(form).openAccuracy();
    } else if (std::strcmp(mode, "series") == 0) {
      ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(form);
      tools.openSeries();
      tools.seriesWindow()->run();
      Hover(tools.seriesWindow()->chart(), QPointF(30.0, -3.0));
    } else if (std::strcmp(mode, "zones") == 0) {
      // Variant 2: the top 50 m above the line of sight.
      ke::test::VariantSelectorOf(form).stepBy(1);
      ke::test::ComputeButton(form).click();
      ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(form);
      tools.blockedZonesItem().trigger();
      tools.openSpiral();
      ke::ui::LineChart& chart2 = ke::test::Chart(form, ke::ChartId::CrossSection);
      Hover(chart2, QPointF(0.0, -280.0));
    } else if (std::strcmp(mode, "field") == 0) {
      ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(form);
      tools.openField();
    }
  });
  QTimer::singleShot(1500, &form, [&form, &chart3, mode] {
    QRect shot = form.frameGeometry();
    if (std::strcmp(mode, "spiral") == 0)
      shot = shot.united(ke::test::PhysicsTools(form).spiralWindow()->frameGeometry());
    if (std::strcmp(mode, "accuracy") == 0) shot = ke::test::PhysicsTools(form).accuracyWindow()->frameGeometry();
    if (std::strcmp(mode, "series") == 0) shot = ke::test::PhysicsTools(form).seriesWindow()->frameGeometry();
    if (std::strcmp(mode, "zones") == 0)
      shot = shot.united(ke::test::PhysicsTools(form).spiralWindow()->frameGeometry());
    if (std::strcmp(mode, "field") == 0) {
      // Laid out by now: the readout at z = 30 km, 40 m below the line of sight.
      ke::ui::FieldMapView& map = ke::test::PhysicsTools(form).fieldWindow()->mapView();
      map.showReadoutAt(map.mapping().toPixel(30000.0, -40.0));
      map.repaint();
      shot = ke::test::PhysicsTools(form).fieldWindow()->frameGeometry();
    }
    if (std::strcmp(mode, "comparison") == 0) shot = QRect(chart3.mapToGlobal(QPoint(0, 0)), chart3.size());
    if (std::strncmp(mode, "corner", 6) == 0) {
      const ke::ui::LineChart& chart =
          std::atoi(mode + 6) < 4 ? ke::test::Chart(form, ke::ChartId::LongitudinalSection) : chart3;
      shot = QRect(chart.mapToGlobal(QPoint(0, 0)), chart.size());
    }
    // In the screen's own pixels, which a scale factor makes more than the window's.
    const qreal ratio = form.devicePixelRatioF();
    shot = QRect(qRound(shot.x() * ratio), qRound(shot.y() * ratio), qRound(shot.width() * ratio),
                 qRound(shot.height() * ratio));
    std::printf("ready %llu %d %d %d %d\n", static_cast<unsigned long long>(form.winId()), shot.x(), shot.y(),
                shot.width(), shot.height());
    std::fflush(stdout);
  });
  QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
  return app.exec();
}
