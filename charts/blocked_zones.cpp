// SPDX-License-Identifier: MIT
#include "charts/blocked_zones.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace ke::charts {
namespace {

// The half chord of the circle of `radius` at x; none outside it.
std::optional<double> HalfChord(double radius, double x) {
  const double square = radius * radius - x * x;
  if (!(square > 0.0)) return std::nullopt;
  return std::sqrt(square);
}

struct Stroke {
  double low, high;
};

// Joins strokes at alternate ends: (x0, low) (x0, high) (x1, high) (x1, low) (x2, low) …
void AddStroke(std::vector<Point>& line, double x, const Stroke& stroke, Colour colour) {
  const bool upward = (line.size() / 2) % 2 == 0;
  line.push_back({x, upward ? stroke.low : stroke.high, colour});
  line.push_back({x, upward ? stroke.high : stroke.low, colour});
}

}  // namespace

double DiscAreaBelow(double radius, double level) {
  if (radius <= 0.0 || level <= -radius) return 0.0;
  if (level >= radius) return std::numbers::pi * radius * radius;
  // The disc below y = c is the disc above y = -c turned over: R² acos(-c/R) + c √(R² - c²).
  return radius * radius * std::acos(-level / radius) + level * std::sqrt(radius * radius - level * level);
}

double BlockedZoneArea(double inner, double outer, double top) {
  return DiscAreaBelow(outer, top) - DiscAreaBelow(inner, top);
}

std::vector<std::vector<Point>> ZoneHatching(double inner, double outer, double top, double spacing, Colour colour) {
  std::vector<std::vector<Point>> lines;
  if (!(spacing > 0.0) || !(outer > 0.0)) return lines;
  std::vector<Point> lower, upper;
  const auto flush = [&lines](std::vector<Point>& line) {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  // Strokes at the middles of the steps across the outer circle.
  const int count = static_cast<int>(std::floor(2.0 * outer / spacing));
  const double first = -outer + (2.0 * outer - count * spacing) / 2.0 + spacing / 2.0;
  for (int i = 0; i < count; ++i) {
    const double x = first + i * spacing;
    const std::optional<double> so = HalfChord(outer, x);
    if (!so) continue;
    const std::optional<double> si = HalfChord(inner, x);
    const Stroke low{-*so, std::min(top, si ? -*si : *so)};
    if (low.high > low.low) {
      AddStroke(lower, x, low, colour);
    } else {
      flush(lower);
    }
    const std::optional<Stroke> high = si ? std::optional<Stroke>(Stroke{*si, std::min(top, *so)}) : std::nullopt;
    if (high && high->high > high->low) {
      AddStroke(upper, x, *high, colour);
    } else {
      flush(upper);
    }
  }
  flush(lower);
  flush(upper);
  if (lines.size() > static_cast<std::size_t>(kHatchLinesPerZone)) lines.resize(kHatchLinesPerZone);
  return lines;
}

double HatchedArea(const std::vector<std::vector<Point>>& hatching, double spacing) {
  double area = 0.0;
  for (const std::vector<Point>& line : hatching) {
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) area += std::abs(line[i + 1].y - line[i].y) * spacing;
  }
  return area;
}

}  // namespace ke::charts
