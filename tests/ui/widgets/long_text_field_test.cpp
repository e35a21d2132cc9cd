// SPDX-License-Identifier: MIT
// A field holding a megabyte: the line edit holds only a window of it, and every edit,
// move, selection, copy, paste and undo acts on the whole text at the right place. The
// text is a sequence of distinct-looking digits, so that an edit at a wrong place or a
// lost or doubled piece of the window shows in the comparison.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <memory>

#include "ui/widgets/long_text_field.h"

using ke::ui::LongTextField;

namespace {

constexpr qsizetype kMiB = 1 << 20;

// `length` digits in a sequence that does not repeat within a window.
QString Digits(qsizetype length) {
  QString text(length, u'0');
  std::uint32_t state = 12345;
  for (qsizetype i = 0; i < length; ++i) {
    state = state * 1103515245u + 12345u;
    text[i] = QChar(u'0' + (state >> 16) % 10);
  }
  return text;
}

void Type(QWidget& field, const QString& text) {
  for (const QChar c : text) QTest::keyClick(&field, c.toLatin1());
}

}  // namespace

class LongTextFieldTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<LongTextField> field;
  QString whole;

  // The line edit never holds much more than a window of the text.
  void checkWindowed() const {
    QVERIFY(field->windowed());
    QVERIFY2(field->text().size() <= 2 * LongTextField::kWindowLength,
             qPrintable(QString::number(field->text().size())));
    QCOMPARE(field->text(), field->wholeText().mid(field->windowStart(), field->text().size()));
  }

 private slots:
  void init() {
    whole = Digits(kMiB);
    field = std::make_unique<LongTextField>(QString());
    field->setWholeText(whole);
  }
  void cleanup() { field.reset(); }

  void aShortTextIsThePlainLineEdit() {
    field->setWholeText(QStringLiteral("12345"));
    QVERIFY(!field->windowed());
    QCOMPARE(field->text(), QStringLiteral("12345"));
    Type(*field, QStringLiteral("6"));
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QStringLiteral("12345"));
  }

  void holdsTheWholeTextInAWindow() {
    QCOMPARE(field->wholeText(), whole);
    QCOMPARE(field->wholeCursorPosition(), kMiB);
    checkWindowed();
  }

  // Typing, Backspace and Delete at the start, in the middle and at the end.
  void edits_data() {
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<int>("key");  // 0: type "5"
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<qsizetype>("removed");
    const qsizetype middle = kMiB / 2 + 77;
    QTest::newRow("type at the start") << qsizetype{0} << 0 << qsizetype{0} << QStringLiteral("5") << qsizetype{0};
    QTest::newRow("type in the middle") << middle << 0 << middle << QStringLiteral("5") << qsizetype{0};
    QTest::newRow("type at the end") << kMiB << 0 << kMiB << QStringLiteral("5") << qsizetype{0};
    QTest::newRow("Backspace in the middle")
        << middle << int(Qt::Key_Backspace) << middle - 1 << QString() << qsizetype{1};
    QTest::newRow("Backspace at the end") << kMiB << int(Qt::Key_Backspace) << kMiB - 1 << QString() << qsizetype{1};
    QTest::newRow("Backspace at the start")
        << qsizetype{0} << int(Qt::Key_Backspace) << qsizetype{0} << QString() << qsizetype{0};
    QTest::newRow("Delete at the start") << qsizetype{0} << int(Qt::Key_Delete) << qsizetype{0} << QString()
                                         << qsizetype{1};
    QTest::newRow("Delete in the middle") << middle << int(Qt::Key_Delete) << middle << QString() << qsizetype{1};
    QTest::newRow("Delete at the end") << kMiB << int(Qt::Key_Delete) << kMiB << QString() << qsizetype{0};
  }
  void edits() {
    QFETCH(qsizetype, position);
    QFETCH(int, key);
    QFETCH(qsizetype, at);
    QFETCH(QString, inserted);
    QFETCH(qsizetype, removed);
    field->setWholeCursorPosition(position);
    if (key == 0) {
      Type(*field, QStringLiteral("5"));
    } else {
      QTest::keyClick(field.get(), static_cast<Qt::Key>(key));
    }
    QCOMPARE(field->wholeText(), QString(whole).replace(at, removed, inserted));
    QCOMPARE(field->wholeCursorPosition(), at + inserted.size());
    checkWindowed();
  }

  // Left and Right across many windows' edges; what is typed lands where the cursor is.
  void theWindowFollowsTheCursor() {
    field->setWholeCursorPosition(kMiB / 2);
    const qsizetype steps = 3 * LongTextField::kWindowLength + 11;
    for (qsizetype i = 0; i < steps; ++i) QTest::keyClick(field.get(), Qt::Key_Left);
    QCOMPARE(field->wholeCursorPosition(), kMiB / 2 - steps);
    Type(*field, QStringLiteral("x"));
    for (qsizetype i = 0; i < steps; ++i) QTest::keyClick(field.get(), Qt::Key_Right);
    Type(*field, QStringLiteral("y"));
    QString expected = whole;
    expected.insert(kMiB / 2, u'y').insert(kMiB / 2 - steps, u'x');
    QCOMPARE(field->wholeText(), expected);
    checkWindowed();
    // A cursor placed in the window by the mouse moves the window too.
    field->setWholeCursorPosition(kMiB / 4);
    field->setCursorPosition(3);
    QCoreApplication::processEvents();
    QCOMPARE(field->wholeCursorPosition(), kMiB / 4 - LongTextField::kWindowLength / 2 + 3);
    QVERIFY(field->cursorPosition() >= LongTextField::kWindowMargin);
  }

  void homeAndEndReachTheEnds() {
    field->setWholeCursorPosition(kMiB / 3);
    QTest::keyClick(field.get(), Qt::Key_Home);
    QCOMPARE(field->wholeCursorPosition(), 0);
    Type(*field, QStringLiteral("1"));
    QTest::keyClick(field.get(), Qt::Key_End);
    QCOMPARE(field->wholeCursorPosition(), kMiB + 1);
    Type(*field, QStringLiteral("2"));
    QCOMPARE(field->wholeText(), u'1' + whole + u'2');
  }

  // Select all, Shift+Home and Shift+End select beyond the window; copy gives what they
  // selected, and cut, typing, Backspace and paste replace it.
  void selectionsWiderThanTheWindow_data() {
    QTest::addColumn<QKeyCombination>("select");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    const qsizetype cursor = kMiB / 3;
    QTest::newRow("select all") << QKeyCombination(Qt::ControlModifier, Qt::Key_A) << qsizetype{0} << kMiB;
    QTest::newRow("Shift+Home") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Home) << qsizetype{0} << cursor;
    QTest::newRow("Shift+End") << QKeyCombination(Qt::ShiftModifier, Qt::Key_End) << cursor << kMiB - cursor;
  }
  void selectionsWiderThanTheWindow() {
    QFETCH(QKeyCombination, select);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    const auto selectIt = [&] {
      field->setWholeText(whole);
      field->setWholeCursorPosition(kMiB / 3);
      QTest::keyClick(field.get(), select.key(), select.keyboardModifiers());
      QCOMPARE(field->wholeSelectedText().size(), length);
    };
    selectIt();
    QTest::keyClick(field.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole.mid(start, length));
    const QString rest = QString(whole).remove(start, length);
    QTest::keyClick(field.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), rest);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole.mid(start, length));
    selectIt();
    Type(*field, QStringLiteral("9"));
    QCOMPARE(field->wholeText(), QString(rest).insert(start, u'9'));
    selectIt();  // a character beyond the first plane, typed as one key
    QTest::sendKeyEvent(QTest::Click, field.get(), Qt::Key_unknown, QStringLiteral("😀"), Qt::NoModifier);
    QCOMPARE(field->wholeText(), QString(rest).insert(start, QStringLiteral("😀")));
    selectIt();
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    QCOMPARE(field->wholeText(), rest);
    selectIt();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QString(rest).insert(start, QStringLiteral("ab")));
    // Shift+Left and Shift+Right extend it; a key that moves gives it up, the cursor
    // where it stood.
    selectIt();
    QTest::keyClick(field.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field.get(), Qt::Key_Right, Qt::ShiftModifier);
    // One character less at the cursor's end (Shift+Left at the text's start moves nothing).
    const bool cursorAtStart = field->wholeCursorPosition() == start + 1;
    QCOMPARE(field->wholeSelectedText(), whole.mid(cursorAtStart ? start + 1 : start, length - 1));
    selectIt();
    QTest::keyClick(field.get(), Qt::Key_Right);
    QCOMPARE(field->wholeSelectedText(), QString());
    QCOMPARE(field->wholeText(), whole);
  }

  // A megabyte pasted over the selected megabyte, and into a short text: the line edit is
  // never given it.
  void pastes() {
    const QString other = Digits(kMiB + 3).mid(3);
    QGuiApplication::clipboard()->setText(other);
    QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), other);
    checkWindowed();
    // Into the middle of "100"; Ctrl+Z takes it back.
    field->setWholeText(QStringLiteral("100"));
    field->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(whole);
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), u'1' + whole + QStringLiteral("00"));
    QCOMPARE(field->wholeCursorPosition(), kMiB + 1);
    checkWindowed();
    // 20,000 characters are few enough to keep in the history.
    field->setWholeText(QStringLiteral("100"));
    QGuiApplication::clipboard()->setText(whole.left(20000));
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QStringLiteral("100") + whole.left(20000));
    checkWindowed();
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QStringLiteral("100"));
    // Over a short selection within the long text.
    field->setWholeText(whole);
    field->setWholeCursorPosition(kMiB / 2);
    QTest::keyClick(field.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field.get(), Qt::Key_Left, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QString(whole).replace(kMiB / 2 - 2, 2, QStringLiteral("xyz")));
  }

  // A text given to the line edit's own setText is the whole text, long or short.
  void aTextSetByTheLineEdit() {
    field->setText(QStringLiteral("200"));
    QCOMPARE(field->wholeText(), QStringLiteral("200"));
    QVERIFY(!field->windowed());
    field->setText(whole);
    QCOMPARE(field->wholeText(), whole);
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    QCOMPARE(field->wholeText(), whole.left(kMiB - 1));
    checkWindowed();
  }

  // Undo and redo of ordinary edits, also after the window has moved; a text too long to
  // keep in the history (a megabyte replaced) cannot be undone.
  void undoAndRedo() {
    field->setWholeCursorPosition(kMiB / 2);
    Type(*field, QStringLiteral("123"));
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    const QString typed = QString(whole).insert(kMiB / 2, QStringLiteral("12"));
    QCOMPARE(field->wholeText(), typed);
    QTest::keyClick(field.get(), Qt::Key_Home);
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QString(whole).insert(kMiB / 2, QStringLiteral("123")));
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), whole);
    QCOMPARE(field->wholeCursorPosition(), kMiB / 2);
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->wholeText(), typed);
    // Select all and type: the megabyte is not kept; what follows is the line edit's own.
    QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
    Type(*field, QStringLiteral("5"));
    QVERIFY(!field->windowed());
    Type(*field, QStringLiteral("7"));
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->wholeText(), QStringLiteral("5"));
  }

  // The context menu's items act on the whole text.
  void theContextMenu() {
    const auto trigger = [this](const char* name) {
      const std::unique_ptr<QMenu> menu(field->createWholeTextMenu());
      QAction* action = menu->findChild<QAction*>(QLatin1String(name));
      QVERIFY2(action != nullptr, name);
      QVERIFY2(action->isEnabled(), name);  // NOLINT(clang-analyzer-core.CallAndMessage): QVERIFY2 returned on null
      action->trigger();
    };
    field->setWholeCursorPosition(kMiB / 2);
    Type(*field, QStringLiteral("4"));
    trigger("edit-undo");
    QCOMPARE(field->wholeText(), whole);
    trigger("select-all");
    QCOMPARE(field->wholeSelectedText(), whole);
    trigger("edit-copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    trigger("edit-delete");
    QCOMPARE(field->wholeText(), QString());
    trigger("edit-paste");
    QCOMPARE(field->wholeText(), whole);
  }

  // Assistive technology reads and edits the whole text, short or long.
  void accessibility() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field.get());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    QCOMPARE(accessible->text(QAccessible::Value), whole);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), kMiB);
    QCOMPARE(text->cursorPosition(), kMiB);
    QCOMPARE(text->text(3, 9), whole.mid(3, 6));
    text->setSelection(0, 10, kMiB - 10);
    QCOMPARE(field->wholeSelectedText(), whole.mid(10, kMiB - 20));
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(start, 10);
    QCOMPARE(end, kMiB - 10);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    editable->replaceText(kMiB / 2, kMiB / 2 + 3, QStringLiteral("ab"));
    QCOMPARE(field->wholeText(), QString(whole).replace(kMiB / 2, 3, QStringLiteral("ab")));
    field->setWholeText(QStringLiteral("12"));
    editable->insertText(1, QStringLiteral("x"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("1x2"));
    QCOMPARE(text->characterCount(), 3);
  }

  // The window's edges never split a character of two code units.
  void surrogatePairsStayWhole() {
    QString pairs;
    for (qsizetype i = 0; i < kMiB / 2; ++i) pairs += QString::fromUtf8("\U0001F600");
    field->setWholeText(u'a' + pairs);
    for (const qsizetype at : {qsizetype{1}, kMiB / 3, kMiB / 3 + 1, kMiB - 5}) {
      field->setWholeCursorPosition(at);
      QVERIFY(!field->text().front().isLowSurrogate());
      QVERIFY(!field->text().back().isHighSurrogate());
    }
  }
};

QTEST_MAIN(LongTextFieldTest)
#include "long_text_field_test.moc"
