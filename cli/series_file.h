// SPDX-License-Identifier: MIT
#pragma once

// The chart points of a case as CSV: every point of every series, as the charts draw them
// (each series in ascending X, ties in the order of addition), one line each:
//   chart,series,x,y,colour
//   longitudinal,0,50000,-50,black
// chart is longitudinal (Chart1), cross-section (Chart2) or attenuation (Chart3); series
// is the index within the chart; x and y are the shortest texts that read back as the
// same doubles; colour is the point's colour by its name (black, maroon, green, olive,
// navy, purple, teal, gray, silver, red, lime, yellow, blue, fuchsia, aqua, white), or
// #rrggbb for any other.

#include <string>
#include <string_view>

#include "calc/colour.h"
#include "charts/series_target.h"
#include "command/recorded_view.h"

namespace ke::cli {

std::string ColourName(Colour colour);

void AppendSeriesCsv(std::string& out, const RecordedView& view);

}  // namespace ke::cli
