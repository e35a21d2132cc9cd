// SPDX-License-Identifier: MIT
#pragma once

// Strokes polylines of one constant width onto a raster image with exact area coverage:
// each pixel takes the pen's colour in proportion to the part of its square that the
// stroke covers. The stroke is the outline a wide pen with flat caps and bevel joins
// gives: along each side of the polyline at half the width, each outer corner cut by a
// straight bevel, each inner side passing through the corner's point (so that the inside
// of a bend is covered twice, never left open), the two ends cut square; at a turn of
// under two degrees both sides' lines simply meet (a bevel's tip, too small to tell). A
// pixel's coverage is the area of its square inside the outline counted with the outline's
// winding, its magnitude taken and capped at one; that is the fill of the outline with
// the non-zero rule.
//
// The outline's edges go into cells, one per pixel an edge passes through, each holding
// the signed area the edge leaves on its right within the pixel and the height of the
// edge there (its cover); a row's coverage is then the running sum of the covers left of
// a pixel plus the pixel's own area. Only cells are visited, so a thin line costs its
// length, not the area around it. The outline's corners are taken to 256ths of a device
// pixel and the cells summed in integers, exactly: the same edges give the same pixels
// whatever the clip, and the rows are filled a band of them at a time, so that the cells
// and the image's rows of a band stay in the cache for every polyline drawn over them.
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

#include "ui/chart_view/frame_runs.h"

namespace ke::ui {

class PolylineRaster {
 public:
  // Strokes `points` (device pixels, in order) `width` device pixels wide in the opaque
  // `colour` over `image` (ARGB32 premultiplied or RGB32), changing only pixels inside
  // `clip` (within the image). Points at the same place as the one before them are left
  // out; fewer than two distinct points draw nothing.
  void stroke(QImage& image, const QRect& clip, std::span<const QPointF> points, double width, QRgb colour);

  // The same for several polylines, each over those before it, gathered between begin()
  // and finish() and drawn together a band of rows at a time: the pixels of stroking them
  // one after another, with each band of the image read once for all of them.
  // With `under` (the runs of an image of the same size), the image is first made a copy
  // of it, also a band at a time, just before the band is drawn; finish() copies the rest.
  // The image may be a view of part of a larger image (rows a stride apart).
  void begin(QImage& image, const QRect& clip, const FrameRuns* under = nullptr);
  void add(std::span<const QPointF> points, double width, QRgb colour);
  void finish();

 private:
  // Coordinates in 256ths of a device pixel. A cell's `cover` is the height (in 256ths) the
  // edges cross it by, signed by their direction; its `area` their height times the part
  // of the pixel right of them, in 1 / (256 × 512) of the pixel's square. A pixel's
  // coverage in 256ths is then |512 × (the covers left of it) + its area| / 512.
  struct Cell {
    std::int32_t area;
    std::int32_t cover;
  };
  // An edge of the outline in 256ths, downwards (y0 < y1), `sign` its direction (+1 down),
  // and the polyline it outlines.
  struct Edge {
    std::int32_t x0, y0, x1, y1;
    int sign;
    int stroke;
  };
  // The clip's rows are filled in bands of this many, so that the cells of a band stay in
  // the cache from the edges' walk to the fill.
  static constexpr int kBandRows = 16;

  template <bool kLeft>
  void addSide();
  void addEdge(QPointF from, QPointF to);
  void addFixedEdge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void walkEdge(const Edge& edge);
  void addRowPiece(int row, std::int64_t xa, std::int64_t xb, int height);
  void addCells(int row, int fromColumn, int toColumn);
  void fillBand(QImage& image, QRgb colour);
  // Copies `under_` into the image up to row `end` (exclusive).
  void copyUnder(QImage& image, int end);

  QImage* image_ = nullptr;
  const FrameRuns* under_ = nullptr;
  int copiedRows_ = 0;  // the rows of the image copied from `under_`
  QRect clip_;
  std::vector<QPointF> points_, normals_, outline_;
  // The colours of the polylines gathered, and the edges of their outlines: in each band of
  // the clip's rows they cross (the first `bands_`), polyline by polyline; how many in all.
  std::vector<QRgb> colours_;
  std::vector<std::vector<Edge>> bandEdges_;
  int bands_ = 0, edgeCount_ = 0;
  // The current band: its first row (device pixels) and its height.
  int bandTop_ = 0, bandRows_ = 0;
  // The image's pixel at the band's first row and the clip's left column, and the
  // pixels from one row to the next.
  const QRgb* bandPixels_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  // The cells of the band, row by row: column c of the clip at c + 1, the cover of all
  // left of it at 0. All zero between bands (the fill clears what it reads).
  std::vector<Cell> cells_;
  int columns_ = 0, words_ = 0;
  // A bit for each column of a row that may hold a cell, and each row's lowest and highest
  // such column.
  std::vector<std::uint64_t> bits_;
  std::vector<int> rowLow_, rowHigh_;
};

}  // namespace ke::ui
