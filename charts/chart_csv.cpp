// SPDX-License-Identifier: MIT
#include "charts/chart_csv.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "charts/attenuation_series.h"
#include "charts/chart_catalogue.h"
#include "charts/zone_scheme.h"

namespace ke::charts {
namespace {

constexpr std::string_view kUnusedRole = "unused";

// Chart3's roles by series index.
constexpr std::array<std::string_view, kChart3SeriesCount> kAttenuationRoles = {"markers", "curve", "reference +sqrt2",
                                                                                "reference -sqrt2"};
static_assert(kMarkerSeries == 0 && kCurveSeries == 1 && kPositiveReferenceSeries == 2 &&
              kNegativeReferenceSeries == 3);

// The longest shortest-form double: sign, 17 digits, point, 'e', exponent sign, 3 digits.
constexpr std::size_t kNumberTextMax = 24;

// Appends the shortest text that reads back as `value`:
//   0.1 -> "0.1", -50.000123 -> "-50.000123", 1e-05 -> "1e-05", 40000 -> "40000".
}  // namespace

void AppendCsvNumber(std::string& out, double value) {
  std::array<char, kNumberTextMax> text;
  const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value);
  // Cannot fail: the buffer holds the longest shortest form.
  if (result.ec != std::errc{}) return;
  out.append(text.data(), result.ptr);
}

std::string_view CsvHeader(ChartId chart) { return ChartEntryOf(chart).csvHeader; }

std::string SeriesRole(ChartId chart, int index, int zoneCount) {
  if (chart == ChartId::Attenuation) {
    if (index < 0 || index >= kChart3SeriesCount) return std::string(kUnusedRole);
    return std::string(kAttenuationRoles[static_cast<std::size_t>(index)]);
  }
  if (index == kObstacleSeries) return "obstacle";
  if (index < 1 || index > 2 * zoneCount) return std::string(kUnusedRole);
  const bool upper = index <= zoneCount;
  const int zone = upper ? index : index - zoneCount;
  return "zone " + std::to_string(zone) + (upper ? " upper" : " lower");
}

// Step 1: the first run of zone series with points, from series 1: 1..a.
// Step 2: a later series with points at s: the stage ended early, NF = s - 1.
//         None: the run is 1..2NF, NF = a / 2 (rounded up, should a be odd).
int ZoneCountOf(std::span<const Series> series) {
  const auto filled = [&series](std::size_t i) { return i < series.size() && !series[i].Empty(); };
  std::size_t runEnd = 1;
  while (filled(runEnd)) ++runEnd;
  const std::size_t run = runEnd - 1;
  if (run == 0) return 0;
  for (std::size_t s = runEnd + 1; s < series.size(); ++s) {
    if (filled(s)) return static_cast<int>(s - 1);
  }
  return static_cast<int>((run + 1) / 2);
}

std::string ChartCsv(ChartId chart, std::span<const Series> series) {
  return ChartCsv(chart, series, chart == ChartId::Attenuation ? 0 : ZoneCountOf(series));
}

std::string ChartCsv(ChartId chart, std::span<const Series> series, int zoneCount) {
  std::size_t points = 0;
  for (const Series& s : series) points += s.Count();
  std::string out;
  // A typical row: "12,zone 2 lower,-49712.4308315,-111.90441217\n", under 64 bytes.
  out.reserve(CsvHeader(chart).size() + 1 + points * 64);
  out.append(CsvHeader(chart));
  out.push_back('\n');
  for (std::size_t i = 0; i < series.size(); ++i) {
    if (series[i].Empty()) continue;
    // The row's start, the same for every point of the series: "12,zone 2 lower,".
    const std::string prefix = std::to_string(i) + ',' + SeriesRole(chart, static_cast<int>(i), zoneCount) + ',';
    for (const Point& p : series[i].Points()) {
      out.append(prefix);
      AppendCsvNumber(out, p.x);
      out.push_back(',');
      AppendCsvNumber(out, p.y);
      out.push_back('\n');
    }
  }
  return out;
}

}  // namespace ke::charts
