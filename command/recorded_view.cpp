// SPDX-License-Identifier: MIT
#include "command/recorded_view.h"

#include <utility>

#include "command/variants.h"

namespace ke {

RecordedView::RecordedView(bool takesPoints) : takesPoints_(takesPoints) {
  // The series are allocated once, here; Reset only clears them, so the count per chart stays that
  // of the catalogue.
  for (const charts::ChartEntry& entry : charts::kChartCatalogue)
    series_[static_cast<std::size_t>(entry.id)].resize(static_cast<std::size_t>(entry.seriesCount));
  Reset();
}

void RecordedView::Reset() {
  texts_.fill(std::string(kClearedFieldText));
  colours_.fill(clWindow);
  written_.reset();
  changed_.reset();
  caption_.clear();
  visible_ = false;
  for (std::vector<charts::Series>& chart : series_) {
    for (charts::Series& series : chart) series.Clear();
  }
}

std::string RecordedView::FieldText(Field field) const { return texts_[Index(field)]; }

void RecordedView::SetFieldText(Field field, std::string_view text) {
  // Marked before the comparison, so rewriting the same text sets written_ but not changed_.
  written_.set(Index(field));
  std::string& current = texts_[Index(field)];
  if (current == text) return;
  current = text;
  changed_.set(Index(field));
}

void RecordedView::SetFieldColour(Field field, Colour colour) { colours_[Index(field)] = colour; }

void RecordedView::SetMessageCaption(std::string_view caption) { caption_ = caption; }

void RecordedView::SetMessageVisible(bool visible) { visible_ = visible; }

charts::Series& RecordedView::ChartSeries(ChartId chart, int index) {
  // Casting const away is sound because this method is itself non-const, so the object may be
  // modified; going through Series shares its bounds checks.
  return const_cast<charts::Series&>(std::as_const(*this).Series(chart, index));
}

const charts::Series& RecordedView::Series(ChartId chart, int index) const {
  // A bad chart or index throws std::out_of_range. A negative index turns into a huge unsigned
  // value and is refused too.
  return series_.at(static_cast<std::size_t>(chart)).at(static_cast<std::size_t>(index));
}

CaseSeries SeriesOf(const RecordedView& view) {
  CaseSeries series;
  for (const ChartId chart : charts::kChartIds) {
    std::vector<std::vector<charts::Point>>& points = series[static_cast<std::size_t>(chart)];
    const int count = charts::ChartEntryOf(chart).seriesCount;
    points.reserve(static_cast<std::size_t>(count));
    // The points are copied, so the result outlives the view, which the CompletedCase overload of
    // SeriesOf relies on with its local one.
    for (int i = 0; i < count; ++i) points.push_back(view.Series(chart, i).Points());
  }
  return series;
}

}  // namespace ke
