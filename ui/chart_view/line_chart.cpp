// SPDX-License-Identifier: MIT
#include "ui/chart_view/line_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/chart_view/chart_zoom.h"
#include "ui/chart_view/mark_labels.h"
#include "ui/chart_view/polyline_clip.h"
#include "ui/chart_view/polyline_raster.h"
#include "ui/chart_view/qt_colour.h"

namespace ke::ui {
namespace {

// The ranges of `x` and `y` widened about their centres so that one unit takes as many
// pixels across `plot` as up it; an axis kept as it is keeps its ticks, a widened one gets
// round ticks within its new range.
//   x -1..1, y -1..1 on a plot 400 × 200 -> x -2..2, y -1..1
std::pair<AxisScale, AxisScale> EqualScaleRanges(const AxisScale& x, const AxisScale& y, const QRectF& plot) {
  const double spanX = x.max - x.min, spanY = y.max - y.min;
  if (!(spanX > 0.0) || !(spanY > 0.0) || plot.width() <= 0.0 || plot.height() <= 0.0) return {x, y};
  const double unit = std::max(spanX / plot.width(), spanY / plot.height());  // data per pixel
  const auto widened = [](const AxisScale& axis, double span) {
    if (!(span > axis.max - axis.min)) return axis;
    const double centre = axis.min + (axis.max - axis.min) / 2.0;
    return ScaleWithin(centre - span / 2.0, centre + span / 2.0);
  };
  return {widened(x, unit * plot.width()), widened(y, unit * plot.height())};
}

// The chart's own look: the design fixes only the white backgrounds.
struct ChartLook {
  QRgb background;
  QRgb grid;  // one line per tick across the plot
  QRgb axis;  // the plot's left and bottom edges and the tick marks
  QRgb text;  // title, labels, the readout box's text
  int titlePixels;
  // A little smaller than the window font, so that the ten labels of Chart3's X axis
  // (-4.0 to 0.5, step 0.5) fit side by side into its 300 pixels.
  int labelPixels;
  double boxPadding;  // around the readout box's text, inside its frame
  QRgb boxFrame;      // the readout box's frame
  QRgb selection;     // the zoom rectangle's edge; its inside is the same, faint
  int selectionAlpha;
};
inline constexpr ChartLook kLook = {0xFFFFFF, 0xE2E2E2, 0xD6D6D6, 0x404044, 13, 9, 3.0, 0x808088, 0x3070C0, 40};

// The readout box's text: lines from its top-left corner, a line too long for the chart
// wrapped between its words.
inline constexpr int kCursorBoxTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The readout box's offset from the cursor: right of and below it, or left of and above it.
inline constexpr QPointF kBoxOffsetAfter = {14.0, 16.0};
inline constexpr QPointF kBoxOffsetBefore = {8.0, 8.0};

// `pixels` times `scale`, rounded, and never below one pixel.
QFont SizedFont(QFont font, int pixels, double scale) {
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
  return font;
}

// A plain pen of one logical pixel in `rgb`; non-cosmetic, so it scales with the device.
QPen LinePen(QRgb rgb) { return QPen(QColor(rgb), 1.0); }

// Points this close (pixels) to one line are on it.
constexpr double kCollinearPixels = 0.01;

// A polyline whose points all lie on one line, going back and forth along it (the obstacle
// marker: every point at one X), becomes the one segment it covers. Its pixels stay the
// same; an antialiased wide pen passing over its edge pixels once per pass would make
// them fully dark and the line look a pixel wider.
//
//   (5, 9) (5, 1) (5, 7) (5, 2)  ->  (5, 9) (5, 1)
void JoinCollinear(QPolygonF& polyline) {
  if (polyline.size() <= 2) return;
  // The line's direction from the first point to the first one a pixel away: a curve
  // leaves the line within a few points, so this costs little where nothing is joined.
  const QPointF from = polyline.front();
  auto away = std::find_if(polyline.cbegin(), polyline.cend(),
                           [&](const QPointF& p) { return QPointF::dotProduct(p - from, p - from) > 1.0; });
  if (away == polyline.cend()) return;
  const QPointF offset = *away - from;
  const QPointF direction = offset / std::sqrt(QPointF::dotProduct(offset, offset));
  double lo = 0.0, hi = 0.0;
  for (const QPointF& p : polyline) {
    const QPointF v = p - from;
    if (std::abs(v.x() * direction.y() - v.y() * direction.x()) > kCollinearPixels) return;
    const double t = QPointF::dotProduct(v, direction);
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  }
  polyline = QPolygonF{from + lo * direction, from + hi * direction};
}

// Points this close (pixels, |dx| + |dy|) to the point kept before them are at its place.
constexpr double kSamePlacePixels = 1.0 / 64.0;

// Leaves out each point at the place of the one kept before it (a zone's half passes every
// X twice, at the angles θ and 180° − θ, so half its points lie a rounding from another).
// A segment so short moves no pixel, but its direction, all rounding, would turn a wide
// pen's corners at both its ends any way: small burrs beside the line.
//
//   (0, 0) (1, 1) (1.001, 1) (2, 0)  ->  (0, 0) (1, 1) (2, 0)
void DropRepeatedPlaces(QPolygonF& polyline) {
  if (polyline.size() <= 2) return;
  const auto samePlace = [](const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) <= kSamePlacePixels;
  };
  qsizetype kept = 1;
  for (qsizetype i = 1; i < polyline.size(); ++i) {
    if (!samePlace(polyline[i], polyline[kept - 1])) polyline[kept++] = polyline[i];
  }
  // The last point stays where the line ends.
  if (kept < polyline.size() && kept >= 2) polyline[kept - 1] = polyline.back();
  polyline.resize(std::max<qsizetype>(kept, 2));
}

// Where the series are drawn: the plot area with its right and bottom edge lines.
QRectF SeriesClip(const ChartMapping& mapping) { return mapping.plot().adjusted(0.0, 0.0, 1.0, 1.0); }

// The image `painter` draws on when the series' solid pens, wider than a device pixel
// there, go through PolylineRaster: an image of 32-bit pixels, more than one device pixel
// per logical one, a painter that only scales (alike both ways) and moves, draws source
// over and is clipped by nobody else. Else nullptr: the painter draws them (one-pixel
// pens at ratio 1, SVG, PDF, printers).
QImage* OwnRasterImage(const QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QTransform& transform = painter.deviceTransform();
  const bool plainScale = transform.type() <= QTransform::TxScale && transform.m11() == transform.m22();
  const bool format = image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32;
  if (!plainScale || !(transform.m11() > 1.0) || !format || painter.hasClipping() || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return nullptr;
  return image;
}

// A clip rectangle in device pixels as the raster painter takes it: each edge rounded to
// the nearest pixel boundary.
QRect DeviceClip(const QTransform& transform, const QRectF& clip) {
  const QRectF mapped = transform.mapRect(clip);
  const auto edge = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  return QRect(QPoint(edge(mapped.left()), edge(mapped.top())),
               QPoint(edge(mapped.right()) - 1, edge(mapped.bottom()) - 1));
}

// The one rasterizer of the charts' series (they are painted on the GUI thread only).
PolylineRaster& SeriesRaster() {
  static PolylineRaster raster;
  return raster;
}

}  // namespace

QPen RunPen(const SeriesPen& pen, Colour colour, double scale) {
  QPen qpen(ToQColor(colour), pen.width * scale, pen.dashed ? Qt::DashLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  // Widths in logical pixels: the painter's device scale applies to a non-cosmetic pen.
  qpen.setCosmetic(false);
  return qpen;
}

std::vector<ColourRun> ColourRuns(const std::vector<charts::Point>& points) {
  std::vector<ColourRun> runs;
  std::size_t i = 1;
  while (i < points.size()) {
    const Colour colour = points[i].colour;
    const std::size_t first = i - 1;
    while (i < points.size() && points[i].colour == colour) ++i;
    runs.push_back({first, i - 1, colour});
  }
  return runs;
}

namespace {

// Screen readers see a chart as a chart.
QAccessibleInterface* ChartAccessible(const QString& key, QObject* object) {
  if (key != QLatin1String(LineChart::staticMetaObject.className())) return nullptr;
  auto* chart = qobject_cast<LineChart*>(object);
  return chart != nullptr ? new QAccessibleWidget(chart, QAccessible::Chart) : nullptr;
}

}  // namespace

LineChart::LineChart(const QString& title, QWidget* parent) : QWidget(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(&ChartAccessible);
    return true;
  }();
  (void)accessible;
  texts_.title = title;
  updateFonts();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintChart covers every pixel
  updateDesignedLimits();
  setView(designedX_, designedY_);
}

void LineChart::addSeries(const QString& name, const SeriesPen& pen) {
  Slot slot;
  slot.name = name;
  slot.pen = pen;
  slots_.push_back(std::move(slot));
}

bool LineChart::stagePoints(int index, const std::vector<charts::Point>& points) {
  Slot& slot = slots_.at(static_cast<std::size_t>(index));
  if (points == slot.shown) return false;
  slot.shown = points;
  slot.staged = true;
  return true;
}

bool LineChart::showPoints(int index, const std::vector<charts::Point>& points) {
  const bool changed = stagePoints(index, points);
  commit();
  return changed;
}

void LineChart::commit() {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.staged) continue;
    slot.staged = false;
    changed.push_back(i);
    slot.runs = ColourRuns(slot.shown);
    updatePens(slot);
    slot.mapped = false;
  }
  if (changed.empty()) return;
  updateDesignedLimits();  // new limits: a new frame and everything over it
  seriesChanged(changed);  // painted when the event loop next runs
}

