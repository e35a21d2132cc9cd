// SPDX-License-Identifier: MIT
// The text of the application's error report: a full stop after a message that ends in
// none, and a message longer than the box shows cut in its middle.
#include <QtTest>

#include "ui/widgets/error_report.h"

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void reportBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dot appended") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("ends in ')'") << "f(x)" << "f(x)";
    QTest::newRow("empty") << "" << "";
    const QString whole = QString(399, 'x');  // 400 with the dot: shown whole
    QTest::newRow("400 characters whole") << whole << whole + ".";
    QTest::newRow("401 characters cut")
        << QString(200, 'a') + QString(200, 'b') << QString(200, 'a') + QChar(0x2026) + QString(198, 'b') + ".";
    QTest::newRow("non-ASCII kept whole") << "'Ё' is not a valid integer value" << "'Ё' is not a valid integer value.";
  }
  void reportBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ke::ui::ReportBoxText(message.toStdString()), shown);
  }
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
