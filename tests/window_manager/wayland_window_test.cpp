// SPDX-License-Identifier: MIT
// The window under a Wayland compositor (run_under_weston.sh starts one): it appears at
// its designed size or the size fitted to the output, every control inside it, and it
// works; the compositor places it, and the window does not fight that.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/window_fixture.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

class WaylandWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")), "run under run_under_weston.sh");
  }
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void appearsAndFits() {
    QTRY_VERIFY(form->isVisible());
    const QSize available = form->screen()->availableGeometry().size();
    QVERIFY2(form->width() <= available.width() && form->height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(form->width()).arg(form->height())));
    QCOMPARE(form->size(), form->minimumSize());
    for (const char* name : ke::test::kFieldNames) {
      const QWidget& field = ke::test::Control<QWidget>(*form, name);
      QVERIFY2(form->rect().contains(QRect(field.mapTo(form.get(), QPoint(0, 0)), field.size())), name);
    }
    for (const char* name : ke::test::kChartNames) {
      const QWidget& chart = ke::test::Control<QWidget>(*form, name);
      QVERIFY2(form->rect().contains(QRect(chart.mapTo(form.get(), QPoint(0, 0)), chart.size())), name);
    }
  }

  void computes() {
    ke::test::VariantSelectorOf(*form).stepBy(1);
    ke::test::ComputeButton(*form).click();
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::db).text(), QStringLiteral("  -2.397"));
    QVERIFY(ke::test::Chart(*form, ke::ChartId::Attenuation).hasPoints());
  }

  // A size the user gives stays: nothing of the window's own undoes it.
  void aGivenSizeStays() {
    const QSize given = form->minimumSize() + QSize(40, 30);
    form->resize(given);
    QTRY_COMPARE(form->size(), given);
    QTest::qWait(300);
    QCOMPARE(form->size(), given);
  }
};

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
