// SPDX-License-Identifier: MIT
#include "cli/language_choice.h"

namespace ke::cli {
namespace {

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
  if (variable != nullptr && *variable != '\0') return Named(variable, kLanguageVariable);
  return {};
}

LanguageChoice ChooseWindowLanguage(const std::vector<std::string>& arguments, const char* variable) {
  constexpr std::string_view kOption = "--language";
  std::optional<std::string> option;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == kOption) {
      if (i + 1 == arguments.size()) return {Language::Russian, "--language needs a value"};
      option = arguments[++i];
    } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
      option = std::string(argument.substr(kOption.size() + 1));
    }
  }
  return ChooseLanguage(option, variable);
}

}  // namespace ke::cli
