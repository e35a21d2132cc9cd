// SPDX-License-Identifier: MIT
// A field of the window holding a megabyte, the cursor at its end so that the field shows
// only the last few thousand characters: Compute reads the whole text and shows what the
// core shows for it (or the core's error report), and the copy of the results and a result's tooltip give it whole.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "calc/calc_error.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "support/box_closer.h"
#include "support/recorded_view_helpers.h"
#include "support/window_fixture.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/error_report.h"
#include "ui/widgets/long_text_field.h"
#include "ui/window/field_tooltip.h"
#include "ui/window/main_window.h"
#include "ui/window/results_clipboard.h"

using ke::Field;
using ke::ui::MainWindow;

namespace {

constexpr qsizetype kMiB = 1 << 20;
const QStringList kInputs = {"900", "100", "50", "1", "1"};

}  // namespace

class LongFieldTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  BoxCloser closer;

 private slots:
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // Each text read in part would give another result: the window's end alone ("...000",
  // "...555", "...xxx") is a number other than the whole, or a valid one.
  void computeReadsTheWholeText_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("f: 100. and a megabyte of zeros") << int(Field::f) << "100." + QString(kMiB, u'0');
    QTest::newRow("r: 1 and a megabyte of fives, too large") << int(Field::r) << u'1' + QString(kMiB, u'5');
    QTest::newRow("z0: 50, a blank and a megabyte of zeros") << int(Field::z0) << "50 " + QString(kMiB, u'0');
    QTest::newRow("h: a megabyte of zeros, then 0.5") << int(Field::h) << QString(kMiB, u'0') + "0.5";
    QTest::newRow("NF: x and a megabyte of ones") << int(Field::NF) << u'x' + QString(kMiB, u'1');
  }
  void computeReadsTheWholeText() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QStringList inputs = kInputs;
    inputs[field] = text;
    ke::test::SetInputTexts(*form, inputs);
    ke::ui::LongTextField& edit = ke::test::FieldEdit(*form, static_cast<Field>(field));
    QVERIFY(edit.windowed());
    QVERIFY(edit.wholeCursorPosition() == text.size());
    closer.arm();
    ke::test::ComputeButton(*form).click();
    closer.disarm();

    ke::RecordedView core;
    ke::test::SetInputs(core, inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(),
                        inputs[3].toStdString(), inputs[4].toStdString());
    std::optional<std::string> error;
    try {
      ke::RunComputeCommand(core, form->decimalSeparator());
    } catch (const ke::CalcError& e) {
      error = e.message();
    }
    // The error report the window showed, if the core ended in an error: the same text.
    QCOMPARE(closer.boxes.size(), error ? std::size_t{1} : std::size_t{0});
    if (error) QCOMPARE(closer.boxes.front().text, ke::ui::ReportBoxText(*error));
    // The core starts from empty fields: what it did not write, the window keeps as it was.
    for (int i = 0; i < ke::kFieldCount; ++i) {
      const auto f = static_cast<Field>(i);
      if (i >= static_cast<int>(ke::kFirstResultField) && !core.Written(f)) continue;
      QCOMPARE(ke::test::FieldEdit(*form, f).wholeText(), QString::fromStdString(core.Text(f)));
      QCOMPARE(ke::test::FieldEdit(*form, f).palette().color(QPalette::Base), ke::ui::ToQColor(core.FieldColour(f)));
    }
    QCOMPARE(ke::test::MessageLabel(*form).isVisible(), core.MessageVisible());
    if (core.MessageVisible())
      QCOMPARE(ke::test::MessageLabel(*form).text(), ke::ui::WindowText(core.MessageCaption()));
    // The copy of a completed case's inputs and results holds the whole text; before one
    // there is nothing to copy.
    auto* copy = form->findChild<QAction*>(QString::fromLatin1(ke::ui::kCopyResultsActionName));
    QVERIFY(copy != nullptr);
    const bool completed = !error && !core.MessageVisible();
    QCOMPARE(copy->isEnabled(), completed);
    if (completed) {
      copy->trigger();
      QVERIFY(QApplication::clipboard()->text().contains(text));
    }
  }

  // A result holding a megabyte: its tooltip (and so its description) is the whole text.
  void aLongResultsTooltipIsWhole() {
    const std::string huge(static_cast<std::size_t>(kMiB), '8');
    form->SetFieldText(Field::hpr, huge);
    const ke::ui::LongTextField& hpr = ke::test::FieldEdit(*form, Field::hpr);
    QVERIFY(hpr.windowed());
    QCOMPARE(hpr.wholeCursorPosition(), 0);  // shown from its first digit
    QVERIFY(!ke::ui::ShowsWholeText(hpr));
    QCOMPARE(hpr.toolTip(), QString::fromStdString(huge));
    QCOMPARE(ke::ui::FieldTooltip(hpr, QStringLiteral("note")), QString::fromStdString(huge) + "\n\nnote");
  }
};

QTEST_MAIN(LongFieldTest)
#include "long_field_test.moc"
