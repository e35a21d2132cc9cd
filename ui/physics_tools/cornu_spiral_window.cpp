// SPDX-License-Identifier: MIT
#include "ui/physics_tools/cornu_spiral_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/exact_attenuation.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/tool_chart.h"

namespace ke::ui {
namespace {

// Plots the Cornu spiral and lays marks over it for the eyes, the zone ends, the current case and
// a cursor value. The constructor computes the curve once into spiral_ and stages it in stretches.
// Everything that can change later goes through updateMarks(): setCase() and setCursor() store
// their value and call it, and so do a new view, a resize and a language change. Series with fixed
// numbers are added before the stretches, whose number depends on the curve. The readout and the
// CSV use the same stored spiral and case.
constexpr FixedAxis kSpiralAxis = {-0.8, 0.8, 0.2};
constexpr QSize kDefaultSize = {480, 500};
constexpr int kDecimals = 4;

constexpr Colour kSpiralColour = clNavy;
constexpr Colour kExactColour = clBlue;
constexpr Colour kWindowColour = clGreen;
constexpr Colour kCursorColour = clRed;
constexpr Colour kZoneEndColour = clPurple;
constexpr int kZoneEndPixels = 3;
constexpr int kPhaseDecimals = 1;

// Texts are marked where they stand (QT_TRANSLATE_NOOP), so that lupdate finds them.
QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }
QString Number(double value) { return FixedText(value, kDecimals, '.'); }

}  // namespace

