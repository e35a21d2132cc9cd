// SPDX-License-Identifier: MIT
#pragma once

// A ComputeView without a window: it holds what the window would show (the eleven field
// texts and colours, the message label and the 21 + 21 + 4 chart series) and remembers
// which fields a command wrote, and which of those it gave another text. It starts as the
// window does: every field "0" on the window colour, the label hidden, every series
// empty. Plain C++, so a command can run where no display exists.

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "calc/colour.h"
#include "charts/chart_catalogue.h"
#include "charts/series.h"
#include "command/compute_view.h"

namespace ke {

class RecordedView : public ComputeView {
 public:
  // Without `takesPoints` every series stays empty (TakesPoints): for a caller that reads
  // only the fields and the message label.
  explicit RecordedView(bool takesPoints = true);

  // Back to the start state; the series keep their storage for the next command.
  void Reset();

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, std::string_view text) override;
  void SetFieldColour(Field field, Colour colour) override;
  void SetMessageCaption(std::string_view caption) override;
  void SetMessageVisible(bool visible) override;
  charts::Series& ChartSeries(ChartId chart, int index) override;
  bool TakesPoints() const override { return takesPoints_; }

  const std::string& Text(Field field) const { return texts_[Index(field)]; }
  Colour FieldColour(Field field) const { return colours_[Index(field)]; }
  // True once a command has written the field's text since the last Reset (also when it
  // wrote the text the field already showed).
  bool Written(Field field) const { return written_[Index(field)]; }
  // True once a command has written a text other than the one the field showed, since the
  // last Reset or ForgetWrites: writing the text a field already shows is no change.
  // Changed implies Written.
  bool Changed(Field field) const { return changed_[Index(field)]; }
  // Forgets which fields were written and changed, so that only what comes next counts.
  void ForgetWrites() {
    written_.reset();
    changed_.reset();
  }
  const std::string& MessageCaption() const { return caption_; }
  bool MessageVisible() const { return visible_; }
  const charts::Series& Series(ChartId chart, int index) const;

 private:
  static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kFieldCount> texts_;
  std::array<Colour, kFieldCount> colours_{};
  std::bitset<kFieldCount> written_;
  std::bitset<kFieldCount> changed_;
  std::string caption_;
  bool visible_ = false;
  bool takesPoints_;
  // Each chart's series, as many as the catalogue gives it.
  std::array<std::vector<charts::Series>, charts::kChartCount> series_;
};

// The points of a case's charts as a view holds them after the command: by ChartId, then
// by series index in design order.
using CaseSeries = std::array<std::vector<std::vector<charts::Point>>, charts::kChartCount>;
CaseSeries SeriesOf(const RecordedView& view);

}  // namespace ke
