// SPDX-License-Identifier: MIT
#pragma once

// The captions and units of the eleven fields, exactly as the window's labels show them:
// the window's design takes its caption and unit labels from the Russian table and the
// command line prints its results with the table of its language, so the two cannot
// drift apart. The window shows the Russian texts translated by Qt's translation system
// (they are its source texts); the English table holds the same translations for the
// command line, which a test compares with the window's.

#include <array>
#include <string>
#include <string_view>

#include "command/compute_view.h"
#include "command/language.h"

namespace ke {

struct FieldCaption {
  std::string_view firstLine;        // the caption, or its first line
  std::string_view secondLine = {};  // the second line of a two-line caption, else empty
  std::string_view unit = {};        // the unit label beside the field, empty when there is none
};

using FieldCaptionTable = std::array<FieldCaption, kFieldCount>;

// In the order of Field. textVf and textdb share one caption label between them; their
// units tell them apart. The first line of texthpr's caption ends in a blank.
inline constexpr FieldCaptionTable kRussianFieldCaptions = {{
    {KE_TRANSLATE_NOOP("MainWindow", "Частота передатчика, f"), {}, KE_TRANSLATE_NOOP("MainWindow", "МГц")},
    {KE_TRANSLATE_NOOP("MainWindow", "Удаление приемника, r"), {}, KE_TRANSLATE_NOOP("MainWindow", "км")},
    {KE_TRANSLATE_NOOP("MainWindow", "Удаление препятствия, z0"), {}, KE_TRANSLATE_NOOP("MainWindow", "км")},
    {KE_TRANSLATE_NOOP("MainWindow", "Величина просвета, h"), {}, KE_TRANSLATE_NOOP("MainWindow", "м")},
    {KE_TRANSLATE_NOOP("MainWindow", "Число зон Френеля")},
    {KE_TRANSLATE_NOOP("MainWindow", "Длина волны"), {}, KE_TRANSLATE_NOOP("MainWindow", "м")},
    {KE_TRANSLATE_NOOP("MainWindow", "Волновое число")},
    {KE_TRANSLATE_NOOP("MainWindow", "Величина просвета"), KE_TRANSLATE_NOOP("MainWindow", "(множ.ослаб. = 1)"),
     KE_TRANSLATE_NOOP("MainWindow", "м")},
    {KE_TRANSLATE_NOOP("MainWindow", "Приведенная "), KE_TRANSLATE_NOOP("MainWindow", "величина просвета")},
    {KE_TRANSLATE_NOOP("MainWindow", "Множитель ослабления"), {}, KE_TRANSLATE_NOOP("MainWindow", "раз")},
    {KE_TRANSLATE_NOOP("MainWindow", "Множитель ослабления"), {}, KE_TRANSLATE_NOOP("MainWindow", "дБ")},
}};

// The same texts as the window's English translation has them, line for line: shorter
// words where the English would not fit the designed place ("Fresnel zones" for the
// number of zones, beside a field that starts 121 pixels after its caption).
inline constexpr FieldCaptionTable kEnglishFieldCaptions = {{
    {"Frequency, f", {}, "MHz"},
    {"Distance to receiver, r", {}, "km"},
    {"Distance to obstacle, z0", {}, "km"},
    {"Clearance, h", {}, "m"},
    {"Fresnel zones"},
    {"Wavelength", {}, "m"},
    {"Wave number"},
    {"Clearance", "(factor = 1)", "m"},
    {"Reduced ", "clearance"},
    {"Attenuation factor", {}, "×"},
    {"Attenuation factor", {}, "dB"},
}};

constexpr const FieldCaptionTable& FieldCaptions(Language language) {
  switch (language) {
    case Language::Russian:
      break;
    case Language::English:
      return kEnglishFieldCaptions;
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
//   {"Clearance", "(factor = 1)"}              -> "Clearance (factor = 1)"
std::string OneLineCaption(const FieldCaption& caption);

}  // namespace ke
