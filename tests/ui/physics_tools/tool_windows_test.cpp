// SPDX-License-Identifier: MIT
// The tool windows as windows: each opens beside the main window, clear of Chart3 (the
// chart both explain) and whole on the screen the test's environment gives; opening one
// gives it the keys, again when it is already open; Ctrl+F6 and F6 go round the windows;
// to a screen reader every window is a frame and every chart in them has a name and a
// description; a field turned red is read as an invalid entry described by the message.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "support/rect_text.h"
#include "support/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/widgets/long_text_field.h"

using ke::ChartId;
using ke::ui::MainWindow;

namespace {

QRect GlobalRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

bool HasTheKeys(const QWidget& window) {
  return window.windowHandle() != nullptr && QGuiApplication::focusWindow() == window.windowHandle();
}

}  // namespace

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }
  QWidget& spiral() {
    tools().openSpiral();
    return *tools().spiralWindow();
  }
  QWidget& accuracy() {
    tools().openAccuracy();
    return *tools().accuracyWindow();
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  void cleanup() { form.reset(); }

  void opensBesideItsChart_data() {
    QTest::addColumn<bool>("isSpiral");
    QTest::newRow("the Cornu spiral") << true;
    QTest::newRow("the accuracy window") << false;
  }
  void opensBesideItsChart() {
    QFETCH(bool, isSpiral);
    QWidget& tool = isSpiral ? spiral() : accuracy();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));
    const QRect frame = tool.frameGeometry();
    const QRect chart3 = GlobalRect(ke::test::Chart(*form, ChartId::Attenuation));
    QVERIFY2(!frame.intersects(chart3), qPrintable(Shown(frame) + QStringLiteral(" over Chart3 ") + Shown(chart3)));
    QVERIFY2(tool.screen()->availableGeometry().contains(frame), qPrintable(Shown(frame)));
    QTRY_VERIFY(HasTheKeys(tool));
  }

  // Ctrl+K gives the spiral the keys, also when it is open behind the main window.
  void ctrlKGivesTheSpiralTheKeys() {
    QTest::keyClick(&ke::test::FieldEdit(*form, ke::Field::h), Qt::Key_K, Qt::ControlModifier);
    QWidget* opened = tools().spiralWindow();
    QVERIFY(opened != nullptr);
    QTRY_VERIFY(HasTheKeys(*opened));
    QVERIFY(ke::test::MakeActive(*form));
    QTest::keyClick(&ke::test::FieldEdit(*form, ke::Field::h), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(HasTheKeys(*opened));
  }

  // The round of the windows: Ctrl+F6 forward and Ctrl+Shift+F6 back from any of them; F6
  // past Chart3 into the tool windows, and F6 in a tool window to the next window.
  void keysGoRoundTheWindows() {
    QWidget& first = spiral();
    QWidget& second = accuracy();
    QTRY_VERIFY(HasTheKeys(second));
    const auto press = [](QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
      QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
      QTest::keyClick(target, key, modifiers);
    };
    press(second, Qt::Key_F6, Qt::ControlModifier);
    QTRY_VERIFY(HasTheKeys(*form));
    press(*form, Qt::Key_F6, Qt::ControlModifier);
    QTRY_VERIFY(HasTheKeys(first));
    press(first, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(HasTheKeys(*form));
    // F6 in the main window goes round its panes, then on to the tool windows.
    ke::test::Chart(*form, ChartId::Attenuation).setFocus();
    press(*form, Qt::Key_F6, Qt::NoModifier);
    QTRY_VERIFY(HasTheKeys(first));
    press(first, Qt::Key_F6, Qt::NoModifier);
    QTRY_VERIFY(HasTheKeys(second));
    press(second, Qt::Key_F6, Qt::NoModifier);
    QTRY_VERIFY(HasTheKeys(*form));
    // Hidden, a tool window is left out; with none shown F6 stays in the window.
    first.hide();
    second.hide();
    ke::test::Chart(*form, ChartId::Attenuation).setFocus();
    press(*form, Qt::Key_F6, Qt::NoModifier);
    QVERIFY(HasTheKeys(*form));
    QVERIFY(ke::test::FieldEdit(*form, ke::Field::f).hasFocus());
  }

  // Frames to a screen reader, their charts named and described.
  void framesAndChartsForScreenReaders() {
    ke::test::ComputeLoadedVariant(*form, 1);  // the main charts describe the case
    QWidget& cornu = spiral();
    QWidget& accurate = accuracy();
    for (QWidget* window : {static_cast<QWidget*>(form.get()), &cornu, &accurate}) {
      QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
      QVERIFY(frame != nullptr);
      QCOMPARE(frame->role(), QAccessible::Window);
      QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
      for (ke::ui::LineChart* chart : window->findChildren<ke::ui::LineChart*>()) {
        QVERIFY2(!chart->accessibleName().isEmpty(), qPrintable(chart->objectName()));
        QVERIFY2(!chart->accessibleDescription().isEmpty(), qPrintable(chart->objectName()));
      }
    }
  }

  // The refused input reads as invalid, described by the message the label shows, which
  // labels it; a Compute that takes it clears both.
  void aRedFieldIsAnInvalidEntry() {
    ke::test::VariantSelectorOf(*form).setValue(1);
    ke::ui::LongTextField& h = ke::test::FieldEdit(*form, ke::Field::h);
    h.setWholeText(QStringLiteral("0"));
    ke::test::ComputeButton(*form).click();
    const QLabel& message = ke::test::MessageLabel(*form);
    QVERIFY(message.isVisible());
    QVERIFY(h.invalidEntry());
    QCOMPARE(h.accessibleDescription(), message.text());
    QCOMPARE(message.buddy(), &h);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&h)->textInterface();
    int start = -1, end = -1;
    QCOMPARE(text->attributes(0, &start, &end), QStringLiteral("invalid:true;"));
    h.setWholeText(QStringLiteral("50"));
    ke::test::ComputeButton(*form).click();
    QVERIFY(!h.invalidEntry());
    QVERIFY(h.accessibleDescription().isEmpty());
    QVERIFY(message.buddy() == nullptr);
    QCOMPARE(text->attributes(0, &start, &end), QString());
  }
};

QTEST_MAIN(ToolWindowsTest)
#include "tool_windows_test.moc"
