// SPDX-License-Identifier: MIT
#pragma once

// A 2-D line chart drawn with QPainter: white panel and plot area, a title at the top, no
// legend, line series addressed by index in design order. The widget owns its axes and
// its series and draws everything in one paint: grid, axes and labels as laid out for the
// current limits, then the series clipped to the plot area.
//
// Each series is drawn from the points of its model (charts::Series, ascending X) as
// straight segments, every segment in the colour of the point at which it ends, with the
// width and dash style of the series' pen. A series is drawn as runs, each one polyline:
// the longest stretches of consecutive segments of one colour, each sharing the end point
// of the run before it. In practice every point of a series has one colour and a series
// is one run.
//
//   points   (0,0,red) (1,1,red) (2,0,blue) (3,1,blue)
//   runs     red: (0,0) (1,1)      blue: (1,1) (2,0) (3,1)
//
// The axes are automatic (spanning all points, widened to round tick steps) unless fixed
// ones are set; those are the designed limits. The view shows them unless it is zoomed to
// other limits. One mapping from data to pixels (ChartMapping) serves painting,
// hit-testing and zoom; it, the ticks, labels and paddings are worked out again only when
// the limits, the size or the fonts change, and the mapped polylines only when the
// mapping or the points change.
//
// Pens are in logical pixels: a 3-pixel pen is 6 device pixels at a scale factor of 2.
// The series are antialiased; grid lines and axes are not, so they stay crisp.
//
// Two marks are drawn over the chart and belong to no picture of it (paintChart leaves
// them out): the readout box beside the cursor and the zoom rectangle being dragged.
// Moving either repaints only the pixels it leaves and enters, and those are copied from
// a picture of the chart kept for the purpose, so hovering never draws a series again.
//
// On screen the chart is that picture, drawn in layers: the frame (background, grid, axes
// and texts) is kept until the layout, the size or the device scale changes, and a change
// of the points draws only the series and what lies over them onto a copy of it. When
// only some series change and the frame stays (a drag step, a Compute that keeps the
// axes), only the rectangle their old and new strokes cover is drawn again, everything
// there clipped to it, and only it is repainted on screen. Where a device pixel is smaller
// than a logical one, the solid pens wider than a device pixel are drawn on images by the
// charts' own rasterizer (polyline_raster.h); the painter draws the rest, and everything
// on SVG, PDF and printers. The picture has the pixels paintChart gives on an image of the
// same scale, bit for bit.
//
// Where the whole chart is to be drawn anew, or a part that holds all that changed, and
// the paint covers just that on a device of 32-bit pixels at a whole scale (the window's
// backing store, an image the widget is rendered into), the layers are drawn there, not on
// the picture: the same pixels, one pass over them fewer. The picture is then drawn whole
// when something asks for it (an expose, a mark moving over the chart).

#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "calc/colour.h"
#include "charts/series.h"
#include "ui/chart_view/chart_axis.h"
#include "ui/chart_view/chart_key.h"
#include "ui/chart_view/chart_layout.h"
#include "ui/chart_view/chart_mapping.h"
#include "ui/chart_view/frame_runs.h"

namespace ke::ui {

struct SeriesPen {
  Colour colour;  // for points without a colour of their own
  int width;      // logical pixels
  bool dashed;
};

// The pen a run of `colour` is drawn with, its width times `scale`.
QPen RunPen(const SeriesPen& pen, Colour colour, double scale = 1.0);

// A run of one colour: points [first, last] of the ordered series.
struct ColourRun {
  std::size_t first, last;
  Colour colour;
};
// The runs of `points` (ascending X); empty for fewer than two points.
std::vector<ColourRun> ColourRuns(const std::vector<charts::Point>& points);

// A text beside a vertical line of the plot (a mark at data X `x`): on text row `row`
// counted from the plot's top (row 0 first), ending just left of the line or starting just
// right of it, in `colour`; moved to a lower row, the other side or beside another line
// where it would meet another label, a line or a series (plotLabelRects). Drawn over the
// series, under the key, cut to the plot area.
struct PlotLabel {
  double x;
  int row;
  QString text;
  Colour colour;
  bool leftOfLine;

