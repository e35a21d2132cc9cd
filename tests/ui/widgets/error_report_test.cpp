// SPDX-License-Identifier: MIT
// The text of the application's error report: a full stop after a message that ends in
// none, and a message longer than the box shows cut in its middle.
#include <QTest>

#include "ui/widgets/error_report.h"

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void reportBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("dot appended") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("ends in ')'") << "f(x)" << "f(x)";
    QTest::newRow("empty") << "" << "";
    // clang-format on
    const QString whole = QString(399, 'x');  // 400 with the dot: shown whole
    // clang-format off
    QTest::newRow("400 characters whole") << whole << whole + ".";
    QTest::newRow("401 characters cut")
        << QString(200, 'a') + QString(200, 'b') << QString(200, 'a') + QChar(0x2026) + QString(198, 'b') + ".";
    QTest::newRow("non-ASCII kept whole") << "'Ё' is not a valid integer value" << "'Ё' is not a valid integer value.";
    // clang-format on
  }
  void reportBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ke::ui::ReportBoxText(message.toStdString()), shown);
  }

  // A surrogate pair at either cut is left out whole, and the text never grows beyond its
  // bound: 10 in all here, 5 before the mark and 4 after it where no pair is cut.
  void cutKeepsPairsWithinTheBound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");
    const QString pair = QStringLiteral("😀");
    QTest::newRow("no pair") << QStringLiteral("abcdefghijklmnop") << QStringLiteral("abcde…mnop");
    QTest::newRow("a pair across the head's cut")
        << QStringLiteral("abcd") + pair + QStringLiteral("fghijklmnop") << QStringLiteral("abcd…lmnop");
    QTest::newRow("a pair across the tail's cut")
        << QStringLiteral("abcdefghijk") + pair + QStringLiteral("nop") << QStringLiteral("abcde…nop");
  }
  void cutKeepsPairsWithinTheBound() {
    QFETCH(QString, text);
    QFETCH(QString, cut);
    QCOMPARE(ke::ui::CutInTheMiddle(text, 10), cut);
  }
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
