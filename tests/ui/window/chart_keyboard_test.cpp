// SPDX-License-Identifier: MIT
// The charts from the keyboard and for screen readers: F6 and Shift+F6 between the panel
// and the charts, a focus frame on the focused chart, a readout cursor on its series with
// the arrow keys, zoom with + and -, 0 back to the designed axes, Shift+F10 for its menu;
// each chart a chart to a screen reader, described in the subject's words, the readout
// told. (The alert a refused input raises reaches only a platform with accessibility,
// which the offscreen one is not.)
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/window/main_window.h"

using ke::ChartId;
using ke::ui::LineChart;
using ke::ui::MainWindow;

class ChartKeyboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  LineChart& chart(ChartId id) const { return ke::test::Chart(*form, id); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

 private slots:
  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  void cleanup() { form.reset(); }

  void f6GoesRoundThePanes() {
    QLineEdit& textr = ke::test::FieldEdit(*form, ke::Field::r);
    textr.setFocus();
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      press(Qt::Key_F6);
      QCOMPARE(QApplication::focusWidget(), &chart(id));
    }
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), &textr);  // where the focus was in the panel
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &chart(ChartId::Attenuation));
    // Tab still goes round the panel only.
    ke::test::FieldEdit(*form, ke::Field::db).setFocus();
    for (int i = 0; i < 4; ++i) {
      press(Qt::Key_Tab);
      QVERIFY(qobject_cast<LineChart*>(QApplication::focusWidget()) == nullptr);
    }
  }

  void aFocusedChartShowsAFrame() {
    ke::test::ComputeVariant(*form, 1);
    LineChart& c = chart(ChartId::CrossSection);
    const QImage unfocused = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
    c.setFocus();
    QTRY_VERIFY(c.hasFocus());
    const QImage focused = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(focused != unfocused);
    QCOMPARE(focused.copy(10, 10, c.width() - 20, c.height() - 20),
             unfocused.copy(10, 10, c.width() - 20, c.height() - 20));
  }

  void arrowsMoveTheReadoutAlongTheSeries() {
    ke::test::ComputeVariant(*form, 1);
    LineChart& c = chart(ChartId::Attenuation);
    c.setFocus();
    const auto readoutAt = [&](int series, std::size_t index) {
      const ke::charts::Point& p = c.shownPoints(series)[index];
      return ke::test::ChartTools(*form).readout(ChartId::Attenuation, c.mapping().toPixel(p.x, p.y));
    };
    press(Qt::Key_Right);  // the cursor on the first series with points: the markers
    QVERIFY(c.cursorBoxVisible());
    QCOMPARE(c.cursorBoxText(), readoutAt(0, 0));
    press(Qt::Key_Right);
    QCOMPARE(c.cursorBoxText(), readoutAt(0, 1));
    press(Qt::Key_End);
    QCOMPARE(c.cursorBoxText(), readoutAt(0, 9));
    press(Qt::Key_Home);
    QCOMPARE(c.cursorBoxText(), readoutAt(0, 0));
    press(Qt::Key_Up);  // the curve, at the point nearest in X
    QVERIFY(c.cursorBoxText().contains(QString::fromUtf8("множитель ослабления")));
    // The readout is told to screen readers after the chart's description.
    QVERIFY(c.accessibleDescription().endsWith(c.cursorBoxText()));
  }

  void zoomAndRestoreFromTheKeyboard() {
    ke::test::ComputeVariant(*form, 1);
    LineChart& c = chart(ChartId::LongitudinalSection);
    c.setFocus();
    press(Qt::Key_Right);
    press(Qt::Key_Plus);
    QVERIFY(c.isZoomed());
    const double zoomed = c.viewX().max - c.viewX().min;
    press(Qt::Key_Minus);
    QVERIFY(c.viewX().max - c.viewX().min > zoomed);
    press(Qt::Key_0);
    QVERIFY(!c.isZoomed());
  }

  void shiftF10OpensTheMenu() {
    ke::test::ComputeVariant(*form, 1);
    LineChart& c = chart(ChartId::Attenuation);
    c.setFocus();
    QMenu& menu = ke::test::ChartTools(*form).menu(ChartId::Attenuation).menu();
    press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    menu.close();
  }

  void chartsForScreenReaders() {
    for (const ChartId id : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chart(id));
      QVERIFY(accessible != nullptr);
      QCOMPARE(accessible->role(), QAccessible::Chart);
      QCOMPARE(accessible->text(QAccessible::Name), chart(id).title());
    }
    ke::test::ComputeVariant(*form, 1);
    QCOMPARE(chart(ChartId::LongitudinalSection).accessibleDescription(),
             QString::fromUtf8("зон: 8; препятствие: z = -40000 м, h = 50 м"));
    QCOMPARE(chart(ChartId::CrossSection).accessibleDescription(),
             QString::fromUtf8("зон: 8; край препятствия: y = -50 м"));
    QCOMPARE(chart(ChartId::Attenuation).accessibleDescription(),
             QString::fromUtf8("текущий случай: приведенный просвет -0.430, множитель ослабления 0.759 (-2.397 дБ)"));
    ke::test::ClearButton(*form).click();
    QCOMPARE(chart(ChartId::LongitudinalSection).accessibleDescription(), QString());
  }
};

QTEST_MAIN(ChartKeyboardTest)
#include "chart_keyboard_test.moc"