CornuSpiralWindow::CornuSpiralWindow(QWidget& owner) : ToolWindow(owner, kDefaultSize) {
  setObjectName(QStringLiteral("cornuSpiralWindow"));
  chart_ = new LineChart(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Спираль Корню")), this);
  chart_->setObjectName(QStringLiteral("cornuSpiralChart"));
  // updateMarks() addresses these series by constants such as kLowerEye and kFirstZoneEnd, so the
  // order of these calls has to match them. The spiral's own series come afterwards and are
  // reached through their recorded indexes.
  chart_->addSeries(QStringLiteral("lowerEye"), {clBlack, 1, false});
  chart_->addSeries(QStringLiteral("upperEye"), {clBlack, 1, false});
  chart_->addSeries(QStringLiteral("vector"), {kExactColour, 2, false});
  chart_->addSeries(QStringLiteral("exactPoint"), {kExactColour, 2, false});
  chart_->addSeries(QStringLiteral("windowPoint"), {kWindowColour, 2, false});
  chart_->addSeries(QStringLiteral("cursorPoint"), {kCursorColour, 1, false});
  for (int n = 1; n <= charts::kZoneEndMarks; ++n)
    chart_->addSeries(QStringLiteral("zoneEnd%1").arg(n), {kZoneEndColour, 1, false});
  // One range serves both axes. The eyes at ±½ lie well inside ±0.8, which leaves room for the
  // turns around them.
  chart_->setFixedAxes(kSpiralAxis, kSpiralAxis);
  chart_->setEqualScale(true);  // the eyes round and the vector as long as its key says, at any size
  tools_ = new ToolChart(
      *chart_, [this](const QPointF& position) { return readout(position); }, [this] { return csvText(); },
      QStringLiteral("cornu-spiral"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chart_);

  spiral_ = charts::CornuSpiral();
  // The stretches of rising or falling C, each in ascending C, sharing their end points.
  std::vector<int> order;
  std::size_t first = 0;
  // Each pass takes one stretch from first to last. For C = 0.1, 0.3, 0.5, 0.4, 0.2 the first pass
  // takes indexes 0 to 2 as rising, and the second takes 2 to 4 as falling and reverses it to 0.2,
  // 0.4, 0.5. Writing the test as first + 1 < size also holds for an empty spiral, where size − 1
  // would wrap around.
  while (first + 1 < spiral_.size()) {
    // The direction comes from the first step of the stretch, and equal C counts as rising, here
    // and in the scan that extends it.
    const bool rising = spiral_[first + 1].C >= spiral_[first].C;
    std::size_t last = first + 1;
    while (last + 1 < spiral_.size() && (spiral_[last + 1].C >= spiral_[last].C) == rising) ++last;
    std::vector<charts::Point> stretch;
    for (std::size_t i = first; i <= last; ++i) stretch.push_back({spiral_[i].C, spiral_[i].S, kSpiralColour});
    if (!rising) std::reverse(stretch.begin(), stretch.end());
    // Read before addSeries(), the count is the index the new series will have, so order.back()
    // names it when the points are staged.
    order.push_back(chart_->seriesCount());
    chart_->addSeries(QStringLiteral("spiral"), {kSpiralColour, 1, false});
    chart_->stagePoints(order.back(), stretch);
    // The next stretch starts on the point this one ended with, so the curve has no gap. last is
    // at least first + 1, so the loop moves on every time.
    first = last;
  }
  // The marks follow the spiral's stretches in the drawing order although their series numbers are
  // lower, which puts them on top of the curve.
  for (int i = 0; i < kFirstSpiralSeries; ++i) order.push_back(i);
  chart_->setDrawingOrder(std::move(order));
  chart_->installEventFilter(this);
  // Arm lengths are fixed in pixels but staged in data units, so a zoom makes them wrong until the
  // marks are staged again. The event filter does the same for a resize.
  connect(chart_, &LineChart::viewChanged, this, &CornuSpiralWindow::updateMarks);
  retranslate();
  updateMarks();
}

CornuSpiralWindow::~CornuSpiralWindow() = default;

// An empty v removes the case. The readout is refreshed as well, because its text may name the
// program's point, which can move or vanish under a resting cursor.
void CornuSpiralWindow::setCase(std::optional<Real6> v) {
  case_.reset();
  if (v) case_ = charts::SpiralCaseAt(*v);
  updateMarks();
  tools_->interaction().refresh();
}

void CornuSpiralWindow::setCursor(std::optional<double> t) {
  // An unchanged value returns early, which spares the Fresnel integrals and a commit when the
  // cursor reports the same t again.
  if (t == cursor_) return;
  cursor_ = t;
  updateMarks();
}

std::vector<charts::Point> CornuSpiralWindow::cross(double C, double S, Colour colour, int pixels) const {
  // Arms of kCrossPixels on the screen, whatever the view: left, centre, down, up, centre,
  // right, in ascending X.
  const ChartMapping& mapping = chart_->mapping();
  const QPointF at = mapping.toPixel(C, S);
  // The arm is measured by stepping the given number of pixels from the centre and mapping back.
  // If a pixel spans 0.002 in C, 3 pixels give dx = 0.006. The absolute value makes the direction
  // of the axis irrelevant, which matters for Y, where pixels usually count downwards.
  const double dx = std::abs(mapping.toDataX(at.x() + pixels) - C);
  const double dy = std::abs(mapping.toDataY(at.y() - pixels) - S);
  return {{C - dx, S, colour}, {C, S, colour}, {C, S - dy, colour},
          {C, S + dy, colour}, {C, S, colour}, {C + dx, S, colour}};
}

// Stages every overlay series again, rebuilds the key and commits once. A mark that does not apply
// now is staged empty, since otherwise its last position would stay on the chart.
void CornuSpiralWindow::updateMarks() {
  constexpr double kEye = charts::kUpperEye;
  chart_->stagePoints(kLowerEye, cross(-kEye, -kEye, clBlack));
  chart_->stagePoints(kUpperEye, cross(kEye, kEye, clBlack));
  for (int n = 1; n <= charts::kZoneEndMarks; ++n) {
    // A zone end lies on the spiral at t = −√(2n), as the readout text puts it: −1.414 for n = 1
    // and −2 for n = 2.
    const exact::FresnelPair end = exact::FresnelIntegrals(charts::ZoneEndT(n));
    chart_->stagePoints(kFirstZoneEnd + n - 1, cross(end.C, end.S, kZoneEndColour, kZoneEndPixels));
  }
  // The key names what is drawn, in the colours it is drawn in.
  ChartKey key;
  key.title = Tr(QT_TRANSLATE_NOOP("PhysicsTools", "v > 0: тень (вершина выше линии прямой видимости)"));
  if (case_) {
    const charts::SpiralCase& c = *case_;
    std::vector<charts::Point> vector = {{c.exact.C, c.exact.S, kExactColour}, {kEye, kEye, kExactColour}};
    if (vector[0].x > vector[1].x) std::swap(vector[0], vector[1]);  // in ascending C
    chart_->stagePoints(kVector, vector);
    chart_->stagePoints(kExactPoint, cross(c.exact.C, c.exact.S, kExactColour));
    // The key shows the construction in numbers. At v = 0 the exact point is (0, 0), the vector to
    // (½, ½) is √(¼ + ¼) = 0.7071 long, and dividing by √2 gives the factor 0.5.
    key.entries.push_back(
        {kExactColour,
         Tr(QT_TRANSLATE_NOOP("PhysicsTools", "t = v = %1: вектор до глаза (½, ½) длиной %2, множитель %2/√2 = %3"))
             .arg(WindowFixedText(c.v), Number(c.length), Number(c.factor))});
    // Both values are required, because the key entry prints the point and its factor together.
    if (c.approximate && c.approximateFactor) {
      chart_->stagePoints(kWindowPoint, cross(c.approximate->C, c.approximate->S, kWindowColour));
      // The gap is a distance in the (C, S) plane, so it does not depend on the zoom.
      const double gap = std::hypot(c.approximate->C - c.exact.C, c.approximate->S - c.exact.S);
      key.entries.push_back(
          {kWindowColour,
           Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приближение программы: C = %1, S = %2, множитель %3; зазор %4"))
               .arg(Number(c.approximate->C), Number(c.approximate->S),
                    WindowFixedText(LoadReal6(*c.approximateFactor)), Number(gap))});
    } else {
      chart_->stagePoints(kWindowPoint, {});
    }
  } else {
    chart_->stagePoints(kVector, {});
    chart_->stagePoints(kExactPoint, {});
    chart_->stagePoints(kWindowPoint, {});
  }
  // The cursor mark is independent of the case and can appear without one. Its factor is computed
  // from the exact integrals, not taken from the window's approximation.
  if (cursor_) {
    const exact::FresnelPair at = exact::FresnelIntegrals(*cursor_);
    chart_->stagePoints(kCursorPoint, cross(at.C, at.S, kCursorColour));
    key.entries.push_back(
        {kCursorColour, Tr(QT_TRANSLATE_NOOP("PhysicsTools", "курсор на «Множителе ослабления»: t = %1, множитель %2"))
                            .arg(WindowFixedText(*cursor_), Number(exact::AttenuationFactor(*cursor_)))});
  } else {
    chart_->stagePoints(kCursorPoint, {});
  }
  chart_->setKey(key);
  chart_->commit();
}

// Builds the text in independent parts: the nearest spiral point, or the bare plane coordinates if
// none is close, then a line for each zone end in reach and one for the program's point. Several
// lines can therefore apply at one position.
QString CornuSpiralWindow::readout(const QPointF& position) const {
  const ChartMapping& mapping = chart_->mapping();
  // The spiral's point nearest to the cursor, in pixels: the curve winds back over X, so
  // every point is looked at (1001 of them).
  const charts::SpiralPoint* nearest = nullptr;
  // Starting at the radius instead of infinity makes the search reject anything farther away, so
  // nearest stays null over empty space. Of equally distant points the later one wins.
  double best = kReadoutRadius;
  for (const charts::SpiralPoint& p : spiral_) {
    const QPointF pixel = mapping.toPixel(p.C, p.S);
    const double distance = std::hypot(pixel.x() - position.x(), pixel.y() - position.y());
    if (distance <= best) {
      best = distance;
      nearest = &p;
    }
  }
  QStringList lines;
  if (nearest != nullptr) {
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "t = %1 (приведенный просвет)")).arg(WindowFixedText(nearest->t))
          << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "C = %1, S = %2")).arg(Number(nearest->C), Number(nearest->S))
          << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "множитель ослабления (точный расчёт): %1"))
                 .arg(Number(exact::AttenuationFactor(nearest->t)))
          << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "фаза поля (угол вектора к глазу): %1°"))
                 .arg(FixedText(charts::FieldPhaseDegrees(nearest->C, nearest->S), kPhaseDecimals, '.'));
  } else {
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "C = %1, S = %2"))
                 .arg(Number(mapping.toDataX(position.x())), Number(mapping.toDataY(position.y())));
  }
  for (int n = 1; n <= charts::kZoneEndMarks; ++n) {
    const double t = charts::ZoneEndT(n);
    const exact::FresnelPair end = exact::FresnelIntegrals(t);
    const QPointF mark = mapping.toPixel(end.C, end.S);
    // The text holds %1 four times, and arg(n) replaces all of them at once, leaving %2 for t. For
    // n = 2 it reads −√(2·2), with t about −2.
    if (std::hypot(mark.x() - position.x(), mark.y() - position.y()) <= kReadoutRadius)
      lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools",
                                    "конец зоны %1: t = -√(2·%1) = %2, вершина на краю зоны %1 (h = R%1)"))
                   .arg(n)
                   .arg(WindowFixedText(t));
  }
  if (case_ && case_->approximate) {
    const QPointF window = mapping.toPixel(case_->approximate->C, case_->approximate->S);
    if (std::hypot(window.x() - position.x(), window.y() - position.y()) <= kReadoutRadius)
      lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "точка приближения программы при t = %1"))
                   .arg(WindowFixedText(case_->v));
  }
  return lines.join(QLatin1Char('\n'));
}

