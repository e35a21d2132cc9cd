// SPDX-License-Identifier: MIT
// Fitting a top-level window to its screen, without a window manager: the rules on
// rectangles (the scale, the centred place, the place of a tool window beside its owner,
// the frame taken as known), then a plain widget fitted by them on the screen the test's
// environment gives (the designed one, or 1024 × 600).
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/widgets/screen_fit.h"
#include "ui/widgets/screen_fitter.h"

namespace {

bool Inside(const QRect& outer, const QRect& inner) { return outer.contains(inner); }

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fitScale_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("scrolls");
    // The designed client 898 × 675 (an openbox frame).
    QTest::newRow("1280 x 1024 holds it") << QSize(1278, 999) << 1.0 << false;
    QTest::newRow("exactly") << QSize(898, 675) << 1.0 << false;
    QTest::newRow("1024 x 600") << QSize(1022, 575) << 575.0 / 675.0 << false;
    QTest::newRow("1280 x 1024 at scale 2") << QSize(638, 487) << 638.0 / 898.0 << false;
    QTest::newRow("too small: the floor, scrolling") << QSize(400, 300) << ke::ui::kMinimumScale << true;
  }
  void fitScale() {
    QFETCH(QSize, available);
    const ke::ui::ScreenFit fit = ke::ui::FitScale(QSize(898, 675), available);
    QTEST(fit.scale, "scale");
    QTEST(fit.scrolls, "scrolls");
    if (!fit.scrolls) {
      const QSize client = ke::ui::ScaledSize(QSize(898, 675), fit.scale);
      QVERIFY(client.width() <= available.width() && client.height() <= available.height());
    }
  }

  // The outer rectangle when shown: centred, and on a smaller screen within its available
  // area, the top-left corner (the title bar) always on the screen.
  void placedOuterRect_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("1280 x 1024: centred")
        << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QRect(190, 162, 900, 700);
    QTest::newRow("a panel that leaves room: still centred on the screen")
        << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 994) << QRect(190, 162, 900, 700);
    QTest::newRow("scale 2 on 1280 x 1024: the whole logical screen")
        << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512);
    QTest::newRow("a task bar below a small screen")
        << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 499) << QRect(0, 0, 640, 499);
    QTest::newRow("wide but low: centred across, at the top")
        << QRect(0, 0, 1280, 600) << QRect(0, 24, 1280, 576) << QRect(190, 24, 900, 576);
    QTest::newRow("a second screen to the right")
        << QRect(1280, 0, 800, 600) << QRect(1280, 0, 800, 600) << QRect(1280, 0, 800, 600);
    QTest::newRow("a work area larger than the screen is the screen")
        << QRect(0, 0, 640, 512) << QRect(0, 0, 1280, 1024) << QRect(0, 0, 640, 512);
    QTest::newRow("a panel on the left of a small screen")
        << QRect(0, 0, 800, 800) << QRect(48, 0, 752, 800) << QRect(48, 50, 752, 700);
  }
  void placedOuterRect() {
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(ke::ui::PlacedOuterRect(QSize(900, 700), screen, available), placed);
  }

  // A tool window beside its owner where the screen has room, else left of the chart it
  // explains, and never over that chart while any room is left beside it.
  void placedBeside_data() {
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("room on the right: beside, tops level")
        << QSize(480, 500) << QRect(0, 0, 900, 700) << QRect(580, 336, 300, 300) << QRect(0, 0, 1920, 1080)
        << QRect(908, 0, 480, 500);
    QTest::newRow("the owner at the right edge: on its left")
        << QSize(480, 500) << QRect(1020, 100, 900, 700) << QRect(1600, 436, 300, 300) << QRect(0, 0, 1920, 1080)
        << QRect(532, 100, 480, 500);
    QTest::newRow("1280 x 1024, the owner centred: left of Chart3, over the panel")
        << QSize(480, 500) << QRect(190, 162, 900, 700) << QRect(770, 498, 300, 300) << QRect(0, 0, 1280, 1024)
        << QRect(282, 162, 480, 500);
    QTest::newRow("1024 x 600: the accuracy window left of Chart3, moved up into the screen")
        << QSize(510, 544) << QRect(129, 0, 765, 595) << QRect(622, 286, 255, 255) << QRect(0, 0, 1024, 600)
        << QRect(104, 0, 510, 544);
    QTest::newRow("no room holds it: the room that holds the most, made narrower")
        << QSize(456, 475) << QRect(0, 0, 640, 512) << QRect(406, 235, 229, 229) << QRect(0, 0, 640, 512)
        << QRect(0, 0, 398, 475);
    QTest::newRow("a task bar on top: below it")
        << QSize(480, 500) << QRect(0, 24, 900, 700) << QRect(580, 360, 300, 300) << QRect(0, 24, 1920, 1056)
        << QRect(908, 24, 480, 500);
    QTest::newRow("a second screen on the left: left of the chart, not in the narrow room on the right")
        << QSize(480, 500) << QRect(-1280, 162, 900, 700) << QRect(-700, 498, 300, 300) << QRect(-1280, 0, 1280, 1024)
        << QRect(-1188, 162, 480, 500);
    QTest::newRow("no room at all: within the screen")
        << QSize(480, 500) << QRect(0, 0, 300, 300) << QRect(0, 0, 300, 300) << QRect(0, 0, 300, 300)
        << QRect(0, 0, 300, 300);
  }
  void placedBeside() {
    QFETCH(QSize, outer);
    QFETCH(QRect, owner);
    QFETCH(QRect, chart);
    QFETCH(QRect, available);
    const QRect placed = ke::ui::PlacedBeside(outer, owner, chart, available);
    QTEST(placed, "placed");
    QVERIFY(Inside(available, placed));
    if (!chart.contains(available)) QVERIFY(!placed.intersects(chart));
  }

  void knownFrame_data() {
    QTest::addColumn<QMargins>("reported");
    QTest::addColumn<QMargins>("known");
    QTest::newRow("openbox") << QMargins(1, 24, 1, 1) << QMargins(1, 24, 1, 1);
    QTest::newRow("none yet") << QMargins() << QMargins();
    QTest::newRow("no title bar") << QMargins(4, 4, 4, 4) << QMargins(4, 4, 4, 4);
    QTest::newRow("negative: a frame being built") << QMargins(-1, 24, -1, 1) << QMargins();
    QTest::newRow("the title bar below (openbox at scale 2, early)") << QMargins(0, 0, 1, 13) << QMargins();
    QTest::newRow("sides of two widths") << QMargins(1, 24, 3, 1) << QMargins();
  }
  void knownFrame() {
    QFETCH(QMargins, reported);
    QTEST(ke::ui::KnownFrame(reported), "known");
  }

  // A window of 600 × 640 fitted to the test's screen: whole on it, at the designed size
  // where the screen holds that, scaled down where it does not, told to the window; shown
  // again, it keeps the size and place it was given.
  void fitsAWindowToItsScreen() {
    QWidget window;
    const QSize designed(600, 640);
    int told = 0;
    ke::ui::ScreenFitter::Fit lastFit;
    auto* fitter = new ke::ui::ScreenFitter(window, designed, [&](const ke::ui::ScreenFitter::Fit& fit) {
      ++told;
      lastFit = fit;
    });
    window.resize(designed);
    window.show();
    fitter->shown();
    QVERIFY(told > 0);
    const QScreen& screen = *window.screen();
    const QRect available = screen.availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    const bool holds = available.width() >= designed.width() && available.height() >= designed.height();
    QCOMPARE(lastFit.screenFit.scale < 1.0, !holds);
    QCOMPARE(window.size(), lastFit.scaledClient);  // the frame of the platform outside it
    if (holds) QCOMPARE(window.frameGeometry(), ke::ui::PlacedOuterRect(designed, screen.geometry(), available));
    window.hide();
    window.move(window.pos() + QPoint(0, -1));
    const QRect given = window.geometry();
    window.show();
    fitter->shown();
    QCOMPARE(window.geometry(), given);
  }

  // The place a tool window's owner gives is where its frame goes.
  void takesThePlaceGiven() {
    QWidget window;
    const QRect beside(10, 20, 300, 200);
    auto* fitter = new ke::ui::ScreenFitter(
        window, QSize(300, 200), [](const ke::ui::ScreenFitter::Fit&) {},
        [&](QSize outer, const QRect&, const QRect&) { return QRect(beside.topLeft(), outer); });
    window.show();
    fitter->shown();
    QCOMPARE(window.frameGeometry(), beside);
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
