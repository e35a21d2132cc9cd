// SPDX-License-Identifier: MIT
// A seeded random walk through the real window: typing and pasting odd texts into the
// eleven fields and the variant selector, arrow clicks and keys, focus moves, Clear and
// Compute by the mouse, by Space and by their shortcuts (F9, Ctrl+Enter, Ctrl+Shift+Delete,
// Ctrl+Delete), the results copied (Ctrl+Shift+C), and on the three charts hover, the wheel
// (out and in to the limits of the doubles), pans, zoom rectangles, double-clicks and every
// item of their menus: copies, the curves, the key, saves of pictures and data into a
// temporary folder under awkward names. Every box is closed by the test. After each action
// the window must be in a state the program allows; each Compute must leave the window
// as the Compute command itself leaves a recorded view that held what the window showed
// at the click (its fields, colours, message and series), with its error box or none;
// the charts' views stay finite, no readout says nan or inf, and every saved file
// holds what its suffix says and no temporary file is left.
//
//   KNIFE_ROBUSTNESS_SEED     the seed (default kDefaultSeed)
//   KNIFE_ROBUSTNESS_ACTIONS  the number of actions (default kDefaultActions)
//
// The seed is in the log at the start; a failure names it and the action index, so the
// same walk can be replayed.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/calc_error.h"
#include "calc/number_text.h"
#include "calc/real6.h"
#include "command/compute_command.h"
#include "command/recorded_view.h"
#include "command/variants.h"
#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/save_dialog.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/obstacle_drag.h"
#include "ui/physics_tools/series_window.h"
#include "ui/texts/case_text.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 5000;
// An action that has not ended after this long is taken for a hang: the walk is stopped
// with its seed and index (a bound on a hang, not a measure of speed).
constexpr auto kHangBound = std::chrono::minutes(3);

constexpr int kNotch = 120;       // one wheel notch, in eighths of a degree
constexpr int kInputCount = 5;    // textf, textr, textz0, texth, textNF
constexpr int kFieldCount = 11;   // the inputs and the six results
constexpr char kSeparator = '.';  // the run uses LC_ALL=C.UTF-8

// The std::array slot of a field, series or chart index.
constexpr std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

const QStringList kFieldNames = {"textf", "textr",  "textz0",  "texth",  "textNF", "textlam",
                                 "textk", "texth0", "texthpr", "textVf", "textdb"};

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  if (value.isEmpty()) return fallback;
  bool ok = false;
  const qulonglong number = value.toULongLong(&ok);
  if (!ok) qFatal("%s must be a non-negative number, not '%s'", name, value.constData());
  return number;
}

// splitmix64: the same walk for the same seed on every platform and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool percent(int p) { return below(100) < p; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

// --- Texts ------------------------------------------------------------------------------

// Whole texts that sit on the edges of the two parses and of the Real6 range.
// clang-format off
const std::vector<QString> kOddTexts = {
    "--5", "1e", "+.", ".", "$ff", "$FFFFFFFF", "$64", "-$10", "$", "1e999", "1e5000", "1e-40", "3e-39", "1.7e38",
    "1.71e38", "0,5", "10.5", " 10.5 ", "5.", ".5", "1E+2", "2147483647", "2147483648", "-2147483648", " 100",
    "100 ", "007", "", " ", "+", "-", "1e1", "-0", "+0", "0.0", "1e-39", "99999999999999999999", "-1e30", "1e37",
    "1.5e37", "0x10", "1_000", "١٢", "８", "1e+", "e5", "NaN", "inf", "11", "10", "-1", "0"};
// clang-format on

// Pieces of random texts, typed or pasted one after another.
// clang-format off
const std::vector<QString> kPieces = {
    "0", "1", "2", "3", "5", "7", "8", "9", "0", "1", "5", "+", "-", ".", ",", "e", "E", "$", " ", "a", "F", "x", "км",
    "Ё", "ж", QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x9A\x80"), "é", "\x01", "\x1b",
    "\x7f", "\b", "\r", "\n"};
// clang-format on
// Only a paste brings these in: a typed Tab moves the focus instead, and no key types a NUL.
const std::vector<QString> kPastePieces = {"\t", QString(QChar(0)), QString(QChar(0x00A0)), QString(QChar(0x2028))};
// What a user tries in the selector: its own characters most of all.
const std::vector<QString> kSelectorPieces = {"0", "1", "2", "3", "5", "9",  "1",  "0",    "+", "-",   ".",
                                              ",", "a", "e", "$", " ", "\r", "\b", "\x7f", "к", "\x01"};

QString RandomDecimal(Random& rng) {
  QString text = QString::number(rng.between(0, 999));
  if (rng.percent(40)) text += "." + QString::number(rng.between(0, 99));
  if (rng.percent(8)) text += "e" + QString::number(rng.between(-3, 3));
  return text;
}

QString RandomMix(Random& rng, const std::vector<QString>& pieces, int maxPieces, bool paste) {
  QString text;
  const int count = rng.between(0, maxPieces);
  for (int i = 0; i < count; ++i) text += paste && rng.percent(8) ? rng.pick(kPastePieces) : rng.pick(pieces);
  return text;
}

// Tens of kilobytes: a huge number, blanks before a small one, or noise.
QString LongText(Random& rng) {
  const int length = rng.between(10'000, 60'000);
  switch (rng.below(5)) {
    case 0:
      return QString(length, QChar(u'0' + rng.below(10)));
    case 1:
      return QString(length, ' ') + QString::number(rng.between(1, 10));
    case 2:
      return "1." + QString(length, '0') + "1";
    case 3:
      return QString(length, 'a') + QChar(0) + "z";
    default: {
      QString text;
      while (text.size() < length) text += rng.percent(5) ? rng.pick(kPastePieces) : rng.pick(kPieces);
      return text;
    }
  }
}

// A plausible value for input `field`, so that many Compute commands get deep.
QString PlausibleInput(Random& rng, int field, const QStringList& current) {
  switch (field) {
    case 0:
      return rng.percent(70) ? rng.pick<QString>({"100", "150", "200", "900", "7", "300000"})
                             : QString::number(rng.between(-50, 3000));
    case 1:
      return rng.percent(10) ? "-" + RandomDecimal(rng) : RandomDecimal(rng);
    case 2:
      if (rng.percent(10)) return current[1];  // the obstacle at the receiver
      return rng.percent(10) ? "-" + RandomDecimal(rng) : RandomDecimal(rng);
    case 3:
      return QString::number(rng.between(-200, 200));
    default:
      return QString::number(rng.percent(80) ? rng.between(1, 10) : rng.between(-3, 13));
  }
}

