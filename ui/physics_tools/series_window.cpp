// SPDX-License-Identifier: MIT
#include "ui/physics_tools/series_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "cli/case_output.h"
#include "cli/csv.h"
#include "command/field_captions.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/physics_tools/tool_chart.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// Varies one input of a computation over START, STOP and STEP and shows the resulting rows as a
// table, a chart, tab-separated text and CSV. run() reads the fields, has the command line's
// parser check them, computes the rows and then stores them with the input, separator and range
// they belong to. The views read this stored snapshot rather than the fields, so edits made
// afterwards don't relabel old rows. A refused series leaves the snapshot as it was and only shows
// a message. On a language change the texts are rebuilt from the snapshot and from the
// untranslated message, with nothing computed again.
constexpr QSize kDefaultSize = {880, 520};
constexpr QKeyCombination kCopyTableKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C);
constexpr SeriesPen kCurvePen = {clBlue, 2, false};
constexpr SeriesPen kCaseLinePen = {clRed, 1, true};
constexpr int kDecibelResult = 5;  // the result charted at first: textdb
// Column 0 holds the varied value and the results follow from column 1, so with six results the
// message lands in column 7, the last.
constexpr int kMessageColumn = 1 + kResultCount;

// START, STOP and STEP offered for each input that may be varied, in its unit.
struct VariedRow {
  const char* start;
  const char* stop;
  const char* step;
};
// The index in the choice of the input picks a row here and an entry of kInputFields, so both must
// keep the same order.
constexpr std::array<VariedRow, SeriesWindow::kVariedCount> kVariedRows = {{
    {"100", "1000", "100"},  // f, MHz
    {"10", "100", "10"},     // r, km
    {"1", "9", "1"},         // z0, km
    {"-100", "100", "10"},   // h, m
}};

// The width a field of START, STOP or STEP needs to show each value offered whole, in its
// font of the moment, frame and the style's text margins included.
int OfferedValueWidth(const QLineEdit& field) {
  field.ensurePolished();  // the style's text margins
  const QFontMetrics metrics = field.fontMetrics();
  int widest = 0;
  // The widest value of all rows counts, not just of the row in use, so the width stays the same
  // when another input is chosen.
  for (const VariedRow& row : kVariedRows)
    for (const char* value : {row.start, row.stop, row.step})
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(value)));
  // The option is filled by hand because QLineEdit::initStyleOption is protected. initFrom() sets
  // only what widgets have in common, so the frame width has to be added.
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.rect();
  option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
  // The line edit keeps 2 px blank a side and scrolls a text one pixel wider than its room.
  const QMargins margins = field.textMargins();
  // The 4 is the 2 px blank on both sides and the 1 is the extra pixel that prevents scrolling: a
  // text 30 px wide without margins asks for 35 px.
  const QSize text(widest + 1 + 4 + margins.left() + margins.right(), metrics.height());
  // The style adds its frame around the text. Only the width is used; minimumSizeHint() keeps the
  // height of the base class.
  return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &field).width();
}

// A field of START, STOP or STEP: a narrow window squeezes the choice of the input and the
// table before the values offered.
class ValueField final : public QLineEdit {
 public:
  explicit ValueField(QWidget* parent) : QLineEdit(parent) {}
  // Layouts don't shrink a widget below this hint. The maximum means the field can ask for more
  // width than a plain line edit, but not for less.
  QSize minimumSizeHint() const override {
    const QSize hint = QLineEdit::minimumSizeHint();
    return {std::max(hint.width(), OfferedValueWidth(*this)), hint.height()};
  }
};

