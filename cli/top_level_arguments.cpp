// SPDX-License-Identifier: MIT
#include "cli/top_level_arguments.h"

#include <algorithm>
#include <array>

namespace ke::cli {
namespace {

// Decides in one pass from left to right what the program is to do. ParseTopLevelArguments steps
// over the language and Qt options and returns at the first compute, help, version or unknown
// word; only when the arguments run out does the window remain, and ChooseLanguage settles its
// language. Refused builds the usage errors, and MeansCompute, by way of EditDistance, adds a hint
// for a mistyped compute.
constexpr std::string_view kCompute = "compute";

// Qt's own options of every application, with one dash or two: those that take a value,
// and those that do not.
constexpr std::array<std::string_view, 13> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "style",  "stylesheet",      "display"};
constexpr std::array<std::string_view, 5> kQtFlagOptions = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The number of letters to insert, delete or replace to turn `a` into `b`, letter case
// aside.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // A single row of the distance table is kept: after round i, row[j] is the distance between the
  // first i letters of `a` and the first j of `b`.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous round's row[j - 1], which is overwritten before the replacement cost
    // needs it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Close enough to "compute" to be a slip of the keyboard: "Compute", "comptue", "--compute".
bool MeansCompute(std::string_view word) {
  word.remove_prefix(std::min(word.find_first_not_of('-'), word.size()));
  // Two swapped letters count as two replacements, so "comptue" is just within the limit.
  return word.size() >= 4 && EditDistance(word, kCompute) <= 2;
}

TopLevelArguments Refused(std::string error) {
  TopLevelArguments parsed;
  parsed.action = TopLevelArguments::Action::UsageError;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

TopLevelArguments ParseTopLevelArguments(const std::vector<std::string>& arguments, const char* languageVariable) {
  TopLevelArguments parsed;
  std::optional<std::string> language;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t dashes = std::min<std::size_t>(argument.find_first_not_of('-'), argument.size());
    // "--language=en" has '=' at 10 and 2 dashes, so 8 letters are taken; without '=' the length
    // is huge and substr stops at the end. Other dash counts leave the name empty, which matches
    // no option.
    const std::string_view name =
        dashes == 1 || dashes == 2 ? argument.substr(dashes, argument.find('=') - dashes) : std::string_view();
    const bool withValue = argument.find('=') != std::string_view::npos;
    // Everything after the word is handed on unread, and an earlier --language goes along
    // unchecked.
    if (argument == kCompute) {
      parsed.action = TopLevelArguments::Action::Compute;
      parsed.computeLanguage = language;
      parsed.computeArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      return parsed;
    }
    if (argument == "-h" || argument == "--help" || argument == "-help" || argument == "help") {
      parsed.action = TopLevelArguments::Action::Help;
      return parsed;
    }
    if (argument == "--version" || argument == "-version") {
      parsed.action = TopLevelArguments::Action::Version;
      return parsed;
    }
    if (name == "language") {
      if (withValue) {
        language = std::string(argument.substr(argument.find('=') + 1));
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it looks like, even "compute"; a later --language
        // replaces this one.
        language = arguments[++i];
      } else {
        return Refused("--language needs a value");
      }
      continue;
    }
    if (OneOf(name, kQtValueOptions)) {
      // Steps over the value too, so that "fusion" after -style is not taken for an unknown
      // command.
      if (!withValue && ++i == arguments.size()) return Refused(std::string(argument) + " needs a value");
      continue;
    }
    // A flag written with '=' is not accepted and falls through to the error.
    if (OneOf(name, kQtFlagOptions) && !withValue) continue;

    // Anything else is not known.
    const std::string word(argument);
    // Dashes alone, or an empty argument, count as a command.
    const char* kind = dashes > 0 && argument.size() > dashes ? "option" : "command";
    std::string error = std::string("unknown ") + kind + " '" + word + "'";
    if (MeansCompute(argument)) error += ": did you mean 'compute'?";
    return Refused(error);
  }
  // Reached only for the window, so a bad language never stops help or the version.
  const LanguageChoice choice = ChooseLanguage(language, languageVariable);
  if (!choice.error.empty()) return Refused(choice.error);
  parsed.language = choice.language;
  parsed.warning = choice.warning;
  return parsed;
}

}  // namespace ke::cli
