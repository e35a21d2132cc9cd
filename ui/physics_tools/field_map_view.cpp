// SPDX-License-Identifier: MIT
#include "ui/physics_tools/field_map_view.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/chart_view/chart_axis.h"
#include "ui/chart_view/chart_layout.h"
#include "ui/chart_view/qt_colour.h"

namespace ke::ui {
namespace {

// The key's colours at their dB, lowest first: deep shadow dark, the grazing -6 dB green,
// the lit region's ripples from yellow to red.
struct KeyStop {
  double decibels;
  int red, green, blue;
};
constexpr std::array<KeyStop, 7> kKeyStops = {{
    {-30.0, 16, 16, 64},
    {-20.0, 32, 64, 176},
    {-12.0, 40, 150, 210},
    {-6.0, 70, 190, 110},
    {-2.0, 235, 225, 80},
    {0.0, 250, 160, 50},
    {3.0, 200, 30, 30},
}};
constexpr QRgb kNoValueColour = qRgb(160, 160, 160);

// Paddings of the plot, in pixels of the window's font.
constexpr int kLeftPadding = 56, kRightPadding = 78, kTopPadding = 10, kBottomPadding = 38;
constexpr int kKeyWidth = 14;
constexpr double kKeyGap = 12.0;      // between the plot and the key
constexpr double kEdge = 4.0;         // between the view's edges and a title
constexpr double kTickLength = 4.0;   // a tick's mark outside the plot
constexpr double kTickToLabel = 2.0;  // between a mark's end and its label
constexpr double kTitleGap = 3.0;     // between the labels and the title beyond them
constexpr double kTextGap = 2.0;      // the least room between two texts side by side
// The key's labelled ticks in dB, in the order they are kept where two would meet.
constexpr std::array<double, 6> kKeyTicks = {0.0, -6.0, -30.0, 3.0, -20.0, -10.0};
constexpr int kReceiverRadius = 5;
constexpr double kRoomBeforeObstacle = 0.02;  // of the map's width
constexpr double kKeySteps = 50.0;            // an arrow key moves the cursor by this part of the plot

// The arrow keys: the cursor's step right and down, in steps of the plot.
struct KeyMove {
  int key;
  int right, down;
};
constexpr std::array<KeyMove, 4> kKeyMoves = {{
    {Qt::Key_Left, -1, 0},
    {Qt::Key_Right, 1, 0},
    {Qt::Key_Up, 0, -1},
    {Qt::Key_Down, 0, 1},
}};

QPolygonF Mapped(const ChartMapping& mapping, const std::vector<charts::Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const charts::Point& p : points) polygon << mapping.toPixel(p.x, p.y);
  return polygon;
}

// How far below the plot the X labels start: past the tick marks and the lowest Y label,
// which is centred on the plot's bottom edge.
double LabelsBelow(double lineHeight) { return std::max(kTickLength + 1.0, std::ceil(lineHeight / 2.0) + 1.0); }

// Whether two texts' boxes are too close: side by side closer than kTextGap, or one over
// the other (a line's height holds the room between lines).
bool Meet(const QRectF& a, const QRectF& b) { return a.adjusted(-kTextGap, 0.0, kTextGap, 0.0).intersects(b); }

bool MeetsAny(const QRectF& box, const std::vector<FieldMapText>& texts) {
  return std::any_of(texts.begin(), texts.end(), [&box](const FieldMapText& text) {
    return std::any_of(text.boxes.begin(), text.boxes.end(), [&box](const QRectF& other) { return Meet(box, other); });
  });
}

// `text` in lines no wider than `room`: one where it fits, else two, broken at the blank
// that leaves the longer line shortest (never before a dash); a line still too wide is
// shortened with "…".
//
//   "y, м — над линией прямой видимости" in 200 px -> "y, м — над линией" / "прямой видимости"
std::vector<QString> Wrapped(const QString& text, double room, const QFontMetricsF& metrics) {
  if (text.isEmpty()) return {};
  if (metrics.horizontalAdvance(text) <= room) return {text};
  std::vector<QString> best;
  double bestLonger = 0.0;
  for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
    const QString first = text.left(i), second = text.mid(i + 1);
    if (first.trimmed().isEmpty() || second.trimmed().isEmpty() || second.startsWith(QChar(0x2014))) continue;
    const double longer = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (best.empty() || longer < bestLonger) {
      best = {first, second};
      bestLonger = longer;
    }
  }
  if (best.empty()) return {metrics.elidedText(text, Qt::ElideRight, room)};
  if (bestLonger <= room) return best;
  // Too wide even on two lines: the first holds what words it can, the second the rest.
  qsizetype cut = -1;
  for (qsizetype i = text.indexOf(QLatin1Char(' ')); i > 0 && metrics.horizontalAdvance(text.left(i)) <= room;
       i = text.indexOf(QLatin1Char(' '), i + 1)) {
    cut = i;
  }
  if (cut < 0) return {metrics.elidedText(text, Qt::ElideRight, room)};
  return {text.left(cut), metrics.elidedText(text.mid(cut + 1), Qt::ElideRight, room)};
}

