// SPDX-License-Identifier: MIT
#pragma once

// The interface language of a run, for the window and for `knife-edge compute` alike:
// the --language option when it is given, else the environment variable
// KNIFE_EDGE_LANGUAGE when it is set and not empty, else Russian. The user's locale
// plays no part: the texts are Russian in every locale unless English is asked for. A
// variable that names no language of the program is not an error of the command line:
// the program says which languages there are and goes on in Russian.

#include <optional>
#include <string>
#include <string_view>

#include "command/language.h"

namespace ke::cli {

inline constexpr char kLanguageVariable[] = "KNIFE_EDGE_LANGUAGE";

struct LanguageChoice {
  Language language = Language::Russian;
  std::string error;    // not empty: --language names no language (a usage error), one line
  std::string warning;  // not empty: the variable names none; one line, told before the run
};

// `option`: the value of --language, none when it is not given; `variable`: the value of
// KNIFE_EDGE_LANGUAGE, nullptr when it is not set.
//   ("en", any) -> English; (none, "en") -> English; (none, nullptr or "") -> Russian;
//   ("de", any) -> "--language takes ru or en, not 'de'"
//   (none, "de") -> Russian, warning "warning: KNIFE_EDGE_LANGUAGE is 'de', which is not a
//                   language of knife-edge: it speaks ru (Russian) and en (English); the
//                   texts stay Russian"
LanguageChoice ChooseLanguage(const std::optional<std::string>& option, const char* variable);

}  // namespace ke::cli