QString CornuSpiralWindow::csvText() const {
  // What is drawn, a row a point, named in the first column: the spiral, then for the case
  // its point at t = v, the vector from it to the upper eye (the eye's row has no t) and
  // the program's own point.
  QString csv = QStringLiteral("series,t,C,S\n");
  const auto number = [](double value) { return QString::number(value, 'g', 17); };
  const auto row = [&](const char* series, const QString& t, double C, double S) {
    // The series names contain spaces but no commas, so the fields need no quoting.
    csv += QLatin1String(series) + QLatin1Char(',') + t + QLatin1Char(',') + number(C) + QLatin1Char(',') + number(S) +
           QLatin1Char('\n');
  };
  for (const charts::SpiralPoint& p : spiral_) row("spiral", number(p.t), p.C, p.S);
  if (case_) {
    const QString v = number(case_->v);
    row("case point", v, case_->exact.C, case_->exact.S);
    row("vector", v, case_->exact.C, case_->exact.S);
    // The empty t still writes its comma, so the eye's row keeps four fields: vector,,0.5,0.5.
    row("vector", QString(), charts::kUpperEye, charts::kUpperEye);
    if (case_->approximate) row("program point", v, case_->approximate->C, case_->approximate->S);
  }
  return csv;
}

void CornuSpiralWindow::retranslate() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Спираль Корню")));
  chart_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Спираль Корню")));
  tools_->interaction().setDescription(Tr(
      QT_TRANSLATE_NOOP("PhysicsTools",
                        "Кривая точных интегралов Френеля (C(t), S(t)) при t от -5 до 5 с глазами в (-½, -½) и (½, ½); "
                        "точка случая при t = v и вектор от неё до верхнего глаза: его длина, делённая на √2, — "
                        "множитель ослабления")));
  chart_->setAxisTitles(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "C(t) — косинус-интеграл Френеля")),
                        Tr(QT_TRANSLATE_NOOP("PhysicsTools", "S(t) — синус-интеграл Френеля")));
  // The key's texts are made in updateMarks(), so a language change has to go through it even
  // though no mark moves.
  updateMarks();
}

void CornuSpiralWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  ToolWindow::changeEvent(event);
}

bool CornuSpiralWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == chart_ && event->type() == QEvent::Resize) updateMarks();
  return false;
}

}  // namespace ke::ui
