// SPDX-License-Identifier: MIT
#pragma once

// Strokes polylines of one constant width onto a raster image with exact area coverage:
// each pixel takes the pen's colour in proportion to the part of its square that the
// stroke covers. The stroke is the outline a wide pen with flat caps and bevel joins
// gives: along each side of the polyline at half the width, each outer corner cut by a
// straight bevel, each inner side passing through the corner's point (so that the inside
// of a bend is covered twice, never left open; a turn of under two degrees joins straight
// there too), the two ends cut square. A pixel's
// coverage is the area of its square inside the outline counted with the outline's
// winding, its magnitude taken and capped at one; that is the fill of the outline with
// the non-zero rule.
//
// The outline's edges go into cells, one per pixel an edge passes through, each holding
// the signed area the edge leaves on its right within the pixel and the height of the
// edge there (its cover); a row's coverage is then the running sum of the covers left of
// a pixel plus the pixel's own area. Only cells are stored and visited, so a thin line
// costs its length, not the area around it.
//
//   a horizontal stroke 3 px wide from (0.5, 10) to (4.5, 10), device pixels, covers
//   y 8.5..11.5 and x 0.5..4.5:
//     rows 8 and 11: columns 0..4 covered 0.25 0.5 0.5 0.5 0.25
//     rows 9 and 10: columns 0..4 covered 0.5  1   1   1   0.5
//
// Coverage is taken to 256 levels (the full square is 255) and the colour blended onto
// the pixel by the source-over rule in premultiplied 8-bit arithmetic, rounded per channel.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <span>
#include <vector>

namespace ke::ui {

class PolylineRaster {
 public:
  // Strokes `points` (device pixels, in order) `width` device pixels wide in the opaque
  // `colour` over `image` (ARGB32 premultiplied or RGB32), changing only pixels inside
  // `clip` (within the image). Points at the same place as the one before them are left
  // out; fewer than two distinct points draw nothing.
  void stroke(QImage& image, const QRect& clip, std::span<const QPointF> points, double width, QRgb colour);

 private:
  struct Cell {
    int x;
    float area;   // the coverage the edges give the pixel itself
    float cover;  // the winding they add to every pixel right of it
  };

  void addSide(double side);
  void addEdge(QPointF from, QPointF to);
  void addRowPiece(int row, double xa, double ya, double xb, double yb, double sign);
  void addCell(int row, int x, double area, double cover);
  void fillRows(QImage& image, QRgb colour);

  QRect clip_;
  // The cells of each row of the clip, and the rows that have any.
  std::vector<std::vector<Cell>> rows_;
  int firstRow_ = 0, lastRow_ = -1;
  std::vector<QPointF> points_, normals_, outline_;
  // One row's cells gathered by column (one to the right; column 0 holds the cover of all
  // left of the clip), and a bit for each column that has one.
  std::vector<float> rowArea_, rowCover_;
  std::vector<std::uint64_t> rowBits_;
};

}  // namespace ke::ui
