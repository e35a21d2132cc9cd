// SPDX-License-Identifier: MIT
#include "ui/chart_tools/attenuation_comparison.h"

#include <QCoreApplication>

#include "charts/attenuation_series.h"
#include "charts/comparison_curves.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

// Keeps two optional comparison curves on a chart in step with the approximation series they are
// derived from. Showing a curve, a finished command or a view change leads to a build into this
// class's own series, which stages the points on the chart; the caller then commits them once and
// refreshes the key.
constexpr SeriesPen kExactPen = {charts::kExactCurveColour, 1, true};
constexpr SeriesPen kItuPen = {charts::kItuCurveColour, 1, true};

}  // namespace

AttenuationComparison::AttenuationComparison(LineChart& chart, const charts::Series& approximation)
    : chart_(chart), approximation_(approximation) {
  // The order of these two calls matters: the chart must already hold exactly four series, so that
  // these get the indices 4 and 5 that build() stages to.
  chart_.addSeries(QStringLiteral("exactCurve"), kExactPen);
  chart_.addSeries(QStringLiteral("ituCurve"), kItuPen);
}

void AttenuationComparison::setShown(Curve curve, bool shown) {
  if (shown_[Index(curve)] == shown) return;
  shown_[Index(curve)] = shown;
  // The current case's markers are the point of interest: while a curve is shown they are
  // drawn once more over it; with none shown the chart draws as designed.
  if (anyShown()) {
    // With six series the order becomes 0 to 5 followed by the marker series again, hence the one
    // extra place reserved.
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(chart_.seriesCount()) + 1);
    for (int i = 0; i < chart_.seriesCount(); ++i) order.push_back(i);
    order.push_back(charts::kMarkerSeries);
    chart_.setDrawingOrder(std::move(order));
  } else {
    chart_.setDrawingOrder({});
  }
  // Also needed when hiding: build() then clears the series and stages no points, which takes the
  // old curve off the chart.
  build(curve);
  chart_.commit();
  updateKey();
}

void AttenuationComparison::rebuild() {
  bool any = false;
  for (const Curve curve : {Curve::Exact, Curve::Itu}) {
    if (!shown(curve)) continue;
    build(curve);
    any = true;
  }
  if (any) chart_.commit();
  updateKey();
}

// Relies on the points running in ascending x. With points from -3 to 0.5, a zoomed view of -4 to
// 0 stores {-4, 0}, while -2 to 0 stores none.
void AttenuationComparison::followView() {
  std::optional<std::pair<double, double>> beyond;
  const std::vector<charts::Point>& points = approximation_.Points();
  if (chart_.isZoomed() && points.size() >= 2) {
    const AxisScale& view = chart_.viewX();
    if (view.min < points.front().x || view.max > points.back().x) beyond = std::pair{view.min, view.max};
  }
  // Panning within the points' ends leaves both empty, so nothing is built again.
  if (beyond == beyond_) return;
  beyond_ = beyond;
  rebuild();
}

// Only stages the points; the caller must commit.
void AttenuationComparison::build(Curve curve) {
  charts::Series& series = curves_[Index(curve)];
  if (!shown(curve)) {
    series.Clear();
  } else if (beyond_) {
    if (curve == Curve::Exact) {
      charts::BuildExactCurve(approximation_, series, beyond_->first, beyond_->second);
    } else {
      charts::BuildItuCurve(approximation_, series, beyond_->first, beyond_->second);
    }
  } else if (curve == Curve::Exact) {
    charts::BuildExactCurve(approximation_, series);
  } else {
    charts::BuildItuCurve(approximation_, series);
  }
  chart_.stagePoints(curve == Curve::Exact ? kExactSeries : kItuSeries, series.Points());
}

void AttenuationComparison::retranslate() { updateKey(); }

// The key names only what is drawn: nothing while no extra curve is shown, and nothing
// while the approximation has no points (after Clear, or a Compute that ended early).
void AttenuationComparison::updateKey() {
  ChartKey key;
  if (anyShown() && approximation_.Count() > 1) {
    key.entries.push_back({charts::kCurveColour, QCoreApplication::translate("AttenuationComparison", "приближение")});
    if (shown(Curve::Exact) && curves_[Index(Curve::Exact)].Count() > 1)
      key.entries.push_back(
          {kExactPen.colour, QCoreApplication::translate("AttenuationComparison", "точный расчёт"), true});
    if (shown(Curve::Itu) && curves_[Index(Curve::Itu)].Count() > 1)
      key.entries.push_back(
          {kItuPen.colour, QCoreApplication::translate("AttenuationComparison", "ITU-R P.526"), true});
  }
  chart_.setKey(key);
}

}  // namespace ke::ui
