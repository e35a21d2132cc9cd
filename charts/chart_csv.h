// SPDX-License-Identifier: MIT
#pragma once

// A chart's series as CSV text, one row a point, for a spreadsheet or a script:
//
//   series,role,x_m,y_m                      header (column names per chart, units in them)
//   0,obstacle,-164.31676725158468,-50       series index, what the series is, X, Y
//   2,zone 1 lower,164.29174101212993,-2.86772300632947
//
// Rows follow the series in index order and, inside a series, its points in ascending X
// (the order the chart joins them in). Empty series give no rows; a chart with no points
// gives the header alone. Lines end in '\n'; no field needs quoting (the roles hold no
// comma, quote or line break).
//
// Numbers are the shortest text that reads back as the same double (std::to_chars
// without a precision): "0.1", not "0.10000000000000001"; "1e-05" where exponent form is
// shorter. Reading a row back with strtod or any IEEE-correct parser gives the point the
// chart draws, bit for bit, and the text never depends on the locale ('.' decimals even
// where the window shows ',').
//
// Roles, in English so the text stays plain ASCII (a CSV file without a byte-order mark
// opens the same in every spreadsheet):
//   Chart1, Chart2  0 "obstacle"; n "zone n upper"; NF + n "zone n lower" (n = 1..NF)
//   Chart3          0 "markers"; 1 "curve"; 2 "reference +sqrt2"; 3 "reference -sqrt2"; and
//                   in the window, while they are drawn, 4 "exact" and 5 "itu-r p.526"

#include <span>
#include <string>
#include <string_view>

#include "charts/series.h"
#include "charts/series_target.h"

namespace ke::charts {

// Appends the shortest text of `value` that reads back as the same double, as every
// number of the CSV text is written ("0.1", "1e-05").
void AppendCsvNumber(std::string& out, double value);

// The header line of a chart's CSV text, without its line end.
std::string_view CsvHeader(ChartId chart);

// The role of series `index` of `chart` when `zoneCount` zones are drawn ("zone 3 upper").
// A zone-chart index past 2 * zoneCount, or an index past Chart3's four, is "unused".
std::string SeriesRole(ChartId chart, int index, int zoneCount);

// The number of zones the series of Chart1 or Chart2 were filled with, read from which
// zone series hold points: a completed stage fills series 1..2NF; a stage that ended
// early at zone m (its radius failed before any of its points) fills 1..m-1 and
// NF+1..NF+m-1, and the gap tells NF. No zone series with points: 0.
int ZoneCountOf(std::span<const Series> series);

// The CSV text of a chart's series (series[i] is series i of the chart), with the zone
// count of Chart1 and Chart2 read by ZoneCountOf or given.
std::string ChartCsv(ChartId chart, std::span<const Series> series);
std::string ChartCsv(ChartId chart, std::span<const Series> series, int zoneCount);

}  // namespace ke::charts
