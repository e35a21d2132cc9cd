// SPDX-License-Identifier: MIT
#include "cli/series_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace ke::cli {
namespace {

struct NamedColour {
  Colour colour;
  std::string_view name;
};

constexpr std::array<NamedColour, 17> kColourNames = {{
    {clBlack, "black"}, {clMaroon, "maroon"}, {clGreen, "green"},     {clOlive, "olive"}, {clNavy, "navy"},
    {clPurple, "purple"}, {clTeal, "teal"},   {clGray, "gray"},       {clSilver, "silver"}, {clRed, "red"},
    {clLime, "lime"},     {clYellow, "yellow"}, {clBlue, "blue"},     {clFuchsia, "fuchsia"}, {clAqua, "aqua"},
    {clWhite, "white"},   {clNone, "none"},
}};

void AppendDouble(std::string& out, double value) {
  char text[32];
  const std::to_chars_result result = std::to_chars(std::begin(text), std::end(text), value);
  out.append(text, result.ptr);
}

}  // namespace

std::string_view ChartKey(ChartId chart) {
  switch (chart) {
    case ChartId::LongitudinalSection: return "longitudinal";
    case ChartId::CrossSection: return "cross-section";
    case ChartId::Attenuation: break;
  }
  return "attenuation";
}

std::string ColourName(Colour colour) {
  for (const NamedColour& named : kColourNames) {
    if (named.colour == colour) return std::string(named.name);
  }
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

void AppendSeriesCsv(std::string& out, const RecordedView& view) {
  out += "chart,series,x,y,colour\n";
  for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
    const std::string_view key = ChartKey(chart);
    for (int index = 0; index < SeriesCountOf(chart); ++index) {
      for (const charts::Point& point : view.Series(chart, index).Points()) {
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
