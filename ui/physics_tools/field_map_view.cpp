// SPDX-License-Identifier: MIT
#include "ui/physics_tools/field_map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/chart_view/chart_axis.h"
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
  update();
}

void FieldMapView::layOut() {
  const QRectF plot(kLeftPadding, kTopPadding, std::max(10, width() - kLeftPadding - kRightPadding),
                    std::max(10, height() - kTopPadding - kBottomPadding));
  DataRange range;
  if (map_ && case_ && !map_->x.empty()) {
    // From just before the obstacle, so that it shows, to the map's last column.
    const double before = (map_->x.back() - case_->zc) * kRoomBeforeObstacle;
    range = {case_->zc - before, map_->x.back(), map_->yMin, map_->yMax};
  }
  mapping_ = ChartMapping(plot, range);
  keyRect_ = QRectF(plot.right() + 12, plot.top(), kKeyWidth, plot.height());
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
  if (colours_.isNull() || !map_ || !case_) {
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
    const QRectF text = painter.fontMetrics().boundingRect(receiverLabel_).adjusted(-3, -1, 3, 1);
    QRectF box(receiver + QPointF(-text.width() - 8, -text.height() - 6), text.size());
    if (box.left() < plot.left()) box.moveLeft(receiver.x() + 8);
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.drawText(box, Qt::AlignCenter, receiverLabel_);
  }
  painter.restore();

  // Frame, ticks and titles.
  painter.setPen(Qt::black);
  painter.drawRect(plot);
  const QFontMetrics metrics = painter.fontMetrics();
  for (const AxisTick& tick : ScaleWithin(mapping_.range().xMin, mapping_.range().xMax).ticks) {
    const double px = mapping_.toPixelX(tick.value);
    painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + 4));
    painter.drawText(QRectF(px - 40, plot.bottom() + 5, 80, metrics.height()), Qt::AlignHCenter, tick.label);
  }
  for (const AxisTick& tick : ScaleWithin(mapping_.range().yMin, mapping_.range().yMax).ticks) {
    const double py = mapping_.toPixelY(tick.value);
    painter.drawLine(QPointF(plot.left() - 4, py), QPointF(plot.left(), py));
    painter.drawText(QRectF(0, py - metrics.height() / 2.0, plot.left() - 6, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tick.label);
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 5 + metrics.height(), plot.width(), metrics.height()),
                   Qt::AlignHCenter, xTitle_);
  painter.save();
  painter.translate(12, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -metrics.height() / 2.0, plot.height(), metrics.height()),
                   Qt::AlignCenter, yTitle_);
  painter.restore();

  // The key: the colours from kFieldKeyMin (bottom) to kFieldKeyMax (top), labelled.
  QImage key(1, static_cast<int>(keyRect_.height()), QImage::Format_RGB32);
  for (int i = 0; i < key.height(); ++i) {
    const double d = kFieldKeyMax - (kFieldKeyMax - kFieldKeyMin) * i / std::max(1, key.height() - 1);
    key.setPixel(0, i, FieldColour(d));
  }
  painter.drawImage(keyRect_, key);
  painter.drawRect(keyRect_);
  for (const double d : {3.0, 0.0, -6.0, -10.0, -20.0, -30.0}) {
    const double py = keyRect_.bottom() - (d - kFieldKeyMin) / (kFieldKeyMax - kFieldKeyMin) * keyRect_.height();
    painter.drawLine(QPointF(keyRect_.right(), py), QPointF(keyRect_.right() + 3, py));
    painter.drawText(QRectF(keyRect_.right() + 5, py - metrics.height() / 2.0, 40, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::number(d));
  }
  painter.drawText(QRectF(keyRect_.left() - 10, keyRect_.bottom() + 5, 60, metrics.height()), Qt::AlignLeft, keyTitle_);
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
