// SPDX-License-Identifier: MIT
// Qt's own texts in the window follow the window's language, whatever the locale (the
// test runs under a Russian locale and under LC_ALL=C.UTF-8): for the Russian window the
// fields' context menu and the error box's button are Russian, and for the English one
// they stay Qt's English.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <memory>

#include "support/box_closer.h"
#include "support/window_controls.h"
#include "ui/texts/qt_translations.h"
#include "ui/widgets/error_report.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));

// The texts of a field's context menu, without the '&' marks and shortcuts.
QStringList ContextMenuTexts(QLineEdit* edit) {
  std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  return texts;
}

// What the error box that Compute shows for a refused input offers in Qt's own texts:
// its button, then the context menu of its text.
QStringList ErrorBoxTexts(MainWindow& form) {
  QStringList texts;
  BoxCloser closer;
  closer.look = [&](QMessageBox& box) {
    texts << box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&'));
    if (auto* view = box.findChild<QTextEdit*>(ke::ui::kReportTextViewName)) {
      std::unique_ptr<QMenu> menu(view->createStandardContextMenu());
      for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
  };
  closer.arm();
  ke::test::FieldEdit(form, ke::Field::f).setText(QStringLiteral("abc"));
  ke::test::ComputeButton(form).click();
  closer.disarm();
  return texts;
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void russianWindow() {
    QVERIFY2(ke::ui::InstallQtTranslations(*qApp, ke::Language::Russian),
             "no qtbase_ru.qm (scripts/setup.sh installs qt6-translations-l10n)");
    MainWindow form(ke::test::kApplicationTitle);
    form.show();
    const QStringList menu = ContextMenuTexts(&ke::test::FieldEdit(form, ke::Field::f));
    QCOMPARE(menu.size(), 7);  // undo, redo, cut, copy, paste, delete, select all
    for (const QString& text : menu) QVERIFY2(text.contains(kCyrillic), qPrintable(menu.join(", ")));
    // The button: Qt's Russian text, which keeps the Latin "OK"; the text's menu (copy,
    // select all) is Russian.
    const QStringList box = ErrorBoxTexts(form);
    QCOMPARE(box.size(), 3);
    QCOMPARE(box[0], QCoreApplication::translate("QPlatformTheme", "OK"));
    for (const QString& text : box.mid(1)) QVERIFY2(text.contains(kCyrillic), qPrintable(box.join(", ")));
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(translator);
  }

  void englishWindow() {
    QVERIFY(!ke::ui::InstallQtTranslations(*qApp, ke::Language::English));
    MainWindow form(ke::test::kApplicationTitle);
    form.show();
    QCOMPARE(ContextMenuTexts(&ke::test::FieldEdit(form, ke::Field::f)),
             (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    QCOMPARE(ErrorBoxTexts(form), (QStringList{"OK", "Copy", "Select All"}));
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
