// SPDX-License-Identifier: MIT
// The error report's caption from the program file's path.
#include <QTest>

#include "ui/window/application_title.h"

// Each table row runs one path through ApplicationTitle and compares the caption returned with the
// row's expected title.
class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void nameWithoutFolderCutAtFirstDotLowerCaseAfterFirst_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("a Unix path") << "/usr/bin/knife-edge" << "knife-edge";
    QTest::newRow("a Windows path, upper case") << "C:\\X\\KNIFE.EXE" << "Knife";
    // The folder goes first, so its dot cuts nothing; Knife.Edge.exe then ends at its first dot,
    // not its last.
    QTest::newRow("two dots") << "./Knife.Edge.exe" << "Knife";
    QTest::newRow("no folder") << "KNIFEEDGE" << "Knifeedge";
    // Nothing follows the last slash, so the title is empty.
    QTest::newRow("a folder alone") << "/opt/x/" << "";
    // clang-format on
  }
  void nameWithoutFolderCutAtFirstDotLowerCaseAfterFirst() {
    QFETCH(QString, path);
    QTEST(QString::fromStdString(ke::ui::ApplicationTitle(path.toStdString())), "title");
  }
};

// Runs without an application object.
QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