// Why the command line refuses a sweep (SweepParse::reason, matched whole) and what the
// window says; %1, %2, ... are the pattern's captures.
struct Refusal {
  // A regular expression, so parentheses that belong to the message itself are escaped.
  const char* reason;
  const char* text;  // in the context "PhysicsTools"
};
// run() tries these in order and stops at the first match. The markers in a text must follow the
// groups of its pattern: "START '1.23' has more than 1 decimals or too many digits" captures
// START, 1.23 and 1 for %1, %2 and %3. QT_TRANSLATE_NOOP only marks a literal for the translation
// tools; Tr() looks it up later.
constexpr Refusal kRefusals[] = {
    {"(START|STOP|STEP) '(.*)' is not a decimal number",
     QT_TRANSLATE_NOOP("PhysicsTools", "%1 «%2» — не десятичное число")},
    {"(START|STOP|STEP) '(.*)' has more than ([0-9]+) decimals or too many digits",
     QT_TRANSLATE_NOOP("PhysicsTools", "в %1 «%2» больше %3 знаков после запятой или слишком много цифр")},
    {"START, STOP and STEP together need more digits than a sweep holds \\(([0-9]+) decimals at most\\)",
     QT_TRANSLATE_NOOP(
         "PhysicsTools",
         "START, STOP и STEP вместе требуют больше цифр, чем держит серия (не больше %1 знаков после запятой)")},
    {"takes NAME=START:STOP:STEP", QT_TRANSLATE_NOOP("PhysicsTools", "START, STOP и STEP — десятичные числа")},
    {"the step is 0", QT_TRANSLATE_NOOP("PhysicsTools", "шаг равен 0")},
    {"the step leads away from STOP", QT_TRANSLATE_NOOP("PhysicsTools", "шаг ведёт в сторону от STOP")},
    {"the sweep would give ([0-9]+) values; at most 10⁷",
     QT_TRANSLATE_NOOP("PhysicsTools", "получилось бы %1 значений; не больше 10⁷")},
};
// %1 stands here twice, and a single arg() call replaces both.
constexpr const char* kTooManyRowsText =
    QT_TRANSLATE_NOOP("PhysicsTools", "больше %1 строк: окно считает не больше %1 за один раз");

// Text that has no translation in this context comes back unchanged, which also lets unknown
// refusal reasons pass through.
QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }

// A field's caption on one line, with its unit: "Длина волны, м".
QString CaptionWithUnit(Field field) {
  const FieldCaption& caption = CaptionOf(Language::Russian, field);
  QString text = WindowText(caption.firstLine);
  if (!caption.secondLine.empty()) {
    // A first line that already ends in a space gets no second one.
    if (!text.endsWith(u' ')) text += u' ';
    text += WindowText(caption.secondLine);
  }
  // A field without a unit gets no trailing comma.
  if (!caption.unit.empty()) text += QStringLiteral(", ") + WindowText(caption.unit);
  return text;
}

// A varied input by its short name and unit: "h, м".
QString VariedHeading(std::size_t input) {
  const Field field = kInputFields.at(input);
  return Text(cli::FieldKey(field)) + QStringLiteral(", ") + WindowText(CaptionOf(Language::Russian, field).unit);
}

// A text the window writes, without the padding that lines it up in its field.
QString Unpadded(const std::string& text) { return QString::fromStdString(text).trimmed(); }

// A number as the window writes it, with `separator`; none for anything else.
std::optional<double> NumberOf(const std::string& text, char separator) {
  QString number = Unpadded(text);
  if (separator != '.') number.replace(QLatin1Char(separator), QLatin1Char('.'));
  bool ok = false;
  const double value = number.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// `text` translated, with `arguments` put in for %1, %2, ...
QString Translated(const QString& text, const QStringList& arguments) {
  // The temporary UTF-8 bytes live until the end of this statement, long enough for the lookup.
  QString translated = Tr(text.toUtf8().constData());
  // Each arg() call fills the lowest-numbered marker left, so the arguments must come in marker
  // order.
  for (const QString& argument : arguments) translated = translated.arg(argument);
  return translated;
}

// Used for the CSV: a completed case gives an empty message cell there.
QString MessageOf(const CaseOutcome& outcome) {
  return outcome.ending == Ending::Completed ? QString() : QString::fromStdString(outcome.message);
}

}  // namespace

