// SPDX-License-Identifier: MIT
// The one record of the last completed case, as a user meets it: sequences of Computes
// that complete, end with a message or an error, edits without a Compute, a drag of the
// obstacle onto h = 0 and Clear, and after each step the copy's exact text, whether the
// copy, print, PDF and "keep this case" are offered, the Cornu spiral's point and the
// report page's inputs and note. Run under both decimal separators (the C and the
// ru_RU locale): the texts of a quantity derived from the case use the fields' separator.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "charts/attenuation_series.h"
#include "support/box_closer.h"
#include "support/obstacle_place.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_page.h"
#include "ui/window/main_window.h"

using ke::ChartId;
using ke::ui::MainWindow;

namespace {

// The offscreen platform notes that a tool window cannot raise itself.
QtMessageHandler previousHandler = nullptr;
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previousHandler(type, context, message);
}

// `text` with '.' as the window's separator `separator`.
QString WithSeparator(QString text, char separator) { return text.replace(u'.', QLatin1Char(separator)); }

// The copy of a case: its five inputs and its six results as the fields showed them.
QString CaseText(const QStringList& inputs, const QStringList& results) {
  return QString::fromUtf8(
             "Исходные данные:\n"
             "Частота передатчика, f: %1 МГц\n"
             "Удаление приемника, r: %2 км\n"
             "Удаление препятствия, z0: %3 км\n"
             "Величина просвета, h: %4 м\n"
             "Число зон Френеля: %5\n"
             "Результаты:\n"
             "Длина волны: %6 м\n"
             "Волновое число: %7\n"
             "Величина просвета (множ.ослаб. = 1): %8 м\n"
             "Приведенная величина просвета: %9\n")
             .arg(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], results[0], results[1], results[2],
                  results[3]) +
         QString::fromUtf8("Множитель ослабления: %1 раз\nМножитель ослабления: %2 дБ\n").arg(results[4], results[5]);
}

const QStringList kVariant1 = {"100", "100", "10", "50", "8"};
const QStringList kVariant1Results = {"3", "2.094", "94.868", "-0.430", "0.759", "-2.397"};
const QStringList kH60 = {"100", "100", "10", "60", "8"};
const QStringList kH60Results = {"3", "2.094", "94.868", "-0.516", "0.819", "-1.733"};
const QStringList kH5 = {"100", "100", "10", "5", "8"};
const QStringList kH5Results = {"3", "2.094", "94.868", "-0.043", "0.522", "-5.647"};
const QStringList kR1005Results = {"3", "2.094", "94.895", "-0.430", "0.759", "-2.397"};

const char kMessageLine[] = "Последний расчёт остановлен сообщением «%1»: результаты относятся к данным выше.";
const char kErrorLine[] = "Последний расчёт прерван ошибкой «%1»: результаты относятся к данным выше.";
const char kEditedLine[] = "Исходные данные в полях изменены после расчёта (%1): результаты относятся к данным выше.";

enum class Act {
  Nothing,
  Type,     // the five input texts, without a Compute
  Compute,  // the five input texts, then Compute (an error box is closed)
  Clear,
  DragToZero,  // Chart2's obstacle dragged up by its h, 50 m, in one move (it stops short)
};