void LineChart::seriesChanged(const std::vector<std::size_t>& changed) {
  if (wholePicture_ || !frameCurrent_ || !layout_ || layout_->size != size()) {
    contentChanged();
    return;
  }
  // The labels as drawn: placed at the paint that drew them.
  if (!plotLabels_.empty() && !labelRects_) {
    contentChanged();
    return;
  }
  // Where the series were drawn and where they go; the key and the labels where they move
  // (the labels keep clear of the key and of the lines).
  QRectF dirty;
  for (const std::size_t i : changed) {
    const Slot& slot = slots_[i];
    dirty |= slot.strokeBounds;
    mapRuns(slot);
    dirty |= slot.strokeBounds;
  }
  const QRectF keyBefore = keyRect();
  keyPlace_.reset();
  const QRectF keyAfter = keyRect();
  if (keyAfter != keyBefore) dirty |= keyBefore | keyAfter;
  if (labelRects_) {
    const std::vector<QRectF> labelsBefore = std::move(*labelRects_);
    labelRects_.reset();
    const std::vector<QRectF>& labelsAfter = plotLabelRects();
    if (labelsAfter != labelsBefore) {
      for (std::size_t i = 0; i < plotLabels_.size(); ++i) {
        // Each with its leader, and a pixel of the antialiased text around it.
        const double line = mapping().toPixelX(plotLabels_[i].x);
        dirty |= MarkLabelFootprint(labelsBefore[i], line).adjusted(-1, -1, 1, 1);
        dirty |= MarkLabelFootprint(labelsAfter[i], line).adjusted(-1, -1, 1, 1);
      }
    }
  }
  dirty &= QRectF(rect());
  pictureValid_ = false;
  dirty_ |= dirty;
  // What the box said may no longer be what lies under it; the next move shows it again.
  hideCursorBox();
  if (!dirty.isEmpty()) update(dirty.toAlignedRect());
}

