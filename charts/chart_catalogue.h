// SPDX-License-Identifier: MIT
#pragma once

// The catalogue of the charts: one row a chart, in design order, with what every list of
// charts needs. A new chart is a row here, its builder, its design row and its readout.
//
//   id                    series  of the case    key              title
//   LongitudinalSection   21      21             "longitudinal"   "Продольное сечение"
//   CrossSection          21      21             "cross-section"  "Поперечное сечение"
//   Attenuation            4       2             "attenuation"    "Множитель ослабления"
//
// Compute empties every series of every chart before it draws; Clear leaves Chart3's
// reference lines (series 2 and 3), which are the same for every case.
//
// The key names the chart in file names and in the command line's series CSV; it is
// plain lower-case ASCII with '-' between words. The title is the window's Russian text,
// translated by the window in the context "MainWindow".

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/translation_mark.h"
#include "charts/series_target.h"

namespace ke::charts {

struct ChartEntry {
  ChartId id;
  int seriesCount;
  // The first this many series draw the case (Clear empties them, the kept case copies
  // them); the rest, Chart3's reference lines, are the same for every case.
  int caseSeries;
  std::string_view key;
  std::string_view csvHeader;  // the header line of the chart's CSV text (chart_csv.h)
  std::string_view title;
};

inline constexpr int kChartCount = 3;

inline constexpr std::array<ChartEntry, kChartCount> kChartCatalogue = {{
    {ChartId::LongitudinalSection, kChart1SeriesCount, kChart1SeriesCount, "longitudinal", "series,role,z_m,y_m",
     KE_TRANSLATE_NOOP("MainWindow", "Продольное сечение")},
    {ChartId::CrossSection, kChart2SeriesCount, kChart2SeriesCount, "cross-section", "series,role,x_m,y_m",
     KE_TRANSLATE_NOOP("MainWindow", "Поперечное сечение")},
    {ChartId::Attenuation, kChart3SeriesCount, 2, "attenuation", "series,role,reduced_clearance,attenuation_factor",
     KE_TRANSLATE_NOOP("MainWindow", "Множитель ослабления")},
}};

// Row i is the chart whose id is i, so a chart's row is found by its id.
constexpr bool CatalogueInIdOrder() {
  for (std::size_t i = 0; i < kChartCatalogue.size(); ++i) {
    if (static_cast<std::size_t>(kChartCatalogue[i].id) != i) return false;
  }
  return true;
}
static_assert(CatalogueInIdOrder());
constexpr bool CaseSeriesWithinSeries() {
  for (const ChartEntry& entry : kChartCatalogue) {
    if (entry.caseSeries < 0 || entry.caseSeries > entry.seriesCount) return false;
  }
  return true;
}
static_assert(CaseSeriesWithinSeries());

constexpr const ChartEntry& ChartEntryOf(ChartId chart) { return kChartCatalogue[static_cast<std::size_t>(chart)]; }

// The ids in design order, for loops over every chart.
inline constexpr std::array<ChartId, kChartCount> kChartIds = {ChartId::LongitudinalSection, ChartId::CrossSection,
                                                               ChartId::Attenuation};

}  // namespace ke::charts
