// SPDX-License-Identifier: MIT
#pragma once

// A 2-D line chart on Qt Charts: white panel and plot area, a title, no legend, no
// animation, line series addressed by index in design order.
//
// Each series is drawn from the points of its model (charts::Series, ascending X) as
// straight segments, every segment in the colour of the point at which it ends, with the
// width and dash style of the series' pen. Qt Charts gives a line series one pen, so a
// series is shown as runs: the longest stretches of consecutive segments of one colour,
// each a QLineSeries of its own that shares the end point of the run before it. In
// practice every point of a series has one colour and a series is one run.
//
//   points   (0,0,red) (1,1,red) (2,0,blue) (3,1,blue)
//   runs     red: (0,0) (1,1)      blue: (1,1) (2,0) (3,1)
//
// The axes are automatic (spanning all points, widened to round tick steps) unless fixed
// ones are set.

#include <QChartView>
#include <QList>
#include <QString>
#include <vector>

#include "calc/colour.h"
#include "charts/series.h"

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace ke::ui {

struct SeriesPen {
  Colour colour;  // for points without a colour of their own
  int width;
  bool dashed;
};

// A fixed axis: its range and the step between labelled ticks.
struct FixedAxis {
  double min, max, step;
};

// The range, tick count and label decimals of an automatic axis spanning lo..hi.
struct AutoAxis {
  double min, max;
  int tickCount;
  int decimals;
};
AutoAxis AutoAxisFor(double lo, double hi);

// A run of one colour: points [first, last] of the ordered series.
struct ColourRun {
  std::size_t first, last;
  Colour colour;
};
// The runs of `points` (ascending X); empty for fewer than two points.
std::vector<ColourRun> ColourRuns(const std::vector<charts::Point>& points);

class LineChart final : public QChartView {
  Q_OBJECT
 public:
  explicit LineChart(const QString& title, QWidget* parent = nullptr);

  // Adds series `name` at the next index.
  void addSeries(const QString& name, const SeriesPen& pen);
  int seriesCount() const { return static_cast<int>(slots_.size()); }
  const SeriesPen& seriesPen(int index) const { return slots_.at(static_cast<std::size_t>(index)).pen; }
  // The Qt series that draw series `index`, one per run (unused ones are empty).
  const QList<QLineSeries*>& seriesRuns(int index) const { return slots_.at(static_cast<std::size_t>(index)).runs; }
  // The points series `index` shows.
  const std::vector<charts::Point>& shownPoints(int index) const {
    return slots_.at(static_cast<std::size_t>(index)).shown;
  }

  void setFixedAxes(const FixedAxis& x, const FixedAxis& y);
  bool hasFixedAxes() const { return fixedAxes_; }
  QValueAxis* axisX() const { return axisX_; }
  QValueAxis* axisY() const { return axisY_; }

  // Takes `points` (ascending X) for series `index`, to be drawn at the next commit();
  // returns whether they differ from what the series shows.
  bool stagePoints(int index, const std::vector<charts::Point>& points);
  // Draws the staged series and brings automatic axes to span all points. The changed
  // series are emptied before the axes move and filled after, so Qt Charts lays out each
  // point once: every layout of a line also strokes its outline for hit-testing, which
  // is most of the cost of a chart of ten thousand points.
  void commit();
  // stagePoints and commit.
  bool showPoints(int index, const std::vector<charts::Point>& points);

 private:
  struct Slot {
    QString name;
    SeriesPen pen;
    QList<QLineSeries*> runs;
    std::vector<charts::Point> shown;
    bool staged = false;
  };

  QLineSeries* newRun(const Slot& slot);
  void drawRuns(Slot& slot);
  void updateAxes();

  QChart* chart_;
  QValueAxis* axisX_;
  QValueAxis* axisY_;
  std::vector<Slot> slots_;
  bool fixedAxes_ = false;
};

}  // namespace ke::ui