void LineChart::updatePens(Slot& slot) const {
  slot.runPens.clear();
  for (const ColourRun& run : slot.runs) slot.runPens.push_back(RunPen(slot.pen, run.colour, contentScale_));
}

void LineChart::updateFonts() {
  texts_.titleFont = SizedFont(font(), kLook.titlePixels, contentScale_);
  texts_.labelFont = SizedFont(font(), kLook.labelPixels, contentScale_);
}

void LineChart::setContentScale(double scale) {
  if (!(scale > 0.0) || scale == contentScale_) return;
  contentScale_ = scale;
  for (Slot& slot : slots_) updatePens(slot);
  updateFonts();
  invalidateLayout();
}

bool LineChart::hasPoints() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.shown.empty(); });
}

void LineChart::updateDesignedLimits() {
  if (fixedAxes_) return;
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
  double minY = minX, maxY = -minX;
  for (const Slot& slot : slots_) {
    if (slot.shown.empty()) continue;
    // Ascending X: the ends of the series are its X extremes.
    minX = std::min(minX, slot.shown.front().x);
    maxX = std::max(maxX, slot.shown.back().x);
    for (const charts::Point& p : slot.shown) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  AxisScale x = AutomaticScale(minX, maxX);
  AxisScale y = AutomaticScale(minY, maxY);
  if (x == designedX_ && y == designedY_) return;
  designedX_ = std::move(x);
  designedY_ = std::move(y);
  // New limits end a zoom: what was zoomed into may be gone.
  zoomed_ = false;
  setView(designedX_, designedY_);
}

void LineChart::setFixedAxes(const FixedAxis& x, const FixedAxis& y) {
  fixedAxes_ = true;
  designedX_ = FixedScale(x);
  designedY_ = FixedScale(y);
  zoomed_ = false;
  setView(designedX_, designedY_);
}

bool LineChart::zoomTo(const DataRange& range) {
  if (!Viewable(range)) return false;
  zoomed_ = true;
  setView(ScaleWithin(range.xMin, range.xMax), ScaleWithin(range.yMin, range.yMax));
  return true;
}

void LineChart::restoreView() {
  zoomed_ = false;
  setView(designedX_, designedY_);
}

void LineChart::setView(const AxisScale& x, const AxisScale& y) {
  // The same limits keep the layout, the mapped series and the kept frame.
  if (x == viewX_ && y == viewY_) return;
  // The layout and the frame of the limits left are kept, and those kept before taken back
  // when they are the new ones (a view restored, cases compared in turn). Limits passed
  // through without a frame drawn for them leave the one kept as it is.
  std::optional<KeptFrame> kept = std::exchange(keptFrame_, std::nullopt);
  if (layout_ && frameValid_)
    keptFrame_ = KeptFrame{viewX_, viewY_, std::move(*layout_), std::move(frame_), std::move(frameRuns_), frameScale_};
  viewX_ = x;
  viewY_ = y;
  resetLayout();
  if (kept && kept->x == x && kept->y == y && kept->layout.size == size()) {
    layout_ = std::move(kept->layout);
    frame_ = std::move(kept->frame);
    frameRuns_ = std::move(kept->runs);
    frameValid_ = true;
    frameScale_ = kept->scale;
    for (const Slot& slot : slots_) slot.mapped = false;
  } else if (kept && !keptFrame_) {
    keptFrame_ = std::move(kept);
  } else if (kept && frame_.isNull()) {
    frame_ = std::move(kept->frame);  // its buffer, for the next frame
  }
  emit viewChanged();
}

void LineChart::setAxisTitles(const QString& x, const QString& y) {
  if (texts_.xTitle == x && texts_.yTitle == y) return;
  texts_.xTitle = x;
  texts_.yTitle = y;
  invalidateLayout();
}

const std::vector<QRectF>& LineChart::plotLabelRects() const {
  if (!labelRects_) {
    const QFontMetricsF metrics(texts_.labelFont);
    std::vector<MarkLabelRequest> requests;
    for (const PlotLabel& label : plotLabels_)
      requests.push_back({mapping().toPixelX(label.x), QSizeF(metrics.horizontalAdvance(label.text), metrics.height()),
                          label.row, label.leftOfLine});
    std::vector<DrawnLine> drawn;
    for (const Slot* slot : drawingOrder()) {
      if (!slot->mapped) mapRuns(*slot);
      for (std::size_t r = 0; r < slot->polylines.size(); ++r)
        drawn.push_back({&slot->polylines[r], slot->runPens[r].widthF()});
    }
    labelRects_ = PlaceMarkLabels(requests, {mapping().plot(), drawn, keyRect()});
  }
  return *labelRects_;
}

void LineChart::setPlotLabels(std::vector<PlotLabel> labels) {
  if (labels == plotLabels_) return;
  plotLabels_ = std::move(labels);
  contentChanged();
}

void LineChart::setKey(const ChartKey& key) {
  if (key == key_) return;
  key_ = key;
  contentChanged();
}

void LineChart::setKeyVisible(bool visible) {
  if (visible == keyVisible_) return;
  keyVisible_ = visible;
  contentChanged();
}

QRectF LineChart::keyRect() const { return keyShown() ? keyPlace().rect : QRectF(); }

const LineChart::KeyPlace& LineChart::keyPlace() const {
  if (!keyPlace_) {
    // The layout first: a new one leaves every series to be mapped again.
    const ChartMapping& mapping = this->mapping();
    KeyPlace place;
    // Within the plot, a pixel of the plot's edge left each side.
    place.layout = LayOutKey(key_, texts_.labelFont, mapping.plot().width() - 2.0);
    std::vector<const QPolygonF*> lines;
    for (const Slot& slot : slots_) {
      if (!slot.mapped) mapRuns(slot);
      for (const QPolygonF& polyline : slot.polylines) lines.push_back(&polyline);
    }
    place.rect = QuietCorner(place.layout.size, mapping.plot(), lines);
    keyPlace_ = std::move(place);
  }
  return *keyPlace_;
}

void LineChart::setAntialiasing(bool on) {
  if (antialiasing_ == on) return;
  antialiasing_ = on;
  contentChanged();
}

void LineChart::invalidateLayout() {
  keptFrame_.reset();
  resetLayout();
}

void LineChart::resetLayout() {
  layout_.reset();
  frameValid_ = false;
  frameCurrent_ = false;
  contentChanged();
}

void LineChart::contentChanged() {
  pictureValid_ = false;
  wholePicture_ = true;
  dirty_ = QRectF();
  keyPlace_.reset();
  labelRects_.reset();
  // What the box said may no longer be what lies under it; the next move shows it again.
  cursorBox_ = {};
  update();
}

void LineChart::markMoved(const QRectF& before, const QRectF& after) {
  // The antialiased frame may touch the pixel beside its edge.
  if (!before.isEmpty()) update(before.toAlignedRect().adjusted(-1, -1, 1, 1));
  if (!after.isEmpty()) update(after.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void LineChart::showCursorBox(const QPointF& cursor, const QString& text) {
  if (text.isEmpty()) {
    hideCursorBox();
    return;
  }
  const QRectF before = cursorBox_.rect;
  const bool newText = text != cursorBox_.text;
  if (newText) {
    cursorBox_.text = text;
    // Never wider than the chart: a longer line wraps between its words.
    const double widest = std::max(1.0, width() - 2 * kLook.boxPadding - 2.0);
    // In the window's own font at its size, as its fields write numbers: read, not glanced at.
    const QSizeF textSize =
        QFontMetricsF(font()).boundingRect(QRectF(0.0, 0.0, widest, 1e6), kCursorBoxTextFlags, text).size();
    cursorBox_.rect.setSize(textSize + QSizeF(2 * kLook.boxPadding, 2 * kLook.boxPadding));
  }
  // Inside the plot, clear of the labels around it and of the key, where it fits there;
  // else inside the chart.
  const QRectF plot = mapping().plot();
  const QSizeF size = cursorBox_.rect.size();
  const bool fitsThePlot = size.width() <= plot.width() && size.height() <= plot.height();
  cursorBox_.rect = CursorBoxPlace(size, cursor, fitsThePlot ? plot : QRectF(rect()), keyRect());
  if (newText || cursorBox_.rect != before) markMoved(before, cursorBox_.rect);
}

void LineChart::hideCursorBox() {
  if (cursorBox_.text.isEmpty()) return;
  markMoved(cursorBox_.rect, {});
  cursorBox_ = {};
}

void LineChart::showSelection(const QRectF& rect) {
  const QRectF normal = rect.normalized();
  if (normal == selection_) return;
  markMoved(selection_, normal);
  selection_ = normal;
}

QRectF CursorBoxPlace(const QSizeF& size, const QPointF& cursor, const QRectF& bounds, const QRectF& avoid) {
  const double right = cursor.x() + kBoxOffsetAfter.x(), left = cursor.x() - kBoxOffsetBefore.x() - size.width();
  const double below = cursor.y() + kBoxOffsetAfter.y(), above = cursor.y() - kBoxOffsetBefore.y() - size.height();
  const std::array<QPointF, 4> corners = {QPointF(right, below), QPointF(left, below), QPointF(right, above),
                                          QPointF(left, above)};
  // Inside the bounds, on whole pixels (rounded inwards at an edge); a box wider or taller
  // than they are keeps its top-left corner in.
  const auto inside = [](double at, double extent, double low, double high) {
    double v = std::round(std::min(at, high - extent));
    if (v + extent > high) v = std::floor(high - extent);
    return std::max(std::ceil(low), v);
  };
  const auto moved = [&](const QPointF& corner) {
    return QRectF(QPointF(inside(corner.x(), size.width(), bounds.left(), bounds.right()),
                          inside(corner.y(), size.height(), bounds.top(), bounds.bottom())),
                  size);
  };
  // Step 1: a side where the box fits as it is; step 2: one where it fits once moved
  // inside the bounds; step 3: beside `avoid` (left of it, below it, right of it, above
  // it), level with the cursor where it can be; all clear of `avoid`.
  for (const QPointF& corner : corners) {
    const QRectF box(QPointF(std::round(corner.x()), std::round(corner.y())), size);
    if (bounds.contains(box) && !box.intersects(avoid)) return box;
  }
  for (const QPointF& corner : corners) {
    const QRectF box = moved(corner);
    if (!box.intersects(avoid)) return box;
  }
  if (!avoid.isEmpty()) {
    constexpr double kGap = 2.0;
    for (const QPointF& corner :
         {QPointF(avoid.left() - kGap - size.width(), below), QPointF(left, avoid.bottom() + kGap),
          QPointF(avoid.right() + kGap, below), QPointF(left, avoid.top() - kGap - size.height())}) {
      const QRectF box = moved(corner);
      if (bounds.contains(box) && !box.intersects(avoid)) return box;
    }
  }
  // Step 4: below or above as it fits, whatever it covers.
  return moved(QPointF(right + size.width() > bounds.right() ? left : right,
                       below + size.height() > bounds.bottom() ? above : below));
}

const ChartLayout& LineChart::layout() const {
  if (!layout_ || layout_->size != size()) {
    layout_ = LayOutChart(size(), texts_, viewX_, viewY_);
    if (equalScale_ && size() != equalScaleDesignedSize_) {
      // The plot depends a little on the labels of the widened axes: twice more at most.
      AxisScale x = viewX_, y = viewY_;
      for (int pass = 0; pass < 3; ++pass) {
        const auto [wideX, wideY] = EqualScaleRanges(viewX_, viewY_, layout_->mapping.plot());
        if (pass > 0 && wideX == x && wideY == y) break;
        x = wideX;
        y = wideY;
        layout_ = LayOutChart(size(), texts_, x, y);
      }
    }
    for (const Slot& slot : slots_) slot.mapped = false;
  }
  return *layout_;
}

void LineChart::setEqualScale(bool on, QSize designedSize) {
  if (on == equalScale_ && designedSize == equalScaleDesignedSize_) return;
  equalScale_ = on;
  equalScaleDesignedSize_ = designedSize;
  invalidateLayout();
}

void LineChart::setEqualScaleDesignedSize(QSize designedSize) { setEqualScale(equalScale_, designedSize); }

void LineChart::mapRuns(const Slot& slot) const {
  const ChartMapping& mapping = this->mapping();
  slot.polylines.resize(slot.runs.size());
  for (std::size_t r = 0; r < slot.runs.size(); ++r) {
    const ColourRun& run = slot.runs[r];
    QPolygonF& polyline = slot.polylines[r];
    polyline.resize(static_cast<qsizetype>(run.last - run.first) + 1);
    QPointF* pixel = polyline.data();
    for (std::size_t i = run.first; i <= run.last; ++i) *pixel++ = mapping.toPixel(slot.shown[i].x, slot.shown[i].y);
    JoinCollinear(polyline);
    DropRepeatedPlaces(polyline);
  }
  // Every stroke lies within half its pen's width of its points; its antialiased edge
  // within a pixel more.
  QRectF bounds;
  for (const QPolygonF& polyline : slot.polylines) bounds |= polyline.boundingRect();
  double widest = 0.0;
  for (const QPen& pen : slot.runPens) widest = std::max(widest, pen.widthF());
  const double margin = widest / 2.0 + 1.0;
  slot.strokeBounds = slot.polylines.empty() ? QRectF() : bounds.adjusted(-margin, -margin, margin, margin);
  slot.mapped = true;
}

std::optional<ChartHit> LineChart::pointAt(const QPointF& position, double radius, int onlySeries) const {
  const ChartMapping& mapping = this->mapping();
  // The pixels drawn: the plot area with its right and bottom edge lines.
  const QRectF shown = mapping.plot().adjusted(0.0, 0.0, 1.0, 1.0);
  if (!shown.adjusted(-radius, -radius, radius, radius).contains(position)) return std::nullopt;
  // Only points in the X window of the radius can be near: a binary search finds the
  // first, and the scan ends at the last.
  const double fromX = mapping.toDataX(position.x() - radius);
  const double toX = mapping.toDataX(position.x() + radius);
  std::optional<ChartHit> best;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    if (onlySeries >= 0 && static_cast<int>(s) != onlySeries) continue;
    const std::vector<charts::Point>& points = slots_[s].shown;
    auto it = charts::FirstAtOrAfter(points, fromX);
    for (; it != points.end() && it->x <= toX; ++it) {
      const QPointF pixel = mapping.toPixel(it->x, it->y);
      if (!shown.contains(pixel)) continue;
      const double distance = std::hypot(pixel.x() - position.x(), pixel.y() - position.y());
      if (distance > radius || (best && distance > best->distance)) continue;
      best = ChartHit{static_cast<int>(s), static_cast<std::size_t>(it - points.begin()), *it, distance};
    }
  }
  return best;
}

std::optional<ChartHit> LineChart::curveAt(const QPointF& position, double radius) const {
  const ChartMapping& mapping = this->mapping();
  if (!mapping.plot().adjusted(0.0, 0.0, 1.0, 1.0).contains(position)) return std::nullopt;
  // A segment within the radius has an end in the X window of the radius, or spans it:
  // the scan starts at the last point before the window and ends at the first after it.
  const double fromX = mapping.toDataX(position.x() - radius);
  const double toX = mapping.toDataX(position.x() + radius);
  std::optional<ChartHit> best;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const std::vector<charts::Point>& points = slots_[s].shown;
    if (points.empty()) continue;
    auto first = charts::FirstAtOrAfter(points, fromX);
    if (first != points.begin()) --first;
    QPointF from = mapping.toPixel(first->x, first->y);
    const auto consider = [&](std::size_t index, const QPointF& a, const QPointF& b) {
      // The distance to the segment a..b, and its end nearer to the position.
      const QPointF ab = b - a, ap = position - a;
      const double length2 = QPointF::dotProduct(ab, ab);
      const double t = length2 > 0.0 ? std::clamp(QPointF::dotProduct(ap, ab) / length2, 0.0, 1.0) : 0.0;
      const QPointF nearest = a + t * ab;
      const double distance = std::hypot(nearest.x() - position.x(), nearest.y() - position.y());
      if (distance > radius || (best && distance > best->distance)) return;
      const std::size_t end = t > 0.5 ? index + 1 : index;
      best = ChartHit{static_cast<int>(s), end, points[end], distance};
    };
    if (points.size() == 1) consider(0, from, from);
    for (auto it = first; it + 1 != points.end(); ++it) {
      const QPointF to = mapping.toPixel((it + 1)->x, (it + 1)->y);
      consider(static_cast<std::size_t>(it - points.begin()), from, to);
      from = to;
      if (it->x > toX) break;
    }
  }
  return best;
}

void LineChart::paintChart(QPainter& painter) const {
  painter.save();
  paintFrame(painter);
  paintSeries(painter);
  paintOverSeries(painter);
  painter.restore();
}

void LineChart::paintFrame(QPainter& painter) const {
  const ChartLayout& layout = this->layout();
  const QRectF plot = layout.mapping.plot();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(QPoint(0, 0), layout.size), QColor(kLook.background));

  // Step 1: the grid, then the axes with their tick marks over it.
  std::vector<QLineF> lines;
  lines.reserve(layout.xGrid.size() + layout.yGrid.size() + layout.tickMarks.size() + 2);
  for (double px : layout.xGrid) lines.emplace_back(px, plot.top(), px, plot.bottom());
  for (double py : layout.yGrid) lines.emplace_back(plot.left(), py, plot.right(), py);
  painter.setPen(LinePen(kLook.grid));
  painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  lines.assign(layout.tickMarks.begin(), layout.tickMarks.end());
  lines.emplace_back(plot.bottomLeft(), plot.topLeft());
  lines.emplace_back(plot.bottomLeft(), plot.bottomRight());
  painter.setPen(LinePen(kLook.axis));
  painter.drawLines(lines.data(), static_cast<int>(lines.size()));

  // Step 2: the texts.
  painter.setPen(QColor(kLook.text));
  painter.setFont(texts_.labelFont);
  for (const PlacedText& label : layout.xLabels) painter.drawStaticText(label.at, label.text);
  for (const PlacedText& label : layout.yLabels) painter.drawStaticText(label.at, label.text);
  painter.setFont(texts_.titleFont);
  painter.drawStaticText(layout.title.at, layout.title.text);
  painter.setFont(texts_.labelFont);
  if (!texts_.xTitle.isEmpty()) painter.drawStaticText(layout.xTitle.at, layout.xTitle.text);
  if (!texts_.yTitle.isEmpty()) {
    painter.save();
    painter.translate(layout.yTitle.at);
    painter.rotate(-90.0);
    painter.drawStaticText(QPointF(0.0, 0.0), layout.yTitle.text);
    painter.restore();
  }
}

