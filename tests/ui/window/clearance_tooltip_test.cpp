// SPDX-License-Identifier: MIT
// The h0 field's tooltip: its text, when a Compute sets it and what clears it, that it is
// the field's description for screen readers, and that a Compute with it shows every
// result exactly as the command alone does.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "charts/chart_catalogue.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/texts/clearance_tooltip.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::test::ComputeButton;
using ke::test::FieldEdit;
using ke::ui::MainWindow;

namespace {

// Variant 1's first zone: R1 = 164.316767252 m.
const QString kVariant1Tooltip = QString::fromUtf8(
    "Точный расчёт: множитель ослабления впервые равен 1 при просвете 90.398 м (0.550·R1).\n"
    "Практическое правило 0.6·R1: просвет 98.590 м.\n"
    "R1 = 164.317 м — радиус первой зоны Френеля у препятствия.\n"
    "В долях R1: h = 50 м = 0.304·R1, h0 = 94.868 м = 0.577·R1.");

}  // namespace

class ClearanceTooltipTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  QLineEdit& h0Edit() const { return FieldEdit(*form, ke::Field::h0); }
  void loadVariant(int v) {
    ke::ui::VariantSelector& selector = ke::test::VariantSelectorOf(*form);
    selector.setFocus();
    selector.selectAll();
    QTest::keyClicks(&selector, QString::number(v));
  }
  void click(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
  void computeVariant1() {
    loadVariant(1);
    click(ComputeButton(*form));
    QCOMPARE(h0Edit().toolTip(), kVariant1Tooltip);
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void text_data() {
    QTest::addColumn<double>("R1");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("h0");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("variant 1, '.'") << 164.316767252 << 50.0 << 94.868 << '.' << kVariant1Tooltip;
    QTest::newRow("variant 1, ','")
        << 164.316767252 << 50.0 << 94.868 << ','
        << QString::fromUtf8(
               "Точный расчёт: множитель ослабления впервые равен 1 при просвете 90,398 м (0,550·R1).\n"
               "Практическое правило 0,6·R1: просвет 98,590 м.\n"
               "R1 = 164,317 м — радиус первой зоны Френеля у препятствия.\n"
               "В долях R1: h = 50 м = 0,304·R1, h0 = 94,868 м = 0,577·R1.");
    // 0.5501444 * 866.0254 = 476.439; 0.6 * 866.0254 = 519.615.
    // A negative h, in the shadow: below the line of sight in zone units too.
    QTest::newRow("f = 10, z0 = 50")
        << 866.0254037844386 << -12.5 << 500.0 << ','
        << QString::fromUtf8(
               "Точный расчёт: множитель ослабления впервые равен 1 при просвете 476,439 м (0,550·R1).\n"
               "Практическое правило 0,6·R1: просвет 519,615 м.\n"
               "R1 = 866,025 м — радиус первой зоны Френеля у препятствия.\n"
               "В долях R1: h = -12,5 м = -0,014·R1, h0 = 500,000 м = 0,577·R1.");
  }
  void text() {
    QFETCH(double, R1);
    QFETCH(double, h);
    QFETCH(double, h0);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QCOMPARE(ke::ui::ClearanceTooltip(R1, h, h0, separator), text);
  }

  void setByCompute() {
    QVERIFY(h0Edit().toolTip().isEmpty());
    computeVariant1();
    // Screen readers read the tooltip as the description; none is set of its own.
    QVERIFY(h0Edit().accessibleDescription().isEmpty());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&h0Edit());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Description), kVariant1Tooltip);
    // No other field gains a tooltip.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
      if (edit != &h0Edit()) QVERIFY2(edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
    }
  }

  // The tooltip speaks of the last completed case while the result fields show it: Clear
  // takes it away, and so does a Compute that ends early after writing another result; one
  // that ends before any result (a message, a text that is no number) leaves the case's
  // results and its tooltip; a variant choice, which computes nothing, keeps it.
  void followsTheCaseTheResultsShow_data() {
    QTest::addColumn<QStringList>("inputs");  // empty: Clear instead of a Compute
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Clear") << QStringList{} << false << false;
    QTest::newRow("too many zones") << QStringList{"100", "100", "10", "50", "11"} << false << true;
    QTest::newRow("missing input") << QStringList{"100", "100", "0", "50", "8"} << false << true;
    QTest::newRow("not a number") << QStringList{"100", "abc", "10", "50", "8"} << true << true;
    QTest::newRow("division by zero in stage 9") << QStringList{"100", "100", "100", "50", "8"} << true << false;
  }
  void followsTheCaseTheResultsShow() {
    QFETCH(QStringList, inputs);
    QFETCH(bool, errorBox);
    QFETCH(bool, kept);
    computeVariant1();
    loadVariant(2);
    QCOMPARE(h0Edit().toolTip(), kVariant1Tooltip);
    if (inputs.isEmpty()) {
      click(ke::test::ClearButton(*form));
    } else {
      ke::test::SetInputTexts(*form, inputs);
      BoxCloser closer;
      closer.arm();
      click(ComputeButton(*form));
      closer.disarm();
      QCOMPARE(closer.boxes.size(), errorBox ? std::size_t{1} : std::size_t{0});
    }
    QCOMPARE(h0Edit().toolTip(), kept ? kVariant1Tooltip : QString());
  }

  // Each variant through the window shows what the command alone shows in the in-memory
  // view: every field text and colour, the message and every series point.
  void computeShowsWhatTheCommandShows_data() {
    QTest::addColumn<int>("variant");
    for (int v = 1; v <= ke::kVariantMax; ++v) QTest::newRow(qPrintable(QString::number(v))) << v;
  }
  void computeShowsWhatTheCommandShows() {
    QFETCH(int, variant);
    ke::RecordedView view;
    ke::LoadVariant(view, variant);
    ke::RunComputeCommand(view, form->decimalSeparator());
    loadVariant(variant);
    click(ComputeButton(*form));
    QVERIFY(!h0Edit().toolTip().isEmpty());
    for (int i = 0; i < ke::kFieldCount; ++i) {
      const auto field = static_cast<ke::Field>(i);
      QCOMPARE(form->FieldText(field), view.FieldText(field));
    }
    for (ke::Field field : {ke::Field::f, ke::Field::r, ke::Field::z0, ke::Field::h, ke::Field::NF}) {
      QCOMPARE(FieldEdit(*form, field).palette().color(QPalette::Base), ke::ui::ToQColor(ke::clWindow));
    }
    QCOMPARE(ke::test::MessageLabel(*form).isVisible(), view.MessageVisible());
    for (ke::ChartId chart : {ke::ChartId::LongitudinalSection, ke::ChartId::CrossSection, ke::ChartId::Attenuation}) {
      for (int i = 0; i < ke::charts::ChartEntryOf(chart).seriesCount; ++i) {
        QVERIFY(form->ChartSeries(chart, i).Points() == view.ChartSeries(chart, i).Points());
      }
    }
    if (variant == 1) {
      QCOMPARE(ke::test::ResultTexts(*form),
               (QStringList{"3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"}));
    }
  }
};

QTEST_MAIN(ClearanceTooltipTest)
#include "clearance_tooltip_test.moc"
