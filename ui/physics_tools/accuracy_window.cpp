// SPDX-License-Identifier: MIT
#include "ui/physics_tools/accuracy_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/itu_knife_edge.h"
#include "charts/attenuation_series.h"
#include "charts/comparison_curves.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/tool_chart.h"

namespace ke::ui {
namespace {

// Three factor curves over v are compared here, on a chart of the factors and a second chart of
// their differences from the exact one. The constructor takes one table from
// charts::AccuracyOver(), splits it into series, commits both charts, builds their tools and the
// summary label, and calls retranslate() last. The readouts, the CSV and the summary all read that
// same table, points_, so they agree with the curves. A language change renews the texts and
// leaves the plotted points alone.
constexpr FixedAxis kVAxis = {-4.0, 4.0, 1.0};
constexpr FixedAxis kFactorAxis = {0.0, 1.4, 0.2};
constexpr FixedAxis kDecibelAxis = {-0.15, 0.15, 0.05};
constexpr QSize kDefaultSize = {600, 640};

// Chart3's pens: the approximation green and solid, the exact and ITU-R curves dashed.
constexpr SeriesPen kApproximationPen = {charts::kCurveColour, 1, false};
constexpr SeriesPen kExactPen = {charts::kExactCurveColour, 1, true};
constexpr SeriesPen kItuPen = {charts::kItuCurveColour, 1, true};

// The ranges of the worst differences.
constexpr double kLitAndGrazing = 0.5;  // the approximation over [−4, 0.5]
constexpr double kChart3Right = 0.7;    // and over Chart3's X axis [−4, 0.7]

// Texts are marked where they stand (QT_TRANSLATE_NOOP), so that lupdate finds them.
QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }
QString Number(double value, int decimals) { return FixedText(value, decimals, '.'); }

}  // namespace

