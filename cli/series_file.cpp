// SPDX-License-Identifier: MIT
#include "cli/series_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "charts/chart_catalogue.h"

namespace ke::cli {
namespace {

// Turns the points recorded for the charts into CSV text at the end of a caller's string.
// AppendSeriesCsv goes through the catalogue's charts, their series and the points of each, one
// row a point, with AppendDouble writing the coordinates and ColourName the colour. The name table
// is searched before the hex form is used, and nothing is kept between calls.
struct NamedColour {
  Colour colour;
  std::string_view name;
};

constexpr std::array<NamedColour, 17> kColourNames = {{
    {clBlack, "black"},
    {clMaroon, "maroon"},
    {clGreen, "green"},
    {clOlive, "olive"},
    {clNavy, "navy"},
    {clPurple, "purple"},
    {clTeal, "teal"},
    {clGray, "gray"},
    {clSilver, "silver"},
    {clRed, "red"},
    {clLime, "lime"},
    {clYellow, "yellow"},
    {clBlue, "blue"},
    {clFuchsia, "fuchsia"},
    {clAqua, "aqua"},
    {clWhite, "white"},
    {clNone, "none"},
}};

void AppendDouble(std::string& out, double value) {
  char text[32];
  // std::to_chars ignores the locale, so no decimal comma can split a column; the shortest text of
  // a double takes at most 24 characters, and no NUL follows it.
  const std::to_chars_result result = std::to_chars(std::begin(text), std::end(text), value);
  out.append(text, result.ptr);
}

}  // namespace

std::string ColourName(Colour colour) {
  for (const NamedColour& named : kColourNames) {
    if (named.colour == colour) return std::string(named.name);
  }
  // Exactly '#', six hex digits and the NUL, for components up to 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

void AppendSeriesCsv(std::string& out, const RecordedView& view) {
  out += "chart,series,x,y,colour\n";
  for (const charts::ChartEntry& entry : charts::kChartCatalogue) {
    const std::string_view key = entry.key;
    for (int index = 0; index < entry.seriesCount; ++index) {
      for (const charts::Point& point : view.Series(entry.id, index).Points()) {
        out += key;
        out += ',';
        out += std::to_string(index);
        out += ',';
        AppendDouble(out, point.x);
        out += ',';
        AppendDouble(out, point.y);
        out += ',';
        out += ColourName(point.colour);
        out += '\n';
      }
    }
  }
}

}  // namespace ke::cli