// A one-line text with its box's top-left corner at `at`.
FieldMapText Placed(const QString& text, QPointF at, const QFontMetricsF& metrics) {
  return {text, {text}, {QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()))}};
}

bool Whole(const FieldMapText& text) {
  QString joined;
  for (const QString& line : text.lines) joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + line;
  return joined == text.whole;
}

}  // namespace

QRgb FieldColour(double decibels) {
  if (std::isnan(decibels)) return kNoValueColour;
  const double d = std::clamp(decibels, kFieldKeyMin, kFieldKeyMax);
  std::size_t i = 1;
  while (i + 1 < kKeyStops.size() && d > kKeyStops[i].decibels) ++i;
  const KeyStop& a = kKeyStops[i - 1];
  const KeyStop& b = kKeyStops[i];
  const double t = std::clamp((d - a.decibels) / (b.decibels - a.decibels), 0.0, 1.0);
  const auto mix = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
  return qRgb(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue));
}

FieldMapView::FieldMapView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(360, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldMapView::setScene(const std::optional<charts::FieldMap>& map,
                            const std::optional<charts::FieldCase>& fieldCase,
                            std::vector<std::vector<charts::Point>> ellipses, const QString& receiverLabel) {
  map_ = map;
  case_ = fieldCase;
  ellipses_ = std::move(ellipses);
  receiverLabel_ = receiverLabel;
  colours_ = QImage();
  if (map_ && map_->columns() > 0 && map_->rows() > 0) {
    // Row 0 is the lowest: the image's last line.
    colours_ = QImage(map_->columns(), map_->rows(), QImage::Format_RGB32);
    for (int row = 0; row < map_->rows(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(colours_.scanLine(map_->rows() - 1 - row));
      for (int column = 0; column < map_->columns(); ++column) line[column] = FieldColour(map_->At(column, row));
    }
  }
  layOut();
  if (!readoutText_.isEmpty()) showReadoutAt(readoutAt_);
  update();
}

void FieldMapView::setAxisTitles(const QString& x, const QString& y, const QString& key) {
  xTitle_ = x;
  yTitle_ = y;
  keyTitle_ = key;
  layOut();
  update();
}

void FieldMapView::layOut() {
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  DataRange range;
  const bool drawn = map_ && case_ && !map_->x.empty();
  if (drawn) {
    // From just before the obstacle, so that it shows, to the map's last column.
    const double before = (map_->x.back() - case_->zc) * kRoomBeforeObstacle;
    range = {case_->zc - before, map_->x.back(), map_->yMin, map_->yMax};
  }
  // The heights first (the top Y label is centred on the plot's top, the X labels start
  // below the bottom one's): the plot's height is the room of the Y title, whose lines and
  // the Y labels' widths make the room on the left.
  const double top = std::max<double>(kTopPadding, std::ceil(line / 2.0) + 1.0);
  const double bottomPadding = std::max<double>(kBottomPadding, LabelsBelow(line) + 2.0 * line + kEdge);
  const double plotHeight = std::max(10.0, height() - top - bottomPadding);
  texts_ = {};
  texts_.yTitle = {yTitle_, drawn ? Wrapped(yTitle_, plotHeight, metrics) : std::vector<QString>{}, {}};
  double widestY = 0.0;
  if (drawn) {
    for (const AxisTick& tick : ScaleWithin(range.yMin, range.yMax).ticks)
      widestY = std::max(widestY, metrics.horizontalAdvance(tick.label));
  }
  const double titleWidth = static_cast<double>(texts_.yTitle.lines.size()) * line;
  const double left =
      std::ceil(std::max<double>(kLeftPadding, kEdge + titleWidth + kTitleGap + widestY + kTickToLabel + kTickLength));
  const QRectF plot(left, top, std::max(10.0, width() - left - kRightPadding), plotHeight);
  mapping_ = ChartMapping(plot, range);
  keyRect_ = QRectF(plot.right() + kKeyGap, plot.top(), kKeyWidth, plot.height());
  if (drawn) layOutLabels(metrics);
}

void FieldMapView::layOutLabels(const QFontMetricsF& metrics) {
  const double line = metrics.height();
  const QRectF plot = mapping_.plot();
  const QRectF view(rect());
  xTicks_.clear();
  yTicks_.clear();
  keyTicks_.clear();
  // The titles: the Y title's lines side by side from the left edge, each centred on the
  // plot's height; the X title centred under the X labels; the key's under the key.
  for (std::size_t i = 0; i < texts_.yTitle.lines.size(); ++i) {
    const double length = metrics.horizontalAdvance(texts_.yTitle.lines[i]);
    texts_.yTitle.boxes.emplace_back(kEdge + static_cast<double>(i) * line, plot.center().y() - length / 2.0, line,
                                     length);
  }
  const double labelTop = plot.bottom() + LabelsBelow(line);
  const QString xTitle = metrics.elidedText(xTitle_, Qt::ElideRight, plot.width());
  texts_.xTitle =
      Placed(xTitle, {plot.center().x() - metrics.horizontalAdvance(xTitle) / 2.0, labelTop + line}, metrics);
  texts_.xTitle.whole = xTitle_;
  const QPointF keyTitleAt(keyRect_.left() - 10.0, labelTop);
  texts_.keyTitle =
      Placed(metrics.elidedText(keyTitle_, Qt::ElideRight, view.right() - kEdge - keyTitleAt.x()), keyTitleAt, metrics);
  texts_.keyTitle.whole = keyTitle_;

  // The Y labels, every k-th where they would meet, right of nothing but the title.
  std::vector<FieldMapText> labels;
  for (const AxisTick& tick : ScaleWithin(mapping_.range().yMin, mapping_.range().yMax).ticks) {
    const double py = mapping_.toPixelY(tick.value);
    yTicks_.push_back(py);
    const double width = metrics.horizontalAdvance(tick.label);
    labels.push_back(Placed(tick.label, {plot.left() - kTickLength - kTickToLabel - width, py - line / 2.0}, metrics));
  }
  const auto thinned = [&view](std::vector<FieldMapText> from, Qt::Orientation along, const auto& meets) {
    std::vector<QRectF> boxes;
    boxes.reserve(from.size());
    for (const FieldMapText& label : from) boxes.push_back(label.boxes.front());
    const std::size_t every = LabelStride(boxes, along);
    std::vector<FieldMapText> kept;
    for (std::size_t i = 0; i < from.size(); i += every) {
      const QRectF& box = from[i].boxes.front();
      if (view.contains(box) && !meets(box)) kept.push_back(std::move(from[i]));
    }
    return kept;
  };
  const auto titles = [this](const QRectF& box) {
    return MeetsAny(box, {texts_.yTitle, texts_.xTitle, texts_.keyTitle});
  };
  texts_.yLabels = thinned(std::move(labels), Qt::Vertical, titles);

  // The X labels, every k-th where they would meet, none over a Y label or the key's title.
  labels.clear();
  for (const AxisTick& tick : ScaleWithin(mapping_.range().xMin, mapping_.range().xMax).ticks) {
    const double px = mapping_.toPixelX(tick.value);
    xTicks_.push_back(px);
    labels.push_back(Placed(tick.label, {px - metrics.horizontalAdvance(tick.label) / 2.0, labelTop}, metrics));
  }
  texts_.xLabels = thinned(std::move(labels), Qt::Horizontal,
                           [&](const QRectF& box) { return titles(box) || MeetsAny(box, texts_.yLabels); });

  // The key's labels, the more telling first, each kept where it meets no other.
  for (const double decibels : kKeyTicks) {
    const double py = keyRect_.bottom() - (decibels - kFieldKeyMin) / (kFieldKeyMax - kFieldKeyMin) * keyRect_.height();
    keyTicks_.push_back(py);
    const QString text = QString::number(decibels);
    FieldMapText label = Placed(text, {keyRect_.right() + kTickLength + 1.0, py - line / 2.0}, metrics);
    const QRectF& box = label.boxes.front();
    if (view.contains(box) && !titles(box) && !MeetsAny(box, texts_.keyLabels) && !MeetsAny(box, texts_.xLabels))
      texts_.keyLabels.push_back(std::move(label));
  }
}

void FieldMapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void FieldMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintMap(painter);
  // The readout box beside the cursor.
  if (!readoutText_.isEmpty()) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRectF bounds = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, readoutText_);
    QRectF box(readoutAt_ + QPointF(14, 14), bounds.size() + QSizeF(8, 6));
    if (box.right() > width()) box.moveRight(readoutAt_.x() - 6);
    if (box.bottom() > height()) box.moveBottom(readoutAt_.y() - 6);
    // Never out of the view: a box wider than the room left of the cursor stands at the edge.
    if (box.left() < 0.0) box.moveLeft(0.0);
    if (box.top() < 0.0) box.moveTop(0.0);
    painter.setPen(Qt::black);
    painter.fillRect(box, QColor(255, 255, 225));
    painter.drawRect(box);
    painter.drawText(box.adjusted(4, 3, -4, -3), Qt::AlignLeft, readoutText_);
  }
}

