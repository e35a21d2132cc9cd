// SPDX-License-Identifier: MIT
#include "command/language.h"

#include <array>

namespace ke {
namespace {

// A single table pairs each language with its name, and both lookups scan it, so one new row
// serves both directions.
struct LanguageRow {
  Language language;
  std::string_view name;
};

constexpr std::array<LanguageRow, 2> kLanguages = {{
    {Language::Russian, "ru"},
    {Language::English, "en"},
}};

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  for (const LanguageRow& row : kLanguages) {
    if (row.name == name) return row.language;
  }
  return std::nullopt;
}

std::string_view LanguageName(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return row.name;
  }
  // Reached when a value has no row, such as an enumerator added without one.
  return {};
}

}  // namespace ke