// Widgets are created without their visible texts, and retranslate() at the end writes them, so
// the first display and a language change take the same path. Signals are connected only after the
// widgets exist, because their slots use the fields and the chart.
SeriesWindow::SeriesWindow(QWidget& owner, SeriesSource source)
    : ToolWindow(owner, kDefaultSize), source_(std::move(source)) {
  setObjectName(QStringLiteral("seriesWindow"));
  inputChoice_ = new QComboBox(this);
  inputChoice_->setObjectName(QStringLiteral("seriesInput"));
  // Empty items reserve the places; retranslate() later sets their texts by index, which leaves
  // the selection alone.
  for (std::size_t i = 0; i < kVariedCount; ++i) inputChoice_->addItem(QString());
  start_ = new ValueField(this);
  start_->setObjectName(QStringLiteral("seriesStart"));
  stop_ = new ValueField(this);
  stop_->setObjectName(QStringLiteral("seriesStop"));
  step_ = new ValueField(this);
  step_->setObjectName(QStringLiteral("seriesStep"));
  runButton_ = new QPushButton(this);
  runButton_->setObjectName(QStringLiteral("seriesRun"));
  // Outside a QDialog a push button is not auto-default and ignores Enter. With this set, Enter
  // presses the button when it has the focus.
  runButton_->setAutoDefault(true);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("seriesMessage"));
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, ToQColor(clRed));
  message_->setPalette(red);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_ = new QTableWidget(0, 2 + kResultCount, this);
  table_->setObjectName(QStringLiteral("seriesTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  resultChoice_ = new QComboBox(this);
  resultChoice_->setObjectName(QStringLiteral("seriesResult"));
  for (int i = 0; i < kResultCount; ++i) resultChoice_->addItem(QString());
  // Set before the signal is connected, since drawChart() would otherwise run while chart_ does
  // not exist yet.
  resultChoice_->setCurrentIndex(kDecibelResult);

  chart_ = new LineChart(QString(), this);
  chart_->setObjectName(QStringLiteral("seriesChart"));
  // The two series are added in the order of kCurve and kCaseLine, by which drawChart() addresses
  // them.
  chart_->addSeries(QStringLiteral("result"), kCurvePen);
  chart_->addSeries(QStringLiteral("currentCase"), kCaseLinePen);
  chart_->setMinimumSize(320, 240);
  // The callbacks are called on demand, so the readout and the CSV reflect the rows held at that
  // moment.
  chartTools_ = new ToolChart(
      *chart_, [this](const QPointF& at) { return readout(at); }, [this] { return csvText(); },
      QStringLiteral("series"));

  copyTable_ = new QAction(this);
  copyTable_->setObjectName(QStringLiteral("copySeriesTableAction"));
  copyTable_->setShortcut(QKeySequence(kCopyTableKey));
  copyTable_->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only while its action belongs to a widget. Added to the window with the
  // window context, it works wherever the focus is inside.
  addAction(copyTable_);
  connect(copyTable_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(tableText()); });
  chartTools_->menu().menu().addSeparator();
  chartTools_->menu().menu().addAction(copyTable_);

  // Row 1: what is varied and over what; row 2 the message.
  auto* inputs = new QHBoxLayout;
  const auto captioned = [&](QWidget* field) {
    auto* caption = new QLabel(this);
    caption->setBuddy(field);
    // retranslate() assigns caption texts by position, so the order of these calls matters: input,
    // START, STOP, STEP, and the result caption last.
    captions_.push_back(caption);
    inputs->addWidget(caption);
    inputs->addWidget(field, field == inputChoice_ ? 2 : 1);
  };
  captioned(inputChoice_);
  captioned(start_);
  captioned(stop_);
  captioned(step_);
  inputs->addWidget(runButton_);
  auto* chartSide = new QWidget(this);
  auto* chartLayout = new QVBoxLayout(chartSide);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  auto* resultRow = new QHBoxLayout;
  auto* resultCaption = new QLabel(chartSide);
  resultCaption->setBuddy(resultChoice_);
  captions_.push_back(resultCaption);
  resultRow->addWidget(resultCaption);
  resultRow->addWidget(resultChoice_, 1);
  chartLayout->addLayout(resultRow);
  chartLayout->addWidget(chart_, 1);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("seriesSplitter"));
  splitter->addWidget(table_);
  splitter->addWidget(chartSide);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addWidget(message_);
  layout->addWidget(splitter, 1);
  // Each call puts its second widget right after its first, so the pairs have to follow one
  // another as a chain.
  setTabOrder(inputChoice_, start_);
  setTabOrder(start_, stop_);
  setTabOrder(stop_, step_);
  setTabOrder(step_, runButton_);
  setTabOrder(runButton_, table_);
  setTabOrder(table_, resultChoice_);
  setTabOrder(resultChoice_, chart_);
  // Must come after the ToolChart is built, because its constructor sets Qt::ClickFocus. Without
  // this the Tab key would skip the chart in spite of the order set above.
  chart_->setFocusPolicy(Qt::StrongFocus);

  inputChoice_->setCurrentIndex(static_cast<int>(variedInput_));
  connect(inputChoice_, &QComboBox::currentIndexChanged, this, &SeriesWindow::inputChosen);
  connect(resultChoice_, &QComboBox::currentIndexChanged, this, &SeriesWindow::drawChart);
  connect(runButton_, &QPushButton::clicked, this, &SeriesWindow::run);
  for (QLineEdit* field : {start_, stop_, step_}) connect(field, &QLineEdit::returnPressed, this, &SeriesWindow::run);
  // The index was set before the signal was connected, so the fields are filled by a direct call.
  // The initial index 3 gives -100, 100 and 10.
  inputChosen();
  retranslate();
}