QString FieldText(Random& rng, int field, const QStringList& current, bool paste) {
  const bool input = field < kInputCount;
  const int roll = rng.below(100);
  if (paste && roll < 2) return LongText(rng);
  if (input && roll < 55) return PlausibleInput(rng, field, current);
  if (roll < 75) return rng.pick(kOddTexts);
  return RandomMix(rng, kPieces, 12, paste);
}

// What typing `keys` (one code point each) over all of `before`, selected, leaves in a
// field: a printable character replaces the selection or is added at the end, Backspace
// and Delete remove the selection, Backspace then the last character; other control
// keys change nothing.
QString TypedOverAll(const QString& before, const QStringList& keys) {
  QString text = before;
  bool selected = !before.isEmpty();
  for (const QString& key : keys) {
    const char16_t c = key[0].unicode();
    const bool printable = key.size() == 2 || key[0].isPrint();
    const bool erase = c == u'\b' || c == 0x7F;
    if (!printable && !erase) continue;
    if (selected) {
      text.clear();
      selected = false;
      if (erase) continue;
    }
    if (!erase) {
      text += key;
    } else if (c == u'\b' && !text.isEmpty()) {
      text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    }
  }
  return text;
}

bool SelectorCharactersOnly(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == QLatin1Char(kSeparator);
  });
}

QString Shown(const QString& text) {
  QString shown =
      text.size() > 80 ? text.left(40) + QStringLiteral("…(%1 chars)…").arg(text.size()) + text.right(20) : text;
  shown.replace(QChar(0), QStringLiteral("\\0"));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i].unicode() < 0x20)
      shown.replace(i, 1, QStringLiteral("\\x%1").arg(shown[i].unicode(), 2, 16, QChar('0')));
  }
  return '"' + shown + '"';
}

// --- What the window shows --------------------------------------------------------------

struct SeriesSummary {
  std::size_t count = 0;
  ke::charts::Point first, last;
  friend bool operator==(const SeriesSummary&, const SeriesSummary&) = default;
};

constexpr int kSeriesCount = ke::kChart1SeriesCount + ke::kChart2SeriesCount + ke::kChart3SeriesCount;
constexpr int kChart2Base = ke::kChart1SeriesCount;
constexpr int kChart3Base = ke::kChart1SeriesCount + ke::kChart2SeriesCount;

enum class Background { Window, Red, Other };

struct Snapshot {
  QStringList fields;
  std::array<Background, kInputCount> colours{};
  bool labelShown = false;
  QString labelText;
  QString selector;
  std::array<SeriesSummary, kSeriesCount> series{};
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

const char* BackgroundName(Background b) {
  return b == Background::Window ? "window" : (b == Background::Red ? "red" : "other");
}

// A field colour of the command's view and the background the snapshot names for it
// (any colour but red and the window's stands for "other").
ke::Colour ColourOf(Background b) {
  return b == Background::Red ? ke::clRed : (b == Background::Window ? ke::clWindow : ke::clBlack);
}
Background BackgroundOf(ke::Colour colour) {
  return colour == ke::clRed ? Background::Red : (colour == ke::clWindow ? Background::Window : Background::Other);
}

SeriesSummary SummaryOf(const ke::charts::Series& series) {
  const std::vector<ke::charts::Point>& points = series.Points();
  return {points.size(), points.empty() ? ke::charts::Point{} : points.front(),
          points.empty() ? ke::charts::Point{} : points.back()};
}

// Series i of a snapshot: its chart and its index there.
std::pair<ke::ChartId, int> ChartSeriesOf(int i) {
  const int chart = i < kChart2Base ? 0 : (i < kChart3Base ? 1 : 2);
  return {static_cast<ke::ChartId>(chart), i - (chart == 0 ? 0 : (chart == 1 ? kChart2Base : kChart3Base))};
}

// What a Compute click must do: what the Compute command does to a recorded view that
// holds what the window showed before the click.
struct CommandRun {
  Snapshot expected;  // the window after the click
  QString report;     // the error box's whole text (before any eliding); empty: no box
  bool completed = false;
  QString ending;  // for the walk's summary: "completed", "message (...)", "error (...)"
};

QString SeriesName(int i) {
  if (i < kChart2Base) return QStringLiteral("Chart1[%1]").arg(i);
  if (i < kChart3Base) return QStringLiteral("Chart2[%1]").arg(i - kChart2Base);
  return QStringLiteral("Chart3[%1]").arg(i - kChart3Base);
}

// The differences of `actual` from `expected`, one per line.
QString Differences(const Snapshot& expected, const Snapshot& actual) {
  QStringList lines;
  for (int i = 0; i < kFieldCount; ++i) {
    if (expected.fields[i] != actual.fields[i])
      lines << kFieldNames[i] + ": expected " + Shown(expected.fields[i]) + ", is " + Shown(actual.fields[i]);
  }
  for (int i = 0; i < kInputCount; ++i) {
    if (expected.colours[Slot(i)] != actual.colours[Slot(i)])
      lines << kFieldNames[i] + " background: expected " + BackgroundName(expected.colours[Slot(i)]) + ", is " +
                   BackgroundName(actual.colours[Slot(i)]);
  }
  if (expected.labelShown != actual.labelShown)
    lines << QStringLiteral("Label17 shown: expected %1, is %2").arg(expected.labelShown).arg(actual.labelShown);
  if (expected.labelText != actual.labelText)
    lines << "Label17: expected " + Shown(expected.labelText) + ", is " + Shown(actual.labelText);
  if (expected.selector != actual.selector)
    lines << "SpinEdit1: expected " + Shown(expected.selector) + ", is " + Shown(actual.selector);
  for (int i = 0; i < kSeriesCount; ++i) {
    if (expected.series[Slot(i)] == actual.series[Slot(i)]) continue;
    lines << QStringLiteral("%1: expected %2 points, has %3%4")
                 .arg(SeriesName(i))
                 .arg(expected.series[Slot(i)].count)
                 .arg(actual.series[Slot(i)].count)
                 .arg(expected.series[Slot(i)].count == actual.series[Slot(i)].count ? " (other points)" : "");
  }
  return lines.join("\n  ");
}

void ExpectEmpty(Snapshot& expected, int from, int to) {
  for (int i = from; i < to; ++i) expected.series[Slot(i)] = SeriesSummary{};
}

bool ReadsBackFixed(const QString& text) {
  return text.size() >= ke::kFixedWidth && !text.contains(',') &&
         ke::ReadFixedText(text.toStdString()).errorPosition == 0;
}

// The windows on the screen.
QWidgetList VisibleTopLevels() {
  QWidgetList shown;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible()) shown << top;
  }
  return shown;
}

