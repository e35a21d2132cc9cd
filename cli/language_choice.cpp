// SPDX-License-Identifier: MIT
#include "cli/language_choice.h"

namespace ke::cli {
namespace {

// Prefers the option over the variable and otherwise leaves the default. Both names go through one
// lookup that reports failure as an error, which the variable's path turns into a warning.
LanguageChoice Named(std::string_view name, std::string_view source) {
  LanguageChoice choice;
  if (const std::optional<Language> language = LanguageNamed(name)) {
    choice.language = *language;
  } else {
    choice.error = std::string(source) + " takes ru or en, not '" + std::string(name) + "'";
  }
  return choice;
}

}  // namespace

LanguageChoice ChooseLanguage(const std::optional<std::string>& option, const char* variable) {
  if (option) return Named(*option, "--language");
  if (variable == nullptr || *variable == '\0') return {};
  LanguageChoice choice = Named(variable, kLanguageVariable);
  if (!choice.error.empty()) {
    // The lookup sets the language only on success, so with the error cleared the choice still
    // holds Russian.
    choice.error.clear();
    choice.warning = std::string("warning: ") + kLanguageVariable + " is '" + variable +
                     "', which is not a language of knife-edge: it speaks ru (Russian) and en (English); the texts "
                     "stay Russian";
  }
  return choice;
}

}  // namespace ke::cli
