// SPDX-License-Identifier: MIT
#pragma once

// The variant presets and the Clear command: two small commands of the window that write
// field texts and clear chart series, and compute nothing.

#include <array>
#include <optional>
#include <string_view>

#include "command/completed_case.h"
#include "command/compute_view.h"

namespace ke {

// One row of the variant table: the five texts written, exactly as they stand, into
// textf, textr, textz0, texth and textNF.
struct VariantTexts {
  std::string_view f, r, z0, h, NF;
};
// The members of a row in the order of kInputFields.
inline constexpr std::array<std::string_view VariantTexts::*, kInputCount> kVariantColumns = {
    &VariantTexts::f, &VariantTexts::r, &VariantTexts::z0, &VariantTexts::h, &VariantTexts::NF};

inline constexpr int kVariantMin = 0;
inline constexpr int kVariantMax = 10;

inline constexpr std::array<VariantTexts, kVariantMax + 1> kVariantTable = {{
    {"0", "0", "0", "0", "0"},
    {"100", "100", "10", "50", "8"},
    {"150", "100", "20", "-50", "8"},
    {"200", "100", "30", "50", "8"},
    {"100", "100", "10", "-50", "8"},
    {"150", "100", "20", "50", "8"},
    {"200", "100", "30", "-50", "8"},
    {"100", "100", "20", "50", "8"},
    {"150", "100", "30", "-50", "8"},
    {"200", "100", "10", "50", "8"},
    {"150", "100", "10", "-50", "8"},
}};

// The value of the variant selector's text: the integer parse, or the minimum (0) when
// the parse refuses the text. Not brought into range: "15" is 15, "-3" is -3.
int VariantSelectorValue(std::string_view selectorText);

// The selector's value brought into 0..10.
int ClampVariant(int value);

// The variant handler: for a value 0..10 writes the five texts of that row into the input
// fields (a field that already shows its text is not touched); any other value changes
// nothing.
void LoadVariant(ComputeView& view, int value);

// The Clear command: "0" into all eleven fields in order, then the series of each chart
// the catalogue says Clear empties (all but Chart3's reference lines). The reference lines,
// the message label, the field colours and the selector are left as they are.
void RunClearCommand(ComputeView& view);

inline constexpr std::string_view kClearedFieldText = "0";

// The variant (1 to 10) whose five texts the inputs of `fields` are, if any.
std::optional<int> VariantOf(const FieldTexts& fields);

}  // namespace ke