// Checks the box text against the whole report `expected`: shown whole up to 400
// characters, else its start and its end around a cut mark (a character or two fewer
// where the cut keeps a surrogate pair whole).
QString CheckReport(const QString& expected, const QString& shown) {
  if (expected.size() <= 400) {
    return shown == expected ? QString() : "box text " + Shown(shown) + ", expected " + Shown(expected);
  }
  const bool elided = shown.size() >= 398 && shown.size() <= 400 && shown.contains(QChar(0x2026)) &&
                      shown.startsWith(expected.left(149)) && shown.endsWith(expected.right(149));
  return elided ? QString() : "box text " + Shown(shown) + " is not the elided " + Shown(expected);
}

// Stops the process with the seed and the action when one action does not end.
class HangWatch {
 public:
  HangWatch() : thread_([this] { watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void started(std::uint64_t seed, int index) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    index_ = index;
    since_ = std::chrono::steady_clock::now();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (!done_ && index_ >= 0 && std::chrono::steady_clock::now() - since_ > kHangBound) {
        std::fprintf(stderr, "FAIL: action %d of the walk with seed %llu has not ended: a hang\n", index_,
                     static_cast<unsigned long long>(seed_));
        std::fflush(stderr);
        std::_Exit(2);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::uint64_t seed_ = 0;
  int index_ = -1;
  std::chrono::steady_clock::time_point since_;
  std::thread thread_;
};

QStringList VariantTexts(int v) {
  const ke::VariantTexts& row = ke::kVariantTable[static_cast<std::size_t>(v)];
  QStringList texts;
  for (std::string_view t : {row.f, row.r, row.z0, row.h, row.NF})
    texts << QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  return texts;
}

// A text as the integer parse reads it; 0 when the parse refuses it (the selector's value).
int IntegerValue(const QString& text) {
  try {
    return ke::ParseIntegerText(text.toStdString());
  } catch (const ke::CalcError&) {
    return 0;
  }
}

// The offscreen platform says so for every box shown; thousands of boxes would bury the
// test's own output.
QtMessageHandler previousHandler = nullptr;
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  previousHandler(type, context, message);
}

// --- The charts -------------------------------------------------------------------------

// What is wrong with a chart's view: an end, a width or a tick not finite, a label or the
// readout box saying nan or inf. Empty when nothing.
QString ViewFault(const ke::ui::LineChart& chart) {
  for (const ke::ui::AxisScale* scale : {&chart.viewX(), &chart.viewY()}) {
    if (!std::isfinite(scale->min) || !std::isfinite(scale->max) || !std::isfinite(scale->max - scale->min) ||
        !(scale->min < scale->max))
      return QStringLiteral("an axis runs %1 .. %2").arg(scale->min).arg(scale->max);
    for (const ke::ui::AxisTick& tick : scale->ticks) {
      if (!std::isfinite(tick.value) || tick.label.contains("nan") || tick.label.contains("inf"))
        return "a tick labelled " + Shown(tick.label);
    }
  }
  const QString box = chart.cursorBoxText();
  if (box.contains("nan") || box.contains("inf")) return "the readout " + Shown(box);
  return {};
}

// The names a save dialog is answered with: plain, another format's suffix, none, one of
// no format of ours, one too long for the file system, in a missing folder, a device;
// empty: cancelled.
const std::vector<QString> kSaveNames = {"chart",
                                         "chart.png",
                                         "chart.svg",
                                         "chart.csv",
                                         "chart.txt",
                                         "chart.PNG",
                                         QString(300, u'n') + ".png",
                                         "missing/chart.png",
                                         "/dev/null",
                                         "",
                                         "knife-edge.csv"};

// What a saved file holds, by its first bytes.
QString ContentKind(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return "png";
  if (bytes.contains("<svg")) return "svg";
  return "csv";
}

}  // namespace

class WindowRobustnessTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;
  std::array<ke::ui::LongTextField*, kFieldCount> fields{};
  std::array<const ke::charts::Series*, kSeriesCount> series{};
  BoxCloser closer;
  std::uint64_t seed = 0;
  int index = 0;
  std::deque<QString> history;              // the last actions, for a failure's report
  QString failure;                          // the first failed check of the current action
  bool selectorMayHoldAnything = false;     // a paste went into the selector
  bool pressedByKey = false;                // the button being pressed got Space, not the mouse
  std::optional<QKeyCombination> shortcut;  // or its shortcut, the focus staying where it is
  std::map<QString, int> endings, actions;
  QTemporaryDir saveFolder;  // where the saves go
  QString saveAnswer;        // the name the next save dialog is answered with
  int saveFilter = 0;        // and the filter selected in it

  ke::ui::VariantSelector* selector() const { return &ke::test::VariantSelectorOf(*form); }

  Snapshot snapshot() const {
    Snapshot s;
    const QColor red(255, 0, 0);
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (const ke::ui::LongTextField* field : fields) s.fields << field->wholeText();
    for (int i = 0; i < kInputCount; ++i) {
      const QColor base = fields[Slot(i)]->palette().color(QPalette::Base);
      s.colours[Slot(i)] = base == red ? Background::Red : (base == window ? Background::Window : Background::Other);
    }
    const QLabel& label = ke::test::MessageLabel(*form);
    s.labelShown = label.isVisible();
    s.labelText = label.text();
    s.selector = selector()->text();
    for (int i = 0; i < kSeriesCount; ++i) s.series[Slot(i)] = SummaryOf(*series[Slot(i)]);
    return s;
  }

