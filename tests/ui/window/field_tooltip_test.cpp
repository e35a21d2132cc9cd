// SPDX-License-Identifier: MIT
// A result longer than its field: the field shows what it can, as designed, and its
// tooltip, which screen readers read as its description, gives the whole text; a result
// that fits has no such tooltip, and the h0 field keeps its note of the clearances.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "support/window_fixture.h"
#include "ui/window/field_tooltip.h"
#include "ui/window/main_window.h"

using ke::Field;
using ke::ui::MainWindow;

class FieldTooltipTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ke::ui::LongTextField& field(Field f) const { return ke::test::FieldEdit(*form, f); }
  static QString Description(QLineEdit& edit) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
  }

 private slots:
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  void aHugeResultInFull() {
    ke::test::SetInputTexts(*form, {"100", "100", "10", "1e30", "8"});
    ke::test::ComputeButton(*form).click();
    ke::ui::LongTextField& hpr = field(Field::hpr);
    QVERIFY2(hpr.text().size() > 20, qPrintable(hpr.text()));
    QVERIFY(!ke::ui::ShowsWholeText(hpr));
    QCOMPARE(hpr.toolTip(), hpr.text());
    QCOMPARE(Description(hpr), hpr.text());
    QCOMPARE(hpr.cursorPosition(), 0);  // shown from its first digit, as designed
    // The results that fit have no tooltip; the h0 field has its note alone.
    QVERIFY(ke::ui::ShowsWholeText(field(Field::lam)));
    QCOMPARE(field(Field::lam).toolTip(), QString());
    QVERIFY(field(Field::h0).toolTip().startsWith(QString::fromUtf8("Точный расчёт")));
  }

  void aResultThatFitsHasNone() {
    ke::test::ComputeVariant(*form, 1);
    for (const Field f : {Field::lam, Field::k, Field::hpr, Field::Vf, Field::db}) {
      QVERIFY(ke::ui::ShowsWholeText(field(f)));
      QCOMPARE(field(f).toolTip(), QString());
    }
  }

  // The h0 field's note follows its whole text when that does not fit.
  void noteAfterTheWholeText() {
    ke::ui::LongTextField& h0 = field(Field::h0);
    h0.setText(QStringLiteral("123456789012345678901234567890.000"));
    QVERIFY(!ke::ui::ShowsWholeText(h0));
    QCOMPARE(ke::ui::FieldTooltip(h0, QStringLiteral("note")), h0.text() + QStringLiteral("\n\nnote"));
    h0.setText(QStringLiteral("1"));
    QCOMPARE(ke::ui::FieldTooltip(h0, QStringLiteral("note")), QStringLiteral("note"));
  }
};

QTEST_MAIN(FieldTooltipTest)
#include "field_tooltip_test.moc"
