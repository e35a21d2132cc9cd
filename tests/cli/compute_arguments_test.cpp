// SPDX-License-Identifier: MIT
// The arguments of `knife-edge compute`: the spellings each option takes, values that look
// like options, and the usage errors with their exact texts.
#include "cli/compute_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ke::cli {
namespace {

using Arguments = std::vector<std::string>;

// The five input texts as "[f][r][z0][h][nf]", "-" for one not given.
std::string Texts(const ComputeOptions& options) {
  std::string shown;
  for (const auto& text : options.inputs.texts) shown += text ? "[" + *text + "]" : std::string("-");
  return shown;
}

TEST(ComputeArguments, Values) {
  const struct {
    const char* name;
    Arguments arguments;
    const char* texts;
  } rows[] = {
      {"two dashes", {"--f", "100", "--r", "100", "--z0", "10", "--h", "50", "--nf", "8"}, "[100][100][10][50][8]"},
      {"one dash", {"-f", "100", "-nf", "8"}, "[100]---[8]"},
      {"after '='", {"--f=100", "--z0=1,5"}, "[100]-[1,5]--"},
      {"the empty text after '='", {"--f=", "--r", ""}, "[][]---"},
      {"values that look like options", {"--h", "-50", "--f", "--r"}, "[--r]--[-50]-"},
      {"blanks kept", {"--f", " 7", "--r", "10 "}, "[ 7][10 ]---"},
      {"NF as the window spells it", {"--NF", "8"}, "----[8]"},
      {"UTF-8 as it is", {"--f", "сто"}, "[сто]----"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ParsedArguments parsed = ParseComputeArguments(row.arguments);
    ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
    EXPECT_EQ(Texts(parsed.options), row.texts);
  }
}

TEST(ComputeArguments, OtherOptions) {
  const ParsedArguments parsed = ParseComputeArguments(
      {"--variant", "10", "--decimal-separator", ",", "--format", "json", "--series", "points.csv"});
  ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
  EXPECT_EQ(parsed.options.inputs.variant, 10);
  EXPECT_EQ(parsed.options.decimalSeparator, ',');
  EXPECT_EQ(parsed.options.format, OutputFormat::Json);
  EXPECT_EQ(parsed.options.seriesPath, "points.csv");
  EXPECT_EQ(parsed.options.batchPath, std::nullopt);

  const ParsedArguments none = ParseComputeArguments({});
  ASSERT_EQ(none.action, ParsedArguments::Action::Run);
  EXPECT_EQ(Texts(none.options), "-----");
  EXPECT_EQ(none.options.inputs.variant, std::nullopt);
  EXPECT_EQ(none.options.format, std::nullopt);
  EXPECT_EQ(none.options.decimalSeparator, std::nullopt);

  const ParsedArguments batch = ParseComputeArguments({"--batch", "-", "--format", "csv"});
  ASSERT_EQ(batch.action, ParsedArguments::Action::Run) << batch.error;
  EXPECT_EQ(batch.options.batchPath, "-");

  EXPECT_EQ(none.options.language, Language::Russian);

  EXPECT_EQ(ParseComputeArguments({"--variant", "1", "--help"}).action, ParsedArguments::Action::Help);
  EXPECT_EQ(ParseComputeArguments({"--f", "x", "--help"}).action, ParsedArguments::Action::Help);
}

// --language, else KNIFE_EDGE_LANGUAGE when set and not empty, else Russian.
TEST(ComputeArguments, Language) {
  const struct {
    const char* name;
    Arguments arguments;
    const char* variable;
    Language language;
  } rows[] = {
      {"neither", {}, nullptr, Language::Russian},
      {"the option", {"--language", "en"}, nullptr, Language::English},
      {"after '='", {"--language=en"}, nullptr, Language::English},
      {"the variable", {}, "en", Language::English},
      {"the variable set empty", {}, "", Language::Russian},
      {"the option over the variable", {"--language", "ru"}, "en", Language::Russian},
      {"the option over a bad variable", {"--language", "en"}, "xx", Language::English},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ParsedArguments parsed = ParseComputeArguments(row.arguments, row.variable);
    ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.options.language, row.language);
  }
  const ParsedArguments bad = ParseComputeArguments({}, "english");
  EXPECT_EQ(bad.action, ParsedArguments::Action::UsageError);
  EXPECT_EQ(bad.error, "KNIFE_EDGE_LANGUAGE takes ru or en, not 'english'");
}

TEST(ComputeArguments, UsageErrors) {
  const struct {
    Arguments arguments;
    const char* error;
  } rows[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--f"}, "Missing value after '--f'."},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--f", "1", "--f", "2"}, "--f is given more than once"},
      {{"--nf", "1", "--NF", "2"}, "--nf is given more than once"},
      {{"--variant", "11"}, "--variant takes a number from 0 to 10, not '11'"},
      {{"--variant", " 1"}, "--variant takes a number from 0 to 10, not ' 1'"},
      {{"--variant="}, "--variant takes a number from 0 to 10, not ''"},
      {{"--decimal-separator", ";"}, "--decimal-separator takes '.' or ',', not ';'"},
      {{"--format", "xml"}, "--format takes text, csv or json, not 'xml'"},
      {{"--series="}, "--series needs a file name"},
      {{"--batch", "a.csv", "--variant", "1"}, "--variant cannot be used with --batch"},
      {{"--batch", "a.csv", "--z0", "1"}, "--z0 cannot be used with --batch"},
      {{"--batch", "a.csv", "--series", "p.csv"}, "--series cannot be used with --batch"},
      {{"--batch", "a.csv", "--format", "text"}, "--batch writes csv or json, not text"},
      {{"--language", "EN"}, "--language takes ru or en, not 'EN'"},
      {{"--language="}, "--language takes ru or en, not ''"},
      {{"--language", "en", "--language", "ru"}, "--language is given more than once"},
  };
  for (const auto& row : rows) {
    const ParsedArguments parsed = ParseComputeArguments(row.arguments);
    EXPECT_EQ(parsed.action, ParsedArguments::Action::UsageError) << row.error;
    EXPECT_EQ(parsed.error, row.error);
  }
}

TEST(ComputeArguments, HelpNamesEveryOptionAndAnExample) {
  for (const char* option : {"--f ", "--r ", "--z0 ", "--h ", "--nf ", "--variant ", "--decimal-separator ",
                             "--format ", "--series ", "--batch ", "--language ", "KNIFE_EDGE_LANGUAGE", "--help", "Examples:", "knife-edge compute --variant 1"}) {
    EXPECT_NE(kComputeHelpText.find(option), std::string_view::npos) << option;
  }
}

}  // namespace
}  // namespace ke::cli
