// SPDX-License-Identifier: MIT
#pragma once

// The captions and units of the eleven fields, exactly as the window's labels show them:
// the window's design takes its caption and unit labels from this table and the command
// line prints its results with it, so the two cannot drift apart. One table per interface
// language; the window's texts are Russian.

#include <array>
#include <string>
#include <string_view>

#include "command/compute_view.h"

namespace ke {

enum class Language { Russian };

struct FieldCaption {
  std::string_view firstLine;       // the caption, or its first line
  std::string_view secondLine = {};  // the second line of a two-line caption, else empty
  std::string_view unit = {};        // the unit label beside the field, empty when there is none
};

using FieldCaptionTable = std::array<FieldCaption, kFieldCount>;

// In the order of Field. textVf and textdb share one caption label between them; their
// units tell them apart. The first line of texthpr's caption ends in a blank.
inline constexpr FieldCaptionTable kRussianFieldCaptions = {{
    {"Частота передатчика, f", {}, "МГц"},
    {"Удаление приемника, r", {}, "км"},
    {"Удаление препятствия, z0", {}, "км"},
    {"Величина просвета, h", {}, "м"},
    {"Число зон Френеля"},
    {"Длина волны", {}, "м"},
    {"Волновое число"},
    {"Величина просвета", "(множ.ослаб. = 1)", "м"},
    {"Приведенная ", "величина просвета"},
    {"Множитель ослабления", {}, "раз"},
    {"Множитель ослабления", {}, "дБ"},
}};

constexpr const FieldCaptionTable& FieldCaptions(Language language) {
  switch (language) {
    case Language::Russian: break;
  }
  return kRussianFieldCaptions;
}

constexpr const FieldCaption& CaptionOf(Language language, Field field) {
  return FieldCaptions(language)[static_cast<std::size_t>(field)];
}

// The caption on one line: a second line follows the first after one blank, unless the
// first already ends in one.
//   {"Величина просвета", "(множ.ослаб. = 1)"} -> "Величина просвета (множ.ослаб. = 1)"
//   {"Приведенная ", "величина просвета"}      -> "Приведенная величина просвета"
std::string OneLineCaption(const FieldCaption& caption);

}  // namespace ke
