// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_layout.h"

#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace ke::ui {
namespace {

// The room around the texts, in pixels.
struct Paddings {
  double left, top, right, bottom;  // between the widget's edges and what it holds
  double belowTitle;
  double tickToLabel;  // between a tick mark's outer end and its label
  double labelToAxisTitle;
};
inline constexpr Paddings kPaddings = {4.0, 4.0, 8.0, 4.0, 6.0, 2.0, 3.0};

PlacedText Prepared(const QString& text, const QFont& font) {
  PlacedText placed;
  placed.text.setTextFormat(Qt::PlainText);
  placed.text.setText(text);
  placed.text.prepare(QTransform(), font);
  return placed;
}

// The least room between two labels side by side (or one above the other), in pixels.
constexpr double kLabelGap = 4.0;

// Keeps every k-th label (LabelStride); ticks and grid lines stay for all. Labels that fit
// keep k = 1: only views whose labels are long for their spacing (a deep zoom, a view out
// to the doubles' range on a 300-pixel chart) lose some.
//
//   "1.00000001e+290" at ticks 30 px apart, 90 px wide -> every 4th label
void ThinOut(std::vector<PlacedText>& labels, Qt::Orientation along) {
  std::vector<QRectF> boxes;
  boxes.reserve(labels.size());
  for (const PlacedText& label : labels) boxes.emplace_back(label.at, label.text.size());
  const std::size_t every = LabelStride(boxes, along);
  if (every == 1) return;
  std::vector<PlacedText> kept;
  for (std::size_t i = 0; i < labels.size(); i += every) kept.push_back(std::move(labels[i]));
  labels = std::move(kept);
}

}  // namespace

ChartLayout LayOutChart(QSize size, const ChartTexts& texts, const AxisScale& x, const AxisScale& y) {
  ChartLayout layout;
  layout.size = size;

  // Step 1: the texts, prepared once, and their sizes.
  const double titleHeight = QFontMetricsF(texts.titleFont).height();
  const double labelHeight = QFontMetricsF(texts.labelFont).height();
  layout.title = Prepared(texts.title, texts.titleFont);
  layout.xTitle = Prepared(texts.xTitle, texts.labelFont);
  layout.yTitle = Prepared(texts.yTitle, texts.labelFont);
  double widestX = 0.0, widestY = 0.0;
  for (const AxisTick& tick : x.ticks) {
    layout.xLabels.push_back(Prepared(tick.label, texts.labelFont));
    widestX = std::max(widestX, layout.xLabels.back().text.size().width());
  }
  for (const AxisTick& tick : y.ticks) {
    layout.yLabels.push_back(Prepared(tick.label, texts.labelFont));
    widestY = std::max(widestY, layout.yLabels.back().text.size().width());
  }

  // Step 2: the plot's edges, whole pixels, from the room the texts take. The top Y label
  // and the outer X labels are centred on their ticks, so half of each sticks out.
  const Paddings& pad = kPaddings;
  const bool hasXTitle = !texts.xTitle.isEmpty(), hasYTitle = !texts.yTitle.isEmpty();
  double top = pad.top + (texts.title.isEmpty() ? 0.0 : titleHeight + pad.belowTitle);
  top = std::max(top, pad.top + labelHeight / 2.0);
  double left =
      pad.left + (hasYTitle ? labelHeight + pad.labelToAxisTitle : 0.0) + widestY + pad.tickToLabel + kTickMarkLength;
  left = std::max(left, pad.left + widestX / 2.0);
  const double right = size.width() - std::max(pad.right, widestX / 2.0 + 1.0);
  const double bottom = size.height() - (pad.bottom + (hasXTitle ? labelHeight + pad.labelToAxisTitle : 0.0) +
                                         labelHeight + pad.tickToLabel + kTickMarkLength);
  // A widget too small for its texts still gets a plot of one pixel.
  const double plotLeft = std::round(left), plotTop = std::round(top);
  const QRectF plot(QPointF(plotLeft, plotTop),
                    QPointF(std::max(std::round(right), plotLeft + 1.0), std::max(std::round(bottom), plotTop + 1.0)));
  layout.mapping = ChartMapping(plot, {x.min, x.max, y.min, y.max});

  // Step 3: ticks, labels and titles at their places.
  for (std::size_t i = 0; i < x.ticks.size(); ++i) {
    const double px = std::round(layout.mapping.toPixelX(x.ticks[i].value));
    layout.xGrid.push_back(px);
    layout.tickMarks.emplace_back(px, plot.bottom(), px, plot.bottom() + kTickMarkLength);
    PlacedText& label = layout.xLabels[i];
    label.at = {px - label.text.size().width() / 2.0, plot.bottom() + kTickMarkLength + pad.tickToLabel};
  }
  for (std::size_t i = 0; i < y.ticks.size(); ++i) {
    const double py = std::round(layout.mapping.toPixelY(y.ticks[i].value));
    layout.yGrid.push_back(py);
    layout.tickMarks.emplace_back(plot.left() - kTickMarkLength, py, plot.left(), py);
    PlacedText& label = layout.yLabels[i];
    const QSizeF box = label.text.size();
    label.at = {plot.left() - kTickMarkLength - pad.tickToLabel - box.width(), py - box.height() / 2.0};
  }
  ThinOut(layout.xLabels, Qt::Horizontal);
  ThinOut(layout.yLabels, Qt::Vertical);
  layout.title.at = {std::round((size.width() - layout.title.text.size().width()) / 2.0), pad.top};
  layout.xTitle.at = {std::round(plot.center().x() - layout.xTitle.text.size().width() / 2.0),
                      plot.bottom() + kTickMarkLength + pad.tickToLabel + labelHeight + pad.labelToAxisTitle};
  layout.yTitle.at = {pad.left, std::round(plot.center().y() + layout.yTitle.text.size().width() / 2.0)};
  return layout;
}

std::size_t LabelStride(const std::vector<QRectF>& boxes, Qt::Orientation along) {
  const bool x = along == Qt::Horizontal;
  const auto start = [x](const QRectF& box) { return x ? box.left() : box.top(); };
  const auto extent = [x](const QRectF& box) { return x ? box.width() : box.height(); };
  // X labels run left to right, Y labels bottom to top (their tops decreasing).
  const auto apart = [&](const QRectF& a, const QRectF& b) {
    const QRectF& first = start(a) <= start(b) ? a : b;
    const QRectF& second = start(a) <= start(b) ? b : a;
    return start(first) + extent(first) + kLabelGap <= start(second);
  };
  std::size_t every = 1;
  const auto fits = [&] {
    for (std::size_t i = every; i < boxes.size(); i += every) {
      if (!apart(boxes[i - every], boxes[i])) return false;
    }
    return true;
  };
  while (every < boxes.size() && !fits()) ++every;
  return every;
}

}  // namespace ke::ui