void FieldMapView::paintMap(QPainter& painter) const {
  painter.fillRect(rect(), Qt::white);
  painter.setFont(font());
  const QRectF plot = mapping_.plot();
  painter.setPen(Qt::black);
  if (colours_.isNull() || !map_ || !case_ || map_->x.empty()) {
    painter.drawRect(plot);
    return;
  }
  // The colours: column i's cell centred on its X, row j's on its height.
  const double halfColumn = (map_->x.back() - map_->x.front()) / std::max(1, map_->columns() - 1) / 2.0;
  const double halfRow = (map_->yMax - map_->yMin) / std::max(1, map_->rows() - 1) / 2.0;
  const QRectF cells(mapping_.toPixel(map_->x.front() - halfColumn, map_->yMax + halfRow),
                     mapping_.toPixel(map_->x.back() + halfColumn, map_->yMin - halfRow));
  painter.save();
  painter.setClipRect(plot);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(cells, colours_);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const std::vector<charts::Point>& ellipse : ellipses_) {
    if (ellipse.empty()) continue;
    QColor colour = ToQColor(ellipse.front().colour);
    painter.setPen(QPen(colour, 1.0));
    painter.drawPolyline(Mapped(mapping_, ellipse));
  }
  // The shadow line, from the top to the map's end.
  const double top = -static_cast<double>(LoadReal6(case_->h));
  if (const std::optional<double> end = charts::ShadowLineHeight(*case_, map_->x.back())) {
    painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
    painter.drawLine(mapping_.toPixel(case_->zc, top), mapping_.toPixel(map_->x.back(), *end));
  }
  // The obstacle, from its top down.
  painter.setPen(QPen(Qt::black, 3.0));
  painter.drawLine(mapping_.toPixel(case_->zc, top), mapping_.toPixel(case_->zc, std::min(top, map_->yMin) - 1.0));
  // The line of sight and the receiver.
  painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
  painter.drawLine(mapping_.toPixel(case_->zc, 0.0), mapping_.toPixel(map_->x.back(), 0.0));
  const QPointF receiver = mapping_.toPixel(case_->c0, 0.0);
  painter.setPen(QPen(Qt::black, 2.0));
  painter.setBrush(Qt::white);
  painter.drawEllipse(receiver, kReceiverRadius, kReceiverRadius);
  painter.setBrush(Qt::NoBrush);
  if (!receiverLabel_.isEmpty()) {
    // On two lines where the plot is narrower than it, never past the plot's right edge.
    QStringList lines;
    for (const QString& line : Wrapped(receiverLabel_, plot.width() - 8.0, QFontMetricsF(font()))) lines << line;
    const QString label = lines.join(QLatin1Char('\n'));
    const QRectF text =
        painter.fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignCenter, label).adjusted(-3, -1, 3, 1);
    QRectF box(receiver + QPointF(-text.width() - 8, -text.height() - 6), text.size());
    if (box.left() < plot.left()) box.moveLeft(receiver.x() + 8);
    if (box.right() > plot.right()) box.moveRight(std::max(plot.right(), plot.left() + box.width()));
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.drawText(box, Qt::AlignCenter, label);
  }
  painter.restore();

  // Frame, ticks and the texts at their places.
  painter.setPen(Qt::black);
  painter.drawRect(plot);
  for (const double px : xTicks_)
    painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + kTickLength));
  for (const double py : yTicks_) painter.drawLine(QPointF(plot.left() - kTickLength, py), QPointF(plot.left(), py));
  const double ascent = QFontMetricsF(font()).ascent();
  const auto draw = [&painter, ascent](const FieldMapText& text) {
    for (std::size_t i = 0; i < text.lines.size(); ++i)
      painter.drawText(text.boxes[i].topLeft() + QPointF(0.0, ascent), text.lines[i]);
  };
  for (const auto* labels : {&texts_.xLabels, &texts_.yLabels, &texts_.keyLabels})
    for (const FieldMapText& label : *labels) draw(label);
  draw(texts_.xTitle);
  draw(texts_.keyTitle);
  // The Y title reads upward: each line from its box's bottom-left corner, turned.
  for (std::size_t i = 0; i < texts_.yTitle.lines.size(); ++i) {
    painter.save();
    painter.translate(texts_.yTitle.boxes[i].bottomLeft());
    painter.rotate(-90);
    painter.drawText(QPointF(0.0, ascent), texts_.yTitle.lines[i]);
    painter.restore();
  }

  // The key: the colours from kFieldKeyMin (bottom) to kFieldKeyMax (top), labelled.
  QImage key(1, static_cast<int>(keyRect_.height()), QImage::Format_RGB32);
  for (int i = 0; i < key.height(); ++i) {
    const double d = kFieldKeyMax - (kFieldKeyMax - kFieldKeyMin) * i / std::max(1, key.height() - 1);
    key.setPixel(0, i, FieldColour(d));
  }
  painter.drawImage(keyRect_, key);
  painter.drawRect(keyRect_);
  for (const double py : keyTicks_) painter.drawLine(QPointF(keyRect_.right(), py), QPointF(keyRect_.right() + 3, py));
}

