// SPDX-License-Identifier: MIT
#pragma once

// The interface language: the window's texts are Russian unless English is asked for
// (`--language en`). The window takes its English from Qt's translation system, with the
// Russian texts as the source texts; the command line, which runs without Qt's
// translations, takes it from the tables beside each text (the captions table, the
// messages), and a test keeps the two the same.

#include <optional>
#include <string_view>

#include "calc/translation_mark.h"

namespace ke {

enum class Language { Russian, English };

// The name of a language as --language and KNIFE_EDGE_LANGUAGE take it.
//   "ru" -> Russian, "en" -> English, "EN", "en_US", "" -> none
std::optional<Language> LanguageNamed(std::string_view name);
std::string_view LanguageName(Language language);

}  // namespace ke
