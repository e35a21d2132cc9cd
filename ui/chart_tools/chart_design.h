// SPDX-License-Identifier: MIT
#pragma once

// The window-side rows of the chart catalogue (charts/chart_catalogue.h): for each chart
// its design name, its place in the window's design, its series' names and pens, its
// fixed axes if any, its axis titles, the items of its menu, its readout, and its cell,
// which gives its share of the room the window gains when it grows and its slot on the
// report page. The window, its chart tools and the report
// page all read these rows, so a new chart is a row here, a row of the catalogue, its
// builder and its readout.
//
//   chart    name     place (x, y, w, h)     menu              grows          report slot
//   Chart1   Chart1   272,  32, 608, 300     with the key      right, down½   the page's width
//   Chart2   Chart2   272, 336, 300, 300     no key            right½, down½  left square
//   Chart3   Chart3   580, 336, 300, 300     with the key      right½, down½  right square

#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>

#include "calc/colour.h"
#include "charts/chart_catalogue.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_view/chart_axis.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"

namespace ke::ui::design {

struct Rect {
  int x, y, w, h;
};

// The charts; their places 13 to 15 in the focus order are never taken.
// Index i of a chart's table is series i of the chart and of its member array.
struct SeriesDesign {
  std::string_view name;
  SeriesPen pen;
};

inline constexpr SeriesPen Solid(Colour colour, int width = 1) { return {colour, width, false}; }
inline constexpr SeriesPen Dashed(Colour colour) { return {colour, 1, true}; }

inline constexpr std::array<SeriesDesign, kChart1SeriesCount> kChart1Series = {{
    {"Series1", Solid(clNone, 3)},  // the obstacle marker
    {"Series2", Solid(clGreen)},   {"Series3", Solid(clYellow)},  {"Series4", Solid(clBlue)},
    {"Series5", Solid(clGray)},    {"Series6", Solid(clFuchsia)}, {"Series30", Solid(clTeal)},
    {"Series31", Solid(clNavy)},   {"Series32", Solid(clMaroon)}, {"Series33", Solid(clLime)},
    {"Series34", Solid(clOlive)},  {"Series35", Solid(clPurple)}, {"Series36", Solid(clSilver)},
    {"Series37", Solid(clAqua)},   {"Series38", Solid(clBlack)},  {"Series39", Solid(clRed)},
    {"Series40", Solid(clRed)},    {"Series41", Solid(clRed)},    {"Series42", Solid(clRed)},
    {"Series43", Solid(clRed)},    {"Series44", Solid(clRed)},
}};

inline constexpr std::array<SeriesDesign, kChart2SeriesCount> kChart2Series = {{
    {"Series7", Solid(clRed, 2)},  // the obstacle's top edge
    {"Series8", Solid(clGreen)},   {"Series9", Solid(clYellow)},  {"Series10", Solid(clBlue)},
    {"Series11", Solid(clWhite)},  {"Series12", Solid(clGray)},   {"Series13", Solid(clRed)},
    {"Series14", Solid(clTeal)},   {"Series15", Solid(clNavy)},   {"Series16", Solid(clMaroon)},
    {"Series17", Solid(clLime)},   {"Series18", Solid(clOlive)},  {"Series19", Solid(clFuchsia)},
    {"Series22", Solid(clPurple)}, {"Series23", Solid(clSilver)}, {"Series24", Solid(clAqua)},
    {"Series25", Solid(clBlack)},  {"Series26", Solid(clRed)},    {"Series27", Solid(clRed)},
    {"Series28", Solid(clRed)},    {"Series29", Solid(clRed)},
}};

inline constexpr std::array<SeriesDesign, kChart3SeriesCount> kChart3Series = {{
    {"Series20", Solid(clRed, 3)},   // the markers of the current case
    {"Series46", Solid(clGreen)},    // the attenuation curve
    {"Series21", Dashed(clYellow)},  // the reference lines
    {"Series45", Dashed(clBlue)},
}};

// Chart3's fixed axes.
inline constexpr FixedAxis kChart3AxisX = {-4.0, 0.7, 0.5};
inline constexpr FixedAxis kChart3AxisY = {0.2, 1.2, 0.1};
struct FixedAxes {
  FixedAxis x, y;
};
inline constexpr FixedAxes kChart3Axes = {kChart3AxisX, kChart3AxisY};

// The menus: a chart that carries a key (Chart1 the zones', Chart3 the curves') can hide it.
inline constexpr std::array<ChartAction, 5> kMenuWithoutKey = {ChartAction::CopyImage, ChartAction::SaveImage,
                                                               ChartAction::CopyData, ChartAction::SaveData,
                                                               ChartAction::RestoreAxes};
inline constexpr std::array<ChartAction, 6> kMenuWithKey = {ChartAction::CopyImage,   ChartAction::SaveImage,
                                                            ChartAction::CopyData,    ChartAction::SaveData,
                                                            ChartAction::RestoreAxes, ChartAction::ShowKey};

// A chart's cell in the grid of charts: two rows, two columns. The window shares the room
// it gains as it grows between the rows and between the columns in the ratio of their
// designed sizes; the report page gives the first row the page's width and the second
// row's charts squares at its two sides.
inline constexpr int kChartGridRows = 2;
inline constexpr int kChartGridColumns = 2;
struct ChartCell {
  int row, column, columns;  // columns: how many it spans
};

// The axis titles, translated in the context "ChartTools": each axis with its unit;
// Chart1's says that its metres run from the middle of the path, while r and z0 are
// typed in kilometres.
struct AxisTitles {
  const char* x;
  const char* y;
};

// The readouts (chart_readout.h) as rows take them.
inline constexpr ChartReadout kLongitudinalReadout = [](const LineChart& chart, const QPointF& position,
                                                        const ChartReadoutContext& context) {
  return LongitudinalReadout(chart, position, context.zones);
};
inline constexpr ChartReadout kCrossSectionReadout = [](const LineChart& chart, const QPointF& position,
                                                        const ChartReadoutContext& context) {
  return CrossSectionReadout(chart, position, context.zones);
};
inline constexpr ChartReadout kAttenuationReadout = [](const LineChart& chart, const QPointF& position,
                                                       const ChartReadoutContext& context) {
  return AttenuationReadout(chart, position, context.attenuation);
};

// Row i is the chart whose id is i; its title is the catalogue's.
struct ChartDesign {
  ChartId id;
  std::string_view name;
  Rect rect;
  std::span<const SeriesDesign> series;  // as many as the catalogue gives the chart
  const FixedAxes* axes;                 // nullptr: axes that follow the points
  AxisTitles axisTitles;
  std::span<const ChartAction> menu;
  ChartReadout readout;
  ChartCell cell;
};

inline constexpr std::array<ChartDesign, charts::kChartCount> kCharts = {{
    {ChartId::LongitudinalSection,
     "Chart1",
     {272, 32, 608, 300},
     kChart1Series,
     nullptr,
     {QT_TRANSLATE_NOOP("ChartTools", "z, м — от середины трассы (r и z0 заданы в км)"),
      QT_TRANSLATE_NOOP("ChartTools", "y, м — над линией прямой видимости")},
     kMenuWithKey,
     kLongitudinalReadout,
     {0, 0, 2}},
    {ChartId::CrossSection,
     "Chart2",
     {272, 336, 300, 300},
     kChart2Series,
     nullptr,
     {QT_TRANSLATE_NOOP("ChartTools", "x, м — в плоскости препятствия"), QT_TRANSLATE_NOOP("ChartTools", "y, м")},
     kMenuWithoutKey,
     kCrossSectionReadout,
     {1, 0, 1}},
    {ChartId::Attenuation,
     "Chart3",
     {580, 336, 300, 300},
     kChart3Series,
     &kChart3Axes,
     {QT_TRANSLATE_NOOP("ChartTools", "приведенная величина просвета"),
      QT_TRANSLATE_NOOP("ChartTools", "множитель ослабления, раз")},
     kMenuWithKey,
     kAttenuationReadout,
     {1, 1, 1}},
}};

constexpr const ChartDesign& ChartDesignOf(ChartId id) { return kCharts[static_cast<std::size_t>(id)]; }

constexpr bool ChartRowsInIdOrder() {
  for (std::size_t i = 0; i < kCharts.size(); ++i) {
    if (static_cast<std::size_t>(kCharts[i].id) != i) return false;
    if (kCharts[i].series.size() != static_cast<std::size_t>(charts::ChartEntryOf(kCharts[i].id).seriesCount))
      return false;
    const ChartCell& cell = kCharts[i].cell;
    if (cell.row < 0 || cell.row >= kChartGridRows || cell.column < 0 || cell.columns < 1 ||
        cell.column + cell.columns > kChartGridColumns)
      return false;
  }
  return true;
}
static_assert(ChartRowsInIdOrder());

}  // namespace ke::ui::design