// points_ is filled in the initialiser list because the body reads it while staging the curves.
// The charts and the label take this window as parent, so Qt deletes them with it.
AccuracyWindow::AccuracyWindow(QWidget& owner) : ToolWindow(owner, kDefaultSize), points_(charts::AccuracyOver()) {
  setObjectName(QStringLiteral("accuracyWindow"));
  factors_ = new LineChart(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Множитель ослабления: три расчёта")), this);
  factors_->setObjectName(QStringLiteral("accuracyFactorChart"));
  differences_ = new LineChart(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Разность с точным расчётом, дБ")), this);
  differences_->setObjectName(QStringLiteral("accuracyDifferenceChart"));
  // The series are added in the order of the FactorSeries enumerators, because stagePoints() below
  // addresses them by those numbers: approximation 0, exact 1, ITU-R 2. A series put in between
  // would shift the later ones unless the enum changes with it.
  factors_->addSeries(QStringLiteral("approximation"), kApproximationPen);
  factors_->addSeries(QStringLiteral("exact"), kExactPen);
  factors_->addSeries(QStringLiteral("itu"), kItuPen);
  // Here the order follows DifferenceSeries instead, where ITU-R is 1 and not 2, as this chart has
  // no exact curve.
  differences_->addSeries(QStringLiteral("approximationMinusExact"), kApproximationPen);
  differences_->addSeries(QStringLiteral("ituMinusExact"), kItuPen);
  // Both charts take the same v axis, so a feature on the upper one can be looked up at the same v
  // on the lower one.
  factors_->setFixedAxes(kVAxis, kFactorAxis);
  differences_->setFixedAxes(kVAxis, kDecibelAxis);

  std::vector<charts::Point> approximation, exact, itu, approximationDifference, ituDifference;
  for (const charts::AccuracyPoint& p : points_) {
    exact.push_back({p.v, p.exact, kExactPen.colour});
    itu.push_back({p.v, p.itu, kItuPen.colour});
    ituDifference.push_back({p.v, p.ituDecibels, kItuPen.colour});
    // Where the table holds no approximation, the row adds nothing to either approximation series.
    // The exact and ITU-R points are pushed before this test, so those curves keep every row.
    if (!p.approximateDecibels) continue;
    approximation.push_back({p.v, p.approximate, kApproximationPen.colour});
    approximationDifference.push_back({p.v, *p.approximateDecibels, kApproximationPen.colour});
  }
  // All series of a chart are staged first and then shown by one commit.
  factors_->stagePoints(kApproximation, approximation);
  factors_->stagePoints(kExact, exact);
  factors_->stagePoints(kItu, itu);
  factors_->commit();
  differences_->stagePoints(kApproximationDifference, approximationDifference);
  differences_->stagePoints(kItuDifference, ituDifference);
  differences_->commit();

  // Both tools receive this callback, so the CSV taken from either chart holds the whole table and
  // not just the curves of that chart.
  const auto csv = [this] { return csvText(); };
  // Each readout callback passes its own chart, since turning a pixel into v needs the mapping of
  // the chart under the cursor.
  factorTools_ = new ToolChart(
      *factors_, [this](const QPointF& at) { return readout(*factors_, at); }, csv,
      QStringLiteral("approximation-accuracy"));
  differenceTools_ = new ToolChart(
      *differences_, [this](const QPointF& at) { return readout(*differences_, at); }, csv,
      QStringLiteral("approximation-accuracy"));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("accuracySummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  // Spare height is shared three parts to two, and the summary has no stretch of its own: 500
  // spare pixels would give the factors 300 and the differences 200.
  layout->addWidget(factors_, 3);
  layout->addWidget(differences_, 2);
  layout->addWidget(summary_);
  // Must come last: it sets texts on both charts, both tools and the label, so all five have to
  // exist.
  retranslate();
}

// Asks charts::WorstOf() for four extremes and puts them into up to two lines under a fixed
// heading. A pair with a missing result drops its whole line, because the sentence needs both
// halves; the heading stays even then.
QString AccuracyWindow::summary() const {
  using charts::Compared;
  using charts::Side;
  const auto worst = [this](Compared compared, double from, double to, Side side) {
    return charts::WorstOf(points_, compared, from, to, side);
  };
  QStringList lines{Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Наибольшие разности с точным расчётом:"))};
  const auto lit = worst(Compared::Approximation, charts::kAccuracyFrom, kLitAndGrazing, Side::Either);
  // Both ranges begin at kAccuracyFrom and the second reaches further right, so comparing the two
  // figures shows what the stretch from 0.5 to 0.7 adds.
  const auto chart3 = worst(Compared::Approximation, charts::kAccuracyFrom, kChart3Right, Side::Either);
  if (lit && chart3)
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools",
                                  "приближение программы: %1 дБ при v = %2 на [-4; 0.5], %3 дБ при v = %4 на оси "
                                  "«Множителя ослабления» "
                                  "[-4; 0.7]"))
                 .arg(WindowSignedText(lit->decibels), Number(lit->v, 3), WindowSignedText(chart3->decibels),
                      Number(chart3->v, 3));
  // The ITU-R search is split at v = 0: differences below the exact factor are sought on the lit
  // side, those above it in the shadow. It starts at itu::kLowerBound and not at the left end of
  // the table.
  const auto below = worst(Compared::Itu, itu::kLowerBound, 0.0, Side::Below);
  const auto above = worst(Compared::Itu, 0.0, charts::kAccuracyTo, Side::Above);
  if (below && above)
    lines << Tr(QT_TRANSLATE_NOOP(
                    "PhysicsTools",
                    "ITU-R P.526 (его формула при v > -0.78): до %1 дБ при v = %2 на освещённом участке, до %3 дБ при "
                    "v = %4 в тени; при v ≤ -0.78 он равен 1, и вся разность — колебания точного множителя"))
                 .arg(WindowSignedText(below->decibels), Number(below->v, 3), WindowSignedText(above->decibels),
                      Number(above->v, 3));
  return lines.join(QLatin1Char('\n'));
}

// Only the X of the position counts. It is converted to v, the nearest table row is found by
// binary search, which needs points_ in ascending v, and the row's values are listed. A cursor
// beyond either end gets the end row.
QString AccuracyWindow::readout(const LineChart& chart, const QPointF& position) const {
  if (points_.empty()) return {};
  const double x = chart.mapping().toDataX(position.x());
  // The table's point nearest in v.
  auto it = std::lower_bound(points_.begin(), points_.end(), x,
                             [](const charts::AccuracyPoint& p, double v) { return p.v < v; });
  // lower_bound gives the first row at or after x, so the row before it may be nearer. With rows
  // at 0.50 and 0.60 and x = 0.53, it points at 0.60, and 0.03 < 0.07 steps back to 0.50. A tie
  // keeps the upper row. Past the last row the step back is what makes the iterator valid to read,
  // and the empty check above guarantees there is a row to step to.
  if (it == points_.end() || (it != points_.begin() && x - (it - 1)->v < it->v - x)) --it;
  const charts::AccuracyPoint& p = *it;
  QStringList lines{Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приведенный просвет: %1")).arg(Number(p.v, 3))};
  if (p.approximateDecibels)
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приближение: %1, Δ %2 дБ"))
                 .arg(WindowFixedText(p.approximate), WindowSignedText(*p.approximateDecibels));
  lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "точный расчёт: %1")).arg(WindowFixedText(p.exact))
        << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "ITU-R P.526: %1, Δ %2 дБ"))
               .arg(WindowFixedText(p.itu), WindowSignedText(p.ituDecibels))
        << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Δ — разность с точным"));
  return lines.join(QLatin1Char('\n'));
}

