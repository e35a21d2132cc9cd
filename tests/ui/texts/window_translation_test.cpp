// SPDX-License-Identifier: MIT
// The window's English translation: the .ts file kept in the repository has every text
// translated, in English and in the shape of its source; the translation embedded in the
// program loads; the English tables the command line prints with say exactly what the
// window's translation says; and without English asked for, every text stays Russian.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "command/field_captions.h"
#include "command/message_text.h"
#include "ui/texts/window_text.h"

namespace {

struct TsMessage {
  QString context, source, translation, type;
};

// The messages of a Qt Linguist file, or a failure.
std::vector<TsMessage> ReadTs(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot open " + path;
    return {};
  }
  std::vector<TsMessage> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      TsMessage message;
      message.context = context;
      while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
          message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
          message.type = xml.attributes().value(QLatin1String("type")).toString();
          message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
          xml.skipCurrentElement();
        }
      }
      messages.push_back(message);
    }
  }
  if (xml.hasError()) error = xml.errorString();
  return messages;
}

using ke::ui::Text;

const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));

// The placeholders %1 ... %99 of a text, as a set.
std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

qsizetype LeadingBlanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text.at(n) == u' ') ++n;
  return n;
}
qsizetype TrailingBlanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text.at(text.size() - 1 - n) == u' ') ++n;
  return n;
}

}  // namespace

class WindowTranslationTest : public QObject {
  Q_OBJECT

 private:
  QTranslator englishTranslator;

 private slots:
  // Every source text of the .ts is translated: none unfinished (a new text that lupdate
  // took in), none vanished or obsolete (a text the sources no longer have), none empty;
  // each in English, with the placeholders, line breaks and edge blanks of its source
  // ("Приведенная " is the first line of a caption that goes on after one blank).
  void everyTextIsTranslated() {
    QString error;
    const std::vector<TsMessage> messages = ReadTs(QStringLiteral(KNIFE_TRANSLATION_TS), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.empty());
    for (const TsMessage& m : messages) {
      const QByteArray what = (m.context + ": " + m.source).toUtf8();
      QVERIFY2(m.type.isEmpty(), what + " is " + m.type.toUtf8());
      QVERIFY2(!m.translation.isEmpty(), what + " has no translation");
      QVERIFY2(!m.translation.contains(kCyrillic), what + " -> " + m.translation.toUtf8());
      QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), what + " -> " + m.translation.toUtf8());
      QVERIFY2(m.translation.count(u'\n') == m.source.count(u'\n'), what + " -> " + m.translation.toUtf8());
      QVERIFY2(LeadingBlanks(m.translation) == LeadingBlanks(m.source) &&
                   TrailingBlanks(m.translation) == TrailingBlanks(m.source),
               what + " -> '" + m.translation.toUtf8() + "'");
    }
  }

  // Before English is installed every text is its Russian source, and asking for Russian
  // installs nothing: the window is Russian in every locale unless English is asked for.
  void russianNeedsNoTranslation() {
    QVERIFY(ke::ui::WindowTranslationFile(ke::Language::Russian).isEmpty());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(ke::ui::InstallWindowTranslation(*QCoreApplication::instance(), ke::Language::Russian));
    QCOMPARE(ke::ui::WindowText("Вычислить"), QStringLiteral("Вычислить"));
    QCOMPARE(ke::ui::WindowText(ke::kMissingInputMessage), Text(ke::kMissingInputMessage));
    QLocale::setDefault(QLocale::c());
  }

  void embeddedTranslationLoads() {
    QVERIFY(englishTranslator.load(ke::ui::WindowTranslationFile(ke::Language::English)));
    QVERIFY(QCoreApplication::installTranslator(&englishTranslator));
    QCOMPARE(ke::ui::WindowText("Вычислить"), QStringLiteral("Compute"));
    QCOMPARE(ke::ui::WindowText("V.1.1"), QStringLiteral("V.1.1"));  // no translation: as it is
  }

  // The command line's English captions and messages are the window's, text for text.
  void commandLineTablesAreTheTranslation_data() {
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    for (int i = 0; i < ke::kFieldCount; ++i) {
      const ke::FieldCaption& ru = ke::kRussianFieldCaptions[static_cast<std::size_t>(i)];
      const ke::FieldCaption& en = ke::kEnglishFieldCaptions[static_cast<std::size_t>(i)];
      const std::pair<std::string_view, std::string_view> parts[] = {
          {ru.firstLine, en.firstLine}, {ru.secondLine, en.secondLine}, {ru.unit, en.unit}};
      for (const auto& [r, e] : parts) {
        if (r.empty() && e.empty()) continue;
        QTest::addRow("field %d: %s", i, std::string(r).c_str()) << Text(r) << Text(e);
      }
    }
    for (const ke::MessageText& message : ke::kMessageTexts)
      QTest::addRow("message: %s", std::string(message.russian).c_str())
          << Text(message.russian) << Text(message.english);
  }
  void commandLineTablesAreTheTranslation() {
    // English installed as embeddedTranslationLoads installs it, when this runs alone.
    if (englishTranslator.isEmpty()) {
      QVERIFY(englishTranslator.load(ke::ui::WindowTranslationFile(ke::Language::English)));
      QVERIFY(QCoreApplication::installTranslator(&englishTranslator));
    }
    QFETCH(QString, russian);
    QFETCH(QString, english);
    QVERIFY(!russian.isEmpty());  // an English text where the window shows none
    QCOMPARE(ke::ui::WindowText(russian.toStdString()), english);
  }

  void cleanupTestCase() { QCoreApplication::removeTranslator(&englishTranslator); }
};

QTEST_GUILESS_MAIN(WindowTranslationTest)
#include "window_translation_test.moc"