std::vector<const LineChart::Slot*> LineChart::drawingOrder() const {
  std::vector<const Slot*> order;
  const auto under = [this](int index) {
    return std::find(underlay_.begin(), underlay_.end(), index) != underlay_.end();
  };
  for (const int index : underlay_) {
    if (index >= 0 && index < seriesCount()) order.push_back(&slots_[static_cast<std::size_t>(index)]);
  }
  if (drawingOrder_.empty()) {
    for (int index = 0; index < seriesCount(); ++index) {
      if (!under(index)) order.push_back(&slots_[static_cast<std::size_t>(index)]);
    }
  } else {
    for (const int index : drawingOrder_) {
      if (index >= 0 && index < seriesCount() && !under(index))
        order.push_back(&slots_[static_cast<std::size_t>(index)]);
    }
  }
  return order;
}

void LineChart::setUnderlay(std::vector<int> series) {
  if (series == underlay_) return;
  underlay_ = std::move(series);
  contentChanged();
}

void LineChart::setDrawingOrder(std::vector<int> order) {
  if (order == drawingOrder_) return;
  drawingOrder_ = std::move(order);
  contentChanged();
}

// Step 3: the series in their drawing order (later ones on top), clipped to the plot area
// and its right and bottom edge lines.
void LineChart::paintSeries(QPainter& painter, const QRectF& within, const FrameRuns* under) const {
  QImage* const ownRaster = antialiasing_ ? OwnRasterImage(painter) : nullptr;
  const QRectF clip = within.isNull() ? SeriesClip(mapping()) : SeriesClip(mapping()) & within;
  if (under != nullptr && (ownRaster == nullptr || clip.isEmpty()))
    under->copy(*static_cast<QImage*>(painter.device()), QRect(QPoint(0, 0), under->size()));
  if (clip.isEmpty()) return;
  painter.save();
  painter.setClipRect(clip);
  painter.setRenderHint(QPainter::Antialiasing, antialiasing_);
  // An SVG file keeps no clip of the painter's: the polylines are cut to the plot instead.
  const bool cut = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG;
  const QTransform transform = painter.deviceTransform();
  const QRect deviceClip = ownRaster != nullptr ? DeviceClip(transform, clip) : QRect();
  std::vector<QPointF> devicePoints;
  // The rasterizer's strokes are drawn together, up to each stroke of the painter's.
  PolylineRaster& raster = SeriesRaster();
  if (ownRaster != nullptr) raster.begin(*ownRaster, deviceClip, under);
  for (const Slot* drawn : drawingOrder()) {
    const Slot& slot = *drawn;
    if (!slot.mapped) mapRuns(slot);
    if (!within.isNull() && !slot.strokeBounds.intersects(clip)) continue;  // nothing of it in the clip
    for (std::size_t r = 0; r < slot.polylines.size(); ++r) {
      const QPen& pen = slot.runPens[r];
      if (ownRaster != nullptr && pen.style() == Qt::SolidLine && pen.widthF() * transform.m11() > 1.0) {
        const QPolygonF& polyline = slot.polylines[r];
        devicePoints.resize(static_cast<std::size_t>(polyline.size()));
        std::transform(polyline.cbegin(), polyline.cend(), devicePoints.begin(),
                       [&](const QPointF& p) { return transform.map(p); });
        raster.add(devicePoints, pen.widthF() * transform.m11(), pen.color().rgb());
        continue;
      }
      if (ownRaster != nullptr) {
        raster.finish();
        raster.begin(*ownRaster, deviceClip);
      }
      painter.setPen(pen);
      if (!cut) {
        painter.drawPolyline(slot.polylines[r]);
        continue;
      }
      for (const QPolygonF& part : ClippedPolylines(slot.polylines[r], clip)) painter.drawPolyline(part);
    }
  }
  if (ownRaster != nullptr) raster.finish();
  painter.restore();
}