  // The Compute command on a recorded view that holds `before`, and what it leaves there.
  CommandRun commandOn(const Snapshot& before) const {
    ke::RecordedView view;
    for (int i = 0; i < kFieldCount; ++i) view.SetFieldText(static_cast<ke::Field>(i), before.fields[i].toStdString());
    for (int i = 0; i < kInputCount; ++i)
      view.SetFieldColour(static_cast<ke::Field>(i), ColourOf(before.colours[Slot(i)]));
    view.SetMessageCaption(before.labelText.toStdString());
    view.SetMessageVisible(before.labelShown);
    for (int i = 0; i < kSeriesCount; ++i) {
      const auto [chart, local] = ChartSeriesOf(i);
      view.ChartSeries(chart, local) = *series[Slot(i)];
    }
    CommandRun run;
    try {
      run.completed = ke::RunComputeCommand(view, kSeparator).has_value();
    } catch (const ke::CalcError& error) {
      run.report = QString::fromStdString(ke::ReportText(error.message()));
    } catch (const std::exception& error) {
      run.report = QString::fromStdString(ke::ReportText(error.what()));
    }
    Snapshot& expected = run.expected;
    expected = before;
    for (int i = 0; i < kFieldCount; ++i)
      expected.fields[i] = QString::fromStdString(view.Text(static_cast<ke::Field>(i)));
    for (int i = 0; i < kInputCount; ++i)
      expected.colours[Slot(i)] = BackgroundOf(view.FieldColour(static_cast<ke::Field>(i)));
    expected.labelShown = view.MessageVisible();
    expected.labelText = QString::fromStdString(view.MessageCaption());
    for (int i = 0; i < kSeriesCount; ++i) {
      const auto [chart, local] = ChartSeriesOf(i);
      expected.series[Slot(i)] = SummaryOf(view.Series(chart, local));
    }
    if (!run.report.isEmpty()) {
      // A refused input's report names its text: one name for each kind of refusal.
      const bool refused = run.report.endsWith(QStringLiteral(" value."));
      run.ending = refused ? (run.report.contains(QStringLiteral("valid integer")) ? "error (integer refused)"
                                                                                   : "error (decimal refused)")
                           : "error (" + run.report.chopped(1) + ")";
    } else if (!run.completed) {
      run.ending =
          view.MessageCaption() == ke::kTooManyZonesMessage ? "message (too many zones)" : "message (missing input)";
    } else {
      run.ending = QStringLiteral("completed");
    }
    return run;
  }

  void fail(const QString& what) {
    if (failure.isEmpty()) failure = what;
  }
  void expectState(const Snapshot& expected, const QString& what) {
    const Snapshot actual = snapshot();
    if (!(actual == expected)) fail(what + ":\n  " + Differences(expected, actual));
  }

  // The charts show what the series hold.
  void checkChartsShown() {
    const std::array<ke::ui::LineChart*, 3> charts = {&ke::test::Chart(*form, ke::ChartId::LongitudinalSection),
                                                      &ke::test::Chart(*form, ke::ChartId::CrossSection),
                                                      &ke::test::Chart(*form, ke::ChartId::Attenuation)};
    for (int i = 0; i < kSeriesCount; ++i) {
      const auto [chart, local] = ChartSeriesOf(i);
      const ke::ui::LineChart& shown = *charts[static_cast<std::size_t>(chart)];
      if (shown.shownPoints(local).size() != series[Slot(i)]->Count())
        fail(SeriesName(i) + QStringLiteral(" shows %1 points, holds %2")
                                 .arg(shown.shownPoints(local).size())
                                 .arg(series[Slot(i)]->Count()));
    }
  }

  void record(const QString& action) {
    history.push_back(QStringLiteral("#%1 %2").arg(index).arg(action));
    if (history.size() > 12) history.pop_front();
  }

  // --- Focus and the selector's rules -------------------------------------------------

  // `move` takes the focus somewhere; leaving the selector brings its value into range
  // and loads that variant, and nothing else changes.
  template <typename Move>
  void moveFocus(Move move, const QString& what) {
    const bool wasInSelector = QApplication::focusWidget() == selector();
    Snapshot expected = snapshot();
    move();
    const bool left = wasInSelector && QApplication::focusWidget() != selector();
    if (left) {
      const int value = IntegerValue(expected.selector);
      const int clamped = std::clamp(value, ke::kVariantMin, ke::kVariantMax);
      if (clamped != value) {
        expected.selector = QString::number(clamped);
        const QStringList texts = VariantTexts(clamped);
        for (int i = 0; i < kInputCount; ++i) expected.fields[i] = texts[i];
      }
    }
    expectState(expected, what + (left ? " (leaving the selector)" : ""));
  }

  void clickInto(QWidget* widget) {
    moveFocus([&] { QTest::mouseClick(widget, Qt::LeftButton); }, "click into " + widget->objectName());
  }

  // After a change of the selector's text from `before`: a value 0..10 has loaded its
  // variant, anything else nothing; no other control changed.
  void expectSelectorRule(Snapshot before, const QString& what) {
    const QString now = selector()->text();
    if (now != before.selector) {
      before.selector = now;
      const int value = IntegerValue(now);
      if (value >= ke::kVariantMin && value <= ke::kVariantMax) {
        const QStringList texts = VariantTexts(value);
        for (int i = 0; i < kInputCount; ++i) before.fields[i] = texts[i];
      }
    }
    expectState(before, what);
  }

  // One key press and release carrying `piece` as its text.
  static void sendText(QWidget* widget, const QString& piece) {
    QTest::sendKeyEvent(QTest::Click, widget, KeyOf(piece), piece, Qt::NoModifier);
  }
  static Qt::Key KeyOf(const QString& piece) {
    if (piece.size() != 1) return Qt::Key_unknown;
    const char16_t c = piece[0].unicode();
    switch (c) {
      case u'\b':
        return Qt::Key_Backspace;
      case u'\r':
        return Qt::Key_Return;
      case u'\n':
        return Qt::Key_Enter;
      case 0x1B:
        return Qt::Key_Escape;
      case 0x7F:
        return Qt::Key_Delete;
      default:
        break;
    }
    return c >= 0x20 && c < 0x7F ? QTest::asciiToKey(static_cast<char>(c)) : Qt::Key_unknown;
  }

  // --- Actions --------------------------------------------------------------------------

