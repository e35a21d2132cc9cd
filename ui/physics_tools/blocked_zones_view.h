// SPDX-License-Identifier: MIT
#pragma once

// The zones' parts the obstacle covers, shaded on Chart2 (a check item of its menu, off
// at first): each zone's covered ring part (charts/blocked_zones.h) in strokes of the
// zone's colour, about four pixels apart at the view shown (again after a zoom), and the
// readout naming the covered share of the zone under the cursor. Built from the last
// completed Compute (its zone radii and h); nothing before one. Texts in the context
// "PhysicsTools".

#include <QPointF>
#include <QString>
#include <optional>

#include "charts/zone_values.h"

namespace ke::ui {

class LineChart;

class BlockedZonesView {
 public:
  // Adds the shading's series to `chart` (Chart2).
  explicit BlockedZonesView(LineChart& chart);

  void setShown(bool shown);
  bool shown() const { return shown_; }
  // The zone radii and the obstacle's top edge y = -h of the last completed Compute.
  struct Case {
    charts::ZoneValues zones;
    double top = 0.0;
  };
  void setCase(const std::optional<Case>& zonesCase);
  int firstSeries() const { return firstSeries_; }
  // The distance of the strokes drawn now, m; 0 while none are.
  double spacing() const { return spacing_; }

  // The covered share of the zone under `position`, or nothing.
  QString readout(const QPointF& position) const;

 private:
  void update();
  // The stroke distance for the view shown now.
  double viewSpacing() const;

  LineChart& chart_;
  int firstSeries_;
  bool shown_ = false;
  std::optional<Case> case_;
  double spacing_ = 0.0;
  // While update() commits: the strokes are part of the chart's automatic axes, so the view
  // their commit gives must not start another update (each would widen the next).
  bool updating_ = false;
};

}  // namespace ke::ui
