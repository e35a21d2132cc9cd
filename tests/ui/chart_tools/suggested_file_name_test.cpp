// SPDX-License-Identifier: MIT
// The file names suggested from the case for a chart's picture or data: the inputs as the
// fields show them, made safe for every file system and cut to one name of under 255
// bytes.
#include <QFileInfo>
#include <QTest>

#include "command/recorded_view.h"
#include "ui/chart_tools/suggested_file_name.h"

Q_DECLARE_METATYPE(ke::ChartId)

class SuggestedFileNameTest : public QObject {
  Q_OBJECT

 private slots:
  void suggestedName_data() {
    QTest::addColumn<QStringList>("fields");  // f, r, z0, h as the fields show them
    QTest::addColumn<ke::ChartId>("chart");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    const QString nines(1 << 20, u'9');
    // clang-format off
    QTest::newRow("variant 1") << QStringList{"100", "100", "10", "50"} << ke::ChartId::Attenuation << "png"
                               << "knife-edge-f100-r100-z10-h50-attenuation.png";
    QTest::newRow("variant 2, negative h") << QStringList{"150", "100", "20", "-50"} << ke::ChartId::CrossSection << "csv"
                                           << "knife-edge-f150-r100-z20-h-50-cross-section.csv";
    QTest::newRow("start") << QStringList{"0", "0", "0", "0"} << ke::ChartId::LongitudinalSection << "svg"
                           << "knife-edge-f0-r0-z0-h0-longitudinal.svg";
    QTest::newRow("padding and a decimal comma") << QStringList{" 100 ", "\t2,5", "0.5", ".5"} << ke::ChartId::Attenuation
                                                 << "png" << "knife-edge-f100-r2,5-z0.5-h.5-attenuation.png";
    QTest::newRow("empty fields") << QStringList{"", "", "", ""} << ke::ChartId::Attenuation << "png"
                                  << "knife-edge-f-r-z-h-attenuation.png";
    QTest::newRow("path separators") << QStringList{"../../etc", "a/b", "c\\d", "/"} << ke::ChartId::Attenuation << "png"
                                     << "knife-edge-f.._.._etc-ra_b-zc_d-h_-attenuation.png";
    QTest::newRow("refused by FAT") << QStringList{"1:2", "*?", "\"<>\"", "|"} << ke::ChartId::Attenuation << "png"
                                    << "knife-edge-f1_2-r__-z____-h_-attenuation.png";
    QTest::newRow("controls and blanks inside") << QStringList{"1\n2", "a b", "x\u00A0y", "\x7F"} << ke::ChartId::Attenuation
                                                << "png" << "knife-edge-f1_2-ra_b-zx_y-h_-attenuation.png";
    QTest::newRow("a right-to-left override cannot fake the suffix")
        << QStringList{"100", "100", "10", "\u202Egnp.exe"} << ke::ChartId::Attenuation << "png"
        << "knife-edge-f100-r100-z10-h_gnp.exe-attenuation.png";
    QTest::newRow("a megabyte of digits") << QStringList{nines, "100", "10", "50"} << ke::ChartId::Attenuation << "png"
                                          << "knife-edge-f" + QString(32, u'9') + "-r100-z10-h50-attenuation.png";
    // clang-format on
    // 2 bytes a letter: 16 letters fit; 4 bytes an emoji: the cut never splits its pair.
    QTest::newRow("letters of another script")
        << QStringList{QString::fromUtf8("сто") + QString(20, QChar(0x0444)), "1", "1", "1"} << ke::ChartId::Attenuation
        << "png" << QString::fromUtf8("knife-edge-fсто") + QString(13, QChar(0x0444)) + "-r1-z1-h1-attenuation.png";
    QTest::newRow("emoji at the cut") << QStringList{QString(30, u'1') + QString::fromUtf8("😀"), "1", "1", "1"}
                                      << ke::ChartId::Attenuation << "png"
                                      << "knife-edge-f" + QString(30, u'1') + "-r1-z1-h1-attenuation.png";
  }
  void suggestedName() {
    QFETCH(QStringList, fields);
    QFETCH(ke::ChartId, chart);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    ke::RecordedView view;
    const ke::Field order[] = {ke::Field::f, ke::Field::r, ke::Field::z0, ke::Field::h};
    for (int i = 0; i < 4; ++i) view.SetFieldText(order[i], fields[i].toStdString());
    const QString suggested = ke::ui::SuggestedFileName(view, chart, suffix);
    QCOMPARE(suggested, name);
    QVERIFY(suggested.toUtf8().size() < 255);
  }

  // What the field texts cannot carry through the view's UTF-8 but a QString can.
  void safeNamePart() {
    QCOMPARE(ke::ui::SafeNamePart(QString(QChar(0xD800)) + "1" + QChar(0xDC00)), QStringLiteral("_1_"));
    QCOMPARE(ke::ui::SafeNamePart(QString(QChar(0xFFFE))), QStringLiteral("_"));         // a non-character
    QCOMPARE(ke::ui::SafeNamePart(QString::fromUtf8("\u200B5")), QStringLiteral("_5"));  // zero-width space
  }

  // However long and strange the texts, the name is one file name of under 255 bytes.
  void longestName() {
    ke::RecordedView view;
    const QString longest(1000, QChar(0x4E00));  // 3 bytes each in UTF-8
    for (ke::Field field : {ke::Field::f, ke::Field::r, ke::Field::z0, ke::Field::h}) {
      view.SetFieldText(field, longest.toStdString());
    }
    const QString name = ke::ui::SuggestedFileName(view, ke::ChartId::CrossSection, u"csv");
    QVERIFY(name.toUtf8().size() < 255);
    QVERIFY(name.endsWith("-cross-section.csv"));
    QCOMPARE(QFileInfo(name).fileName(), name);
  }
};

QTEST_MAIN(SuggestedFileNameTest)
#include "suggested_file_name_test.moc"
