// SPDX-License-Identifier: MIT
#pragma once

// The interface language of a run, for the window and for `knife-edge compute` alike:
// the --language option when it is given, else the environment variable
// KNIFE_EDGE_LANGUAGE when it is set and not empty, else Russian. The user's locale
// plays no part: the texts are Russian in every locale unless English is asked for.

#include <optional>
#include <string>
#include <string_view>

#include "command/language.h"

namespace ke::cli {

inline constexpr char kLanguageVariable[] = "KNIFE_EDGE_LANGUAGE";

struct LanguageChoice {
  Language language = Language::Russian;
  std::string error;  // not empty: the value names no language (a usage error), one line
};

// `option`: the value of --language, none when it is not given; `variable`: the value of
// KNIFE_EDGE_LANGUAGE, nullptr when it is not set.
//   ("en", any) -> English; (none, "en") -> English; (none, nullptr or "") -> Russian;
//   ("de", any) -> "--language takes ru or en, not 'de'"
LanguageChoice ChooseLanguage(const std::optional<std::string>& option, const char* variable);

}  // namespace ke::cli
