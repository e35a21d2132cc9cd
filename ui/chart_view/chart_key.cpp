// SPDX-License-Identifier: MIT
#include "ui/chart_view/chart_key.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/chart_view/qt_colour.h"

namespace ke::ui {
namespace {

// The key's look, in pixels.
struct KeyLook {
  // Field order matters, since kKeyLook fills this struct by position.
  double padding;       // inside the frame
  double swatchLength;  // the short line of an entry
  double swatchWidth;
  double swatchToText;
  double columnGap;  // between an entry's text and the next entry's line
  double rowGap;
  QRgb frame, background, text;
};
// How far (pixels) every drawn line keeps from the key's frame.
constexpr double kKeyClearance = 3.0;

// A row gap of 0 leaves rows separated by the font's line height alone. The colours carry no alpha
// byte, which is fine because QColor built from a QRgb ignores it and is opaque.
inline constexpr KeyLook kKeyLook = {3.0, 10.0, 2.0, 3.0, 7.0, 0.0, 0xB0B0B8, 0xFFFFFF, 0x404044};

}  // namespace

// Text that fits comes back untouched, an empty one as a single empty line. Otherwise it is split
// at spaces, which reduces runs of spaces to one, and refilled greedily.
QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, double width) {
  if (metrics.horizontalAdvance(text) <= width) return {text};
  QStringList lines;
  QString line;
  const auto push = [&](const QString& word) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // An empty line takes the word whatever its width, so every word is placed even when nothing
    // fits.
    if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
      line = joined;
      return;
    }
    lines << line;
    line = word;
  };
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (metrics.horizontalAdvance(word) <= width) {
      push(word);
      continue;
    }
    // Wider than the room alone: broken between characters.
    QString piece;
    // At 10 px a character and a width of 50, "abcdefg" gives "abcde" and "fg". The last piece
    // stays in the open line, so a following "hi" joins it as "fg hi", exactly 50. A piece holds
    // at least one character, however narrow the room.
    for (const QChar c : word) {
      if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
        push(piece);
        piece.clear();
      }
      piece += c;
    }
    push(piece);
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

