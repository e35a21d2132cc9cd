// SPDX-License-Identifier: MIT
// The keyboard shortcuts of Compute and Clear on the real window: each key from each place
// the focus can be, that a key runs what the button runs (the error report included),
// that the focus stays, and that Enter alone still starts nothing.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/command_shortcuts.h"
#include "ui/window/main_window.h"

using ke::test::ClearButton;
using ke::test::ComputeButton;
using ke::ui::MainWindow;

namespace {

const QStringList kFocusNames = {"textf",  "textr",   "textz0", "texth",  "textNF",  "textlam", "textk",
                                 "texth0", "texthpr", "textVf", "textdb", "Button1", "Button2", "SpinEdit1"};
const QStringList kVariant1Results = {"3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"};

// FocusedButton, in the table of keys only: the command of the focused button, if any.
enum class Command { None, Compute, Clear, Other, FocusedButton };

}  // namespace

Q_DECLARE_METATYPE(Command)

class CommandShortcutsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  QWidget* widget(const QString& name) { return form->findChild<QWidget*>(name); }
  QStringList inputs() const { return ke::test::InputTexts(*form); }
  QStringList results() const { return ke::test::ResultTexts(*form); }
  void loadVariant1() {
    ke::test::VariantSelectorOf(*form).setText(QStringLiteral("1"));
    QCOMPARE(inputs(), (QStringList{"100", "100", "10", "50", "8"}));
  }
  // The command that ran on variant 1's inputs, told by all eleven fields: Compute fills
  // the results, Clear writes "0" into every field, no command leaves them as they were.
  // Anything else (a field that lost a word, say) is Other.
  Command commandRun() const {
    const QStringList variant1 = {"100", "100", "10", "50", "8"};
    if (inputs() == variant1 && results() == kVariant1Results) return Command::Compute;
    if (inputs() == QStringList(5, "0") && results() == QStringList(6, "0")) return Command::Clear;
    if (inputs() == variant1 && results() == QStringList(6, "0")) return Command::None;
    return Command::Other;
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  void cleanup() { form.reset(); }

  void tooltips() {
    QCOMPARE(ComputeButton(*form).toolTip(), QString::fromUtf8("Вычислить (F9, Ctrl+Enter)"));
    QCOMPARE(ClearButton(*form).toolTip(), QString::fromUtf8("Очистить (Ctrl+Shift+Delete)"));
    // The captions stay as designed.
    QCOMPARE(ComputeButton(*form).text(), QString::fromUtf8("Вычислить"));
    QCOMPARE(ClearButton(*form).text(), QString::fromUtf8("Очистить"));
  }

  // Every key from every place of the focus order. The fields show what the command
  // wrote and nothing more: Ctrl+Shift+Delete deletes nothing, Ctrl+Enter types nothing.
  // Enter, Return and keypad Enter alone run nothing, except on a focused button, which
  // they press; Ctrl+Delete clears from a button (in a text field it edits the field:
  // ctrlDeleteEditsTheField).
  void keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Command>("command");
    const struct {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      Command command;
    } keys[] = {
        {"F9", Qt::Key_F9, Qt::NoModifier, Command::Compute},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, Command::Compute},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, Command::Compute},
        {"Ctrl+Shift+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, Command::Clear},
        {"Ctrl+Shift+keypad Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier,
         Command::Clear},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, Command::FocusedButton},
        {"Return", Qt::Key_Return, Qt::NoModifier, Command::FocusedButton},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, Command::FocusedButton},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, Command::None},
        {"F9 with Shift", Qt::Key_F9, Qt::ShiftModifier, Command::None},
    };
    for (const auto& k : keys) {
      for (const QString& focus : kFocusNames) {
        const bool button = focus.startsWith(QLatin1String("Button"));
        if (k.key == Qt::Key_Delete && k.modifiers == Qt::ControlModifier && !button) continue;
        const Command command = k.command != Command::FocusedButton ? k.command
                                : k.key == Qt::Key_Delete           ? Command::Clear
                                : focus == QLatin1String("Button1") ? Command::Compute
                                : focus == QLatin1String("Button2") ? Command::Clear
                                                                    : Command::None;
        QTest::addRow("%s in %s", k.name, qPrintable(focus))
            << focus << static_cast<int>(k.key) << static_cast<int>(k.modifiers) << command;
      }
    }
  }
  void keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Command, command);
    loadVariant1();
    QWidget* target = widget(focus);
    QVERIFY(target != nullptr);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (edit != nullptr) edit->setCursorPosition(0);
    BoxCloser closer;
    closer.arm();
    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    closer.disarm();
    QCOMPARE(closer.boxes.size(), std::size_t{0});
    QCOMPARE(commandRun(), command);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(ke::test::VariantSelectorOf(*form).text(), QStringLiteral("1"));  // no command writes it
  }

  // In a text field Ctrl+Delete deletes the next word, as in every text field, and clears
  // nothing; Ctrl+Shift+Delete still clears from there.
  void ctrlDeleteEditsTheField_data() {
    QTest::addColumn<QString>("focus");
    for (const char* name : ke::test::kFieldNames) QTest::newRow(name) << QString::fromLatin1(name);
  }
  void ctrlDeleteEditsTheField() {
    QFETCH(QString, focus);
    loadVariant1();
    auto* edit = qobject_cast<QLineEdit*>(widget(focus));
    QVERIFY(edit != nullptr);
    edit->setText(QStringLiteral("100 200"));
    edit->setFocus();
    edit->setCursorPosition(0);
    const QStringList before = ke::test::FieldTexts(*form);
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier);
    QVERIFY2(!edit->text().startsWith(QLatin1String("100")) && edit->text().contains(QLatin1String("200")),
             qPrintable(edit->text()));
    const QStringList after = ke::test::FieldTexts(*form);
    for (qsizetype i = 0; i < before.size(); ++i) {
      if (ke::test::kFieldNames[static_cast<std::size_t>(i)] != focus) QCOMPARE(after[i], before[i]);
    }
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(commandRun(), Command::Clear);
  }

  // A key runs the button's handler through the same wrapper: an error is reported in
  // the same box as after a click.
  void errorsAreReportedAsAfterAClick_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("not a number") << QStringList{"100", "abc", "10", "50", "8"};
    QTest::newRow("division by zero") << QStringList{"100", "100", "100", "50", "8"};
  }
  void errorsAreReportedAsAfterAClick() {
    QFETCH(QStringList, fields);
    ke::test::SetInputTexts(*form, fields);
    BoxCloser closer;
    closer.arm();
    QTest::mouseClick(&ComputeButton(*form), Qt::LeftButton);
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const BoxCloser::Box clicked = closer.boxes.front();
    const QStringList afterClick = results();

    ClearButton(*form).click();
    ke::test::SetInputTexts(*form, fields);
    // The closed box hands the activation back (the offscreen platform needs telling).
    QVERIFY(ke::test::MakeActive(*form));
    QLineEdit& f = ke::test::FieldEdit(*form, ke::Field::f);
    f.setFocus();
    closer.arm();
    QTest::keyClick(&f, Qt::Key_F9);
    closer.disarm();
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes.front().title, clicked.title);
    QCOMPARE(closer.boxes.front().text, clicked.text);
    QCOMPARE(closer.boxes.front().icon, QMessageBox::Critical);
    QCOMPARE(results(), afterClick);
  }
};

QTEST_MAIN(CommandShortcutsTest)
#include "command_shortcuts_test.moc"