  friend bool operator==(const PlotLabel&, const PlotLabel&) = default;
};

// A series point found under a place of the widget.
struct ChartHit {
  int series;
  std::size_t index;  // into the series' shown points
  charts::Point point;
  double distance;  // from the place, logical pixels
};

class LineChart final : public QWidget {
  Q_OBJECT
 public:
  explicit LineChart(const QString& title, QWidget* parent = nullptr);

  const QString& title() const { return texts_.title; }

  // Adds series `name` at the next index.
  void addSeries(const QString& name, const SeriesPen& pen);
  int seriesCount() const { return static_cast<int>(slots_.size()); }
  const QString& seriesName(int index) const { return slot(index).name; }
  const SeriesPen& seriesPen(int index) const { return slot(index).pen; }
  // The points series `index` shows, and the runs it draws them as.
  const std::vector<charts::Point>& shownPoints(int index) const { return slot(index).shown; }
  const std::vector<ColourRun>& seriesRuns(int index) const { return slot(index).runs; }

  // Takes `points` (ascending X) for series `index`, to be drawn at the next commit();
  // returns whether they differ from what the series shows.
  bool stagePoints(int index, const std::vector<charts::Point>& points);
  // Takes the staged series, brings automatic axes to span all points and schedules a
  // repaint for the event loop.
  void commit();
  // stagePoints and commit.
  bool showPoints(int index, const std::vector<charts::Point>& points);

  // The designed limits: fixed axes, or the automatic ones.
  void setFixedAxes(const FixedAxis& x, const FixedAxis& y);
  // A chart of geometry: one scale on both axes, so that circles are round. At any size but
  // `designedSize` the view's ranges are widened about their centres until a unit is as
  // long across as up: the axis with room shows more of the plane. At `designedSize` the
  // view is drawn as it is (the designed axes stay); an empty size: at every size.
  void setEqualScale(bool on, QSize designedSize = {});
  void setEqualScaleDesignedSize(QSize designedSize);
  const AxisScale& axisX() const { return designedX_; }
  const AxisScale& axisY() const { return designedY_; }

  // Zoom: the view shows `range` until restoreView() or until new points move the
  // automatic limits. A range the view cannot show (not Viewable: an end or a width not
  // finite, or too narrow to resolve) is refused and the view stays; false then.
  bool zoomTo(const DataRange& range);
  void restoreView();
  bool isZoomed() const { return zoomed_; }
  // The limits shown.
  const AxisScale& viewX() const { return viewX_; }
  const AxisScale& viewY() const { return viewY_; }

  // Text in the plot area and beside the axes; empty texts take no room.
  void setAxisTitles(const QString& x, const QString& y);
  const QString& axisTitleX() const { return texts_.xTitle; }
  const QString& axisTitleY() const { return texts_.yTitle; }

  // The key, drawn over the series in the plot's corner that their lines leave free
  // (QuietCorner), while it has entries and is not hidden.
  void setKey(const ChartKey& key);
  const ChartKey& key() const { return key_; }
  void setKeyVisible(bool visible);
  bool keyShown() const { return keyVisible_ && !key_.empty(); }
  // Where the key is drawn; empty while it is not shown.
  QRectF keyRect() const;

  // The labels of marks in the plot; empty, as at first: none.
  void setPlotLabels(std::vector<PlotLabel> labels);
  // Where each label is drawn (PlaceMarkLabels): on its row and side, else lower rows, the
  // other side or beside another line, where it keeps apart from the other labels and the
  // key, crosses no mark's line, stays within the plot and meets no drawn series; where no
  // place is clear of the series, the first clear of the rest.
  const std::vector<QRectF>& plotLabelRects() const;
  const std::vector<PlotLabel>& plotLabels() const { return plotLabels_; }

  // The readout box: `text` (lines apart by '\n', a line longer than the chart is wide
  // wrapped between its words) in a framed box beside `cursor` (widget coordinates), placed
  // by CursorBoxPlace within the plot area where it fits there (clear of the labels), else
  // within the widget, clear of the key where it can be. An empty text hides it.
  void showCursorBox(const QPointF& cursor, const QString& text);
  void hideCursorBox();
  bool cursorBoxVisible() const { return !cursorBox_.text.isEmpty(); }
  const QString& cursorBoxText() const { return cursorBox_.text; }
  const QRectF& cursorBoxRect() const { return cursorBox_.rect; }

  // The zoom rectangle being dragged (widget coordinates); an empty one hides it.
  void showSelection(const QRectF& rect);
  const QRectF& selection() const { return selection_; }