void LineChart::paintOverSeries(QPainter& painter, const QRectF& within) const {
  const QRectF plot = mapping().plot();
  painter.save();
  if (!within.isNull()) painter.setClipRect(within);
  // Step 4: the marks' labels beside their lines, cut to the plot.
  if (!plotLabels_.empty()) {
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setFont(texts_.labelFont);
    const QFontMetricsF metrics(texts_.labelFont);
    const std::vector<QRectF>& places = plotLabelRects();
    for (std::size_t i = 0; i < plotLabels_.size(); ++i) {
      const QRectF& place = places[i];
      // On a veil of the plot's background, so that a grid line, or a curve where no place
      // was free of them, does not cross the text.
      painter.fillRect(place, QColor(255, 255, 255, 200));
      painter.setPen(ToQColor(plotLabels_[i].colour));
      painter.drawText(QPointF(place.left(), place.top() + metrics.ascent()), plotLabels_[i].text);
      // A label moved away from its line points to it.
      const double line = mapping().toPixelX(plotLabels_[i].x);
      const double middle = std::round(place.center().y()) + 0.5;
      if (line < place.left() - kMarkLabelGap - 0.5)
        painter.drawLine(QPointF(line, middle), QPointF(place.left() - 1.0, middle));
      if (line > place.right() + kMarkLabelGap + 0.5)
        painter.drawLine(QPointF(place.right() + 1.0, middle), QPointF(line, middle));
    }
    painter.restore();
  }
  // Step 5: the key in its corner, over the series.
  if (keyShown()) {
    const KeyPlace& place = keyPlace();
    DrawKey(painter, key_, place.layout, place.rect.topLeft(), texts_.labelFont);
  }
  painter.restore();
}

