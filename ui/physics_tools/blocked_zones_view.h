// SPDX-License-Identifier: MIT
#pragma once

// The zones' parts the obstacle covers, shaded on Chart2 (a check item of its menu, off
// at first): each zone's covered ring part (charts/blocked_zones.h) in strokes of the
// zone's colour, about four pixels apart at the view shown (again after a zoom or a resize), and the
// readout naming the covered share of the zone under the cursor. Built from the last
// completed Compute (its zone radii and h); nothing before one. Texts in the context
// "PhysicsTools".

#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

#include "charts/zone_values.h"
#include "command/completed_case.h"

namespace ke::ui {

class LineChart;

class BlockedZonesView final : public QObject {
 public:
  // Adds the shading's series to `chart` (Chart2).
  explicit BlockedZonesView(LineChart& chart);

  void setShown(bool shown);
  bool shown() const { return shown_; }
  // The case the chart shows (its zone radii and the obstacle's top edge y = -h), or none.
  void setCase(const CompletedCase* shown);
  int firstSeries() const { return firstSeries_; }
  // The distance of the strokes drawn now, m; 0 while none are.
  double spacing() const { return spacing_; }
  // How many times the strokes have been made, for tests.
  int strokings() const { return strokings_; }

  // The covered share of the zone under `position`, or nothing.
  QString readout(const QPointF& position) const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Strokes again when the view shown asks for a distance more than a tenth off the one
  // drawn: after every change of the chart's view or size.
  void followView();
  void update();
  // The stroke distance for the view shown now.
  double viewSpacing() const;
  // The distance update() strokes at now: the view's, but no closer than kMostStrokes
  // across the outermost zone; 0 while hidden or without a case.
  double wantedSpacing() const;

  struct Case {
    charts::ZoneValues zones;
    double top = 0.0;
  };

  LineChart& chart_;
  int firstSeries_;
  bool shown_ = false;
  std::optional<Case> case_;
  double spacing_ = 0.0;
  int strokings_ = 0;
  // While update() commits: the strokes are part of the chart's automatic axes, so the view
  // their commit gives must not start another update (each would widen the next).
  bool updating_ = false;
};

}  // namespace ke::ui
