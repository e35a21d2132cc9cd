// SPDX-License-Identifier: MIT
#pragma once

// Chart3's two extra curves beside the window's approximation: the exact knife-edge
// factor and the ITU-R P.526 loss on the factor scale, each over the very X points of the
// attenuation curve (series 1), drawn as thin dashed lines in colours Chart3 does not use
// otherwise, clipped to its fixed axes like every series. While either is shown, a key
// names the curves shown:
//
//   — приближение      the attenuation curve, green
//   - - точный расчёт  the exact factor, blue, dashed
//   - - ITU-R P.526    the ITU-R curve, fuchsia, dashed
//
// The curves are series 4 and 5 of the chart widget, beyond the four of the design (the
// window's series models and the Compute command know nothing of them). A hidden curve
// is never built, so it costs a Compute nothing; a shown one is built again after each
// command from what the command left in series 1.

#include <array>
#include <optional>
#include <utility>

#include "charts/series.h"

namespace ke::ui {

class LineChart;
struct ChartKey;

// Its texts are translated in the context "AttenuationComparison".
class AttenuationComparison {
 public:
  enum class Curve { Exact, Itu };
  static constexpr int kExactSeries = 4;
  static constexpr int kItuSeries = 5;

  // Adds the two series to `chart` (Chart3, whose series 1 `approximation` is the model of).
  AttenuationComparison(LineChart& chart, const charts::Series& approximation);

  void setShown(Curve curve, bool shown);
  bool shown(Curve curve) const { return shown_[Index(curve)]; }
  bool anyShown() const { return shown_[0] || shown_[1]; }

  // The shown curves built again over series 1's points, and handed to the chart.
  void rebuild();
  // After a change of the chart's view: where the view reaches beyond series 1's ends (zoomed
  // out or panned past them), the shown curves go on over the whole of it; within them, or
  // at the designed axes, they are built over series 1's points alone.
  void followView();
  // The key again, in the current language.
  void retranslate();

 private:
  static std::size_t Index(Curve curve) { return curve == Curve::Exact ? 0 : 1; }
  void build(Curve curve);
  void updateKey();

  LineChart& chart_;
  const charts::Series& approximation_;
  std::array<bool, 2> shown_{};
  std::array<charts::Series, 2> curves_;
  // The X range the curves were built over beyond series 1, or none.
  std::optional<std::pair<double, double>> beyond_;
};

}  // namespace ke::ui