  // Whether any series has a point.
  bool hasPoints() const;

  void setAntialiasing(bool on);
  bool antialiasing() const { return antialiasing_; }

  // The series drawn in `order`, bottom first: indices may repeat (a series drawn again
  // over others) and may leave some out. Empty, as at first: index order.
  void setDrawingOrder(std::vector<int> order);
  // Series drawn under all others, bottom first, whatever the drawing order (which then
  // leaves them out): faint copies of lines kept for comparison. Empty, as at first: none.
  void setUnderlay(std::vector<int> series);
  const std::vector<int>& underlay() const { return underlay_; }

  // The chart drawn smaller or larger than designed, as a window scaled to fit its screen
  // draws it: the fonts' pixel sizes (rounded) and the pens' widths times `scale`. 1 is
  // the design.
  void setContentScale(double scale);
  double contentScale() const { return contentScale_; }

  // The mapping of the view's limits onto the plot area, and the laid-out texts.
  const ChartMapping& mapping() const { return layout().mapping; }
  const ChartLayout& layout() const;

  // The series point nearest to `position` (widget coordinates) within `radius` pixels;
  // of equally near points the one drawn last (on top). Only points in the plot area count,
  // and only those of series `onlySeries` when it is not negative.
  std::optional<ChartHit> pointAt(const QPointF& position, double radius = 4.0, int onlySeries = -1) const;
  // The drawn segment nearest to `position` within `radius` pixels, as the hit of its end
  // nearer to the position with `distance` to the segment; of equally near segments the
  // one drawn last. A series of one point is a segment of no length. Only a position in
  // the plot area finds anything.
  std::optional<ChartHit> curveAt(const QPointF& position, double radius = 4.0) const;

  // Paints the whole chart at the widget's size in logical coordinates, onto any paint
  // device: the widget, a QImage (PNG) or a QSvgGenerator (SVG).
  void paintChart(QPainter& painter) const;
  // paintChart's lowest layer alone: the background, the grid, the axes and the texts,
  // under the series. On screen it is kept until the layout, the size or the scale changes.
  void paintFrame(QPainter& painter) const;
  // The chart as the screen shows it at device-pixel ratio `scale`: the kept picture,
  // drawn again when stale.
  const QImage& picture(qreal scale) const;

 signals:
  // The limits shown have changed: a zoom, a pan, a restore, new automatic limits.
  void viewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Slot {
    QString name;
    SeriesPen pen{};
    std::vector<charts::Point> shown;
    std::vector<ColourRun> runs;
    std::vector<QPen> runPens;
    bool staged = false;
    // The runs mapped to pixels, made again after a change of the points or the mapping,
    // and the rectangle their strokes lie in (logical pixels, with a pixel to spare).
    mutable std::vector<QPolygonF> polylines;
    mutable QRectF strokeBounds;
    mutable bool mapped = false;
  };

  const Slot& slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
  void updateDesignedLimits();
  void updateFonts();
  void updatePens(Slot& slot) const;
  void setView(const AxisScale& x, const AxisScale& y);
  // A new layout and frame to come; invalidateLayout also forgets the one kept for other
  // limits (the fonts, the texts or the size it was made for are gone).
  void invalidateLayout();
  void resetLayout();
  void mapRuns(const Slot& slot) const;
  // Asks for a repaint of everything: the kept picture is stale.
  void contentChanged();
  // Asks for a repaint of what the series `changed` (indices) covered and cover now, and of
  // the key where it moves with them; everything when the frame is to be drawn anew.
  void seriesChanged(const std::vector<std::size_t>& changed);
  // Repaints the places of a mark before and after a move.
  void markMoved(const QRectF& before, const QRectF& after);
  void paintMarks(QPainter& painter) const;
  // paintChart's layers: the series, and what lies over them, only within `within`
  // (logical pixels) when it is not null (the frame below them: paintFrame).
  // With `under`, the painter draws on the picture, which is first made a copy of `under`
  // (the frame layer's runs): by the rasterizer a band at a time as it draws there, else
  // at once.
  void paintSeries(QPainter& painter, const QRectF& within = QRectF(), const FrameRuns* under = nullptr) const;
  void paintOverSeries(QPainter& painter, const QRectF& within = QRectF()) const;
  // Draws the frame layer at `scale` (into a new image where the kept one has another size
  // or scale); its runs are recorded when first copied (frameRuns()).
  void paintFrameLayer(qreal scale) const;
  // The runs of the frame layer as it is (recorded again where they are another's).
  const FrameRuns& frameRuns() const;
  // Draws the chart on `image` (a picture of it at its scale) within `device` (device
  // pixels): the frame layer copied there, then the series and what lies over them clipped
  // to it.
  void paintWithin(QImage& image, const QRect& device) const;
  // Draws what changed since the last paint straight onto the device `painter` draws on,
  // where `region` covers all of it and the device takes the chart's own pixels (an image
  // or a backing store at a whole scale): the picture is then left behind, to be drawn
  // whole when an expose asks for it. False where the picture is to be drawn there.
  // Called only for a paint after a change.
  bool paintOnDevice(const QPainter& painter, qreal scale, const QRegion& region);
  // The series as they are drawn, bottom first.
  std::vector<const Slot*> drawingOrder() const;

