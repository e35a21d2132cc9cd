// SPDX-License-Identifier: MIT
#pragma once

// The small view interface through which the commands talk to the window: field texts and
// colours, the message label, and (through the builders' series target) the chart series
// addressed by index. The window implements it; the tests use an in-memory implementation.

#include <string>
#include <string_view>

#include "calc/colour.h"
#include "charts/series_target.h"

namespace ke {

// The eleven edit fields, in the order of the Clear command.
enum class Field : int { f, r, z0, h, NF, lam, k, h0, hpr, Vf, db };
inline constexpr int kFieldCount = 11;

class ComputeView : public charts::SeriesTarget {
 public:
  virtual std::string FieldText(Field field) const = 0;
  // Writing the text a field already shows changes nothing.
  virtual void SetFieldText(Field field, std::string_view text) = 0;
  virtual void SetFieldColour(Field field, Colour colour) = 0;

  virtual void SetMessageCaption(std::string_view caption) = 0;
  virtual void SetMessageVisible(bool visible) = 0;
};

}  // namespace ke
