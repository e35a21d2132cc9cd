// SPDX-License-Identifier: MIT
#include "ui/chart_view/strip_painter.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <latch>
#include <vector>

namespace ke::ui {
namespace {

// The threads that paint strips: a pool of the charts' own, so that no other work waits
// for it and it waits for no other work.
QThreadPool& StripPool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    p->setExpiryTimeout(-1);  // kept, so a repaint never waits for a thread to start
    return p;
  }();
  return *pool;
}

// The points of `polyline` (X ascending) that draw within [left, right]: from the last
// point at or before `left` to the first at or after `right`.
QPolygonF Reaching(const QPolygonF& polyline, double left, double right) {
  const auto begin = polyline.cbegin(), end = polyline.cend();
  const auto before = [](const QPointF& p, double x) { return p.x() < x; };
  auto first = std::lower_bound(begin, end, left, before);
  if (first != begin) --first;
  auto last = std::lower_bound(first, end, right, before);
  if (last != end) ++last;
  return QPolygonF(QList<QPointF>(first, last));
}

bool AscendingX(const QPolygonF& polyline) {
  return std::is_sorted(polyline.cbegin(), polyline.cend(),
                        [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
}

// Paints one strip, columns [x0, x1), through an image of its own over the same pixels.
void PaintStrip(const QImage& image, int x0, int x1, const QRectF& clip, bool antialiased,
                std::span<const StrokedPolyline> lines, const std::vector<char>& cuttable) {
  const qreal scale = image.devicePixelRatio();
  // A second image over the same pixels: its painter writes only inside its clip, the
  // strip's columns, so the strips' painters never touch one another's pixels.
  QImage view(const_cast<uchar*>(image.constBits()), image.width(), image.height(), image.bytesPerLine(),
              image.format());
  view.setDevicePixelRatio(scale);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  painter.setClipRect(clip);
  const double left = x0 / scale, right = x1 / scale;
  painter.setClipRect(QRectF(left, 0.0, right - left, image.height() / scale), Qt::IntersectClip);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const StrokedPolyline& line = lines[i];
    painter.setPen(*line.pen);
    if (!cuttable[i]) {
      painter.drawPolyline(*line.points);
      continue;
    }
    // One pen width beyond the strip on each side holds every join that reaches into it.
    const double margin = std::max(1.0, line.pen->widthF()) + 1.0;
    const QPolygonF part = Reaching(*line.points, left - margin, right + margin);
    if (part.size() >= 2) painter.drawPolyline(part);
  }
}

}  // namespace

int StripCount(int columns) {
  const int threads = std::max(1, StripPool().maxThreadCount());
  return std::clamp(columns / kMinStripColumns, 1, threads);
}

void PaintPolylinesInStrips(QImage& image, const QRectF& clip, bool antialiased, std::span<const StrokedPolyline> lines) {
  if (lines.empty() || image.isNull()) return;
  image.detach();  // the strips write through the pixels' address
  std::vector<char> cuttable(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    cuttable[i] = lines[i].pen->style() == Qt::SolidLine && AscendingX(*lines[i].points);
  const int columns = image.width();
  const int strips = StripCount(columns);
  if (strips == 1) {
    PaintStrip(image, 0, columns, clip, antialiased, lines, cuttable);
    return;
  }
  std::latch done(strips);
  for (int s = 0; s < strips; ++s) {
    const int x0 = columns * s / strips, x1 = columns * (s + 1) / strips;
    const auto paint = [&, x0, x1] {
      PaintStrip(image, x0, x1, clip, antialiased, lines, cuttable);
      done.count_down();
    };
    // The last strip on this thread, while the pool paints the others.
    if (s + 1 == strips) {
      paint();
    } else {
      StripPool().start(paint);
    }
  }
  done.wait();
}

}  // namespace ke::ui
