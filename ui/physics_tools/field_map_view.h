// SPDX-License-Identifier: MIT
#pragma once

// The colour map of the field behind the obstacle (charts/field_map.h) on the plane of
// Chart1: the factor in dB as a colour at every place from the obstacle to past the
// receiver, a colour key in dB on the right, and over the colours
//
//   the zone ellipses      as Chart1 draws them, thin, in their colours
//   the shadow line        the ray from the transmitter over the obstacle's top, dashed white
//   the obstacle           black, from its top down
//   the receiver           a ring at (c0, 0) with its factor in dB beside it
//
// Hovering reads the place, v and the factor there (the readout the owner gives); so do the
// arrow keys, which move a cursor over the map from the receiver (Home: back to it). The
// picture of the colours is made once per map; painting only scales it.
//
// The texts around the plot are placed at each change of size, font, titles or map, never
// at a paint, and never over each other or out of the view: of the ticks' labels only every
// k-th where they would meet (as the charts thin theirs), none that meets another text; a
// title too long for its room wraps between words onto two lines, and where even that is
// too long it ends in "…" and the tooltip over it gives it whole.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "charts/field_map.h"
#include "charts/series.h"
#include "ui/chart_view/chart_mapping.h"

namespace ke::ui {

// The lowest and highest dB of the colour key; a factor beyond takes the end's colour.
inline constexpr double kFieldKeyMin = -30.0;
inline constexpr double kFieldKeyMax = 3.0;

// The colour of `decibels` on the key (NaN: grey).
QRgb FieldColour(double decibels);

// A text around the map's plot as drawn: its lines (a title may take two) with each line's
// box in the view; the Y title reads upward, so its boxes stand upright, the first line
// on the left.
struct FieldMapText {
  QString whole;               // the text as given
  std::vector<QString> lines;  // joined by blanks the whole text, unless the last ends in "…"
  std::vector<QRectF> boxes;
};

struct FieldMapTexts {
  std::vector<FieldMapText> xLabels, yLabels, keyLabels;  // the labelled ticks only
  FieldMapText xTitle, yTitle, keyTitle;
};

class FieldMapView final : public QWidget {
  Q_OBJECT
 public:
  using Readout = std::function<QString(double x, double y)>;

  explicit FieldMapView(QWidget* parent = nullptr);

  // What is drawn: the map, the case it belongs to, and the ellipses (each one line of
  // points, Chart1's series); nothing: an empty plot.
  void setScene(const std::optional<charts::FieldMap>& map, const std::optional<charts::FieldCase>& fieldCase,
                std::vector<std::vector<charts::Point>> ellipses, const QString& receiverLabel);
  void setReadout(Readout readout) { readout_ = std::move(readout); }
  void setAxisTitles(const QString& x, const QString& y, const QString& key);

  // The mapping of the map's range onto the plot area (valid after a layout).
  const ChartMapping& mapping() const { return mapping_; }
  const QImage& colours() const { return colours_; }
  // The texts around the plot at their places (valid after a layout).
  const FieldMapTexts& texts() const { return texts_; }
  QString readoutText() const { return readoutText_; }
  // The readout at a widget place, as hovering shows it.
  void showReadoutAt(const QPointF& position);
  // Everything but the readout box, at the widget's size: the picture that is copied and saved.
  void paintMap(QPainter& painter) const;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void layOut();
  void layOutLabels(const QFontMetricsF& metrics);

  std::optional<charts::FieldMap> map_;
  std::optional<charts::FieldCase> case_;
  std::vector<std::vector<charts::Point>> ellipses_;
  QString receiverLabel_;
  QImage colours_;
  ChartMapping mapping_;
  QRectF keyRect_;
  Readout readout_;
  QString readoutText_;
  QPointF readoutAt_;
  QString xTitle_, yTitle_, keyTitle_;
  FieldMapTexts texts_;
  // The ticks' places in pixels, labelled or not: X columns, Y rows and the key's rows.
  std::vector<double> xTicks_, yTicks_, keyTicks_;
};

}  // namespace ke::ui
