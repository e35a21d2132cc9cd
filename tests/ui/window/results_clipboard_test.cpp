// SPDX-License-Identifier: MIT
// The inputs and results to the clipboard: the exact text after variant 1 and Compute,
// the text of unusual field contents, Ctrl+Shift+C from every place of the focus, and
// the context menus of the fields and captions that offer it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/texts/case_text.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"
#include "ui/window/results_clipboard.h"

using ke::ui::MainWindow;

namespace {

const QString kVariant1Text = QString::fromUtf8(
    "Исходные данные:\n"
    "Частота передатчика, f: 100 МГц\n"
    "Удаление приемника, r: 100 км\n"
    "Удаление препятствия, z0: 10 км\n"
    "Величина просвета, h: 50 м\n"
    "Число зон Френеля: 8\n"
    "Результаты:\n"
    "Длина волны: 3 м\n"
    "Волновое число: 2.094\n"
    "Величина просвета (множ.ослаб. = 1): 94.868 м\n"
    "Приведенная величина просвета: -0.430\n"
    "Множитель ослабления: 0.759 раз\n"
    "Множитель ослабления: -2.397 дБ\n");

const QStringList kFocusNames = {"textf",  "textr",   "textz0", "texth",  "textNF",  "textlam", "textk",
                                 "texth0", "texthpr", "textVf", "textdb", "Button1", "Button2", "SpinEdit1"};

// The panel's labels whose menu offers the copy: every caption, unit and heading.
const QStringList kPanelLabelNames = {"Label1",  "Label2",  "Label16", "Label3",  "Label18", "Label4",
                                      "Label19", "Label5",  "Label20", "Label6",  "Label7",  "Label8",
                                      "Label21", "Label9",  "Label10", "Label14", "Label22", "Label11",
                                      "Label13", "Label12", "Label23", "Label24"};

// Opens `widget`'s context menu as a right click would and hands the menu, while it is
// shown, to `inspect`; the menu is closed afterwards unless `inspect` triggered an item.
void WithContextMenu(QWidget* widget, const std::function<void(QMenu*)>& inspect) {
  bool seen = false;
  QTimer::singleShot(0, widget, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    seen = true;
    inspect(menu);
    if (menu->isVisible()) menu->close();
  });
  const QPoint pos(2, 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
  QApplication::sendEvent(widget, &event);
  QVERIFY2(seen, qPrintable(widget->objectName()));
}

// The offscreen platform notes that a menu cannot raise itself or grab the keyboard, for
// every menu shown.
QtMessageHandler previousHandler = nullptr;
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previousHandler(type, context, message);
}

}  // namespace

class ResultsClipboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  void computeVariant1() {
    ke::test::VariantSelectorOf(*form).setText(QStringLiteral("1"));
    QTest::mouseClick(&ke::test::ComputeButton(*form), Qt::LeftButton);
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::db).text(), QStringLiteral("  -2.397"));
  }
  QAction* copyAction() { return form->findChild<QAction*>(QStringLiteral("copyResultsAction")); }

 private slots:
  void initTestCase() {
    qputenv("LC_ALL", "C.UTF-8");
    previousHandler = qInstallMessageHandler(DropPlatformNotes);
  }

  void init() {
    QVERIFY(ke::test::OpenActiveWindow(form));
    QApplication::clipboard()->clear();
  }
  void cleanup() { form.reset(); }

  // Ctrl+Shift+C from every place of the focus copies the case exactly as shown.
  void shortcutAfterVariant1Compute_data() {
    QTest::addColumn<QString>("focus");
    for (const QString& name : kFocusNames) QTest::newRow(qPrintable(name)) << name;
  }
  void shortcutAfterVariant1Compute() {
    QFETCH(QString, focus);
    computeVariant1();
    auto* target = form->findChild<QWidget*>(focus);
    target->setFocus();
    auto* edit = qobject_cast<QLineEdit*>(target);
    const QString before = edit != nullptr ? edit->text() : QString();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), kVariant1Text);
    if (edit != nullptr) QCOMPARE(edit->text(), before);  // the key types nothing
    QCOMPARE(QApplication::focusWidget(), target);
  }

  // The text of field contents the commands do not write: the user may type anything.
  void text_data() {
    QTest::addColumn<QStringList>("fields");  // the eleven texts, in the order of Field
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << QStringList(11, "0")
                           << QString::fromUtf8(
                                  "Исходные данные:\n"
                                  "Частота передатчика, f: 0 МГц\n"
                                  "Удаление приемника, r: 0 км\n"
                                  "Удаление препятствия, z0: 0 км\n"
                                  "Величина просвета, h: 0 м\n"
                                  "Число зон Френеля: 0\n"
                                  "Результаты:\n"
                                  "Длина волны: 0 м\n"
                                  "Волновое число: 0\n"
                                  "Величина просвета (множ.ослаб. = 1): 0 м\n"
                                  "Приведенная величина просвета: 0\n"
                                  "Множитель ослабления: 0 раз\n"
                                  "Множитель ослабления: 0 дБ\n");
    // Padding goes, a decimal comma and inner blanks stay, an empty field has no unit, a
    // line break in a pasted text is a blank, so each field keeps its line.
    QTest::newRow("typed texts") << QStringList{" 2,5 ", "", "1\n2", "a b", "\t8", "x\r\ny", "", "", "", "", "\u2028"}
                                 << QString::fromUtf8(
                                        "Исходные данные:\n"
                                        "Частота передатчика, f: 2,5 МГц\n"
                                        "Удаление приемника, r:\n"
                                        "Удаление препятствия, z0: 1 2 км\n"
                                        "Величина просвета, h: a b м\n"
                                        "Число зон Френеля: 8\n"
                                        "Результаты:\n"
                                        "Длина волны: x  y м\n"
                                        "Волновое число:\n"
                                        "Величина просвета (множ.ослаб. = 1):\n"
                                        "Приведенная величина просвета:\n"
                                        "Множитель ослабления:\n"
                                        "Множитель ослабления:\n");
  }
  void text() {
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    ke::RecordedView view;
    for (int i = 0; i < ke::kFieldCount; ++i) view.SetFieldText(static_cast<ke::Field>(i), fields[i].toStdString());
    QCOMPARE(ke::ui::ResultsText(view), text);
  }

  // Regression: f = 200 typed after variant 1's Compute was copied with the wavelength of
  // 100 MHz. The copy describes the case the results belong to, the last completed
  // Compute, and says in one more line when the inputs have been changed since; a result
  // typed over is not the case's either.
  void copiesTheComputedCase() {
    computeVariant1();
    copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), kVariant1Text);
    ke::test::FieldEdit(*form, ke::Field::f).setText(QStringLiteral("200"));
    ke::test::FieldEdit(*form, ke::Field::lam).setText(QStringLiteral("3.0"));
    copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             kVariant1Text + QString::fromUtf8("Исходные данные в полях изменены после расчёта (Частота "
                                               "передатчика, f): результаты относятся к данным выше.\n"));
    // Only a changed result: the inputs are the case's, no such line.
    ke::test::FieldEdit(*form, ke::Field::f).setText(QStringLiteral("100"));
    copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), kVariant1Text);
    // After Clear there is no case: nothing to copy, the clipboard keeps what it had.
    ke::test::ClearButton(*form).click();
    QVERIFY(!copyAction()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  }

  void action() {
    QAction* action = copyAction();
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QString::fromUtf8("Копировать исходные данные и результаты"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
  }

  // Every field keeps its own menu and gains the copy at its end; the item copies.
  void fieldMenus_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kFocusNames.mid(0, 11)) QTest::newRow(qPrintable(name)) << name;
  }
  void fieldMenus() {
    QFETCH(QString, name);
    computeVariant1();
    auto* edit = form->findChild<QLineEdit*>(name);
    edit->selectAll();
    // The field's own menu, as Qt builds it for the field as it is.
    QStringList standard;
    {
      const std::unique_ptr<QMenu> own(edit->createStandardContextMenu());
      for (QAction* a : own->actions()) standard << a->text();
    }
    QVERIFY(standard.size() >= 5);
    WithContextMenu(edit, [&](QMenu* menu) {
      const QList<QAction*> actions = menu->actions();
      QStringList texts;
      for (QAction* a : actions) texts << a->text();
      QCOMPARE(texts.mid(0, standard.size()), standard);
      QCOMPARE(actions.size(), standard.size() + 2);
      QVERIFY(actions[actions.size() - 2]->isSeparator());
      QCOMPARE(actions.last(), copyAction());
      actions.last()->trigger();
      menu->close();
    });
    QCOMPARE(QApplication::clipboard()->text(), kVariant1Text);
  }

  // The captions, units and headings offer the copy, and after it the tool window items
  // the window gives them (the series of computations).
  void labelMenus_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kPanelLabelNames) QTest::newRow(qPrintable(name)) << name;
  }
  void labelMenus() {
    QFETCH(QString, name);
    computeVariant1();
    auto* label = form->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    WithContextMenu(label, [&](QMenu* menu) {
      const QList<QAction*> actions = menu->actions();
      QCOMPARE(actions.size(), 3);
      QCOMPARE(actions.first(), copyAction());
      QVERIFY(actions[1]->isSeparator());
      QCOMPARE(actions[2]->objectName(), QStringLiteral("openSeriesWindowAction"));
      menu->actions().first()->trigger();
      menu->close();
    });
    QCOMPARE(QApplication::clipboard()->text(), kVariant1Text);
  }
};

QTEST_MAIN(ResultsClipboardTest)
#include "results_clipboard_test.moc"