// Replaces whatever was typed with the values offered for the new input. The rows shown stay as
// they are until the next run(), still labelled by variedInput_.
void SeriesWindow::inputChosen() {
  // A combo box without a selection reports -1, which is treated as the first input.
  const VariedRow& row = kVariedRows.at(static_cast<std::size_t>(std::max(0, inputChoice_->currentIndex())));
  start_->setText(QString::fromLatin1(row.start));
  stop_->setText(QString::fromLatin1(row.stop));
  step_->setText(QString::fromLatin1(row.step));
}

// Only the chart depends on the current case, so the table is not refilled. An empty case removes
// the marker line.
void SeriesWindow::setCase(const std::optional<FieldTexts>& computed) {
  case_ = computed;
  drawChart();
}

// All checks come before the computation, and the members describing the rows change only after
// it. An early return therefore leaves the table, the chart and the title on the previous series.
bool SeriesWindow::run() {
  const std::size_t input = static_cast<std::size_t>(std::max(0, inputChoice_->currentIndex()));
  // Calling an empty std::function throws, so a source without this callback means a decimal
  // point.
  const char separator = source_.decimalSeparator ? source_.decimalSeparator() : '.';
  const Field field = kInputFields.at(input);
  const QStringList parts{start_->text(), stop_->text(), step_->text()};
  // Builds the argument the command line takes: h with the values offered becomes "h=-100:100:10".
  std::string text = std::string(cli::FieldKey(field)) + '=';
  bool oneNumberEach = true;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // A colon inside a field would shift the parts: START "1:2" would give "h=1:2:100:10", where
    // the pieces no longer match the fields. Such input is refused without parsing, with a reason
    // that kRefusals knows.
    if (parts[i].contains(u':')) oneNumberEach = false;
    text += parts[i].toStdString() + (i + 1 < parts.size() ? ":" : "");
  }
  cli::SweepParse parsed = oneNumberEach ? cli::ParseSweep(text, separator)
                                         : cli::SweepParse{std::nullopt, {}, "takes NAME=START:STOP:STEP"};
  if (!parsed.sweep) {
    const QString reason = QString::fromStdString(parsed.reason);
    messageSource_ = reason;  // a reason the window does not know is shown as it stands
    // Captures of an earlier refusal must not stay beside a reason that matches no pattern.
    messageArguments_.clear();
    for (const Refusal& refusal : kRefusals) {
      const QRegularExpressionMatch match =
          QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(refusal.reason))).match(reason);
      if (!match.hasMatch()) continue;
      messageSource_ = QString::fromUtf8(refusal.text);
      // Element 0 is the whole match, so the arguments start with element 1.
      messageArguments_ = match.capturedTexts().mid(1);
      break;
    }
    showMessage(Translated(messageSource_, messageArguments_));
    return false;
  }
  // The parser's own limit is far higher than the window's, so the count is checked again before
  // anything is computed. Exactly kMaxRows values still pass.
  if (parsed.sweep->values.size() > kMaxRows) {
    messageSource_ = QString::fromUtf8(kTooManyRowsText);
    messageArguments_ = {QString::number(kMaxRows)};
    showMessage(Translated(messageSource_, messageArguments_));
    return false;
  }
  // Forgetting the source text keeps a later language change from bringing the old refusal back;
  // the empty message hides the label.
  messageSource_.clear();
  showMessage({});
  CaseInputs base;
  if (source_.fieldTexts) {
    const FieldTexts fields = source_.fieldTexts();
    // The texts are taken as typed, without conversion, in the order of kInputFields.
    for (std::size_t i = 0; i < kInputCount; ++i) base.texts.at(i) = fields[kInputFields.at(i)];
  }
  // The cases are computed in this thread, so the window does not respond until they are done.
  // Override cursors stack, so this one needs its matching restore.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  rows_ = cli::RunSweepRows(base, *parsed.sweep, separator, Language::Russian);
  QGuiApplication::restoreOverrideCursor();
  // The rows must be described by the input, separator and range they were computed with. These
  // are set before the two calls below, which read the input for headings and the separator for
  // numbers.
  variedInput_ = input;
  separator_ = separator;
  range_ = parts;
  fillTable();
  drawChart();
  return true;
}

