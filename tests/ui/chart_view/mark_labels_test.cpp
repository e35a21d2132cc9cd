// SPDX-License-Identifier: MIT
// Where the labels of marks go, on plots of their own: beside their lines, off the lines
// drawn there, a row lower or on the other side, beside another line with a leader, off
// the key and apart from each other; over the lines only where no place is free of them.
#include <QTest>
#include <vector>

#include "ui/chart_view/mark_labels.h"

using ke::ui::DrawnLine;
using ke::ui::MarkLabelRequest;

namespace {

struct Case {
  const char* name;
  std::vector<MarkLabelRequest> labels;
  std::vector<QPolygonF> drawn;  // each drawn with a pen of one pixel
  QRectF key;
  std::vector<QRectF> expected;
};

// The plot 300 × 200 from the origin, labels 10 pixels high: row r at y 2 + 13 r.
const QRectF kPlot(0.0, 0.0, 300.0, 200.0);
constexpr double kHeight = 10.0;

MarkLabelRequest Label(double line, double width, int row, bool left) { return {line, {width, kHeight}, row, left}; }
QPolygonF Across(double y) { return QPolygonF{QPointF(0.0, y), QPointF(300.0, y)}; }
QPolygonF Down(double x) { return QPolygonF{QPointF(x, 0.0), QPointF(x, 200.0)}; }

// Horizontal lines every 5 pixels down the whole plot: no place is free of them.
std::vector<QPolygonF> Hatching() {
  std::vector<QPolygonF> lines;
  for (double y = 0.0; y <= 200.0; y += 5.0) lines.push_back(Across(y));
  return lines;
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class MarkLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void placed_data() {
    QTest::addColumn<Case>("c");
    const std::vector<Case> cases = {
        {"alone: its row, its side", {Label(100, 40, 0, true)}, {}, {}, {{58, 2, 40, 10}}},
        {"a curve across its row: the next row", {Label(100, 40, 0, true)}, {Across(7)}, {}, {{58, 15, 40, 10}}},
        // A pen's half width and a pixel's edge away: still over it.
        {"a curve just under its row", {Label(100, 40, 0, true)}, {Across(12.9)}, {}, {{58, 15, 40, 10}}},
        {"a line down its side: the other side", {Label(100, 40, 0, true)}, {Down(70)}, {}, {{102, 2, 40, 10}}},
        {"no place free of the lines: its own, over them",
         {Label(100, 40, 0, true)},
         Hatching(),
         {},
         {{58, 2, 40, 10}}},
        {"its own line drawn beside it", {Label(100, 40, 0, true)}, {Down(100)}, {}, {{58, 2, 40, 10}}},
        // Its own side leaves the plot, its other side crosses the next mark's line.
        {"beside the next line, with a leader",
         {Label(40, 60, 0, false), Label(60, 10, 5, true)},
         {},
         {},
         {{62, 2, 60, 10}, {48, 67, 10, 10}}},
        // The second's own side would end 2 pixels before the first.
        {"two on one row: 3 pixels apart",
         {Label(100, 40, 0, true), Label(40, 14, 0, false)},
         {},
         {},
         {{58, 2, 40, 10}, {24, 2, 14, 10}}},
        // The first's leader runs from x 40 to 62 on row 0, where the second would fit.
        {"a leader's row kept clear",
         {Label(40, 60, 0, false), Label(60, 10, 0, true)},
         {},
         {},
         {{62, 2, 60, 10}, {48, 15, 10, 10}}},
        {"the key's corner: rows under it, 3 pixels apart",
         {Label(250, 40, 0, true)},
         {},
         {180, 0, 120, 30},
         {{208, 41, 40, 10}}},
        {"the key kept clear even over the lines",
         {Label(250, 40, 0, true)},
         Hatching(),
         {180, 0, 120, 30},
         {{208, 41, 40, 10}}},
    };
    for (const Case& c : cases) QTest::newRow(c.name) << c;
  }
  void placed() {
    QFETCH(Case, c);
    std::vector<DrawnLine> drawn;
    for (const QPolygonF& line : c.drawn) drawn.push_back({&line, 1.0});
    const std::vector<QRectF> rects = ke::ui::PlaceMarkLabels(c.labels, {kPlot, drawn, c.key});
    QCOMPARE(rects, c.expected);
  }

  // A pen reaches half its width, and the antialiased edge half a pixel more.
  void drawnLineReach() {
    const QPolygonF line = Across(20.0);
    const QRectF above(0.0, 0.0, 10.0, 18.0);  // 2 pixels above the line's path
    QVERIFY(!ke::ui::MeetsDrawnLine(above, {&line, 1.0}));
    QVERIFY(!ke::ui::MeetsDrawnLine(above, {&line, 2.9}));
    QVERIFY(ke::ui::MeetsDrawnLine(above, {&line, 3.0}));
    const QPolygonF point{QPointF(5.0, 19.0)};
    QVERIFY(ke::ui::MeetsDrawnLine(above, {&point, 1.0}));
  }
};

QTEST_APPLESS_MAIN(MarkLabelsTest)
#include "mark_labels_test.moc"
