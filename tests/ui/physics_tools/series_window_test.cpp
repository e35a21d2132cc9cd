// SPDX-License-Identifier: MIT
// The series of computations: opened from every chart's menu, the captions' menu and
// Ctrl+L; its rows the texts `compute --sweep` writes for the same inputs (both
// separators, rows that end with a message); START, STOP and STEP refused with the
// command line's reasons; the table copied as text; the chart of the chosen result with
// the current case marked.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <sstream>

#include "cli/case_output.h"
#include "cli/compute_run.h"
#include "command/variants.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/series_window.h"
#include "ui/physics_tools/tool_chart.h"
#include "ui/texts/window_text.h"
#include "ui/window/results_clipboard.h"

using ke::ChartId;
using ke::Field;
using ke::ui::MainWindow;
using ke::ui::SeriesWindow;

namespace {

using InputTexts = std::array<std::string, ke::kInputCount>;

// The texts stand in the order f, r, z0, h, NF, which must be the order of ke::kInputFields:
// SeriesOver, CommandLineRows and InputIndex pair text and field by position alone. The variant is
// the row's index as it is, and at() throws for one outside the table.
InputTexts VariantInputs(int variant) {
  const ke::VariantTexts& row = ke::kVariantTable.at(static_cast<std::size_t>(variant));
  return {std::string(row.f), std::string(row.r), std::string(row.z0), std::string(row.h), std::string(row.NF)};
}

// A field that is not an input gives the size of the list, one past its last position, so callers
// pass input fields only. Ask also uses the result as the index in the window's input choice,
// which therefore has to list the inputs in this same order.
std::size_t InputIndex(Field field) {
  return static_cast<std::size_t>(std::find(ke::kInputFields.begin(), ke::kInputFields.end(), field) -
                                  ke::kInputFields.begin());
}

// A series window on its own, reading `inputs` with `separator`.
std::unique_ptr<SeriesWindow> SeriesOver(QWidget& owner, const InputTexts& inputs, char separator) {
  ke::ui::SeriesSource source;
  // The texts are captured by copy, so the callback needs nothing of the caller's array to stay
  // alive.
  source.fieldTexts = [inputs] {
    ke::FieldTexts fields;
    for (std::size_t i = 0; i < ke::kInputCount; ++i) fields[ke::kInputFields.at(i)] = inputs.at(i);
    return fields;
  };
  source.decimalSeparator = [separator] { return separator; };
  return std::make_unique<SeriesWindow>(owner, source);
}

// Fills in the controls and computes nothing; the caller follows with run(). The refusal test
// relies on the two being apart, since it changes the fields while the rows of the earlier run are
// still shown.
void Ask(SeriesWindow& series, Field varied, const QString& start, const QString& stop, const QString& step) {
  series.inputChoice().setCurrentIndex(static_cast<int>(InputIndex(varied)));
  series.startField().setText(start);
  series.stopField().setText(stop);
  series.stepField().setText(step);
}

// `compute --sweep NAME=START:STOP:STEP --decimal-separator C --format jsonl` with the
// other four inputs given as options, its lines read back.
std::vector<QJsonObject> CommandLineRows(const InputTexts& inputs, Field varied, const std::string& sweep,
                                         char separator) {
  ke::cli::ComputeOptions options;
  for (std::size_t i = 0; i < ke::kInputCount; ++i) {
    // The varied input is left unset because the sweep supplies its values.
    if (ke::kInputFields[i] != varied) options.inputs.texts[i] = inputs[i];
  }
  options.decimalSeparator = separator;
  options.format = ke::cli::OutputFormat::JsonLines;
  options.quiet = true;
  // The sweep text has to parse under `separator`: the parsed value is used here without a test
  // for failure.
  options.sweeps.push_back(*ke::cli::ParseSweep(sweep, separator).sweep);
  // The directory is deleted with its file when the function returns, so the lines are parsed into
  // objects before that.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("rows.jsonl"));
  options.outputPath = path.toStdString();
  std::ostringstream err;
  ke::cli::RunCompute(options, separator, err);
  QFile file(path);
  std::vector<QJsonObject> rows;
  // A run that wrote no file ends here with no rows, which the caller catches by asking for equal
  // counts and at least one row.
  if (!file.open(QIODevice::ReadOnly)) return rows;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // A newline at the end of the file leaves an empty piece after the split, which is no row.
    if (!line.isEmpty()) rows.push_back(QJsonDocument::fromJson(line).object());
  }
  return rows;
}

}  // namespace

// Each test, and each data row of a test, gets a main window of its own from init() and loses it
// in cleanup(). A window made by SeriesOver belongs to a local pointer of the test function, so it
// is destroyed before the main window that owns it.
class SeriesWindowTest : public QObject {
  Q_OBJECT