// One step and what the window offers after it. A case is none before a completed
// Compute: the copy, print, PDF and keep are then disabled, the spiral has no point and
// the page no inputs.
struct Step {
  const char* what;
  Act act;
  QStringList inputs;  // Type, Compute; '.' in them is the window's separator
  // After it:
  std::optional<QStringList> caseInputs;  // of the last completed case; '.' as above
  QStringList caseResults;
  QString note;     // the line the copy and the page add, as a template of its value
  QString noteArg;  // its %1
  QString spiralV;  // the Cornu point's v, three decimals
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> sequences = {
      {"completed, message, error, edited, completed",
       {
           {"variant 1", Act::Compute, kVariant1, kVariant1, kVariant1Results, {}, {}, "-0.430"},
           {"h 60 and NF 11",
            Act::Compute,
            {"100", "100", "10", "60", "11"},
            kVariant1,
            kVariant1Results,
            kMessageLine,
            "Число зон Френеля не может быть больше 10.",
            "-0.430"},
           {"h 7O",
            Act::Compute,
            {"100", "100", "10", "7O", "8"},
            kVariant1,
            kVariant1Results,
            kErrorLine,
            "'7O' is not a valid floating point value.",
            "-0.430"},
           // The last Compute's ending says more than the fields do.
           {"f 200 typed",
            Act::Type,
            {"200", "100", "10", "7O", "8"},
            kVariant1,
            kVariant1Results,
            kErrorLine,
            "'7O' is not a valid floating point value.",
            "-0.430"},
           {"h 60", Act::Compute, kH60, kH60, kH60Results, {}, {}, "-0.516"},
       }},
      {"edited, then back",
       {
           {"variant 1", Act::Compute, kVariant1, kVariant1, kVariant1Results, {}, {}, "-0.430"},
           {"f 200 and h 60 typed",
            Act::Type,
            {"200", "100", "10", "60", "8"},
            kVariant1,
            kVariant1Results,
            kEditedLine,
            "Частота передатчика, f; Величина просвета, h",
            "-0.430"},
           {"back to variant 1", Act::Type, kVariant1, kVariant1, kVariant1Results, {}, {}, "-0.430"},
       }},
      // A drag never lands on h = 0: where it would, it stops one step short (5 m here),
      // a completed case of its own.
      {"drag onto h = 0, then completed",
       {
           {"variant 1", Act::Compute, kVariant1, kVariant1, kVariant1Results, {}, {}, "-0.430"},
           {"obstacle to h = 0", Act::DragToZero, {}, kH5, kH5Results, {}, {}, "-0.043"},
           {"h 60", Act::Compute, kH60, kH60, kH60Results, {}, {}, "-0.516"},
       }},
      {"before any Compute, and after Clear",
       {
           {"a new window", Act::Nothing, {}, std::nullopt, {}, {}, {}, {}},
           {"Clear", Act::Clear, {}, std::nullopt, {}, {}, {}, {}},
           {"variant 1 typed", Act::Type, kVariant1, std::nullopt, {}, {}, {}, {}},
           {"Compute", Act::Compute, kVariant1, kVariant1, kVariant1Results, {}, {}, "-0.430"},
           {"Clear again", Act::Clear, {}, std::nullopt, {}, {}, {}, {}},
       }},
      {"a decimal r, then the other separator",
       {
           {"r 100.5",
            Act::Compute,
            {"100", "100.5", "10", "50", "8"},
            QStringList{"100", "100.5", "10", "50", "8"},
            kR1005Results,
            {},
            {},
            "-0.430"},
           {"r with the other separator",
            Act::Compute,
            {"100", "100~5", "10", "50", "8"},
            QStringList{"100", "100.5", "10", "50", "8"},
            kR1005Results,
            kErrorLine,
            "'100~5' is not a valid floating point value.",
            "-0.430"},
       }},
  };
  return sequences;
}

}  // namespace

class CaseRecordTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  ke::ui::ReportCommands* commands = nullptr;
  BoxCloser closer;

  char separator() const { return form->decimalSeparator(); }
  // '.' as the window's separator, '~' as the other one.
  QString local(const QString& text) const { return other(WithSeparator(text, separator())); }
  // '~' as the other separator, nothing else changed.
  QString other(QString text) const { return text.replace(u'~', QLatin1Char(separator() == '.' ? ',' : '.')); }
  QStringList local(const QStringList& texts) const {
    QStringList out;
    for (const QString& text : texts) out << local(text);
    return out;
  }
  QAction& copyAction() const { return ke::test::Control<QAction>(*form, "copyResultsAction"); }
  QAction& keepItem() const { return ke::test::PhysicsTools(*form).keepItem(ChartId::LongitudinalSection); }

  void run(const Step& step) {
    closer.arm();
    switch (step.act) {
      case Act::Nothing:
        break;
      case Act::Type:
        ke::test::SetInputTexts(*form, local(step.inputs));
        break;
      case Act::Compute:
        ke::test::SetInputTexts(*form, local(step.inputs));
        ke::test::ComputeButton(*form).click();
        break;
      case Act::Clear:
        ke::test::ClearButton(*form).click();
        break;
      case Act::DragToZero: {
        ke::ui::LineChart& chart = ke::test::Chart(*form, ChartId::CrossSection);
        const QPoint top = ke::test::ObstacleTop(chart);
        const QPoint to = top - QPoint(0, ke::test::PixelsOfRise(chart, 50.0));
        QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, top);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h).text(), QStringLiteral("5"));
        break;
      }
    }
    closer.disarm();
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() { previousHandler = qInstallMessageHandler(DropPlatformNotes); }
  void init() {
    QVERIFY(ke::test::OpenActiveWindow(form));
    commands = new ke::ui::ReportCommands(*form);
    // The spiral open from the start, so that it follows every Compute.
    ke::test::PhysicsTools(*form).openSpiral();
  }
  void cleanup() { form.reset(); }

  void sequence_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Sequences().size(); ++i) QTest::newRow(Sequences()[i].name) << static_cast<int>(i);
  }
  void sequence() {
    QFETCH(int, index);
    for (const Step& step : Sequences()[static_cast<std::size_t>(index)].steps) {
      run(step);
      const QString what = QString::fromUtf8(step.what);
      // An error box took the activation; the shortcut needs it back.
      QVERIFY2(ke::test::MakeActive(*form), qPrintable(what));
      const bool hasCase = step.caseInputs.has_value();
      const QString note = step.note.isEmpty() ? QString() : step.note.arg(other(step.noteArg));

      // The copy: the case with its note, or nothing at all.
      QCOMPARE(copyAction().isEnabled(), hasCase);
      const QString untouched = QStringLiteral("untouched");
      QApplication::clipboard()->setText(untouched);
      QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      const QString expected =
          hasCase ? CaseText(local(*step.caseInputs), step.caseResults) + (note.isEmpty() ? QString() : note + u'\n')
                  : untouched;
      QVERIFY2(QApplication::clipboard()->text() == expected,
               qPrintable(what + ":\n" + QApplication::clipboard()->text() + "\nexpected:\n" + expected));

      // Print, PDF and keep are offered with a case.
      QVERIFY2(commands->printAction().isEnabled() == hasCase, qPrintable(what));
      QVERIFY2(commands->saveAction().isEnabled() == hasCase, qPrintable(what));
      QVERIFY2(keepItem().isEnabled() == hasCase, qPrintable(what));
      QCOMPARE(commands->pdf().startsWith("%PDF-"), hasCase);

      // The spiral's point is the case's.
      const auto& spiral = ke::test::PhysicsTools(*form).spiralWindow()->spiralCase();
      QVERIFY2(spiral.has_value() == hasCase, qPrintable(what));
      if (spiral) QCOMPARE(QString::number(spiral->v, 'f', 3), step.spiralV);

      // The page: the case's inputs, and the same note.
      const ke::ui::ReportCase page = commands->pageCase();
      QStringList pageInputs;
      for (const ke::Field field : ke::kInputFields) pageInputs << QString::fromStdString(page.fields[field]);
      QCOMPARE(pageInputs, hasCase ? local(*step.caseInputs) : QStringList(5, QString()));
      QCOMPARE(page.noteText, note);
    }
  }

  // Before a completed Compute "keep this case" cannot be ticked; ticked, it keeps the
  // case over a Compute that ends early and can be released whatever follows.
  void keepFollowsTheCase() {
    keepItem().trigger();
    QVERIFY(!ke::test::PhysicsTools(*form).keptCase().kept());
    QVERIFY(!keepItem().isChecked());
    ke::test::ComputeLoadedVariant(*form, 1);
    keepItem().trigger();
    QVERIFY(keepItem().isChecked());
    ke::test::FieldEdit(*form, ke::Field::h).setText(QStringLiteral("0"));
    ke::test::ComputeButton(*form).click();
    QVERIFY(ke::test::PhysicsTools(*form).keptCase().readout().contains(QStringLiteral("h = 50 м")));
    ke::test::ClearButton(*form).click();
    QVERIFY(keepItem().isEnabled());  // to release it
    keepItem().trigger();
    QVERIFY(!ke::test::PhysicsTools(*form).keptCase().kept());
    QVERIFY(!keepItem().isEnabled());
  }

  // Every ratio to R1 derived from the case, and every length, with the fields' separator:
  // the obstacle's readout on Chart1, the marker's on Chart3, the h0 tooltip.
  void oneSeparatorForTheRatios() {
    ke::test::ComputeLoadedVariant(*form, 1);
    const QString ratio = local(QStringLiteral("h = 50 м = 0.304·R1"));
    const ke::ui::LineChart& chart1 = ke::test::Chart(*form, ChartId::LongitudinalSection);
    const QString obstacle =
        ke::test::ChartTools(*form).readout(ChartId::LongitudinalSection, ke::test::ObstacleTop(chart1));
    QVERIFY2(obstacle.endsWith(u'\n' + ratio), qPrintable(obstacle));
    const ke::ui::LineChart& chart3 = ke::test::Chart(*form, ChartId::Attenuation);
    const ke::charts::Point marker = chart3.shownPoints(ke::charts::kMarkerSeries).front();
    const QString onMarker =
        ke::test::ChartTools(*form).readout(ChartId::Attenuation, chart3.mapping().toPixel(marker.x, marker.y));
    QVERIFY2(onMarker.contains(QString::fromUtf8("текущий случай: ") + ratio), qPrintable(onMarker));
    const QString tooltip = ke::test::FieldEdit(*form, ke::Field::h0).toolTip();
    QVERIFY2(tooltip.contains(ratio), qPrintable(tooltip));
  }
};

QTEST_MAIN(CaseRecordTest)
#include "case_record_test.moc"
