// SPDX-License-Identifier: MIT
#include "ui/physics_tools/blocked_zones_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/blocked_zones.h"
#include "charts/zone_scheme.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui {
namespace {

constexpr double kMostStrokes = 2000.0;

constexpr double kStrokePixels = 4.0;
constexpr double kRespacing = 0.1;  // a view that changes the strokes' distance by more redraws them
constexpr int kSeriesCount = kMaxDrawnZones * charts::kHatchLinesPerZone;

QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }

double RadiusOf(const charts::ZoneValues& zones, int n) {
  return n <= 0 ? 0.0 : static_cast<double>(LoadReal6(zones.Rz.at(static_cast<std::size_t>(n))));
}

int ZoneCount(const charts::ZoneValues& zones) {
  int count = 0;
  while (count < kMaxDrawnZones && RadiusOf(zones, count + 1) > 0.0) ++count;
  return count;
}

}  // namespace

BlockedZonesView::BlockedZonesView(LineChart& chart) : chart_(chart), firstSeries_(chart.seriesCount()) {
  for (int i = 0; i < kSeriesCount; ++i)
    chart_.addSeries(QStringLiteral("coveredZonePart%1").arg(i), {clBlack, 1, false});
  connect(&chart_, &LineChart::viewChanged, this, &BlockedZonesView::followView);
  chart_.installEventFilter(this);
}

bool BlockedZonesView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &chart_ && event->type() == QEvent::Resize) followView();
  return false;
}

void BlockedZonesView::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  update();
}

void BlockedZonesView::setCase(const CompletedCase* shown) {
  case_.reset();
  if (shown != nullptr) case_ = Case{shown->zones, -shown->h()};
  if (shown_ || spacing_ > 0.0) update();
}

void BlockedZonesView::followView() {
  // Clamped zoomed in deep, the distance stays while the view changes: nothing to redraw.
  if (shown_ && case_ && std::abs(wantedSpacing() - spacing_) > kRespacing * spacing_) update();
}

double BlockedZonesView::viewSpacing() const {
  // The mapping's X, not the view's limits: at a size other than the designed one the chart
  // shows more of the plane than its view asks for, so that circles stay round.
  const ChartMapping& mapping = chart_.mapping();
  if (!(mapping.plot().width() > 0.0)) return 0.0;
  return std::abs(mapping.toDataX(kStrokePixels) - mapping.toDataX(0.0));
}

double BlockedZonesView::wantedSpacing() const {
  const int zones = case_ ? ZoneCount(case_->zones) : 0;
  double spacing = shown_ && case_ ? viewSpacing() : 0.0;
  // The strokes span the whole zones, not only what the view shows: zoomed in deep, the
  // view's spacing would ask for millions. At most kMostStrokes across the outermost zone.
  if (spacing > 0.0 && zones > 0) spacing = std::max(spacing, 2.0 * RadiusOf(case_->zones, zones) / kMostStrokes);
  return spacing;
}

void BlockedZonesView::update() {
  if (updating_) return;
  updating_ = true;
  ++strokings_;
  const int zones = case_ ? ZoneCount(case_->zones) : 0;
  spacing_ = wantedSpacing();
  for (int n = 1; n <= kMaxDrawnZones; ++n) {
    std::vector<std::vector<charts::Point>> hatching;
    if (spacing_ > 0.0 && n <= zones) {
      hatching = charts::ZoneHatching(RadiusOf(case_->zones, n - 1), RadiusOf(case_->zones, n), case_->top, spacing_,
                                      charts::kZoneColours[static_cast<std::size_t>(charts::ColourEntry(n))]);
    }
    for (int line = 0; line < charts::kHatchLinesPerZone; ++line) {
      const int series = firstSeries_ + (n - 1) * charts::kHatchLinesPerZone + line;
      chart_.stagePoints(series, static_cast<std::size_t>(line) < hatching.size()
                                     ? hatching[static_cast<std::size_t>(line)]
                                     : std::vector<charts::Point>{});
    }
  }
  chart_.commit();
  updating_ = false;
}

QString BlockedZonesView::readout(const QPointF& position) const {
  if (!shown_ || !case_) return {};
  const ChartMapping& mapping = chart_.mapping();
  const double r = std::hypot(mapping.toDataX(position.x()), mapping.toDataY(position.y()));
  const int zones = ZoneCount(case_->zones);
  for (int n = 1; n <= zones; ++n) {
    const double inner = RadiusOf(case_->zones, n - 1), outer = RadiusOf(case_->zones, n);
    if (r < inner || r >= outer) continue;
    const double area = std::numbers::pi * (outer * outer - inner * inner);
    const double covered = charts::BlockedZoneArea(inner, outer, case_->top);
    return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "зона %1: закрыто препятствием %2 % площади (%3 из %4 м²)"))
        .arg(n)
        .arg(FixedText(100.0 * covered / area, 1, '.'), FixedText(covered, 0, '.'), FixedText(area, 0, '.'));
  }
  return {};
}

}  // namespace ke::ui