 private:
  // Null outside the span from init() to cleanup(); tools() dereferences it and is usable only
  // within that span.
  std::unique_ptr<MainWindow> form;
  ke::ui::PhysicsToolsController& tools() const { return ke::test::PhysicsTools(*form); }

 private slots:
  // Runs once before the first init(), so the variable is set before any main window of these
  // tests is built.
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  // When this check fails, Qt Test skips the test function, so the tests need not check `form`
  // themselves.
  void init() { QVERIFY(ke::test::OpenWindow(form)); }
  void cleanup() { form.reset(); }

  // Every chart's menu, the captions' menu and Ctrl+L open the one window; it is not
  // built before.
  void opensFromEveryMenu() {
    // Has to stand before the first trigger, which builds the window.
    QVERIFY(tools().seriesWindow() == nullptr);
    for (const ChartId id : ke::charts::kChartIds) {
      QAction& item = tools().seriesItem(id);
      QCOMPARE(item.text(), QStringLiteral("Серия расчётов…"));
      QCOMPARE(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
      QVERIFY(ke::test::ChartTools(*form).menu(id).menu().actions().contains(&item));
      item.trigger();
      QVERIFY(tools().seriesWindow() != nullptr && tools().seriesWindow()->isVisible());
      // Hidden again so that the visibility check of the next round proves that chart's own item
      // opened the window.
      tools().seriesWindow()->hide();
    }
    SeriesWindow* first = tools().seriesWindow();
    const std::vector<QAction*> windowItems = tools().windowItems();
    QCOMPARE(windowItems.size(), std::size_t{1});
    QVERIFY(windowItems[0]->property(ke::ui::kPanelMenuProperty).toBool());
    QVERIFY(form->actions().contains(windowItems[0]));
    QCOMPARE(windowItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    windowItems[0]->trigger();
    // The same pointer shows that the window was reused. The loop left it hidden, so its
    // visibility below is the work of this action.
    QCOMPARE(tools().seriesWindow(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Серия расчётов"));
  }

  // Row for row, the texts the command line writes for the same inputs: the swept value,
  // the six results as written (a result the row did not reach: none), the message.
  void rowsAreTheCommandLines_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("z0");
    // The field travels as an int and is cast back to Field in the test.
    QTest::addColumn<int>("varied");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("step");
    QTest::addColumn<char>("separator");
    // Rows that end with a message or an error: f is an integer, z0 = 0 too few inputs,
    // z0 > r an invalid operation, "x" no number.
    QTest::addColumn<int>("messages");
    // Nine rows, -100, -75 and so on to 100; only h = 0 ends with a message. The empty z0 keeps
    // the variant's own.
    QTest::newRow("h over the obstacle and under it, '.'") << 1 << "" << int(Field::h) << "-100"
                                                           << "100"
                                                           << "25" << '.' << 1;
    // Five rows: 100, 100,25, 100,5, 100,75 and 101. The three with a fraction are refused, as f
    // has to be an integer.
    QTest::newRow("f in decimal steps, ','") << 2 << "20,5" << int(Field::f) << "100"
                                             << "101"
                                             << "0,25" << ',' << 3;
    // Four rows: 0, 40, 80 and 120. The first has too few inputs and the last is past r, which
    // makes two messages.
    QTest::newRow("z0 from 0 to r and past it") << 3 << "" << int(Field::z0) << "0"
                                                << "120"
                                                << "40" << '.' << 2;
    // The bad z0 is the same in both rows, r = 50 and r = 100, so both end with a message.
    QTest::newRow("r with a field the command reads as no number") << 4 << "x" << int(Field::r) << "50"
                                                                   << "100"
                                                                   << "50" << '.' << 2;
  }
  void rowsAreTheCommandLines() {
    QFETCH(int, variant);
    QFETCH(QString, z0);
    QFETCH(int, varied);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, step);
    QFETCH(char, separator);
    QFETCH(int, messages);
    InputTexts inputs = VariantInputs(variant);
    if (!z0.isEmpty()) inputs[InputIndex(Field::z0)] = z0.toStdString();
    const Field field = static_cast<Field>(varied);
    std::unique_ptr<SeriesWindow> series = SeriesOver(*form, inputs, separator);
    Ask(*series, field, start, stop, step);
    // A row that ends with a message does not fail the run: even where every row does, run()
    // returns true and the window's own message stays empty.
    QVERIFY(series->run());
    QVERIFY(series->message().isEmpty());

    // Built from the same texts Ask typed in, for example h=-100:100:25, so both sides parse
    // identical input.
    const std::string sweep =
        std::string(ke::cli::FieldKey(field)) + '=' + (start + ':' + stop + ':' + step).toStdString();
    const std::vector<QJsonObject> expected = CommandLineRows(inputs, field, sweep, separator);
    const std::vector<ke::cli::SweepRow>& rows = series->rows();
    QCOMPARE(rows.size(), expected.size());
    // Without this, two empty lists would count as equal and the loop below would check nothing.
    QVERIFY(!rows.empty());
    const QStringList tableLines = series->tableText().split(u'\n', Qt::SkipEmptyParts);
    // The copied text has one heading line above the rows, so nine rows make ten lines and row r
    // is line r + 1.
    QCOMPARE(tableLines.size(), qsizetype(rows.size() + 1));
    int ended = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const QJsonObject& line = expected[r];
      const QString key = QString::fromLatin1(ke::cli::FieldKey(field).data());
      // Texts are compared, not numbers, so a value written with other digits, such as 0.50 for
      // 0.5, would fail.
      QCOMPARE(QString::fromStdString(rows[r].value), line["inputs"].toObject()[key].toString());
      QCOMPARE(series->table().item(int(r), 0)->text(), QString::fromStdString(rows[r].value));
      QStringList cells{QString::fromStdString(rows[r].value)};
      for (std::size_t i = 0; i < ke::kResultCount; ++i) {
        const QJsonValue text =
            line["results"].toObject()[QString::fromLatin1(ke::cli::FieldKey(ke::kResultFields[i]).data())];
        const std::optional<std::string>& mine = rows[r].outcome.results[i];
        // A JSON null in the command line's row must match a result that is absent here, not an
        // empty text.
        QCOMPARE(mine.has_value(), !text.isNull());
        if (!mine) {
          // The empty cell keeps the later columns in place when the cells are joined with tabs.
          cells << QString();
          continue;
        }
        // The stored result keeps its padding and must equal the command line's text exactly; only
        // the table and the copy are trimmed.
        QCOMPARE(QString::fromStdString(*mine), text.toString());
        // Shown and copied without the padding that lines a text up in its field.
        QCOMPARE(series->table().item(int(r), int(1 + i))->text(), text.toString().trimmed());
        cells << text.toString().trimmed();
      }
      const QString message = line["message"].isNull() ? QString() : line["message"].toString();
      QCOMPARE(QString::fromStdString(rows[r].outcome.message), message);
      // The message has the last column, after the swept value in column 0 and the results from
      // column 1 on.
      QCOMPARE(series->table().item(int(r), 1 + ke::kResultCount)->text(), message);
      cells << message;
      QCOMPARE(tableLines[qsizetype(r + 1)], cells.join(u'\t'));
      if (!message.isEmpty()) ++ended;
    }
    // Both sides could agree on having no messages at all; the count makes sure the data row still
    // produces the endings it was chosen for.
    QCOMPARE(ended, messages);
  }

  // START, STOP and STEP the command line refuses, for its reasons; the rows shown stay.
  void refusedAsTheCommandLineRefuses_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");  // the command line's
    QTest::newRow("no number") << "a"
                               << "10"
                               << "1"
                               << "START «a» — не десятичное число"
                               << "START 'a' is not a decimal number";
    // 1e-31 needs 31 decimals, one more than the limit.
    QTest::newRow("too many decimals") << "0"
                                       << "1"
                                       << "1e-31"
                                       << "в STEP «1e-31» больше 30 знаков после запятой или слишком много цифр"
                                       << "STEP '1e-31' has more than 30 decimals or too many digits";
    // The command line reads the colon as its own: no reason of its to compare with.
    QTest::newRow("a colon in a field") << "1:2"
                                        << "10"
                                        << "1"
                                        << "START, STOP и STEP — десятичные числа"
                                        << "";
    QTest::newRow("step 0") << "0"
                            << "10"
                            << "0"
                            << "шаг равен 0"
                            << "the step is 0";
    QTest::newRow("away from STOP") << "0"
                                    << "10"
                                    << "-1"
                                    << "шаг ведёт в сторону от STOP"
                                    << "the step leads away from STOP";
    // Both ends count: 1 / 1e-7 steps make 10000000 + 1 values, one over the limit.
    QTest::newRow("too many values") << "0"
                                     << "1"
                                     << "1e-7"
                                     << "получилось бы 10000001 значений; не больше 10⁷"
                                     << "the sweep would give 10000001 values; at most 10⁷";
    // 0 to 10000 by 1 gives 10001 rows, one over the window's own limit but far below the command
    // line's 10⁷, so there is no reason to compare.
    QTest::newRow("more rows than the window computes")
        << "0"
        << "10000"
        << "1"
        << "больше 10000 строк: окно считает не больше 10000 за один раз"
        << "";
  }
  void refusedAsTheCommandLineRefuses() {
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, step);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    // A good run comes first, so that there are rows a refusal could wrongly clear.
    std::unique_ptr<SeriesWindow> series = SeriesOver(*form, VariantInputs(1), '.');
    Ask(*series, Field::h, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("5"));
    QVERIFY(series->run());
    Ask(*series, Field::h, start, stop, step);
    QVERIFY(!series->run());
    QCOMPARE(series->message(), message);
    // The rows for h = 0, 5 and 10 from the first run; the one at h = 0 counts although it ends
    // with a message.
    QCOMPARE(series->rows().size(), std::size_t{3});
    if (!reason.isEmpty() && !start.contains(u':')) {
      // Checks the expected reason against the parser itself, so the English texts in the data
      // cannot drift from what the command line says.
      const ke::cli::SweepParse parsed =
          ke::cli::ParseSweep(("h=" + start + ':' + stop + ':' + step).toStdString(), '.');
      QCOMPARE(QString::fromStdString(parsed.reason), reason);
    }
    // In English the window says what the command line says.
    QTranslator english;
    QVERIFY(english.load(ke::ui::WindowTranslationFile(ke::Language::English)));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // Lets the language change reach the window, which must then word its message anew; the text
    // is read only after that.
    QCoreApplication::processEvents();
    const QString englishMessage = series->message();
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    if (!reason.isEmpty()) QCOMPARE(englishMessage, reason);
    // With the translator gone the first wording is back, so the window has to keep what was
    // refused and not just a finished text.
    QCOMPARE(series->message(), message);
  }

  // The chart: the factor in dB over the varied input at first, one point a completed
  // row, and the current case's line at its value; another result chosen redraws it.
  void chartsTheChosenResult() {
    // Gives the main window a current case, from which the case line and the expected results
    // below come. That is why this test uses the main window's own series window and not
    // SeriesOver.
    ke::test::ComputeLoadedVariant(*form, 1);
    tools().openSeries();
    SeriesWindow& series = *tools().seriesWindow();
    QCOMPARE(series.resultChoice().currentText(), QStringLiteral("Множитель ослабления, дБ"));
    // Five rows: -100, -50, 0, 50 and 100.
    Ask(series, Field::h, QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("50"));
    QVERIFY(series.run());
    const std::vector<ke::charts::Point>& curve = series.chart().shownPoints(SeriesWindow::kCurve);
    QCOMPARE(curve.size(), std::size_t{4});  // h = 0 ends with a message
    const QStringList results = ke::test::ResultTexts(*form);
    // With h = 0 left out the points are -100, -50, 50 and 100, so index 2 is h = 50, the
    // variant's own h. Its y must therefore equal the result the main window shows.
    const ke::charts::Point atCase = curve[2];
    QCOMPARE(atCase.x, 50.0);
    QCOMPARE(atCase.y, results.last().trimmed().toDouble());
    const std::vector<ke::charts::Point>& caseLine = series.chart().shownPoints(SeriesWindow::kCaseLine);
    QCOMPARE(caseLine.size(), std::size_t{2});
    QCOMPARE(caseLine[0].x, 50.0);
    QVERIFY(series.chart().key().entries.size() == 2);
    QVERIFY2(series.chart().key().entries[1].text.contains(QStringLiteral("h = 50")),
             qPrintable(series.chart().key().entries[1].text));
    // The pointer is put at h = 48, between the points; the readout must give the computed point
    // at 50, not a value in between.
    const QString readout = series.readout(series.chart().mapping().toPixel(48.0, 0.0));
    QVERIFY2(readout.contains(QStringLiteral("h, м: 50")) && readout.contains(results.last().trimmed()),
             qPrintable(readout));
    // The choice and the main window's results share one order, so index 3 means the same result
    // in both.
    series.resultChoice().setCurrentIndex(3);  // the reduced clearance
    QCOMPARE(series.chart().shownPoints(SeriesWindow::kCurve)[2].y, results[3].trimmed().toDouble());
    // A Clear leaves no current case.
    ke::test::ClearButton(*form).click();
    // Clear takes away the case line only; the rows stay, as the csv text below still starts with
    // h = -100.
    QVERIFY(series.chart().shownPoints(SeriesWindow::kCaseLine).empty());
    // The chart's menu copies the table, as Ctrl+Shift+C does.
    QVERIFY(series.chartTools().menu().menu().actions().contains(&series.copyTableAction()));
    QCOMPARE(series.copyTableAction().shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    series.copyTableAction().trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), series.tableText());
    // The copied table is headed with captions and units, the csv text with the short keys the
    // command line uses.
    QVERIFY(series.tableText().startsWith(QStringLiteral("h, м\tДлина волны, м\tВолновое число\t")));
    QVERIFY(series.csvText().startsWith(QStringLiteral("h,lam,k,h0,hpr,vf,db,message\n-100,")));
  }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it; without that the program does not link.
QTEST_MAIN(SeriesWindowTest)
#include "series_window_test.moc"