namespace {

// Whether `image` is a picture of `pixels` at `scale`, as the chart keeps them.
bool Fits(const QImage& image, const QSize& pixels, qreal scale) {
  return image.size() == pixels && image.devicePixelRatio() == scale &&
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

// The widget's pixels on the image the painter's engine draws on (a QImage the widget is
// rendered into, or the window's backing store), as an image sharing their memory at
// `scale`: where the painter maps the widget's logical pixels onto whole device pixels
// there, alike both ways, with nothing of its own to mix in (no opacity, no composition
// but source over, no clip), and the device holds opaque 32-bit pixels (an opaque
// premultiplied pixel has the bits of the same colour in RGB32). Else nothing: the
// picture is drawn there. The memory is reached without detaching a shared image, whose
// pixels the engine draws on.
bool DeviceView(const QPainter& painter, const QSize& size, qreal scale, QImage& view) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
      engine->paintDevice()->devType() != QInternal::Image)
    return false;
  const auto* device = static_cast<const QImage*>(engine->paintDevice());
  const QTransform& transform = painter.deviceTransform();
  const bool whole = scale == std::floor(scale) && transform.dx() == std::floor(transform.dx()) &&
                     transform.dy() == std::floor(transform.dy());
  const bool plainScale =
      transform.type() <= QTransform::TxScale && transform.m11() == scale && transform.m22() == scale;
  const bool format =
      device->format() == QImage::Format_ARGB32_Premultiplied || device->format() == QImage::Format_RGB32;
  if (!whole || !plainScale || !format || painter.hasClipping() || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QRect pixels(QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy())), size * scale);
  if (pixels.isEmpty() || !device->rect().contains(pixels)) return false;
  auto* bits = const_cast<uchar*>(device->constBits()) + static_cast<qsizetype>(pixels.top()) * device->bytesPerLine() +
               static_cast<qsizetype>(pixels.left()) * static_cast<qsizetype>(sizeof(QRgb));
  // The view of the last paint where it is the same (its painter's engine is kept with it).
  if (view.constBits() != bits || view.size() != pixels.size() || view.bytesPerLine() != device->bytesPerLine() ||
      view.devicePixelRatio() != scale) {
    view = QImage(bits, pixels.width(), pixels.height(), device->bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    view.setDevicePixelRatio(scale);
  }
  return true;
}

}  // namespace