QString SeriesWindow::message() const { return message_->text(); }

// The arguments go in with one arg() call, which replaces all markers in a single pass, so a
// percent sign in a typed value is not taken for a marker. value() gives an empty string for a
// missing index.
QString SeriesWindow::title() const {
  if (rows_.empty()) return {};
  return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Серия расчётов: %1 от %2 до %3, шаг %4"))
      .arg(VariedHeading(variedInput_), range_.value(0), range_.value(1), range_.value(2));
}

// Only displays: callers maintain messageSource_ and messageArguments_ themselves. An empty text
// hides the label, so it takes no room in the layout.
void SeriesWindow::showMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
  // A refused START, STOP or STEP is announced as the window's red fields are.
  message_->setAccessibleName(text);
}

// Serves both the table and the copied text, so its order has to match the cells written in
// fillTable() and tableText().
QStringList SeriesWindow::headings() const {
  QStringList headings{VariedHeading(variedInput_)};
  for (const Field field : kResultFields) headings << CaptionWithUnit(field);
  headings << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Сообщение"));
  return headings;
}

void SeriesWindow::fillTable() {
  table_->setHorizontalHeaderLabels(headings());
  // Shrinking the count deletes the items of the rows dropped; rows that remain are overwritten
  // below.
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const cli::SweepRow& row = rows_[r];
    const auto put = [&](int column, const QString& text, Qt::Alignment alignment) {
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(alignment | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so refilling does
      // not leak.
      table_->setItem(static_cast<int>(r), column, item);
    };
    put(0, QString::fromStdString(row.value), Qt::AlignRight);
    for (int i = 0; i < kResultCount; ++i) {
      const std::optional<std::string>& result = row.outcome.results.at(static_cast<std::size_t>(i));
      put(1 + i, result ? Unpadded(*result) : QString(), Qt::AlignRight);
    }
    put(kMessageColumn, WindowText(row.outcome.message), Qt::AlignLeft);
  }
  // Done last, because the widths are measured from the cells just written.
  table_->resizeColumnsToContents();
}

