// SPDX-License-Identifier: MIT
// Both decimal separators end to end through the real window: the separator of the
// user's regional settings (LC_ALL here) is read at start-up and again when the system
// announces a change (QEvent::LocaleChange), and it decides which decimal texts of
// textr, textz0 and texth are read and how the wavelength is shown. The fixed texts of
// the other results always use '.'.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <memory>

#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

constexpr char kComma[] = "ru_RU.UTF-8";  // ',' as the decimal symbol
constexpr char kPoint[] = "C.UTF-8";      // '.'

bool LocaleInstalled(const char* name) {
  const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
  std::setlocale(LC_NUMERIC, "C");
  return installed;
}

// What one Compute left: the boxes it showed and the result texts.
struct Outcome {
  QStringList boxes;
  QString lam, k, h0;
};

}  // namespace

class DecimalSeparatorTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  void start(const char* locale) {
    qputenv("LC_ALL", locale);
    QVERIFY(ke::test::OpenActiveWindow(form));
  }

  Outcome compute(const QStringList& inputs) {
    ke::test::SetInputTexts(*form, inputs);
    ke::test::FieldEdit(*form, ke::Field::lam).setText("0");
    BoxCloser closer;
    closer.arm();
    QTest::mouseClick(&ke::test::ComputeButton(*form), Qt::LeftButton);
    closer.disarm();
    const auto text = [&](ke::Field field) { return ke::test::FieldEdit(*form, field).text(); };
    Outcome outcome{{}, text(ke::Field::lam), text(ke::Field::k), text(ke::Field::h0)};
    for (const BoxCloser::Box& box : closer.boxes) outcome.boxes << box.title + ": " + box.text;
    return outcome;
  }

  static void announce(const QString& target, QWidget* window) {
    QEvent change(QEvent::LocaleChange);
    if (target == "window") {
      QCoreApplication::sendEvent(window, &change);
    } else {
      QCoreApplication::sendEvent(qApp, &change);
    }
  }

 private slots:
  void initTestCase() {
    if (!LocaleInstalled(kComma)) QFAIL("the ru_RU.UTF-8 locale is missing: run scripts/setup.sh, which generates it");
  }
  void cleanup() {
    form.reset();
    qputenv("LC_ALL", kPoint);
  }

  // The separator read at start-up: f = 200 (wavelength 1.5 m), NF = 8.
  void atStartUp_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("inputs");  // r, z0, h
    QTest::addColumn<QString>("box");         // empty: the command completes
    QTest::addColumn<QString>("lam");
    QTest::addColumn<QString>("h0");  // empty: not looked at

    // clang-format off
    QTest::newRow("',': r 100,0") << kComma << QStringList{"100,0", "30", "50"} << "" << "1,5" << " 102.470";
    QTest::newRow("',': every decimal with a comma")
        << kComma << QStringList{"100,0", "30,0", "-50,5"} << "" << "1,5" << " 102.470";
    QTest::newRow("',': r 10,5") << kComma << QStringList{"10,5", "3", "50"} << "" << "1,5" << "";
    QTest::newRow("',': 10.5 refused") << kComma << QStringList{"10.5", "3", "50"}
                                       << "'10.5' is not a valid floating point value." << "0" << "0";
    QTest::newRow("',': h 50.0 refused") << kComma << QStringList{"100", "30", "50.0"}
                                         << "'50.0' is not a valid floating point value." << "0" << "0";
    QTest::newRow("'.': r 10.5") << kPoint << QStringList{"10.5", "3", "50"} << "" << "1.5" << "";
    QTest::newRow("'.': r 100.0") << kPoint << QStringList{"100.0", "30", "50"} << "" << "1.5" << " 102.470";
    QTest::newRow("'.': 10,5 refused") << kPoint << QStringList{"10,5", "3", "50"}
                                       << "'10,5' is not a valid floating point value." << "0" << "0";
    // clang-format on
  }
  void atStartUp() {
    QFETCH(QString, locale);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(QString, lam);
    QFETCH(QString, h0);
    start(qPrintable(locale));
    QCOMPARE(form->decimalSeparator(), locale == kComma ? ',' : '.');
    const Outcome outcome = compute(QStringList{"200"} + inputs + QStringList{"8"});
    QCOMPARE(outcome.boxes, box.isEmpty() ? QStringList() : QStringList{"knife-edge: " + box});
    QCOMPARE(outcome.lam, lam);
    if (box.isEmpty()) QCOMPARE(outcome.k, QStringLiteral("   4.189"));  // always '.'
    if (!h0.isEmpty()) QCOMPARE(outcome.h0, h0);
  }

  // A change of the regional settings counts from its announcement on, whether the
  // window or the application receives it, and goes back the same way.
  void changeWhileRunning_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("announced to the window") << "window";
    QTest::newRow("announced to the application") << "application";
  }
  void changeWhileRunning() {
    QFETCH(QString, target);
    const QStringList comma = {"200", "10,5", "3", "50", "8"};
    const QStringList point = {"200", "10.5", "3", "50", "8"};
    const QString refusedComma = "knife-edge: '10,5' is not a valid floating point value.";
    const QString refusedPoint = "knife-edge: '10.5' is not a valid floating point value.";
    start(kPoint);
    QCOMPARE(compute(comma).boxes, QStringList{refusedComma});

    // Not announced yet: the separator read at start-up still holds.
    qputenv("LC_ALL", kComma);
    QCOMPARE(compute(comma).boxes, QStringList{refusedComma});

    announce(target, form.get());
    QCOMPARE(ke::test::VariantSelectorOf(*form).decimalSeparator(), QChar(','));  // the selector types it too
    Outcome outcome = compute(comma);
    QCOMPARE(outcome.boxes, QStringList());
    QCOMPARE(outcome.lam, QStringLiteral("1,5"));
    QCOMPARE(compute(point).boxes, QStringList{refusedPoint});

    qputenv("LC_ALL", kPoint);
    announce(target, form.get());
    outcome = compute(point);
    QCOMPARE(outcome.boxes, QStringList());
    QCOMPARE(outcome.lam, QStringLiteral("1.5"));
    QCOMPARE(compute(comma).boxes, QStringList{refusedComma});
  }
};

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
