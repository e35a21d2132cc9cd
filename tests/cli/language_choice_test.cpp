// SPDX-License-Identifier: MIT
// The interface language of a run: the option over the environment variable, Russian
// when neither names one, whatever the locale; the window's arguments read for it.
#include "cli/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke::cli {
namespace {

TEST(LanguageChoice, WindowArguments) {
  // A null variable means it is not set. Set but empty counts the same: Russian, and no error.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* variable;
    Language language;
    const char* error;
  } rows[] = {
      {"none", {}, nullptr, Language::Russian, ""},
      {"the option", {"--language", "en"}, nullptr, Language::English, ""},
      {"after '='", {"--language=en"}, nullptr, Language::English, ""},
      {"the last one given", {"--language=en", "--language", "ru"}, nullptr, Language::Russian, ""},
      {"Qt's own options are left alone", {"-style", "fusion", "--language", "en", "-platform", "xcb"}, nullptr,
       Language::English, ""},
      {"the variable", {"-style", "fusion"}, "en", Language::English, ""},
      {"the variable set empty", {}, "", Language::Russian, ""},
      {"the option over the variable", {"--language", "ru"}, "en", Language::Russian, ""},
      {"the option over a bad variable", {"--language", "en"}, "fr", Language::English, ""},
      {"no value", {"--language"}, nullptr, Language::Russian, "--language needs a value"},
      {"an unknown value", {"--language", "fr"}, "en", Language::Russian, "--language takes ru or en, not 'fr'"},
      {"the empty value", {"--language="}, nullptr, Language::Russian, "--language takes ru or en, not ''"},
      {"an unknown variable", {}, "en_US.UTF-8", Language::Russian,
       "KNIFE_EDGE_LANGUAGE takes ru or en, not 'en_US.UTF-8'"},
      {"a longer option is another option", {"--languages", "en"}, nullptr, Language::Russian, ""},
  };
  // The order of precedence shows in pairs of rows: a valid option wins over the variable, and a
  // bad variable is not even reported then. A bad option, however, does not fall back to the
  // variable: "fr" with the variable at "en" gives Russian and an error.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The variable's value is passed in, so the environment the tests run in has no effect on the
    // result.
    const LanguageChoice choice = ChooseWindowLanguage(row.arguments, row.variable);
    // Checked for the failing rows too: whenever there is an error the language is Russian, so the
    // caller still has one to use.
    EXPECT_EQ(choice.language, row.language);
    EXPECT_EQ(choice.error, row.error);
  }
}

}  // namespace
}  // namespace ke::cli
