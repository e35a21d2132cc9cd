// SPDX-License-Identifier: MIT
#pragma once

// An in-memory ComputeView for the tests and the benchmark: the eleven field texts and
// colours, the message label and the 21 + 21 + 4 chart series. It starts as the window
// does: every field "0" on the window colour, the label hidden, every series empty.
// Writing the text a field already shows changes nothing; real changes are counted per
// field so a test can tell which fields a command wrote.

#include <array>
#include <string>
#include <string_view>

#include "calc/colour.h"
#include "command/compute_view.h"
#include "charts/series.h"

namespace ke::test {

class MemoryView : public ComputeView {
 public:
  MemoryView() {
    texts_.fill("0");
    colours_.fill(clWindow);
    changes_.fill(0);
  }

  std::string FieldText(Field field) const override { return texts_[Index(field)]; }
  void SetFieldText(Field field, std::string_view text) override {
    std::string& current = texts_[Index(field)];
    if (current == text) return;
    current = text;
    ++changes_[Index(field)];
  }
  void SetFieldColour(Field field, Colour colour) override { colours_[Index(field)] = colour; }
  void SetMessageCaption(std::string_view caption) override { caption_ = caption; }
  void SetMessageVisible(bool visible) override { visible_ = visible; }
  charts::Series& ChartSeries(ChartId chart, int index) override {
    switch (chart) {
      case ChartId::LongitudinalSection: return chart1_.at(static_cast<std::size_t>(index));
      case ChartId::CrossSection: return chart2_.at(static_cast<std::size_t>(index));
      case ChartId::Attenuation: return chart3_.at(static_cast<std::size_t>(index));
    }
    return chart3_.at(kChart3SeriesCount);  // not reached: throws std::out_of_range
  }

  // Test-side access.
  Colour FieldColour(Field field) const { return colours_[Index(field)]; }
  int FieldChanges(Field field) const { return changes_[Index(field)]; }
  void ResetChangeCounts() { changes_.fill(0); }
  const std::string& MessageCaption() const { return caption_; }
  bool MessageVisible() const { return visible_; }
  // Sets the five inputs (the counts of real changes are reset afterwards).
  void SetInputs(std::string_view f, std::string_view r, std::string_view z0, std::string_view h,
                 std::string_view NF) {
    SetFieldText(Field::f, f);
    SetFieldText(Field::r, r);
    SetFieldText(Field::z0, z0);
    SetFieldText(Field::h, h);
    SetFieldText(Field::NF, NF);
    ResetChangeCounts();
  }
  int SeriesCount(ChartId chart) const {
    return chart == ChartId::Attenuation ? kChart3SeriesCount : kChart1SeriesCount;
  }
  std::size_t TotalPoints() {
    std::size_t total = 0;
    for (ChartId chart : {ChartId::LongitudinalSection, ChartId::CrossSection, ChartId::Attenuation}) {
      for (int i = 0; i < SeriesCount(chart); ++i) total += ChartSeries(chart, i).Count();
    }
    return total;
  }

 private:
  static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

  std::array<std::string, kFieldCount> texts_;
  std::array<Colour, kFieldCount> colours_{};
  std::array<int, kFieldCount> changes_{};
  std::string caption_;
  bool visible_ = false;
  std::array<charts::Series, kChart1SeriesCount> chart1_;
  std::array<charts::Series, kChart2SeriesCount> chart2_;
  std::array<charts::Series, kChart3SeriesCount> chart3_;
};

}  // namespace ke::test