std::optional<double> SeriesWindow::chosenValue(const cli::SweepRow& row) const {
  const std::optional<std::string>& text =
      row.outcome.results.at(static_cast<std::size_t>(std::max(0, resultChoice_->currentIndex())));
  // A result is charted only if its case completed; one present in a case that ended otherwise
  // does not count.
  if (row.outcome.ending != Ending::Completed || !text) return std::nullopt;
  return NumberOf(*text, separator_);
}

void SeriesWindow::drawChart() {
  std::vector<charts::Point> curve;
  for (const cli::SweepRow& row : rows_) {
    const std::optional<double> x = NumberOf(row.value, separator_);
    const std::optional<double> y = chosenValue(row);
    // A row lacking a finite value on either axis gives no point, though it stays in the table.
    if (x && y) curve.push_back({*x, *y, kCurvePen.colour});
  }
  // A negative step yields falling values, such as 100, 90, 80; the curve is put in rising order
  // whatever the direction.
  std::sort(curve.begin(), curve.end(), [](const charts::Point& a, const charts::Point& b) { return a.x < b.x; });
  std::vector<charts::Point> caseLine;
  ChartKey key;
  key.entries.push_back({kCurvePen.colour, resultChoice_->currentText()});
  // The marker takes its height from the curve, and the extremes of an empty range could not be
  // dereferenced below.
  if (case_ && !curve.empty()) {
    const Field varied = kInputFields.at(variedInput_);
    const std::optional<double> x = NumberOf((*case_)[varied], separator_);
    if (x) {
      // The marker spans the curve's own range of results: for results -12, -3 and -7 it runs from
      // -12 to -3 at the case's value of the varied input.
      const auto [low, high] = std::minmax_element(
          curve.begin(), curve.end(), [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; });
      caseLine = {{*x, low->y, kCaseLinePen.colour}, {*x, high->y, kCaseLinePen.colour}};
      const Field result = kResultFields.at(static_cast<std::size_t>(std::max(0, resultChoice_->currentIndex())));
      key.entries.push_back(
          {kCaseLinePen.colour,
           Tr(QT_TRANSLATE_NOOP("PhysicsTools", "текущий случай: %1 = %2, результат %3"))
               .arg(Text(cli::FieldKey(varied)), Unpadded((*case_)[varied]), Unpadded((*case_)[result])),
           true});
    }
  }
  // Both series are staged before the single commit. The marker is staged even when empty, so that
  // no line of an earlier case remains.
  chart_->stagePoints(kCurve, curve);
  chart_->stagePoints(kCaseLine, caseLine);
  chart_->commit();
  chart_->setAxisTitles(VariedHeading(variedInput_), resultChoice_->currentText());
  chart_->setKey(curve.empty() ? ChartKey{} : key);
}

