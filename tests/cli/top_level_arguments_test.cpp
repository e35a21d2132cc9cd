// SPDX-License-Identifier: MIT
// The arguments of the program itself: the window's language, compute and what goes to
// it, help and version, and what is refused, with the exact texts.
#include "cli/top_level_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke::cli {
namespace {

using Action = TopLevelArguments::Action;

// Passes argument lists straight to ParseTopLevelArguments, with no process started, and checks
// the action chosen and the fields that go with it. The second parameter is the value of the
// language variable, null when it is not set. A list leads to the window, to compute, to help or
// version, or to a usage error whose text is compared in full. For the window, the option outranks
// the variable, even a bad one.
TEST(TopLevelArguments, TheWindowAndItsLanguage) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* variable;
    Language language;
  } rows[] = {
      {"none", {}, nullptr, Language::Russian},
      {"the option", {"--language", "en"}, nullptr, Language::English},
      {"after '='", {"--language=en"}, nullptr, Language::English},
      {"one dash", {"-language", "en"}, nullptr, Language::English},
      {"the last one given", {"--language=en", "--language", "ru"}, nullptr, Language::Russian},
      {"Qt's own options are left to Qt", {"-style", "fusion", "--language", "en", "-platform", "xcb", "-reverse"},
       nullptr, Language::English},
      {"the variable", {"-style=fusion"}, "en", Language::English},
      {"the variable set empty", {}, "", Language::Russian},
      {"the option over the variable", {"--language", "ru"}, "en", Language::Russian},
      {"the option over a bad variable", {"--language", "en"}, "fr", Language::English},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TopLevelArguments parsed = ParseTopLevelArguments(row.arguments, row.variable);
    ASSERT_EQ(parsed.action, Action::Window) << parsed.error;
    EXPECT_EQ(parsed.language, row.language);
  }
}

TEST(TopLevelArguments, ComputeHelpAndVersion) {
  // The command splits the list: the language before it fills computeLanguage, and what follows is
  // handed on in computeArguments.
  const TopLevelArguments compute = ParseTopLevelArguments({"--language", "en", "compute", "--variant", "1"}, nullptr);
  ASSERT_EQ(compute.action, Action::Compute);
  EXPECT_EQ(compute.computeLanguage, "en");
  EXPECT_EQ(compute.computeArguments, (std::vector<std::string>{"--variant", "1"}));
  // compute's own arguments are its own, --help and a bad language among them.
  const TopLevelArguments own = ParseTopLevelArguments({"compute", "--help", "--language", "xx"}, "yy");
  // The bad variable yy is not reported here, and computeLanguage stays empty because no option
  // came before the command.
  ASSERT_EQ(own.action, Action::Compute);
  EXPECT_EQ(own.computeLanguage, std::nullopt);
  EXPECT_EQ(own.computeArguments.size(), 3u);

  for (const char* help : {"-h", "--help", "-help", "help"}) {
    EXPECT_EQ(ParseTopLevelArguments({help}, nullptr).action, Action::Help) << help;
    // Help wins over a bad language, so a user who got the option wrong can still read how to
    // write it.
    EXPECT_EQ(ParseTopLevelArguments({"--language", "xx", help}, nullptr).action, Action::Help) << help;
  }
  EXPECT_EQ(ParseTopLevelArguments({"--version"}, nullptr).action, Action::Version);
  // -style takes the next argument as its value; otherwise fusion would count as an unknown
  // command.
  EXPECT_EQ(ParseTopLevelArguments({"-style", "fusion", "--version"}, nullptr).action, Action::Version);
}

TEST(TopLevelArguments, UsageErrors) {
  // Options must match in full, so --languages is unknown. A near spelling or a different case
  // brings a suggestion, cases.csv does not. A good variable does not rescue a bad option, and
  // --language= is refused although an empty variable counts as not set.
  const struct {
    std::vector<std::string> arguments;
    const char* variable;
    const char* error;
  } rows[] = {
      {{"--bogus"}, nullptr, "unknown option '--bogus'"},
      {{"--languages", "en"}, nullptr, "unknown option '--languages'"},
      {{"-x"}, nullptr, "unknown option '-x'"},
      {{"cases.csv"}, nullptr, "unknown command 'cases.csv'"},
      {{"Compute"}, nullptr, "unknown command 'Compute': did you mean 'compute'?"},
      {{"comptue", "--variant", "1"}, nullptr, "unknown command 'comptue': did you mean 'compute'?"},
      {{"--compute"}, nullptr, "unknown option '--compute': did you mean 'compute'?"},
      {{"-"}, nullptr, "unknown command '-'"},
      {{"--language"}, nullptr, "--language needs a value"},
      {{"-style"}, nullptr, "-style needs a value"},
      {{"--language", "fr"}, "en", "--language takes ru or en, not 'fr'"},
      {{"--language="}, nullptr, "--language takes ru or en, not ''"},
      {{}, "en_US.UTF-8", "KNIFE_EDGE_LANGUAGE takes ru or en, not 'en_US.UTF-8'"},
  };
  for (const auto& row : rows) {
    const TopLevelArguments parsed = ParseTopLevelArguments(row.arguments, row.variable);
    EXPECT_EQ(parsed.action, Action::UsageError) << row.error;
    // The text is bare here; the running program prints its name before it and the hint after it.
    EXPECT_EQ(parsed.error, row.error);
  }
}

}  // namespace
}  // namespace ke::cli