// Works in coordinates relative to the key's own corner, so the result can be drawn anywhere. With
// an infinite maxWidth both rooms below are infinite and nothing is broken.
KeyLayout LayOutKey(const ChartKey& key, const QFont& font, double maxWidth) {
  KeyLayout layout;
  if (key.empty()) return layout;
  const QFontMetricsF metrics(font);
  const double lineHeight = metrics.height();
  // The count is used as divisor and modulus below, so it must not be zero.
  const int columns = std::max(1, key.columns);
  const KeyLook& look = kKeyLook;
  // Step 1: the texts broken to the room: a title within the frame, an entry beside its
  // line (in columns, each column its share).
  const double inside = std::max(1.0, maxWidth - 2 * look.padding);
  // n columns have n - 1 gaps; adding one gap first lets each column be charged a full one. For
  // inside = 200 and 2 columns: 207 / 2 - 7 - 10 - 3 = 83.5, and back again 2 * (13 + 83.5) + 7 =
  // 200.
  const double entryRoom =
      std::max(1.0, (inside + look.columnGap) / columns - look.columnGap - look.swatchLength - look.swatchToText);
  // An empty title must give no lines, whereas WrappedLines would return one empty line and a row
  // would be reserved for it.
  layout.titleLines = key.title.isEmpty() ? QStringList() : WrappedLines(key.title, metrics, inside);
  for (const KeyEntry& entry : key.entries) layout.entryLines.push_back(WrappedLines(entry.text, metrics, entryRoom));
  // Step 2: every column as wide as its widest entry.
  std::vector<double> textWidths(static_cast<std::size_t>(columns), 0.0);
  for (std::size_t i = 0; i < key.entries.size(); ++i) {
    double& widest = textWidths[i % static_cast<std::size_t>(columns)];
    for (const QString& line : layout.entryLines[i]) widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  // Step 3: the places, row by row under the title.
  double top = look.padding;
  // The content's width without the padding on either side, which is added once at the end.
  double width = 0.0;
  double rowStart = look.padding;
  double titleWidth = 0.0;
  for (const QString& line : layout.titleLines) titleWidth = std::max(titleWidth, metrics.horizontalAdvance(line));
  double entriesWidth = 0.0;
  for (std::size_t c = 0; c < textWidths.size(); ++c)
    entriesWidth += look.swatchLength + look.swatchToText + textWidths[c] + (c > 0 ? look.columnGap : 0.0);
  // Entries share the title's row only if neither needs a second row and both fit side by side
  // with a gap. Without a title the flag has no effect.
  const bool oneRow = key.entries.size() <= static_cast<std::size_t>(columns) && layout.titleLines.size() <= 1 &&
                      titleWidth + look.columnGap + entriesWidth <= inside;
  if (!layout.titleLines.isEmpty()) {
    layout.titleAt = {look.padding, top};
    width = titleWidth;
    if (oneRow)
      rowStart += width + look.columnGap;
    else
      top += lineHeight * static_cast<double>(layout.titleLines.size()) + look.rowGap;
  }
  double x = rowStart;
  double rowHeight = lineHeight;
  for (std::size_t i = 0; i < key.entries.size(); ++i) {
    const std::size_t column = i % static_cast<std::size_t>(columns);
    if (column == 0) {
      x = rowStart;
      rowHeight = lineHeight;
    }
    // The line sits beside the entry's first text line. A whole-pixel middle lets the 2 px pen
    // cover exactly two pixel rows: top 3 and height 15 give 10.5, rounded to 11.
    const double middle = std::round(top + lineHeight / 2.0);
    layout.swatches.emplace_back(x, middle, x + look.swatchLength, middle);
    layout.textsAt.emplace_back(x + look.swatchLength + look.swatchToText, top);
    // The entry with the most lines sets the height of its whole row.
    rowHeight = std::max(rowHeight, lineHeight * static_cast<double>(layout.entryLines[i].size()));
    x += look.swatchLength + look.swatchToText + textWidths[column];
    // Measured before the column gap is added, so no gap trails the last column.
    width = std::max(width, x - look.padding);
    x += look.columnGap;
    // The second condition closes a last row that has fewer entries than columns.
    if (column + 1 == static_cast<std::size_t>(columns) || i + 1 == key.entries.size()) top += rowHeight + look.rowGap;
  }
  // The last row added a gap too, which is taken off again. Rounding up keeps the frame from
  // cutting into the texts.
  layout.size = QSizeF(std::ceil(width + 2 * look.padding), std::ceil(top - look.rowGap + look.padding));
  return layout;
}

// `layout` must come from LayOutKey with the same key and font: its vectors are indexed by the
// key's entries, and line spacing is measured again from `font`.
void DrawKey(QPainter& painter, const ChartKey& key, const KeyLayout& layout, const QPointF& at, const QFont& font) {
  if (key.empty()) return;
  const KeyLook& look = kKeyLook;
  painter.save();
  painter.translate(at);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(look.frame), 1.0));
  painter.setBrush(QColor(look.background));
  // A 1 px outline reaches one pixel past the rectangle's right and bottom, so a 50 x 20 key is
  // drawn as 49 x 19 to stay within its size.
  painter.drawRect(QRectF(QPointF(0.0, 0.0), layout.size).adjusted(0.0, 0.0, -1.0, -1.0));
  painter.setFont(font);
  painter.setPen(QColor(look.text));
  const QFontMetricsF metrics(font);
  // drawText takes the baseline, while the layout stores top-left corners.
  const auto textAt = [&](const QPointF& topLeft) { return topLeft + QPointF(0.0, metrics.ascent()); };
  const auto drawLines = [&](const QPointF& topLeft, const QStringList& lines) {
    for (qsizetype l = 0; l < lines.size(); ++l)
      painter.drawText(textAt(topLeft + QPointF(0.0, metrics.height() * static_cast<double>(l))), lines[l]);
  };
  drawLines(layout.titleAt, layout.titleLines);
  for (std::size_t i = 0; i < key.entries.size(); ++i) drawLines(layout.textsAt[i], layout.entryLines[i]);
  for (std::size_t i = 0; i < key.entries.size(); ++i) {
    QPen pen(ToQColor(key.entries[i].colour), look.swatchWidth, key.entries[i].dashed ? Qt::DashLine : Qt::SolidLine);
    // The default square cap would lengthen each dash by half the pen's width at both ends and
    // fill the gaps.
    pen.setCapStyle(Qt::FlatCap);
    // The pattern counts in pen widths: at 2 px it is 4 on, 2 off, 4 on, which makes up the 10 px
    // line.
    if (key.entries[i].dashed) pen.setDashPattern({2.0, 1.0});  // two dashes fit the short line
    painter.setPen(pen);
    painter.drawLine(layout.swatches[i]);
  }
  painter.restore();
}