  void typeIntoField(Random& rng, int field) {
    ke::ui::LongTextField* edit = fields[Slot(field)];
    QString text = FieldText(rng, field, snapshot().fields, false);
    if (text.size() > 40) text.truncate(40);
    const bool replace = rng.percent(60);
    record(QStringLiteral("type %1 into %2%3").arg(Shown(text), edit->objectName(), replace ? " over all" : ""));
    clickInto(edit);
    Snapshot expected = snapshot();
    if (replace) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // One key per code point, so that Cyrillic and emoji arrive as typed characters.
    QStringList keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      keys << text.mid(i, n);
      i += n - 1;
    }
    for (const QString& key : keys) sendText(edit, key);
    const bool undo = rng.percent(10);
    if (undo) QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // No filter and no length limit: over a selected text, every character arrives.
    if (replace && !undo && edit->wholeText() != TypedOverAll(expected.fields[field], keys))
      fail("typing over " + Shown(expected.fields[field]) + " left " + Shown(edit->wholeText()) + " in " +
           edit->objectName() + ", not " + Shown(TypedOverAll(expected.fields[field], keys)));
    expected.fields[field] = edit->wholeText();
    expectState(expected, "typing changed only " + edit->objectName());
  }

  void pasteInto(Random& rng, QLineEdit* edit, const QString& text) {
    const bool replace = rng.percent(70);
    record(QStringLiteral("paste %1 into %2%3").arg(Shown(text), edit->objectName(), replace ? " over all" : ""));
    clickInto(edit);
    QGuiApplication::clipboard()->setText(text);
    const Snapshot before = snapshot();
    if (replace) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    if (edit == selector()) {
      expectSelectorRule(before, "pasting into the selector");
    } else {
      Snapshot expected = before;
      const int field = static_cast<int>(std::find(fields.begin(), fields.end(), edit) - fields.begin());
      expected.fields[field] = fields[Slot(field)]->wholeText();
      expectState(expected, "pasting changed only " + edit->objectName());
    }
  }

  void typeIntoSelector(Random& rng) {
    const QString text = RandomMix(rng, kSelectorPieces, 6, false);
    const bool replace = rng.percent(60);
    record(QStringLiteral("type %1 into SpinEdit1%2").arg(Shown(text), replace ? " over all" : ""));
    clickInto(selector());
    if (replace) {
      const Snapshot before = snapshot();
      QTest::keyClick(selector(), Qt::Key_A, Qt::ControlModifier);
      expectState(before, "select all in the selector");
    }
    for (QChar c : text) {
      const Snapshot before = snapshot();
      sendText(selector(), QString(c));
      expectSelectorRule(before, "typing " + Shown(QString(c)) + " into the selector");
      if (!selectorMayHoldAnything && !SelectorCharactersOnly(selector()->text()))
        fail("typing " + Shown(QString(c)) + " left " + Shown(selector()->text()) + " in the selector");
    }
  }

  void stepSelector(Random& rng) {
    const bool up = rng.percent(50);
    const bool button = rng.percent(55);
    record(QStringLiteral("%1 %2").arg(up ? "up" : "down", button ? "arrow button" : "key"));
    if (button) {
      // The press takes the focus to the selector; the release steps.
      QAbstractButton* arrow = up ? static_cast<QAbstractButton*>(selector()->upButton()) : selector()->downButton();
      moveFocus([&] { QTest::mousePress(arrow, Qt::LeftButton); }, "arrow press");
      if (QApplication::focusWidget() != selector()) fail("an arrow press left the focus away from the selector");
    } else if (QApplication::focusWidget() != selector()) {
      clickInto(selector());
    }
    Snapshot expected = snapshot();
    const QString from = expected.selector;
    const int value = IntegerValue(expected.selector);
    const int stepped = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + (up ? 1 : -1), 0, 10));
    if (button) {
      QTest::mouseRelease(up ? static_cast<QAbstractButton*>(selector()->upButton()) : selector()->downButton(),
                          Qt::LeftButton);
    } else {
      QTest::keyClick(selector(), up ? Qt::Key_Up : Qt::Key_Down);
    }
    if (QString::number(stepped) != expected.selector) {
      expected.selector = QString::number(stepped);
      const QStringList texts = VariantTexts(stepped);
      for (int i = 0; i < kInputCount; ++i) expected.fields[i] = texts[i];
    }
    expectState(expected, QStringLiteral("stepping %1 from %2").arg(up ? "up" : "down", Shown(from)));
  }

  void tab(Random& rng) {
    const bool back = rng.percent(25);
    record(back ? "Shift+Tab" : "Tab");
    static const QStringList order = {"textf",  "textr",   "textz0", "texth",  "textNF",  "textlam", "textk",
                                      "texth0", "texthpr", "textVf", "textdb", "Button1", "Button2", "SpinEdit1"};
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr) {
      const QWidget* active = QApplication::activeWindow();
      return fail(QStringLiteral("no control has the focus (the active window: %1)")
                      .arg(active == nullptr ? QStringLiteral("none")
                                             : QString::fromLatin1(active->metaObject()->className())));
    }
    const qsizetype at = order.indexOf(from->objectName());
    moveFocus([&] { QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier); }, "Tab");
    if (at >= 0) {
      const QString next = order[(at + (back ? order.size() - 1 : 1)) % order.size()];
      QWidget* to = QApplication::focusWidget();
      if (to == nullptr || to->objectName() != next)
        fail("Tab from " + from->objectName() + " went to " + (to ? to->objectName() : "nothing") + ", not " + next);
    }
  }

  // Presses `button`: with the mouse, which takes the focus to it, or with Space when it
  // has the focus already. release() lets go with the box closer armed: the click runs
  // the handler.
  Snapshot press(QPushButton* button, Random& rng) {
    pressedByKey = QApplication::focusWidget() == button && rng.percent(50);
    shortcut.reset();
    if (!pressedByKey && rng.percent(25)) {
      const bool compute = button == &ke::test::ComputeButton(*form);
      const bool inField = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
      std::vector<QKeyCombination> keys;
      if (compute) {
        keys = {QKeyCombination(Qt::Key_F9), QKeyCombination(Qt::CTRL, Qt::Key_Return),
                QKeyCombination(Qt::CTRL, Qt::Key_Enter)};
      } else {
        keys = {QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Delete)};
        if (!inField) keys.push_back(QKeyCombination(Qt::CTRL, Qt::Key_Delete));  // a field keeps it
      }
      shortcut = rng.pick(keys);
      return snapshot();
    }
    if (pressedByKey) {
      QTest::sendKeyEvent(QTest::Press, button, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    } else {
      moveFocus([&] { QTest::mousePress(button, Qt::LeftButton); }, "press " + button->objectName());
    }
    return snapshot();
  }
  void release(QPushButton* button) {
    closer.arm();
    if (shortcut) {
      QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
      QTest::keyClick(target, shortcut->key(), shortcut->keyboardModifiers());
    } else if (pressedByKey) {
      QTest::sendKeyEvent(QTest::Release, button, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    } else {
      QTest::mouseRelease(button, Qt::LeftButton);
    }
    closer.disarm();
    if (!ke::test::MakeActive(*form)) fail("the window did not become active again after the box");
  }
  QString how() const {
    if (shortcut) return " (" + QKeySequence(*shortcut).toString() + ")";
    return pressedByKey ? " (Space)" : "";
  }

  void clear(Random& rng) {
    QPushButton* clearButton = &ke::test::ClearButton(*form);
    Snapshot expected = press(clearButton, rng);
    record(QStringLiteral("Clear%1").arg(how()));
    release(clearButton);
    if (!closer.boxes.empty()) fail("Clear showed a box: " + Shown(closer.boxes.front().text));
    for (int i = 0; i < kFieldCount; ++i) expected.fields[i] = "0";
    ExpectEmpty(expected, 0, kChart3Base + 2);  // Chart3 keeps its reference lines
    expectState(expected, "Clear");
    checkChartsShown();
    ++endings["clear"];
  }

  void compute(Random& rng) {
    QPushButton* computeButton = &ke::test::ComputeButton(*form);
    const Snapshot before = press(computeButton, rng);
    const CommandRun run = commandOn(before);
    record(QStringLiteral("Compute%7 f=%1 r=%2 z0=%3 h=%4 NF=%5 -> %6")
               .arg(Shown(before.fields[0]), Shown(before.fields[1]), Shown(before.fields[2]), Shown(before.fields[3]),
                    Shown(before.fields[4]), run.ending, how()));
    release(computeButton);
    expectCommand(run, QStringLiteral("Compute"));
    ++endings[run.ending];
  }

  // After a Compute click: the box of the command's error (or none), with the application
  // title and the whole report or its elided form, and the window as the command left
  // the recorded view; a completed command's results from textk on read back as fixed
  // texts.
  void expectCommand(const CommandRun& run, const QString& what) {
    std::optional<BoxCloser::Box> box;
    if (closer.boxes.size() > 1) fail(QStringLiteral("%1 boxes for one Compute").arg(closer.boxes.size()));
    if (!closer.boxes.empty()) box = closer.boxes.front();
    if (box && (box->title != "knife-edge" || box->icon != QMessageBox::Critical))
      fail("box captioned " + Shown(box->title) + " (icon " + QString::number(box->icon) + ")");
    if (run.report.isEmpty()) {
      if (box) fail(what + ": expected " + run.ending + " without a box, got " + Shown(box->text));
    } else if (!box) {
      fail(what + ": expected the box " + Shown(run.report));
    } else if (const QString wrong = CheckReport(run.report, box->text); !wrong.isEmpty()) {
      fail(what + ": " + wrong);
    }
    const Snapshot after = snapshot();
    if (run.completed) {
      for (int i = kInputCount + 1; i < kFieldCount; ++i) {
        if (!ReadsBackFixed(after.fields[i]))
          fail(kFieldNames[i] + " " + Shown(after.fields[i]) + " is not a fixed text");
      }
    }
    expectState(run.expected, what + " (" + run.ending + ")");
    checkChartsShown();
  }

  ke::ui::LineChart& chart(int n) const { return ke::test::Chart(*form, static_cast<ke::ChartId>(n)); }

  // A place inside chart `c`'s plot.
  QPointF placeIn(const ke::ui::LineChart& c, Random& rng) const {
    const QRectF plot = c.mapping().plot();
    return {plot.left() + rng.below(1000) / 1000.0 * plot.width(),
            plot.top() + rng.below(1000) / 1000.0 * plot.height()};
  }

  static void sendWheel(ke::ui::LineChart& c, const QPointF& at, int eighths) {
    QWheelEvent wheel(at, c.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&c, &wheel);
  }

  // Runs `action` on the charts, which may take the focus (a click gives it to a chart):
  // nothing changed but what leaving the selector changes, each chart shows its series and
  // a finite view.
  template <typename Action>
  void onCharts(Action action, const QString& what) {
    moveFocus(action, what);
    checkChartsShown();
    for (int n = 0; n < 3; ++n) {
      if (const QString fault = ViewFault(chart(n)); !fault.isEmpty())
        fail(QStringLiteral("%1: Chart%2: ").arg(what).arg(n + 1) + fault);
    }
  }

  void onChart(Random& rng) {
    const int n = rng.below(3);
    ke::ui::LineChart& c = chart(n);
    const QPointF at = placeIn(c, rng);
    const QString where =
        QStringLiteral("Chart%1 at (%2, %3)").arg(n + 1).arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1);
    const int roll = rng.below(100);
    if (roll < 30) {
      const QString what = "hover over " + where;
      record(what);
      onCharts([&] { QTest::mouseMove(&c, at.toPoint()); }, what);
      ++actions["hover"];
    } else if (roll < 55) {
      // A few notches, or out (or in) as far as the view goes: fifty notches a step while
      // the view follows, then one at a time to the last view the doubles can show.
      const bool far = rng.percent(15);
      const int sign = rng.percent(50) ? 1 : -1;
      const int notches = far ? 0 : rng.between(1, 12);
      const QString what = QStringLiteral("wheel %1 %2 over ")
                               .arg(sign > 0 ? "in" : "out", far ? "to the limit" : QString::number(notches)) +
                           where;
      record(what);
      onCharts(
          [&] {
            if (!far) return sendWheel(c, at, sign * kNotch * notches);
            for (const int step : {50, 1}) {
              for (int i = 0; i < 200; ++i) {
                const ke::ui::DataRange before = c.mapping().range();
                sendWheel(c, at, sign * kNotch * step);
                if (c.mapping().range() == before) break;
              }
            }
          },
          what);
      ++actions[far ? "wheel-to-the-limit" : "wheel"];
    } else if (roll < 70) {
      const QPoint by(rng.between(-300, 300), rng.between(-300, 300));
      const bool middle = rng.percent(40);
      const QString what =
          QStringLiteral("pan by (%1, %2) from ").arg(by.x()).arg(by.y()) + where + (middle ? " (middle)" : " (Shift)");
      record(what);
      const Qt::MouseButton button = middle ? Qt::MiddleButton : Qt::LeftButton;
      const Qt::KeyboardModifiers modifiers = middle ? Qt::NoModifier : Qt::ShiftModifier;
      onCharts(
          [&] {
            QTest::mousePress(&c, button, modifiers, at.toPoint());
            QTest::mouseMove(&c, at.toPoint() + by);
            QTest::mouseRelease(&c, button, modifiers, at.toPoint() + by);
          },
          what);
      ++actions["pan"];
    } else if (roll < 82 && n < 2 &&
               ke::test::PhysicsTools(*form).obstacleDrag(static_cast<ke::ChartId>(n)).onObstacle(at.toPoint())) {
      dragObstacle(c, at, placeIn(c, rng).toPoint(), where);
    } else if (roll < 82) {
      const QPoint to = placeIn(c, rng).toPoint();
      const QString what = QStringLiteral("zoom rectangle to (%1, %2) from ").arg(to.x()).arg(to.y()) + where;
      record(what);
      onCharts(
          [&] {
            QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, at.toPoint());
            QTest::mouseMove(&c, to);
            QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, to);
          },
          what);
      ++actions["zoom-rectangle"];
    } else {
      const QString what = "double-click on " + where;
      record(what);
      onCharts([&] { QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, at.toPoint()); }, what);
      if (c.isZoomed()) fail(what + " left the chart zoomed");
      ++actions["double-click"];
    }
  }

  // A left drag that starts on the obstacle (at the whole pixel the press goes to) moves
  // it: the window then shows what typing the h text the drag left and pressing Compute
  // shows.
  void dragObstacle(ke::ui::LineChart& c, const QPointF& at, const QPoint& to, const QString& where) {
    const QString what = QStringLiteral("obstacle dragged to (%1, %2) from ").arg(to.x()).arg(to.y()) + where;
    record(what);
    closer.arm();
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTest::mouseMove(&c, to);
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, to);
    closer.disarm();
    const Snapshot dragged = snapshot();
    closer.arm();
    ke::test::ComputeButton(*form).click();
    closer.disarm();
    if (!ke::test::MakeActive(*form)) fail("the window did not become active again after " + what);
    expectState(dragged, what + ", then Compute with its h");
    checkChartsShown();
    ++actions["obstacle-drag"];
  }

  // An item of a chart's menu, triggered as the menu does; a save answered with one of the
  // awkward names, its failure box closed.
  void chartMenuItem(Random& rng) {
    const int n = rng.below(3);
    ke::ui::ChartMenu& menu = ke::test::ChartTools(*form).menu(static_cast<ke::ChartId>(n));
    // Every item, whether the menu would offer it enabled now or not: a disabled one does
    // nothing when triggered. (The menu itself is not shown: a popup on the offscreen
    // platform takes the window's activation away for good.)
    std::vector<QAction*> items;
    for (QAction* item : menu.menu().actions()) {
      if (!item->isSeparator()) items.push_back(item);
    }
    if (items.empty()) return;
    QAction* item = rng.pick(items);
    const bool save =
        item == menu.action(ke::ui::ChartAction::SaveImage) || item == menu.action(ke::ui::ChartAction::SaveData);
    if (save) {
      const QString name = rng.pick(kSaveNames);
      saveAnswer = name.isEmpty() || name.startsWith('/') ? name : QDir(saveFolder.path()).filePath(name);
      saveFilter = rng.below(2);
    }
    const QString what = QStringLiteral("Chart%1 menu: %2").arg(n + 1).arg(item->objectName()) +
                         (save ? " as " + Shown(saveAnswer) : QString());
    record(what);
    onCharts(
        [&] {
          const QWidgetList shownBefore = VisibleTopLevels();
          closer.arm();
          item->trigger();
          closer.disarm();
          // A box or a tool window took the activation (a tool window that opens takes it
          // once it is shown, some events later, and so does one opened again); the focus
          // comes back where it was with it, as when the user clicks the window again.
          const ke::ui::PhysicsToolsController& tools = ke::test::PhysicsTools(*form);
          const QWidget* openedTool = nullptr;
          if (item == &tools.spiralItem()) openedTool = tools.spiralWindow();
          if (item == &tools.accuracyItem()) openedTool = tools.accuracyWindow();
          if (item == &tools.fieldItem()) openedTool = tools.fieldWindow();
          for (const ke::ChartId id : ke::charts::kChartIds) {
            if (item == &tools.seriesItem(id)) openedTool = tools.seriesWindow();
          }
          for (QWidget* top : VisibleTopLevels()) {
            // (A tool window counts as active with its parent: ask the window system.)
            if ((!shownBefore.contains(top) || top == openedTool) &&
                !QTest::qWaitFor([top] { return QGuiApplication::focusWindow() == top->windowHandle(); })) {
              // The analyzer reads a null `top` out of QList::contains's loop; none is listed.
              // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
              fail(what + ": " + top->objectName() + " opened but never became active");
            }
          }
          if (!ke::test::MakeActive(*form)) fail("the window did not become active again after " + what);
        },
        what);
    if (!save && !closer.boxes.empty()) fail(what + " showed a box: " + Shown(closer.boxes.front().text));
    if (save) checkSavedFiles(what);
    ++actions[save ? "save" : "menu-item"];
  }

  // Every file in the save folder holds what its suffix says, and no temporary file of a
  // save is left beside them.
  void checkSavedFiles(const QString& what) {
    const QDir folder(saveFolder.path());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      const QString suffix = entry.suffix().toLower();
      if (suffix != "png" && suffix != "svg" && suffix != "csv" && suffix != "txt") {
        fail(what + ": " + Shown(entry.fileName()) + " is left in the save folder");
        continue;
      }
      if (suffix == "txt") continue;
      QFile file(entry.filePath());
      if (!file.open(QIODevice::ReadOnly)) {
        fail(what + ": " + Shown(entry.fileName()) + " cannot be read");
        continue;
      }
      const QString kind = ContentKind(file.read(4096));
      if (kind != suffix) fail(what + ": " + Shown(entry.fileName()) + " holds " + kind);
    }
  }

  void copyResults() {
    record("Ctrl+Shift+C");
    const Snapshot before = snapshot();
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
    const QString untouched = QStringLiteral("before the copy");
    QGuiApplication::clipboard()->setText(untouched);
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    expectState(before, "copying the results");
    // Only a completed case is copied: the last one, with its note; before one, nothing.
    const ke::CaseRecord& record = form->caseRecord();
    const QString copied = QGuiApplication::clipboard()->text();
    if (!record.HasCase() && copied != untouched)
      fail("copying the results before a completed Compute copied something");
    if (record.HasCase() && (copied.isEmpty() || copied != ke::ui::CopiedText(record, ke::FieldTextsOf(*form))))
      fail("copying the results did not copy the last completed case");
    ++actions["copy-results"];
  }

  void act(Random& rng) {
    const int roll = rng.below(100);
    if (roll < 22) {
      typeIntoField(rng, rng.below(kInputCount));
      ++actions["type"];
    } else if (roll < 26) {
      typeIntoField(rng, rng.between(kInputCount, kFieldCount - 1));
      ++actions["type"];
    } else if (roll < 38) {
      const int field = rng.below(kFieldCount);
      pasteInto(rng, fields[Slot(field)], FieldText(rng, field, snapshot().fields, true));
      ++actions["paste"];
    } else if (roll < 46) {
      typeIntoSelector(rng);
      ++actions["type-selector"];
    } else if (roll < 49) {
      const QString text = rng.percent(50) ? RandomMix(rng, kPieces, 6, true) : rng.pick(kOddTexts);
      pasteInto(rng, selector(), rng.percent(3) ? LongText(rng) : text);
      selectorMayHoldAnything = true;
      ++actions["paste-selector"];
    } else if (roll < 63) {
      stepSelector(rng);
      ++actions["step"];
    } else if (roll < 70) {
      tab(rng);
      ++actions["tab"];
    } else if (roll < 74) {
      clear(rng);
      ++actions[shortcut ? "clear-by-shortcut" : pressedByKey ? "clear-by-space" : "clear"];
    } else if (roll < 88) {
      compute(rng);
      ++actions[shortcut ? "compute-by-shortcut" : pressedByKey ? "compute-by-space" : "compute"];
    } else if (roll < 96) {
      onChart(rng);
    } else if (roll < 99) {
      chartMenuItem(rng);
    } else {
      copyResults();
    }
    if (selectorMayHoldAnything && SelectorCharactersOnly(selector()->text())) selectorMayHoldAnything = false;
    // Let the charts repaint and anything posted run, as the message loop would.
    QCoreApplication::processEvents();
    if (QApplication::activeModalWidget() != nullptr) fail("a modal window is still open");
    if (QWidget::mouseGrabber() != nullptr) fail("a control still holds the mouse");
  }

  static QString Summary(const std::map<QString, int>& counts) {
    QStringList parts;
    for (const auto& [name, count] : counts) parts << QStringLiteral("%1=%2").arg(name).arg(count);
    return parts.join(' ');
  }

 private slots:
  void initTestCase() {
    previousHandler = qInstallMessageHandler(DropSizeHintNotes);
    qputenv("LC_ALL", "C.UTF-8");
    QVERIFY(ke::test::OpenActiveWindow(form));
    QCOMPARE(form->decimalSeparator(), kSeparator);
    for (int i = 0; i < kFieldCount; ++i) {
      fields[Slot(i)] = form->findChild<ke::ui::LongTextField*>(kFieldNames[i]);
      QVERIFY(fields[Slot(i)] != nullptr);
    }
    for (int i = 0; i < kSeriesCount; ++i) {
      const auto [chart, local] = ChartSeriesOf(i);
      series[Slot(i)] = &form->ChartSeries(chart, local);
    }
    // Saves go into a temporary folder, under the name the walk chose.
    QVERIFY(saveFolder.isValid());
    ke::ui::SaveDialog::forThisRun().setDialogFunction([this](const ke::ui::SaveDialogRequest& request) {
      return ke::ui::SaveDialogAnswer{saveAnswer, request.filters.value(saveFilter % request.filters.size())};
    });
  }
  void cleanupTestCase() {
    form.reset();
    ke::ui::SaveDialog::forThisRun().setDialogFunction(ke::ui::RunQtSaveDialog);
  }

  void randomWalk() {
    seed = EnvNumber("KNIFE_ROBUSTNESS_SEED", kDefaultSeed);
    const int count = static_cast<int>(EnvNumber("KNIFE_ROBUSTNESS_ACTIONS", kDefaultActions));
    Random rng(seed);
    qInfo().noquote() << QStringLiteral(
                             "robustness: seed %1, %2 actions (replay: KNIFE_ROBUSTNESS_SEED=%1 "
                             "KNIFE_ROBUSTNESS_ACTIONS=%2)")
                             .arg(seed)
                             .arg(count);
    HangWatch watch;
    for (index = 0; index < count; ++index) {
      watch.started(seed, index);
      failure.clear();
      act(rng);
      if (!failure.isEmpty()) {
        QString report = QStringLiteral(
                             "seed %1, action %2 of %3: %4\nlast actions:\n  %5\nreplay: "
                             "KNIFE_ROBUSTNESS_SEED=%1 KNIFE_ROBUSTNESS_ACTIONS=%6")
                             .arg(seed)
                             .arg(index)
                             .arg(count)
                             .arg(failure)
                             .arg(QStringList(history.begin(), history.end()).join("\n  "))
                             .arg(index + 1);
        QFAIL(qPrintable(report));
      }
    }
    qInfo().noquote() << QStringLiteral("robustness: seed %1, %2 actions; states: %3; actions: %4")
                             .arg(seed)
                             .arg(count)
                             .arg(Summary(endings), Summary(actions));
  }

  // Compute on cases of every ending, typed into the fields: the window as the command
  // leaves the recorded view. (After the walk, so that a walk replayed alone and in the
  // whole suite starts from the same window.)
  void computeAsTheCommand_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("ending");
    // clang-format off
    QTest::newRow("variant 1") << QStringList{"100", "100", "10", "50", "8"} << "completed";
    QTest::newRow("NF letters") << QStringList{"100", "100", "10", "50", "x"} << "error (integer refused)";
    QTest::newRow("NF 11 before a bad f") << QStringList{"x", "100", "10", "50", "11"} << "message (too many zones)";
    QTest::newRow("r overflows before z0 is refused") << QStringList{"100", "1e39", "x", "50", "8"} << "error (Floating point overflow)";
    QTest::newRow("f and r zero: f") << QStringList{"0", "0", "10", "50", "8"} << "message (missing input)";
    QTest::newRow("r below the Real6 range") << QStringList{"100", "1e-40", "10", "50", "8"} << "message (missing input)";
    QTest::newRow("z0 refused") << QStringList{"100", "100", "1,5", "50", "8"} << "error (decimal refused)";
    QTest::newRow("z0 > r") << QStringList{"100", "10", "20", "50", "8"} << "error (Invalid floating point operation)";
    QTest::newRow("negative r") << QStringList{"100", "-100", "10", "50", "8"} << "error (Invalid floating point operation)";
    QTest::newRow("NF < 0, z0 > r") << QStringList{"100", "10", "20", "50", "-1"} << "error (Invalid floating point operation)";
    QTest::newRow("NF < 0") << QStringList{"100", "100", "10", "50", "-1"} << "error (Floating point division by zero)";
    QTest::newRow("z0 = r") << QStringList{"100", "100", "100.0", "50", "8"} << "error (Floating point division by zero)";
    QTest::newRow("huge h") << QStringList{"100", "100", "10", "1e30", "8"} << "completed";
    // clang-format on
  }
  void computeAsTheCommand() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, ending);
    for (int i = 0; i < kInputCount; ++i) fields[Slot(i)]->setWholeText(inputs[i]);
    const CommandRun run = commandOn(snapshot());
    QCOMPARE(run.ending, ending);  // the row is the case it names
    failure.clear();
    closer.arm();
    ke::test::ComputeButton(*form).click();
    closer.disarm();
    QVERIFY(ke::test::MakeActive(*form));
    expectCommand(run, QStringLiteral("Compute"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }
};

QTEST_MAIN(WindowRobustnessTest)
#include "window_robustness_test.moc"
