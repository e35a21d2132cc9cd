// SPDX-License-Identifier: MIT
#pragma once

// A chart's key: a small framed box naming what the colours mean, in the label font,
// laid out once per change of its entries or font and placed in the corner of the plot
// that the drawn lines leave free.
//
//   +--------------------------+      a title line, then the entries in rows of
//   | Зоны Френеля             |      `columns`, each a short line in the entry's
//   | — 1  — 2  — 3  — 4  — 5  |      colour (dashed where the curve is) and its text
//   | — 6  — 7  — 8            |
//   +--------------------------+
//
//   +-----------------------------------+   entries that fit one row take the title
//   | Зоны: — 1  — 2  — 3  — 4  — 5     |   at its start
//   +-----------------------------------+
//
// A key never grows wider than the room it is given (the plot): a text too long for it is
// broken between words onto further lines, its entry's line beside the first.

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <limits>
#include <span>
#include <vector>

#include "calc/colour.h"

class QFontMetricsF;
class QPainter;

namespace ke::ui {

struct KeyEntry {
  Colour colour;
  QString text;
  bool dashed = false;

  friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

struct ChartKey {
  QString title;  // empty: no title line
  std::vector<KeyEntry> entries;
  int columns = 1;

  bool empty() const { return entries.empty(); }
  friend bool operator==(const ChartKey&, const ChartKey&) = default;
};

// The key's parts relative to its top-left corner.
struct KeyLayout {
  QSizeF size;  // the frame
  QPointF titleAt;
  std::vector<QLineF> swatches;         // one per entry
  std::vector<QPointF> textsAt;         // top-left of each entry's text
  QStringList titleLines;               // the title as broken to fit
  std::vector<QStringList> entryLines;  // each entry's text as broken to fit
};

// `maxWidth`: the widest the frame may be (no bound: infinity).
KeyLayout LayOutKey(const ChartKey& key, const QFont& font, double maxWidth = std::numeric_limits<double>::infinity());

// `text` broken between words into lines no wider than `width` (a word wider than that
// alone on its line, broken between characters).
QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, double width);

// Draws the laid-out key with its top-left corner at `at`.
void DrawKey(QPainter& painter, const ChartKey& key, const KeyLayout& layout, const QPointF& at, const QFont& font);

// The gap between the plot's edges and the key.
inline constexpr double kKeyInset = 4.0;

// Where a key of `size` goes in `plot`: the first of its corners (top right, top left,
// bottom right, bottom left, each kKeyInset in from the edges) that no segment of
// `polylines` enters; if every corner is crossed, the one crossed by the fewest.
QRectF QuietCorner(const QSizeF& size, const QRectF& plot, std::span<const QPolygonF* const> polylines);

// Whether the segment a..b has a point inside or on `rect`.
bool SegmentMeetsRect(const QPointF& a, const QPointF& b, const QRectF& rect);

}  // namespace ke::ui
