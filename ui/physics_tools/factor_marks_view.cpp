// SPDX-License-Identifier: MIT
#include "ui/physics_tools/factor_marks_view.h"

#include <QCoreApplication>
#include <cmath>

#include "calc/exact_attenuation.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// How near (pixels) the cursor's X must be to a mark's line to name it.
constexpr double kMarkRadius = 3.0;

// The look of one mark: its series' name and colour, and where its label goes. The label is stored
// untranslated and passes through Tr only when update builds the plot's labels.
struct MarkLook {
  const char* seriesName;
  Colour colour;
  int row;
  bool leftOfLine;
  const char* label;  // in the plot
};
// Row i belongs to element i of the array charts::FactorMarks returns and to series firstSeries_ +
// i, so the three orders must change together.
constexpr std::array<MarkLook, charts::kFactorMarkCount> kMarkLooks = {{
    {"unitFactorMark", clBlue, 0, false, QT_TRANSLATE_NOOP("PhysicsTools", "множитель 1")},
    {"windowH0Mark", clGreen, 1, true, QT_TRANSLATE_NOOP("PhysicsTools", "h0 программы")},
    {"ruleOfThumbMark", clMaroon, 0, true, QT_TRANSLATE_NOOP("PhysicsTools", "0.6·R1")},
    {"grazingMark", clGray, 2, true, QT_TRANSLATE_NOOP("PhysicsTools", "касание: ½")},
}};

// Texts are marked where they stand (QT_TRANSLATE_NOOP), so that lupdate finds them.
QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }
// With a dot whatever separator the fields use; ratios to R1 go through FixedText with
// decimalSeparator_ instead.
QString Number(double value, int decimals) { return FixedText(value, decimals, '.'); }

}  // namespace

// firstSeries_ takes the series count before the body adds its own: on a chart holding 6 series
// the marks become 6 to 9.
FactorMarksView::FactorMarksView(LineChart& chart) : chart_(chart), firstSeries_(chart.seriesCount()) {
  for (const MarkLook& look : kMarkLooks)
    chart_.addSeries(QString::fromLatin1(look.seriesName), {look.colour, 1, false});
}

void FactorMarksView::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  update();
}

// Copies the numbers out, so `completed` is not kept. While the marks are hidden the case is only
// stored, and setShown(true) builds them from it.
void FactorMarksView::setCase(const CompletedCase* completed) {
  case_.reset();
  if (completed != nullptr) {
    case_ = std::pair{completed->R1(), completed->h0()};
    decimalSeparator_ = completed->decimalSeparator;
  }
  if (shown_ || drawn_) update();
}

// Rebuilds everything from shown_ and case_. With no case, or an R1 not above zero, drawn_ stays
// empty and each mark stages an empty line with no label.
void FactorMarksView::update() {
  drawn_.reset();
  if (shown_ && case_ && case_->first > 0.0) drawn_ = charts::FactorMarks(case_->first, case_->second);
  std::vector<PlotLabel> labels;
  for (int i = 0; i < charts::kFactorMarkCount; ++i) {
    const MarkLook& look = kMarkLooks[static_cast<std::size_t>(i)];
    std::vector<charts::Point> line;
    if (drawn_) {
      const double v = (*drawn_)[static_cast<std::size_t>(i)].v;
      line = {{v, 0.0, look.colour}, {v, kLineTop, look.colour}};
      labels.push_back({v, look.row, Tr(look.label), look.colour, look.leftOfLine});
    }
    chart_.stagePoints(firstSeries_ + i, line);
  }
  // One commit after all four series are staged and the labels replaced.
  chart_.setPlotLabels(std::move(labels));
  chart_.commit();
}

QString FactorMarksView::readout(const QPointF& position) const {
  if (!drawn_) return {};
  const charts::MarkPlace* nearest = nullptr;
  double best = kMarkRadius;
  for (const charts::MarkPlace& place : *drawn_) {
    // Only the X distance counts, so the height passed to toPixel is arbitrary.
    const double distance = std::abs(chart_.mapping().toPixel(place.v, 0.0).x() - position.x());
    // Starting from 3 pixels, marks 2 and then 1 pixel away narrow best to 1; on a tie the later
    // mark wins.
    if (distance <= best) {
      best = distance;
      nearest = &place;
    }
  }
  if (nearest == nullptr) return {};
  const QString v = Number(nearest->v, 3);
  // A ratio to R1 as every ratio of a length is written: with the fields' separator.
  const QString ratio = FixedText(nearest->ratio, 3, decimalSeparator_);
  switch (nearest->mark) {
    case charts::FactorMark::UnitFactor:
      return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "отметка: точный множитель впервые равен 1 (v = %1, h = %2·R1)"))
          .arg(v, ratio);
    case charts::FactorMark::WindowH0:
      return Tr(QT_TRANSLATE_NOOP("PhysicsTools",
                                  "отметка: h0 программы (v = %1, h = %2·R1), точный множитель здесь %3"))
          .arg(v, ratio, Number(exact::AttenuationFactor(nearest->v), 4));
    case charts::FactorMark::RuleOfThumb:
      return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "отметка: правило 0.6·R1 (v = %1)")).arg(v);
    case charts::FactorMark::Grazing:
      // Leaves the switch for the return below, which also ends the function for any other value.
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "отметка: касание линии прямой видимости (v = 0), множитель 0.5"));
}

// The plot's labels hold text already translated, so they are built again; readout translates at
// each call.
void FactorMarksView::retranslate() {
  if (drawn_) update();
}

}  // namespace ke::ui