void LineChart::paintFrameLayer(qreal scale) const {
  const QSize pixels = size() * scale;
  if (!Fits(frame_, pixels, scale)) {
    frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    frame_.setDevicePixelRatio(scale);
  }
  QPainter painter(&frame_);
  paintFrame(painter);
  frameValid_ = true;
  frameScale_ = scale;
}

const FrameRuns& LineChart::frameRuns() const {
  if (!frameRuns_.holds(frame_)) frameRuns_.record(frame_, kLook.background | 0xff000000u);
  return frameRuns_;
}

void LineChart::paintWithin(QImage& image, const QRect& device) const {
  const qreal scale = image.devicePixelRatio();
  frameRuns().copy(image, device);
  const QRectF within(QPointF(device.left() / scale, device.top() / scale),
                      QSizeF(device.width() / scale, device.height() / scale));
  QPainter painter(&image);
  paintSeries(painter, within);
  paintOverSeries(painter, within);
}

const QImage& LineChart::picture(qreal scale) const {
  const QSize pixels = size() * scale;
  const auto fits = [&](const QImage& image) { return Fits(image, pixels, scale); };
  if (pictureValid_ && fits(picture_)) return picture_;
  // The picture's frame is the current one at this scale; the frame layer holds it too.
  const bool frameCurrent = frameCurrent_ && !pictureBehind_ && frameScale_ == scale && fits(picture_);
  const bool frameKept = frameCurrent && frameValid_ && fits(frame_);
  if (!wholePicture_ && frameCurrent) {
    // Only the dirty rectangle, in whole device pixels: the frame there, then everything
    // over it clipped to it.
    if (!frameKept) paintFrameLayer(scale);
    const QRect device = QRectF(dirty_.topLeft() * scale, dirty_.size() * scale).toAlignedRect() & picture_.rect();
    if (!device.isEmpty()) paintWithin(picture_, device);
    dirty_ = QRectF();
    pictureValid_ = true;
    return picture_;
  }
  const bool sameScale = fits(picture_);
  if (!sameScale) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(scale);
  }
  // The frame layer (drawn now unless it is the current one, or one kept for these limits
  // from before), copied under the series as they are drawn. A picture of a new size or
  // scale (a chart drawn at two scales in turn) gets its frame drawn straight into it, and
  // the layer waits until the scale stays.
  QPainter painter(&picture_);
  const bool layered = (frameValid_ && frameScale_ == scale && fits(frame_)) || sameScale;
  if (!(frameValid_ && frameScale_ == scale && fits(frame_))) {
    if (layered) {
      paintFrameLayer(scale);
    } else {
      paintFrame(painter);
      frameValid_ = false;
      frameScale_ = scale;
    }
  }
  frameCurrent_ = true;
  paintSeries(painter, QRectF(), layered ? &frameRuns() : nullptr);
  paintOverSeries(painter);
  pictureValid_ = true;
  pictureBehind_ = false;
  wholePicture_ = false;
  dirty_ = QRectF();
  return picture_;
}