  struct CursorBox {
    QString text;
    QRectF rect;  // the frame; the text lies inside it by kLook.boxPadding
  };

  ChartTexts texts_;
  std::vector<Slot> slots_;
  bool fixedAxes_ = false;
  bool zoomed_ = false;
  bool antialiasing_ = true;
  double contentScale_ = 1.0;
  std::vector<int> drawingOrder_;
  std::vector<int> underlay_;
  AxisScale designedX_, designedY_;
  bool equalScale_ = false;
  QSize equalScaleDesignedSize_;
  AxisScale viewX_, viewY_;
  std::vector<PlotLabel> plotLabels_;
  // Worked out when first asked for after a change of the labels, the points or the view.
  mutable std::optional<std::vector<QRectF>> labelRects_;

  CursorBox cursorBox_;
  QRectF selection_;
  ChartKey key_;
  bool keyVisible_ = true;
  struct KeyPlace {
    KeyLayout layout;
    QRectF rect;
  };
  // Worked out at the first paint after a change of the key, the points or the view.
  mutable std::optional<KeyPlace> keyPlace_;
  const KeyPlace& keyPlace() const;

  mutable std::optional<ChartLayout> layout_;
  // The frame layer, valid until the layout, the size or the scale changes; the whole
  // chart, valid until the content changes too. Both at the scale they were drawn for
  // (`frameScale_`). The picture is the layer copied, a band of rows at a time as the
  // series are drawn over it (`frameCurrent_`: the picture's frame is the current one).
  // A change of some series' points leaves the picture to be drawn again only within
  // `dirty_` (logical pixels): the frame copied there, then every series and what lies
  // over them drawn clipped to it, which gives the pixels of drawing them all. What is
  // copied is the layer's runs (`frameRuns_`, of the layer's pixels as they are, else
  // recorded again first), read from a pool a fraction of the layer's size; the layer
  // itself is what is drawn on and kept.
  mutable QImage frame_;
  mutable FrameRuns frameRuns_;
  mutable bool frameValid_ = false;
  mutable bool frameCurrent_ = false;
  mutable qreal frameScale_ = 0.0;
  // The layout and frame layer of the limits shown before the current ones.
  struct KeptFrame {
    AxisScale x, y;
    ChartLayout layout;
    QImage frame;
    FrameRuns runs;
    qreal scale;
  };
  std::optional<KeptFrame> keptFrame_;
  mutable QImage picture_;
  mutable bool pictureValid_ = false;
  // The screen was drawn without the picture, which shows an older chart.
  mutable bool pictureBehind_ = false;
  // The last change painted was in a part of the chart; the picture was shown since.
  bool lastChangeInPart_ = false;
  bool pictureShown_ = false;
  // The widget's pixels on the device last painted directly, sharing its memory.
  QImage deviceView_;
  mutable bool wholePicture_ = true;
  mutable QRectF dirty_;
};

// Where a box of `size` goes beside `cursor`: the first of below and right of it, below
// and left, above and right, above and left that lies inside `bounds` and clear of
// `avoid` (the chart's key); failing all, below and right, moved inside `bounds` as far
// as it fits.
//
//   bounds 300 x 300, box 100 x 40:   cursor (50, 50) -> (64, 66)   (280, 280) -> (172, 232)
QRectF CursorBoxPlace(const QSizeF& size, const QPointF& cursor, const QRectF& bounds, const QRectF& avoid = {});

}  // namespace ke::ui
