// SPDX-License-Identifier: MIT
// The window as a real window manager frames it, on the xcb platform of a virtual X
// server (run_under_window_manager.sh starts both): the outer size, frame included, and
// the place on the screen, measured from the X server's own tree of windows, not from
// what Qt believes; then a size and a place the user gave, which stay.
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>

#include "support/rect_text.h"
#include "support/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/widgets/screen_fit.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

QString Run(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xwininfo"), arguments);
  if (!process.waitForFinished(5000) || process.exitCode() != 0)
    qFatal("xwininfo %s failed", qPrintable(arguments.join(' ')));
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int Field(const QString& text, const QString& name) {
  const QRegularExpressionMatch match = QRegularExpression(name + QStringLiteral(":\\s+(-?\\d+)")).match(text);
  if (!match.hasMatch()) qFatal("no %s in xwininfo's answer", qPrintable(name));
  return match.captured(1).toInt();
}

// The rectangle, in device pixels, of the top-level X window that holds `id`: the window
// manager's frame, or the window itself when nothing framed it.
QRect OuterOnX(WId id) {
  QString top = QStringLiteral("0x%1").arg(id, 0, 16);
  for (;;) {
    const QString tree = Run({QStringLiteral("-children"), QStringLiteral("-id"), top});
    const QString root = QRegularExpression(QStringLiteral("Root window id: (0x[0-9a-f]+)")).match(tree).captured(1);
    const QString parent =
        QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
    if (parent.isEmpty() || parent == root) break;
    top = parent;
  }
  const QString info = Run({QStringLiteral("-id"), top});
  return {Field(info, QStringLiteral("Absolute upper-left X")), Field(info, QStringLiteral("Absolute upper-left Y")),
          Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height"))};
}

QRect ToDevice(const QRect& logical, qreal ratio) {
  return {qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
          qRound(logical.height() * ratio)};
}

// Equal but for the half pixels a frame of odd device pixels leaves at a scale of 2.
bool Near(const QRect& a, const QRect& b, int slack) {
  return std::abs(a.x() - b.x()) <= slack && std::abs(a.y() - b.y()) <= slack &&
         std::abs(a.width() - b.width()) <= slack && std::abs(a.height() - b.height()) <= slack;
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  qreal ratio = 1;
  int slack = 0;

  bool screenHoldsTheDesign() const {
    const QRect available = form->screen()->availableGeometry();
    return available.width() >= 900 && available.height() >= 700;
  }
  QRect expectedOuter() const {
    const QScreen* screen = form->screen();
    return ToDevice(ke::ui::PlacedOuterRect(QSize(900, 700), screen->geometry(), screen->availableGeometry()), ratio);
  }
  // Waits until the frame is there and the window has settled, as `settled` tells.
  bool waitFor(const std::function<bool(const QRect&)>& settled, const char* what) {
    QRect seen;
    const bool done = QTest::qWaitFor(
        [&] {
          seen = OuterOnX(form->winId());
          return settled(seen);
        },
        15000);  // a loaded machine may take its time; a settled window returns at once
    if (!done) qWarning("outer window %s, expected %s", qPrintable(Shown(seen)), what);
    return done;
  }
  bool waitForOuter(const QRect& expected) {
    return waitFor([&](const QRect& seen) { return Near(seen, expected, slack); }, qPrintable(Shown(expected)));
  }
  // The frame known and on the screen: the window manager has placed the window.
  bool waitForPlacement() {
    if (screenHoldsTheDesign()) return waitForOuter(expectedOuter());
    const QRect screen = ToDevice(form->screen()->geometry(), ratio);
    return waitFor(
        [&](const QRect& seen) {
          return !form->windowHandle()->frameMargins().isNull() &&
                 screen.adjusted(-slack, -slack, slack, slack).contains(seen);
        },
        "on the screen");
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run under run_under_window_manager.sh");
    ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    slack = ratio == std::floor(ratio) && ratio == 1 ? 0 : 2;
  }

  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // 900 × 700 outside, centred, where the screen holds it; on a smaller screen or at a
  // larger scale, the frame with its title bar and every control on the screen and inside
  // the window.
  void outerSizeAndPlace() {
    QVERIFY(!form->windowHandle()->frameMargins().isNull() || QTest::qWaitFor([&] {
      return !form->windowHandle()->frameMargins().isNull();
    }));  // a real, reparenting manager
    QVERIFY(waitForPlacement());
    QTest::qWait(300);  // nothing moves it afterwards
    const QRect outer = OuterOnX(form->winId());
    const QRect screen = ToDevice(form->screen()->geometry(), ratio);
    QVERIFY2(screen.adjusted(-slack, -slack, slack, slack).contains(outer), qPrintable(Shown(outer)));
    if (screenHoldsTheDesign()) {
      QVERIFY2(Near(outer, expectedOuter(), slack), qPrintable(Shown(outer)));
    }
    const QRect client(form->mapToGlobal(QPoint(0, 0)), form->size());
    for (QWidget* control : ke::test::DesignedControls(*form)) {
      const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
      QVERIFY2(client.contains(place), qPrintable(control->objectName() + " leaves the window"));
      QVERIFY2(form->screen()->geometry().contains(place), qPrintable(control->objectName() + " leaves the screen"));
    }
  }

  // Made 1240 × 960 by the window manager, the charts grow and the panel stays.
  void grownByTheWindowManager() {
    QVERIFY(waitForPlacement());
    const QMargins frame = form->windowHandle()->frameMargins();
    if (!form->screen()->availableGeometry().contains(QRect(QPoint(0, 0), QSize(1240, 960).grownBy(frame))))
      QSKIP("the screen does not hold 1240 x 960");
    form->resize(1240, 960);
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), QSize(1240, 960), 5000);
    QTRY_VERIFY(ke::test::Chart(*form, ke::ChartId::LongitudinalSection).width() > 608);
    QCOMPARE(ke::test::Control<QWidget>(*form, "textf").geometry(), QRect(153, 104, 60, 21));
    const QRect client(form->mapToGlobal(QPoint(0, 0)), form->size());
    for (QWidget* control : ke::test::DesignedControls(*form))
      QVERIFY2(client.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
               qPrintable(control->objectName()));
  }

  // A size and a place the user gave stay while the window manager goes on configuring
  // the window; no smaller than the design (or the scaled design) it goes.
  void sizeTheUserGaveStays() {
    QVERIFY(waitForPlacement());
    const QSize given = form->minimumSize() + QSize(20, 10);
    const QMargins frame = form->windowHandle()->frameMargins();
    if (!form->screen()->availableGeometry().contains(QRect(QPoint(30, 40), given.grownBy(frame))))
      QSKIP("the screen holds no larger window");
    form->resize(given);
    form->move(30, 40);
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), given, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry().topLeft(), QPoint(30, 40), 5000);
    QTest::qWait(500);
    QCOMPARE(form->size(), given);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(30, 40));
    // Below the least size the window stops at it, once the manager has answered (which
    // a loaded machine may take longer than a fixed wait for).
    form->resize(300, 200);
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), form->minimumSize(), 5000);
  }

  // The tool windows as the manager frames them: each whole on the screen and clear of
  // Chart3, the chart both explain; opening one (Ctrl+K for the spiral) gives it the keys,
  // and F6 and Ctrl+F6 go between them.
  void toolWindowsBesideTheirChart() {
    QVERIFY(waitForPlacement());
    const QWidget& chart3 = ke::test::Chart(*form, ke::ChartId::Attenuation);
    const QRect chart3OnX = ToDevice(QRect(chart3.mapToGlobal(QPoint(0, 0)), chart3.size()), ratio);
    const QRect screen = ToDevice(form->screen()->geometry(), ratio).adjusted(-slack, -slack, slack, slack);
    ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(*form);
    const auto hasTheKeys = [](const QWidget* window) {
      return window != nullptr && QGuiApplication::focusWindow() == window->windowHandle();
    };
    QTest::keyClick(&ke::test::FieldEdit(*form, ke::Field::h), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(hasTheKeys(tools.spiralWindow()), 5000);
    tools.openAccuracy();
    QTRY_VERIFY_WITH_TIMEOUT(hasTheKeys(tools.accuracyWindow()), 5000);
    for (QWidget* tool : {static_cast<QWidget*>(tools.spiralWindow()), static_cast<QWidget*>(tools.accuracyWindow())}) {
      QRect seen;
      const bool clear = QTest::qWaitFor(
          [&] {
            if (tool->windowHandle()->frameMargins().isNull()) return false;
            seen = OuterOnX(tool->winId());
            return screen.contains(seen) && !seen.adjusted(slack, slack, -slack, -slack).intersects(chart3OnX);
          },
          15000);
      QVERIFY2(clear, qPrintable(tool->objectName() + ": " + Shown(seen) + " beside Chart3 at " + Shown(chart3OnX)));
    }
    // The keys between the windows reach them: Shift+F6 in the accuracy window goes back
    // to the spiral, Ctrl+F6 there on to the accuracy window. (The way back to the main
    // window is tested offscreen: a manager may refuse to activate a window from a key
    // the test makes, which carries no time of a user's event.)
    QWidget& spiral = *tools.spiralWindow();
    QTest::keyClick(tools.accuracyWindow(), Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(hasTheKeys(&spiral), 5000);
    QTest::keyClick(&spiral, Qt::Key_F6, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(hasTheKeys(tools.accuracyWindow()), 5000);
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
