// SPDX-License-Identifier: MIT
#include "ui/physics_tools/kept_case.h"

#include <QCoreApplication>
#include <vector>

#include "command/compute_case.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// Holds a snapshot of what the charts show, in spare series reserved at construction. keep()
// copies the shown points into them, recolours them and puts them beneath the live series;
// release() empties them again. The first copy index recorded for each chart links these steps, so
// the series must keep their positions afterwards.
constexpr Colour kKeptColour = clSilver;
constexpr SeriesPen kKeptPen = {kKeptColour, 1, false};

QString Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

int KeptCase::CopyCount(ChartId chart) {
  // Chart3: the markers and the curve, series 0 and 1.
  return charts::ChartEntryOf(chart).caseSeries;
}

KeptCase::KeptCase(const std::array<LineChart*, charts::kChartCount>& charts) : charts_(charts) {
  for (const ChartId id : charts::kChartIds) {
    LineChart& chart = *charts_.at(static_cast<std::size_t>(id));
    first_.at(static_cast<std::size_t>(id)) = chart.seriesCount();
    // The copies are added in the order of the originals, so copy i always belongs to series i: if
    // they start at 9, the copy of series 1 is 10.
    for (int i = 0; i < CopyCount(id); ++i) chart.addSeries(QStringLiteral("kept%1").arg(i), kKeptPen);
  }
}

void KeptCase::keep(std::shared_ptr<const CompletedCase> completed) {
  if (!completed) return;
  kept_ = true;
  case_ = std::move(completed);
  const CaseSeries points = SeriesOf(*case_);
  for (const ChartId id : charts::kChartIds) {
    LineChart& chart = *charts_.at(static_cast<std::size_t>(id));
    std::vector<int> underlay;
    for (int i = 0; i < CopyCount(id); ++i) {
      std::vector<charts::Point> faint = points.at(static_cast<std::size_t>(id)).at(static_cast<std::size_t>(i));
      for (charts::Point& p : faint) p.colour = kKeptColour;
      const int copy = firstSeries(id) + i;
      chart.stagePoints(copy, faint);
      underlay.push_back(copy);
    }
    chart.setUnderlay(std::move(underlay));
    chart.commit();
  }
}

void KeptCase::release() {
  kept_ = false;
  case_.reset();
  for (const ChartId id : charts::kChartIds) {
    LineChart& chart = *charts_.at(static_cast<std::size_t>(id));
    for (int i = 0; i < CopyCount(id); ++i) chart.stagePoints(firstSeries(id) + i, {});
    chart.setUnderlay({});
    chart.commit();
  }
}

QString KeptCase::readout() const {
  if (!kept_ || !case_) return {};
  const FieldTexts& f = case_->fields;
  // Folded under one heading, the inputs beside it and the results on a line of their
  // own, so that the box stays small beside what it reads.
  return QCoreApplication::translate("PhysicsTools",
                                     "закреплено (серым): h = %4 м при f = %1 МГц, r = %2 км, z0 = %3 км\n"
                                     "  v = %5, множитель %6 (%7 дБ)")
      .arg(Trimmed(f[Field::f]), Trimmed(f[Field::r]), Trimmed(f[Field::z0]), Trimmed(f[Field::h]),
           Trimmed(f[Field::hpr]), Trimmed(f[Field::Vf]), Trimmed(f[Field::db]));
}

}  // namespace ke::ui
