// SPDX-License-Identifier: MIT
#pragma once

// The tool window "Поле за препятствием" (Field behind the obstacle): on the left the
// colour map of the factor in dB over the longitudinal plane from the obstacle to past
// the receiver, over the heights of Chart1's axis (FieldMapView), with Chart1's zone
// ellipses, the shadow line and the receiver marked with its factor; on the right the
// height-gain chart, the factor in dB over the receiver's height at the receiver's
// distance, the case's receiver marked by a red cross. A check box switches both to the
// exact factor. Every value is the one charts/field_map.h gives a receiver standing at
// that place, so at the receiver the map is the result field. The map's menu (right
// button, Menu key) copies and saves its picture (PNG, SVG) and its data (CSV), as the
// charts' menus do; the height-gain chart has the charts' own tools.
//
// The window follows each completed Compute (a drag of the obstacle among them) while it
// is shown; built when first opened. Texts in the context "PhysicsTools".

#include <QWidget>
#include <optional>
#include <vector>

#include "charts/field_map.h"
#include "charts/series.h"
#include "ui/physics_tools/tool_window.h"

class QCheckBox;

namespace ke::ui {

class FieldMapView;
class LineChart;
class ToolChart;

// What the window draws a case with: the case (none: nothing to draw), the heights of
// Chart1's axis and Chart1's ellipses, one line of points each.
struct FieldScene {
  std::optional<charts::FieldCase> fieldCase;
  double yMin = -1.0, yMax = 1.0;
  std::vector<std::vector<charts::Point>> ellipses;
};

class FieldWindow final : public ToolWindow {
  Q_OBJECT
 public:
  enum HeightGainSeries { kHeightGainCurve, kReceiverAcross, kReceiverAlong };

  explicit FieldWindow(QWidget& owner);

  void setScene(FieldScene scene);
  const FieldScene& scene() const { return scene_; }

  const std::optional<charts::FieldMap>& fieldMap() const { return map_; }
  bool exact() const;
  QCheckBox& exactItem() const { return *exact_; }
  FieldMapView& mapView() const { return *view_; }
  LineChart& heightGainChart() const { return *heightGain_; }
  ToolChart& heightGainTools() const { return *heightGainTools_; }

  // What the map's readout says at a place of Chart1's plane (X, Y in m).
  QString readout(double x, double y) const;
  // The receiver's label: its factor and dB as the result fields write them.
  QString receiverText() const;
  QString heightGainReadout(const QPointF& position) const;
  QString heightGainCsv() const;
  // The map's data, one row a place: z_m,y_m,factor_db (empty where a place has none).
  QString mapCsv() const;
  // The map as a picture: PNG at its size, or SVG.
  QByteArray mapPng() const;
  QByteArray mapSvg() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void recompute();
  void openMapMenu(const QPoint& position);

  FieldScene scene_;
  std::optional<charts::FieldMap> map_;
  std::vector<charts::HeightGainPoint> heightGainPoints_;
  QCheckBox* exact_;
  FieldMapView* view_;
  LineChart* heightGain_;
  ToolChart* heightGainTools_;
};

}  // namespace ke::ui