bool FieldMapView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // Over a title shortened with "…", the title whole.
  const auto* help = static_cast<QHelpEvent*>(event);
  for (const FieldMapText* title : {&texts_.xTitle, &texts_.yTitle, &texts_.keyTitle}) {
    if (Whole(*title)) continue;
    for (const QRectF& box : title->boxes) {
      if (box.contains(help->pos())) {
        QToolTip::showText(help->globalPos(), title->whole, this);
        return true;
      }
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

void FieldMapView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    layOut();
    update();
  }
}

void FieldMapView::keyPressEvent(QKeyEvent* event) {
  if (!map_ || !case_) return QWidget::keyPressEvent(event);
  const QRectF plot = mapping_.plot();
  const QPointF step(plot.width() / kKeySteps, plot.height() / kKeySteps);
  const QPointF receiver = mapping_.toPixel(case_->c0, 0.0);
  QPointF at = readoutText_.isEmpty() ? receiver : readoutAt_;
  const auto move =
      std::find_if(kKeyMoves.begin(), kKeyMoves.end(), [event](const KeyMove& row) { return row.key == event->key(); });
  if (event->key() == Qt::Key_Home) {
    at = receiver;
  } else if (move != kKeyMoves.end()) {
    at += QPointF(move->right * step.x(), move->down * step.y());
  } else {
    return QWidget::keyPressEvent(event);
  }
  at.setX(std::clamp(at.x(), plot.left(), plot.right() - 1.0));
  at.setY(std::clamp(at.y(), plot.top(), plot.bottom() - 1.0));
  showReadoutAt(at);
}

void FieldMapView::showReadoutAt(const QPointF& position) {
  readoutAt_ = position;
  const bool onPlot = mapping_.plot().contains(position) && map_ && case_;
  readoutText_ =
      onPlot && readout_ ? readout_(mapping_.toDataX(position.x()), mapping_.toDataY(position.y())) : QString();
  update();
}

void FieldMapView::mouseMoveEvent(QMouseEvent* event) {
  showReadoutAt(event->position());
  QWidget::mouseMoveEvent(event);
}

void FieldMapView::leaveEvent(QEvent* event) {
  readoutText_.clear();
  update();
  QWidget::leaveEvent(event);
}

}  // namespace ke::ui