QString SeriesWindow::tableText() const {
  QString text = headings().join(u'\t') + u'\n';
  for (const cli::SweepRow& row : rows_) {
    QStringList cells{QString::fromStdString(row.value)};
    // A missing result still adds an empty cell, which keeps the later columns under their
    // headings.
    for (const std::optional<std::string>& result : row.outcome.results)
      cells << (result ? Unpadded(*result) : QString());
    cells << WindowText(row.outcome.message);
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

QString SeriesWindow::csvText() const {
  std::string csv(cli::FieldKey(kInputFields.at(variedInput_)));
  // The heading uses field keys instead of captions, so it does not follow the interface language.
  for (const Field field : kResultFields) (csv += ',') += cli::FieldKey(field);
  csv += ",message\n";
  for (const cli::SweepRow& row : rows_) {
    cli::AppendCsvField(csv, row.value);
    for (const std::optional<std::string>& result : row.outcome.results) {
      csv += ',';
      if (result) cli::AppendCsvField(csv, Unpadded(*result).toStdString());
    }
    // The comma is appended while the argument is evaluated, so it precedes the message.
    cli::AppendCsvField(csv += ',', MessageOf(row.outcome).toStdString());
    csv += '\n';
  }
  return QString::fromStdString(csv);
}

QString SeriesWindow::readout(const QPointF& position) const {
  const double x = chart_->mapping().toDataX(position.x());
  const cli::SweepRow* nearest = nullptr;
  double distance = 0.0;
  for (const cli::SweepRow& row : rows_) {
    const std::optional<double> value = NumberOf(row.value, separator_);
    // Rows that gave the curve no point are passed over, so the readout describes a point that is
    // drawn.
    if (!value || !chosenValue(row)) continue;
    // The strict comparison keeps the earlier row on a tie: at 15, between rows 10 and 20, the one
    // computed first is reported.
    if (nearest == nullptr || std::abs(*value - x) < distance) {
      nearest = &row;
      distance = std::abs(*value - x);
    }
  }
  if (nearest == nullptr) return {};
  const std::size_t result = static_cast<std::size_t>(std::max(0, resultChoice_->currentIndex()));
  // The result can be dereferenced because chosenValue() accepted this row for the same choice.
  QStringList lines{
      VariedHeading(variedInput_) + QStringLiteral(": ") + QString::fromStdString(nearest->value),
      resultChoice_->currentText() + QStringLiteral(": ") + Unpadded(*nearest->outcome.results.at(result))};
  return lines.join(u'\n');
}

// Rewrites the texts in place and must end with the chart, whose axis title and key are read from
// the current item of the result choice. The items therefore need their new texts first.
void SeriesWindow::retranslate() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Серия расчётов")));
  const std::array<const char*, 5> captions = {
      QT_TRANSLATE_NOOP("PhysicsTools", "Изменяется:"), QT_TRANSLATE_NOOP("PhysicsTools", "от"),
      QT_TRANSLATE_NOOP("PhysicsTools", "до"), QT_TRANSLATE_NOOP("PhysicsTools", "шаг"),
      QT_TRANSLATE_NOOP("PhysicsTools", "На графике:")};
  for (std::size_t i = 0; i < captions.size(); ++i) captions_.at(i)->setText(Tr(captions[i]));
  inputChoice_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Изменяемая величина")));
  start_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Начальное значение, START")));
  stop_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Конечное значение, STOP")));
  step_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Шаг, STEP")));
  resultChoice_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Результат на графике")));
  table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Таблица серии")));
  chart_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "График серии")));
  chart_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
      "PhysicsTools", "Выбранный результат в зависимости от изменяемой величины; красная линия — текущий случай")));
  runButton_->setText(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Рассчитать")));
  copyTable_->setText(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Копировать таблицу")));
  for (std::size_t i = 0; i < kVariedCount; ++i)
    inputChoice_->setItemText(static_cast<int>(i), CaptionWithUnit(kInputFields.at(i)));
  for (std::size_t i = 0; i < kResultCount; ++i)
    resultChoice_->setItemText(static_cast<int>(i), CaptionWithUnit(kResultFields.at(i)));
  // Translated afresh from the stored source and arguments, not from the label, which holds the
  // text in the previous language.
  if (!messageSource_.isEmpty()) showMessage(Translated(messageSource_, messageArguments_));
  if (!rows_.empty()) fillTable();
  drawChart();
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// the base class.
void SeriesWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace ke::ui