QString AccuracyWindow::csvText() const {
  QString csv = QStringLiteral("v,approximation,exact,itu_r,approximation_minus_exact_db,itu_r_minus_exact_db\n");
  // Seventeen significant digits let a double be read back exactly, and QString::number() writes a
  // decimal point in any locale, so the comma can only be a separator.
  const auto number = [](double value) { return QString::number(value, 'g', 17); };
  for (const charts::AccuracyPoint& p : points_) {
    // A row without an approximation leaves its second and fifth fields empty, as in
    // v,,exact,itu,,difference, so every row keeps the six columns of the header.
    csv += number(p.v) + QLatin1Char(',') + (p.approximateDecibels ? number(p.approximate) : QString()) +
           QLatin1Char(',') + number(p.exact) + QLatin1Char(',') + number(p.itu) + QLatin1Char(',') +
           (p.approximateDecibels ? number(*p.approximateDecibels) : QString()) + QLatin1Char(',') +
           number(p.ituDecibels) + QLatin1Char('\n');
  }
  return csv;
}

// Runs at the end of the constructor and again on each language change, so a text set only in the
// constructor would keep its first language.
void AccuracyWindow::retranslate() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Точность приближения")));
  factors_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Множитель ослабления: три расчёта")));
  differences_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Разность с точным расчётом, дБ")));
  factorTools_->interaction().setDescription(
      Tr(QT_TRANSLATE_NOOP("PhysicsTools",
                           "Множитель ослабления при приведенном просвете v от -4 до 4: приближение программы, точный "
                           "расчёт и ITU-R P.526")));
  differenceTools_->interaction().setDescription(Tr(QT_TRANSLATE_NOOP(
      "PhysicsTools", "Разность с точным множителем в дБ при v от -4 до 4: приближение программы и ITU-R P.526")));
  factors_->setAxisTitles(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приведенный просвет v")),
                          Tr(QT_TRANSLATE_NOOP("PhysicsTools", "множитель ослабления, раз")));
  differences_->setAxisTitles(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приведенный просвет v")),
                              Tr(QT_TRANSLATE_NOOP("PhysicsTools", "разность, дБ")));
  ChartKey key;
  key.entries.push_back({kApproximationPen.colour, Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приближение программы"))});
  key.entries.push_back({kExactPen.colour, Tr(QT_TRANSLATE_NOOP("PhysicsTools", "точный расчёт")), true});
  key.entries.push_back({kItuPen.colour, Tr(QT_TRANSLATE_NOOP("PhysicsTools", "ITU-R P.526")), true});
  factors_->setKey(key);
  // The key is reused for the lower chart. Erasing entry 1, the exact curve, moves ITU-R from
  // index 2 to 1, which is why entries 0 and 1 are renamed next; their colours and dashes carry
  // over.
  key.entries.erase(key.entries.begin() + 1);
  key.entries[0].text = Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приближение − точный"));
  key.entries[1].text = Tr(QT_TRANSLATE_NOOP("PhysicsTools", "ITU-R − точный"));
  differences_->setKey(key);
  summary_->setText(summary());
}

void AccuracyWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  ToolWindow::changeEvent(event);
}

}  // namespace ke::ui
