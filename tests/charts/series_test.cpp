// SPDX-License-Identifier: MIT
// The series model against the insertion rule it stands for: a new point goes after the
// last point whose X is less than or equal to its own.
#include "charts/series.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ke::charts {
namespace {

std::vector<Point> InsertOneByOne(const std::vector<Point>& added) {
  std::vector<Point> points;
  for (const Point& p : added) {
    auto at = points.end();
    while (at != points.begin() && (at - 1)->x > p.x) --at;
    points.insert(at, p);
  }
  return points;
}

std::vector<Point> Ordered(const std::vector<Point>& added) {
  Series series;
  for (const Point& p : added) series.Add(p.x, p.y, p.colour);
  return series.Points();
}

// The colour field numbers the points in order of addition, so a tie in the wrong order shows.
std::vector<Point> Numbered(std::initializer_list<double> xs) {
  std::vector<Point> points;
  Colour n = 0;
  for (double x : xs) points.push_back(Point{x, 0.0, n++});
  return points;
}

TEST(Series, Basic) {
  struct Row {
    const char* reason;
    std::vector<Point> added;
  };
  const Row rows[] = {
      {"empty", {}},
      {"ascending stays", Numbered({1, 2, 3})},
      {"descending is reversed", Numbered({3, 2, 1})},
      {"ties keep the order of addition", Numbered({2, 1, 2, 1, 2})},
      {"a falling run with ties inside", Numbered({5, 4, 4, 3, 3, 1})},
      {"arc: falls then rises", Numbered({9, 7, 5, 3, 1, 2, 4, 6, 8})},
      {"equal X everywhere (a vertical marker)", Numbered({0, 0, 0, 0})},
      {"negative and positive zero compare equal", Numbered({0.0, -0.0, 0.0})},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Ordered(row.added), InsertOneByOne(row.added)) << row.reason;
  }
}

TEST(Series, RandomAgainstInsertion) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 300; ++round) {
    std::uniform_int_distribution<int> length(0, 200), value(-8, 8);
    std::vector<Point> added;
    const int n = length(random);
    for (int i = 0; i < n; ++i)
      added.push_back(Point{value(random) * 0.5, static_cast<double>(i), static_cast<Colour>(i)});
    ASSERT_EQ(Ordered(added), InsertOneByOne(added)) << "round " << round;
  }
}

TEST(Series, AddAfterReadingAndClear) {
  Series series;
  series.Add(2, 0, 0);
  series.Add(1, 0, 1);
  ASSERT_EQ(series.Points().front().x, 1);
  series.Add(1, 0, 2);  // after the earlier point of X = 1
  series.Add(0, 0, 3);
  EXPECT_EQ(series.Points(), (std::vector<Point>{{0, 0, 3}, {1, 0, 1}, {1, 0, 2}, {2, 0, 0}}));
  series.Clear();
  EXPECT_TRUE(series.Empty());
  series.Add(5, 0, 4);
  EXPECT_EQ(series.Count(), 1u);
}

}  // namespace
}  // namespace ke::charts
