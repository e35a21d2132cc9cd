// SPDX-License-Identifier: MIT
// The window as a real window manager frames it, on the xcb platform of a virtual X
// server (run_under_window_manager.sh starts both): the outer size, frame included, and
// the place on the screen, measured from the X server's own tree of windows, not from
// what Qt believes; then a size and a place the user gave, which stay.
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <memory>

#include "support/window_fixture.h"
#include "ui/window/main_window.h"
#include "ui/window/window_placement.h"

using ke::ui::MainWindow;

namespace {

QString Run(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("xwininfo"), arguments);
  if (!process.waitForFinished(5000) || process.exitCode() != 0) qFatal("xwininfo %s failed", qPrintable(arguments.join(' ')));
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
    const QString parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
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

QString Shown(const QRect& r) { return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  qreal ratio = 1;
  int slack = 0;

  QRect expectedOuter() const {
    const QScreen* screen = form->screen();
    return ToDevice(ke::ui::PlacedOuterRect(QSize(900, 700), screen->geometry(), screen->availableGeometry()), ratio);
  }
  // Waits until the frame is there and the window has settled where it was put.
  bool waitForOuter(const QRect& expected) {
    QRect seen;
    const bool settled = QTest::qWaitFor([&] {
      seen = OuterOnX(form->winId());
      return Near(seen, expected, slack);
    }, 15000);  // a loaded machine may take its time; a settled window returns at once
    if (!settled) qWarning("outer window %s, expected %s", qPrintable(Shown(seen)), qPrintable(Shown(expected)));
    return settled;
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run under run_under_window_manager.sh");
    ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    slack = ratio == 1 ? 0 : 2;
  }

  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // 900 × 700 outside, centred; on a screen smaller than that, within its available area
  // with the title bar and the top-left corner on the screen.
  void outerSizeAndPlace() {
    QVERIFY(!form->windowHandle()->frameMargins().isNull());  // a real, reparenting manager
    const QRect expected = expectedOuter();
    QVERIFY(waitForOuter(expected));
    QTest::qWait(300);  // nothing moves it afterwards
    const QRect outer = OuterOnX(form->winId());
    QVERIFY2(Near(outer, expected, slack), qPrintable(Shown(outer)));
    const QRect available = ToDevice(form->screen()->availableGeometry(), ratio);
    QVERIFY2(outer.left() >= available.left() && outer.top() >= available.top(), qPrintable(Shown(outer)));
    if (form->screen()->availableGeometry().width() >= 900 && form->screen()->availableGeometry().height() >= 700)
      QVERIFY2(Near(outer.size().isValid() ? QRect(QPoint(), outer.size()) : QRect(), QRect(0, 0, qRound(900 * ratio), qRound(700 * ratio)), slack),
               qPrintable(Shown(outer)));
  }

  // A size and a place the user gave stay while the window manager goes on configuring
  // the window.
  void sizeTheUserGaveStays() {
    QVERIFY(waitForOuter(expectedOuter()));
    const QSize given(500, 400);
    form->resize(given);
    form->move(30, 40);
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), given, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry().topLeft(), QPoint(30, 40), 5000);
    QTest::qWait(500);
    QCOMPARE(form->size(), given);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(30, 40));
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