bool LineChart::paintOnDevice(const QPainter& painter, qreal scale, const QRegion& region) {
  // All that changed since the last paint: the whole chart, or a part of it that holds
  // what changed in a part. A paint of the whole chart after a change in a part draws the
  // whole chart there too where the part is a third of it or more (as a click's change
  // mostly is: copying the frame into the part and the picture onto the device then costs
  // more than drawing the series outside the part); where it is less, as a drag's steps
  // are, the picture is drawn instead (and kept), drawn again only in the part. The
  // picture is drawn too for a whole change after one in a part (where the two take
  // turns, the picture serves the changes in a part), and for any change after the
  // picture was shown since the last one (an expose, a readout moving over the chart: it
  // will likely be wanted again).
  const bool afterAPart = std::exchange(lastChangeInPart_, !wholePicture_);
  if (std::exchange(pictureShown_, false) || region.rectCount() != 1) return false;
  const QRect area = region.boundingRect() & rect();
  const auto aThirdOrMore = [&] {
    const QRectF part = dirty_ & QRectF(rect());
    return 3.0 * part.width() * part.height() >= static_cast<double>(width()) * height();
  };
  if (wholePicture_ ? area != rect() || afterAPart : area == rect() ? !aThirdOrMore() : !QRectF(area).contains(dirty_))
    return false;
  if (!DeviceView(painter, size(), scale, deviceView_)) return false;
  const QRect device(area.topLeft() * scale, area.size() * scale);
  // Within what the painter may change there.
  const QRegion clip = painter.paintEngine()->systemClip();
  const QPoint origin(static_cast<int>(painter.deviceTransform().dx()),
                      static_cast<int>(painter.deviceTransform().dy()));
  if (!clip.isEmpty() && !clip.contains(device.translated(origin))) return false;
  if (!(frameValid_ && frameScale_ == scale && Fits(frame_, size() * scale, scale))) paintFrameLayer(scale);
  if (area == rect()) {
    // The whole chart as the picture draws it: the frame copied under the series.
    QPainter onDevice(&deviceView_);
    paintSeries(onDevice, QRectF(), &frameRuns());
    paintOverSeries(onDevice);
  } else {
    paintWithin(deviceView_, device);
  }
  // The screen shows the chart as it is; the picture, when asked for, is drawn whole.
  frameCurrent_ = true;
  pictureBehind_ = true;
  wholePicture_ = false;
  dirty_ = QRectF();
  return true;
}

void LineChart::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The scale of the device painted: the screen's, or that of an image the widget is
  // rendered into (QWidget::render).
  const qreal scale = std::max<qreal>(1.0, painter.deviceTransform().m11());
  // Whether anything changed since the last paint, or this is an expose or a mark moving.
  const bool changed = !pictureValid_ && (wholePicture_ || !dirty_.isEmpty());
  if (!changed) pictureShown_ = true;
  if (!changed || !paintOnDevice(painter, scale, event->region())) {
    const QImage& picture = this->picture(scale);
    for (const QRect& part : event->region()) {
      painter.drawImage(QRectF(part), picture,
                        QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale));
    }
  }
  paintMarks(painter);
}

void LineChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void LineChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void LineChart::paintMarks(QPainter& painter) const {
  if (hasFocus()) {
    // The focus frame: a dotted line just inside the widget's edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(kLook.selection), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5));
  }
  if (!selection_.isEmpty()) {
    QColor fill(kLook.selection);
    fill.setAlpha(kLook.selectionAlpha);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(kLook.selection), 1.0, Qt::DashLine));
    painter.setBrush(fill);
    painter.drawRect(selection_);
  }
  if (!cursorBox_.text.isEmpty()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(LinePen(kLook.boxFrame));
    painter.setBrush(QColor(kLook.background));
    painter.drawRect(cursorBox_.rect.adjusted(0.0, 0.0, -1.0, -1.0));
    painter.setPen(QColor(kLook.text));
    painter.setFont(font());
    painter.drawText(cursorBox_.rect.adjusted(kLook.boxPadding, kLook.boxPadding, -kLook.boxPadding, -kLook.boxPadding),
                     kCursorBoxTextFlags, cursorBox_.text);
  }
}

void LineChart::resizeEvent(QResizeEvent* event) {
  keptFrame_.reset();
  pictureValid_ = false;
  frameValid_ = false;
  frameCurrent_ = false;
  wholePicture_ = true;
  keyPlace_.reset();
  labelRects_.reset();
  QWidget::resizeEvent(event);
}

void LineChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    updateFonts();
    invalidateLayout();
  }
  QWidget::changeEvent(event);
}

}  // namespace ke::ui
