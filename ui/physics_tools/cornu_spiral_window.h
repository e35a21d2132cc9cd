// SPDX-License-Identifier: MIT
#pragma once

// The tool window "Спираль Корню" (Cornu spiral): the curve (C(t), S(t)) of the exact
// Fresnel integrals for t from −5 to 5 on a chart of its own (resizable, with the readout,
// zoom, copy and save of the window's charts), its two eyes (±½, ±½) marked, and for the
// last completed Compute the point at t = v (the reduced clearance texthpr shows) with the
// vector from it to the upper eye, whose length over √2 is the factor, and beside it the
// point of the window's own C and S: the approximation's error is the gap between them.
//
//   series  0, 1 the eyes   black crosses
//           2 vector        blue, 2 pixels: the case's point to the upper eye
//           3 exact point   blue cross
//           4 window point  green cross (the colour of Chart3's approximation)
//           5 cursor        red cross at t = X of Chart3's cursor while it is over Chart3
//           6 … 15 zone ends small purple crosses at t = -√(2n): the top at the edge of
//                           zone n, n = 1 … 10 (the readout names them)
//           6 on            the spiral, navy, 1 pixel, drawn first: one series for each
//                           stretch along which C(t) only rises or only falls, its points
//                           in ascending C, so that a chart drawn in strips (at a device
//                           scale above 1) draws in each strip only what reaches it
//
// The crosses are 5 pixels each way at any zoom. The key, in the plot's quiet corner,
// states the sign convention (shadow for v > 0) and, each in its colour, the case's v with
// the vector's length and the factor it gives, the window's point with its factor and the
// gap between the two points, and the Chart3 cursor's t. Hovering
// the spiral reads t, C, S, the exact factor and the field's phase there. Built when first opened, never
// while hidden; texts in the context "PhysicsTools".

#include <optional>
#include <vector>

#include "calc/real6.h"
#include "charts/cornu_spiral.h"
#include "charts/series.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/tool_window.h"

namespace ke::ui {

class ToolChart;

class CornuSpiralWindow final : public ToolWindow {
  Q_OBJECT
 public:
  enum SeriesIndex {
    kLowerEye,
    kUpperEye,
    kVector,
    kExactPoint,
    kWindowPoint,
    kCursorPoint,
    kFirstZoneEnd,  // kZoneEndMarks small purple crosses: where zone 1, 2, … ends
    kFirstSpiralSeries = kFirstZoneEnd + charts::kZoneEndMarks
  };
  static constexpr int kCrossPixels = 5;

  // A tool window over `owner`.
  explicit CornuSpiralWindow(QWidget& owner);
  ~CornuSpiralWindow() override;

  LineChart& chart() const { return *chart_; }
  ToolChart& tools() const { return *tools_; }
  const std::vector<charts::SpiralPoint>& spiral() const { return spiral_; }
  // The spiral's series: kFirstSpiralSeries and on.
  int spiralSeriesCount() const { return chart_ != nullptr ? chart_->seriesCount() - kFirstSpiralSeries : 0; }

  // The reduced clearance of the last completed Compute, or none.
  void setCase(std::optional<Real6> v);
  const std::optional<charts::SpiralCase>& spiralCase() const { return case_; }
  // Chart3's cursor at reduced clearance t, or none (it left Chart3).
  void setCursor(std::optional<double> t);
  const std::optional<double>& cursor() const { return cursor_; }

  QString readout(const QPointF& position) const;
  // One row a point: the spiral ("spiral"), then the case's point ("case point"), the two
  // ends of its vector ("vector") and the program's point ("program point").
  QString csvText() const;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retranslate();
  // The crosses, the vector and the box again: after a change of the case, the cursor, the
  // view or the size.
  void updateMarks();
  std::vector<charts::Point> cross(double C, double S, Colour colour, int pixels = kCrossPixels) const;

  LineChart* chart_;
  ToolChart* tools_;
  std::vector<charts::SpiralPoint> spiral_;
  std::optional<charts::SpiralCase> case_;
  std::optional<double> cursor_;
};

}  // namespace ke::ui
