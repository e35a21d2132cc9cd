// SPDX-License-Identifier: MIT
#pragma once

// The arguments of `knife-edge` itself, read before any Qt object exists, so that help,
// the version and a usage error need no display. The program either starts the window,
// runs `compute` (the word `compute` and everything after it), prints its help
// (-h, --help, help) or its version (--version), or refuses what it does not know (exit
// status 64). The window takes --language and Qt's own options (-style fusion,
// -platform offscreen, …); a --language before `compute` applies to it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/language_choice.h"

namespace ke::cli {

struct TopLevelArguments {
  enum class Action { Window, Compute, Help, Version, UsageError };
  Action action = Action::Window;
  Language language = Language::Russian;       // Window: its language
  std::optional<std::string> computeLanguage;  // Compute: a --language given before it
  std::vector<std::string> computeArguments;   // Compute: the arguments after "compute"
  std::string error;                           // UsageError: one line without the program's name
  std::string warning;                         // Window: told before it opens (language_choice.h)
};

// `arguments` are those after the program's name; `languageVariable` the value of
// KNIFE_EDGE_LANGUAGE, nullptr when it is not set.
//   {"compute", "--variant", "1"} -> Compute {"--variant", "1"}
//   {"--language", "en", "compute"} -> Compute, computeLanguage "en"
//   {"-style", "fusion", "--language=en"} -> Window, English
//   {"Compute"} -> "unknown command 'Compute': did you mean 'compute'?"
//   {"--bogus"} -> "unknown option '--bogus'"
TopLevelArguments ParseTopLevelArguments(const std::vector<std::string>& arguments, const char* languageVariable);

}  // namespace ke::cli
