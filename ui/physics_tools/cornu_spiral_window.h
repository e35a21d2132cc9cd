// SPDX-License-Identifier: MIT
#pragma once

// The tool window "Спираль Корню" (Cornu spiral): the curve (C(t), S(t)) of the exact
// Fresnel integrals for t from −5 to 5 on a chart of its own (resizable, with the readout,
// zoom, copy and save of the window's charts), its two eyes (±½, ±½) marked, and for the
// last completed Compute the point at t = v (the reduced clearance texthpr shows) with the
// vector from it to the upper eye, whose length over √2 is the factor, and beside it the
// point of the window's own C and S: the approximation's error is the gap between them.
//
//   series  0 spiral        navy, 1 pixel
//           1, 2 the eyes   black crosses
//           3 vector        blue, 2 pixels: the case's point to the upper eye
//           4 exact point   blue cross
//           5 window point  green cross (the colour of Chart3's approximation)
//           6 cursor        red cross at t = X of Chart3's cursor while it is over Chart3
//
// The crosses are 5 pixels each way at any zoom. The key, in the plot's quiet corner,
// states the sign convention (shadow for v > 0) and, each in its colour, the case's v with
// the vector's length and the factor it gives, the window's point with its factor and the
// gap between the two points, and the Chart3 cursor's t. Hovering
// the spiral reads t, C, S and the exact factor there. Built when first opened, never
// while hidden; texts in the context "PhysicsTools".

#include <QWidget>
#include <optional>
#include <vector>

#include "calc/real6.h"
#include "charts/cornu_spiral.h"
#include "charts/series.h"

namespace ke::ui {

class LineChart;
class ToolChart;

class CornuSpiralWindow final : public QWidget {
  Q_OBJECT
 public:
  enum SeriesIndex { kSpiral, kLowerEye, kUpperEye, kVector, kExactPoint, kWindowPoint, kCursorPoint, kSeriesCount };
  static constexpr int kCrossPixels = 5;

  // A tool window over `owner`.
  explicit CornuSpiralWindow(QWidget& owner);
  ~CornuSpiralWindow() override;

  LineChart& chart() const { return *chart_; }
  ToolChart& tools() const { return *tools_; }
  const std::vector<charts::SpiralPoint>& spiral() const { return spiral_; }

  // The reduced clearance of the last completed Compute, or none.
  void setCase(std::optional<Real6> v);
  const std::optional<charts::SpiralCase>& spiralCase() const { return case_; }
  // Chart3's cursor at reduced clearance t, or none (it left Chart3).
  void setCursor(std::optional<double> t);
  const std::optional<double>& cursor() const { return cursor_; }

  QString readout(const QPointF& position) const;
  // One row a point of the spiral, then the case's points.
  QString csvText() const;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retranslate();
  // The crosses, the vector and the box again: after a change of the case, the cursor, the
  // view or the size.
  void updateMarks();
  std::vector<charts::Point> cross(double C, double S, Colour colour) const;

  LineChart* chart_;
  ToolChart* tools_;
  std::vector<charts::SpiralPoint> spiral_;
  std::optional<charts::SpiralCase> case_;
  std::optional<double> cursor_;
};

}  // namespace ke::ui
