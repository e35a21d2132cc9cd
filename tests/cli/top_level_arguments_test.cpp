// SPDX-License-Identifier: MIT
// The arguments of the program itself: the window's language, compute and what goes to
// it, help and version, and what is refused, with the exact texts; and the window's
// display, looked for before Qt is asked to open it.
#include "cli/top_level_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/display_check.h"

namespace ke::cli {
namespace {

using Action = TopLevelArguments::Action;

// Each row is one call of the parser, and the rows together fix the order of precedence: the last
// --language given wins, any valid option beats the variable, and Russian is what remains when
// neither names a language.
TEST(TopLevelArguments, TheWindowAndItsLanguage) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    // Null stands for a variable that is not set and "" for one set to nothing; the rows expect
    // Russian for both.
    const char* variable;
    Language language;
  } rows[] = {
      {"none", {}, nullptr, Language::Russian},
      {"the option", {"--language", "en"}, nullptr, Language::English},
      {"after '='", {"--language=en"}, nullptr, Language::English},
      {"one dash", {"-language", "en"}, nullptr, Language::English},
      {"the last one given", {"--language=en", "--language", "ru"}, nullptr, Language::Russian},
      {"Qt's own options are left to Qt",
       {"-style", "fusion", "--language", "en", "-platform", "xcb", "-reverse"},
       nullptr,
       Language::English},
      {"the variable", {"-style=fusion"}, "en", Language::English},
      {"the variable set empty", {}, "", Language::Russian},
      {"the option over the variable", {"--language", "ru"}, "en", Language::Russian},
      {"the option over a bad variable", {"--language", "en"}, "fr", Language::English},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TopLevelArguments parsed = ParseTopLevelArguments(row.arguments, row.variable);
    // ASSERT leaves the whole test at the first row that does not open the window, since the
    // language is only worth comparing for that action.
    ASSERT_EQ(parsed.action, Action::Window) << parsed.error;
    EXPECT_EQ(parsed.language, row.language);
  }
}

TEST(TopLevelArguments, ComputeHelpAndVersion) {
  // The word compute splits the list: "en" before it comes out as computeLanguage, and what
  // follows it is passed on in order.
  const TopLevelArguments compute = ParseTopLevelArguments({"--language", "en", "compute", "--variant", "1"}, nullptr);
  ASSERT_EQ(compute.action, Action::Compute);
  EXPECT_EQ(compute.computeLanguage, "en");
  EXPECT_EQ(compute.computeArguments, (std::vector<std::string>{"--variant", "1"}));
  // compute's own arguments are its own, --help and a bad language among them.
  const TopLevelArguments own = ParseTopLevelArguments({"compute", "--help", "--language", "xx"}, "yy");
  ASSERT_EQ(own.action, Action::Compute);
  // Neither the "yy" of the variable nor the --language after compute fills this in; only an
  // option before the word does.
  EXPECT_EQ(own.computeLanguage, std::nullopt);
  EXPECT_EQ(own.computeArguments.size(), 3u);

  for (const char* help : {"-h", "--help", "-help", "help"}) {
    EXPECT_EQ(ParseTopLevelArguments({help}, nullptr).action, Action::Help) << help;
    // Help wins over a bad language given before it, although the same kind of value without help
    // is a usage error.
    EXPECT_EQ(ParseTopLevelArguments({"--language", "xx", help}, nullptr).action, Action::Help) << help;
  }
  EXPECT_EQ(ParseTopLevelArguments({"--version"}, nullptr).action, Action::Version);
  // The parser has to know that -style takes a value; otherwise "fusion" would be read as an
  // unknown command before --version is reached.
  EXPECT_EQ(ParseTopLevelArguments({"-style", "fusion", "--version"}, nullptr).action, Action::Version);
}

// A variable that names no language opens the window in Russian, with a warning.
TEST(TopLevelArguments, AnUnknownLanguageInTheVariableIsAWarning) {
  const TopLevelArguments parsed = ParseTopLevelArguments({}, "en_US.UTF-8");
  EXPECT_EQ(parsed.action, Action::Window);
  EXPECT_EQ(parsed.language, Language::Russian);
  EXPECT_EQ(parsed.warning,
            "warning: KNIFE_EDGE_LANGUAGE is 'en_US.UTF-8', which is not a language of knife-edge: it "
            "speaks ru (Russian) and en (English); the texts stay Russian");
}

// The window's display, looked for before Qt would abort without one.
TEST(DisplayCheck, WhichVariableIsMissing) {
  const std::string none =
      "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the window needs one; "
      "'knife-edge compute' needs none";
  const std::string x11 =
      "no display: DISPLAY is not set, and the window opens on X11 (xcb); 'knife-edge compute' "
      "needs none";
  // The platform argument outranks QT_QPA_PLATFORM, and in a list such as "xcb;wayland" the first
  // name decides, so WAYLAND_DISPLAY does not help there. No message means that the window may go
  // on to open.
  const struct {
    std::vector<std::string> arguments;
    // A name absent from the list is unset; one paired with "" counts as missing too, as the
    // second row shows.
    std::vector<std::pair<std::string, std::string>> environment;
    std::optional<std::string> message;
  } rows[] = {
      {{}, {}, none},
      {{}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, none},
      {{}, {{"DISPLAY", ":0"}}, std::nullopt},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
      {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
      {{}, {{"QT_QPA_PLATFORM", "xcb"}}, x11},
      {{}, {{"QT_QPA_PLATFORM", "xcb;wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, x11},
      {{}, {{"QT_QPA_PLATFORM", "wayland"}}, std::nullopt},
      {{"-platform", "offscreen"}, {}, std::nullopt},
      {{"--platform=xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, x11},
      {{"-platform", "xcb"}, {{"DISPLAY", ":1"}}, std::nullopt},
  };
  for (const auto& row : rows) {
    // Takes the place of the process environment, so the result does not depend on the machine
    // running the test. The pointer returned points into the row's own string, which is why the
    // pairs are bound by reference: a copy would be gone by the time the caller reads it.
    const auto variable = [&](const char* name) -> const char* {
      for (const auto& [key, value] : row.environment) {
        if (key == name) return value.c_str();
      }
      return nullptr;
    };
    EXPECT_EQ(MissingDisplay(row.arguments, variable), row.message) << row.arguments.size() << " arguments";
  }
}

TEST(TopLevelArguments, UsageErrors) {
  // A near miss of compute, by case, swapped letters or leading dashes, earns a suggestion, while
  // "cases.csv" gets none. A bad --language is refused even when the variable holds a valid "en",
  // and an empty value is refused here though an empty variable is accepted.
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
  };
  for (const auto& row : rows) {
    const TopLevelArguments parsed = ParseTopLevelArguments(row.arguments, row.variable);
    // EXPECT rather than ASSERT lets the text be compared and the remaining rows run after a
    // mismatch.
    EXPECT_EQ(parsed.action, Action::UsageError) << row.error;
    EXPECT_EQ(parsed.error, row.error);
  }
}

}  // namespace
}  // namespace ke::cli