bool SegmentMeetsRect(const QPointF& a, const QPointF& b, const QRectF& rect) {
  // Liang-Barsky: clip the parameter range [0, 1] of a + t (b - a) by the four edges.
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const std::array<std::pair<double, double>, 4> edges = {
      {{-dx, a.x() - rect.left()}, {dx, rect.right() - a.x()}, {-dy, a.y() - rect.top()}, {dy, rect.bottom() - a.y()}}};
  // Each pair states p * t <= q for one edge. Negative p means the segment enters there and raises
  // t0, positive p means it leaves and lowers t1. For x from -5 to 15 across a rectangle 0 .. 10,
  // t0 = 5 / 20 = 0.25 and t1 = 15 / 20 = 0.75, so they meet.
  for (const auto& [p, q] : edges) {
    // Also covers a segment of zero length, which becomes a plain test of the point against all
    // four edges.
    if (p == 0.0) {
      if (q < 0.0) return false;  // parallel to the edge and outside it
      continue;
    }
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    // Strictly greater, so touching an edge or corner in a single point still counts as meeting.
    if (t0 > t1) return false;
  }
  return true;
}

QRectF QuietCorner(const QSizeF& size, const QRectF& plot, std::span<const QPolygonF* const> polylines) {
  const double inset = kKeyInset;
  const std::array<QPointF, 4> corners = {
      QPointF(plot.right() - inset - size.width(), plot.top() + inset),
      QPointF(plot.left() + inset, plot.top() + inset),
      QPointF(plot.right() - inset - size.width(), plot.bottom() - inset - size.height()),
      QPointF(plot.left() + inset, plot.bottom() - inset - size.height()),
  };
  QRectF best;
  int fewest = -1;
  // The order is the preference: the first free corner returns at once, and on a tie the earlier
  // one stays.
  for (const QPointF& corner : corners) {
    const QRectF rect(QPointF(std::round(corner.x()), std::round(corner.y())), size);
    // A line's pen reaches a pixel beyond its path; two more keep it off the frame.
    const QRectF reach = rect.adjusted(-kKeyClearance, -kKeyClearance, kKeyClearance, kKeyClearance);
    // Counts segments rather than lines, so one finely sampled curve can outweigh several coarse
    // ones.
    int crossings = 0;
    for (const QPolygonF* line : polylines) {
      const QPolygonF& polyline = *line;
      for (qsizetype i = 0; i + 1 < polyline.size(); ++i)
        if (SegmentMeetsRect(polyline[i], polyline[i + 1], reach)) ++crossings;
      // A lone point forms no segment and would otherwise go unnoticed.
      if (polyline.size() == 1 && reach.contains(polyline.front())) ++crossings;
    }
    if (crossings == 0) return rect;
    if (fewest < 0 || crossings < fewest) {
      fewest = crossings;
      best = rect;
    }
  }
  return best;
}

}  // namespace ke::ui
