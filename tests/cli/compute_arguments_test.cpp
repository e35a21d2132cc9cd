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
  // Goes through the inputs in their fixed order, so the place in the result tells which input is
  // meant: "[100]---[8]" has only f and nf. An input given as the empty text shows as "[]", which
  // keeps it apart from "-", one not given at all.
  std::string shown;
  for (const auto& text : options.inputs.texts) shown += text ? "[" + *text + "]" : std::string("-");
  return shown;
}

// The parser hands the five input texts on exactly as given and does not check that they are
// numbers. Blanks, Cyrillic and bytes that are not UTF-8 all end in Run, so a bad number has to be
// dealt with by whoever uses the options.
TEST(ComputeArguments, Values) {
  // An option that takes a value takes the next argument whatever it looks like. In "--h -50 --f
  // --r", h becomes "-50" and f becomes "--r", so r stays unset and the result is "[--r]--[-50]-".
  // In "\xFF\xC0x" the 'x' ends the hex escape because it is no hex digit; a letter from a to f
  // there would be read as part of it.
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
      {"other bytes as they are", {"--f", "\xFF\xC0x", "--h=\xE9"}, "[\xFF\xC0x]--[\xE9]-"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ParsedArguments parsed = ParseComputeArguments(row.arguments);
    // A failed ASSERT leaves the whole test, so the rows after a failing one are not tried; the
    // trace above names the row it stopped at.
    ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
    EXPECT_EQ(Texts(parsed.options), row.texts);
  }
}

// Options besides the five inputs: what each stores, and what stays in its field when the option
// is absent. The result named `none` comes from an empty argument list and serves as the reference
// for defaults further down as well.
TEST(ComputeArguments, OtherOptions) {
  const ParsedArguments parsed = ParseComputeArguments(
      {"--variant", "10", "--decimal-separator", ",", "--format", "json", "--series", "points.csv"});
  ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
  EXPECT_EQ(parsed.options.inputs.variant, 10);
  EXPECT_EQ(parsed.options.decimalSeparator, ',');
  EXPECT_EQ(parsed.options.format, OutputFormat::Json);
  EXPECT_EQ(parsed.options.seriesPath, "points.csv");
  EXPECT_EQ(parsed.options.batchPath, std::nullopt);

  // An empty argument list is a valid run. Variant, format and separator stay nullopt instead of
  // taking a default here, so the code that runs the command can still tell "not given" from a
  // value that was asked for.
  const ParsedArguments none = ParseComputeArguments({});
  ASSERT_EQ(none.action, ParsedArguments::Action::Run);
  EXPECT_EQ(Texts(none.options), "-----");
  EXPECT_EQ(none.options.inputs.variant, std::nullopt);
  EXPECT_EQ(none.options.format, std::nullopt);
  EXPECT_EQ(none.options.decimalSeparator, std::nullopt);

  // The "-" is stored as it is; the parser does not turn it into a stream. Encoding has a default
  // of its own, UTF-8, while jobs stays nullopt until --jobs gives a number.
  const ParsedArguments batch = ParseComputeArguments({"--batch", "-", "--format", "csv"});
  ASSERT_EQ(batch.action, ParsedArguments::Action::Run) << batch.error;
  EXPECT_EQ(batch.options.batchPath, "-");
  EXPECT_EQ(batch.options.encoding, TextEncoding::Utf8);
  EXPECT_EQ(batch.options.jobs, std::nullopt);
  // "CP1251" is accepted as another spelling of windows-1251, though the usage error for
  // --encoding lists only utf-8 and windows-1251.
  const ParsedArguments cp1251 = ParseComputeArguments({"--batch", "-", "--encoding", "CP1251", "--jobs", "3"});
  ASSERT_EQ(cp1251.action, ParsedArguments::Action::Run) << cp1251.error;
  EXPECT_EQ(cp1251.options.encoding, TextEncoding::Windows1251);
  EXPECT_EQ(cp1251.options.jobs, 3u);

  EXPECT_EQ(none.options.language, Language::Russian);

  // "--series -" is accepted here only because --output sends the results to a file. Without
  // --output, or with "--output -", results and points would both go to standard output, and
  // UsageErrors expects that to be refused.
  const ParsedArguments files = ParseComputeArguments({"--output", "a.csv", "--series", "-", "--quiet"});
  ASSERT_EQ(files.action, ParsedArguments::Action::Run) << files.error;
  EXPECT_EQ(files.options.outputPath, "a.csv");
  EXPECT_EQ(files.options.seriesPath, "-");
  EXPECT_TRUE(files.options.quiet);
  EXPECT_FALSE(none.options.quiet);

  EXPECT_EQ(ParseComputeArguments({"--version"}).action, ParsedArguments::Action::Version);
  // --help is honoured after other options too, and it decides the action even though a variant or
  // an input text was read before it.
  EXPECT_EQ(ParseComputeArguments({"--variant", "1", "--help"}).action, ParsedArguments::Action::Help);
  EXPECT_EQ(ParseComputeArguments({"--f", "x", "--help"}).action, ParsedArguments::Action::Help);
}

// --language, else KNIFE_EDGE_LANGUAGE when set and not empty, else Russian.
TEST(ComputeArguments, Language) {
  // A null `variable` stands for one that is not set and "" for one set to nothing; both fall
  // through to Russian. The last row shows that a bad variable does no harm once the option has
  // decided.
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
    // The variable's value is passed in as an argument, so each row can choose its own without
    // changing the environment of the test process.
    const ParsedArguments parsed = ParseComputeArguments(row.arguments, row.variable);
    ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.options.language, row.language);
  }
  // A --language before "compute" stands in for compute's own, which overrides it.
  EXPECT_EQ(ParseComputeArguments({}, nullptr, "en").options.language, Language::English);
  // With the rows above this gives the full order: compute's own --language, then the one before
  // "compute", then the variable, then Russian.
  EXPECT_EQ(ParseComputeArguments({}, "ru", "en").options.language, Language::English);
  EXPECT_EQ(ParseComputeArguments({"--language", "ru"}, nullptr, "en").options.language, Language::Russian);
  // A bad language before "compute" is a usage error with the same text as compute's own option
  // would give. Only the variable gets the milder treatment checked next.
  EXPECT_EQ(ParseComputeArguments({}, nullptr, "de").error, "--language takes ru or en, not 'de'");
  // A variable that names no language is no usage error: the run says which there are.
  const ParsedArguments unknown = ParseComputeArguments({}, "english");
  // The run goes ahead in Russian and the message travels in `warning`, not in `error`, so a
  // caller that looks only at the action would miss it.
  EXPECT_EQ(unknown.action, ParsedArguments::Action::Run);
  EXPECT_EQ(unknown.options.language, Language::Russian);
  EXPECT_EQ(unknown.warning,
            "warning: KNIFE_EDGE_LANGUAGE is 'english', which is not a language of knife-edge: it "
            "speaks ru (Russian) and en (English); the texts stay Russian");
  // The variable is judged only when it would decide the language. With --language given, even an
  // unknown name in it must leave the warning empty.
  EXPECT_EQ(ParseComputeArguments({"--language", "en"}, "english").warning, "") << "the option wins";
}

// Arguments that cannot be run, each with its whole message. The texts are compared exactly, so
// rewording a message in the parser means changing its row here.
TEST(ComputeArguments, UsageErrors) {
  // A sweep counts both ends: h=0:1e8:1 gives 100000000 / 1 + 1 = 100000001 values. The count for
  // h=1:2:1e-20 is 10^20 + 1, more than 64 bits hold, and must still be printed exactly. Two
  // sweeps multiply: 0:9999:1 is 10000 values, well within the limit, but two of them make 10^8
  // cases, which is over 10⁷.
  const struct {
    // Spellings of one option count as the same option: --nf followed by --NF is a repeat,
    // reported as --nf. --sweep alone may be repeated, but only with a different input each time:
    // h with r multiplies the cases, h with h is refused.
    Arguments arguments;
    // An unknown option is quoted as typed but cut at the '=', so "-bogus=1" is reported as
    // '-bogus'. A bad value is quoted whole, blanks included, as in ' 1'.
    const char* error;
  } rows[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-bogus=1"}, "unknown option '-bogus'"},
      {{"--f"}, "missing value after '--f'"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--f", "1", "--f", "2"}, "--f is given more than once"},
      {{"--nf", "1", "--NF", "2"}, "--nf is given more than once"},
      {{"--variant", "11"}, "--variant takes a number from 0 to 10, not '11'"},
      {{"--variant", " 1"}, "--variant takes a number from 0 to 10, not ' 1'"},
      {{"--variant="}, "--variant takes a number from 0 to 10, not ''"},
      {{"--decimal-separator", ";"}, "--decimal-separator takes '.' or ',', not ';'"},
      {{"--format", "xml"}, "--format takes text, csv, json or jsonl, not 'xml'"},
      {{"--output="}, "--output needs a file name"},
      {{"--series", "-"}, "--series - writes the points to standard output: give the results a file with --output"},
      {{"--series", "-", "--output", "-"},
       "--series - writes the points to standard output: give the results a file with --output"},
      {{"--sweep", "h"}, "--sweep takes NAME=START:STOP:STEP, not 'h'"},
      {{"--sweep", "h=1:2"}, "--sweep takes NAME=START:STOP:STEP, not 'h=1:2'"},
      {{"--sweep", "x=1:2:1"}, "--sweep x=1:2:1: the inputs are f, r, z0, h and nf"},
      {{"--sweep", "h=1:2:0"}, "--sweep h=1:2:0: the step is 0"},
      {{"--sweep", "h=1:2:-1"}, "--sweep h=1:2:-1: the step leads away from STOP"},
      {{"--sweep", "h=a:2:1"}, "--sweep h=a:2:1: START 'a' is not a decimal number"},
      {{"--sweep", "h=0:1:x"}, "--sweep h=0:1:x: STEP 'x' is not a decimal number"},
      {{"--sweep", "h=0:1e8:1"}, "--sweep h=0:1e8:1: the sweep would give 100000001 values; at most 10⁷"},
      {{"--sweep", "h=1:2:1e-20"},
       "--sweep h=1:2:1e-20: the sweep would give 100000000000000000001 values; at most 10⁷"},
      {{"--sweep", "h=0:1:1e-31"}, "--sweep h=0:1:1e-31: STEP '1e-31' has more than 30 decimals or too many digits"},
      {{"--sweep", "h=0:9999:1", "--sweep", "r=0:9999:1"}, "the sweeps would give 100000000 cases; at most 10⁷"},
      {{"--encoding", "koi8-r", "--batch", "x.csv"}, "--encoding takes utf-8 or windows-1251, not 'koi8-r'"},
      {{"--encoding", "windows-1251", "--variant", "1"},
       "--encoding is the encoding of a batch file: it needs --batch"},
      {{"--jobs", "0", "--batch", "x.csv"}, "--jobs takes a number from 1 to 1024, not '0'"},
      {{"--jobs", "2x"}, "--jobs takes a number from 1 to 1024, not '2x'"},
      {{"--jobs", "1025"}, "--jobs takes a number from 1 to 1024, not '1025'"},
      {{"--sweep", "h=0:1:1", "--h", "3"}, "--h cannot be used with --sweep h=0:1:1"},
      {{"--sweep", "h=0:1:1", "--sweep", "h=2:3:1"}, "--sweep h is given twice"},
      {{"--sweep", "h=0:1:1", "--batch", "a.csv"}, "--sweep cannot be used with --batch"},
      {{"--sweep", "h=0:1:1", "--format", "text"}, "--sweep writes csv, json or jsonl, not text"},
      {{"--sweep", "h=0:1:1", "--series", "p.csv"}, "--series cannot be used with --sweep"},
      {{"--series="}, "--series needs a file name"},
      {{"--batch", "a.csv", "--variant", "1"}, "--variant cannot be used with --batch"},
      {{"--batch", "a.csv", "--z0", "1"}, "--z0 cannot be used with --batch"},
      {{"--batch", "a.csv", "--series", "p.csv"}, "--series cannot be used with --batch"},
      {{"--batch", "a.csv", "--format", "text"}, "--batch writes csv, json or jsonl, not text"},
      {{"--language", "EN"}, "--language takes ru or en, not 'EN'"},
      {{"--language="}, "--language takes ru or en, not ''"},
      {{"--language", "en", "--language", "ru"}, "--language is given more than once"},
  };
  for (const auto& row : rows) {
    const ParsedArguments parsed = ParseComputeArguments(row.arguments);
    // EXPECT rather than ASSERT lets every row be tried. The rows have no names, so the expected
    // message marks the one that failed.
    EXPECT_EQ(parsed.action, ParsedArguments::Action::UsageError) << row.error;
    EXPECT_EQ(parsed.error, row.error);
  }
}

// Each sweep's values, first varying slowest, written with the run's separator.
TEST(ComputeArguments, Sweeps) {
  // The separator comes after both sweeps, yet their values must use it, so they can be written
  // only once all arguments are read. START, STOP and STEP themselves are given with a point.
  // "--sweep=nf=8:7:-1" is split at its first '=' only; the second belongs to the value.
  const ParsedArguments parsed =
      ParseComputeArguments({"--sweep", "z0=1:2:0.25", "--sweep=nf=8:7:-1", "--decimal-separator", ","});
  ASSERT_EQ(parsed.action, ParsedArguments::Action::Run) << parsed.error;
  ASSERT_EQ(parsed.options.sweeps.size(), 2u);
  // The index is the input's place in the order f, r, z0, h, nf, counted from 0: z0 is 2 and nf is
  // 4.
  EXPECT_EQ(parsed.options.sweeps[0].input, 2u);
  // Both ends are included, (2 - 1) / 0.25 + 1 = 5 values, and each is written without trailing
  // zeros: "1,5", not "1,50".
  EXPECT_EQ(parsed.options.sweeps[0].values, (std::vector<std::string>{"1", "1,25", "1,5", "1,75", "2"}));
  EXPECT_EQ(parsed.options.sweeps[1].input, 4u);
  // A negative step counts down: from 8 to 7 by -1 is two values, in the order they are reached.
  EXPECT_EQ(parsed.options.sweeps[1].values, (std::vector<std::string>{"8", "7"}));
}

// The space after a name is part of the search. Without it "--f" would be found inside "--format"
// and "--h" inside "--help", and a missing entry would go unnoticed. Options that take no value
// are searched for without it.
TEST(ComputeArguments, HelpNamesEveryOptionAndAnExample) {
  for (const char* option : {"--f ",
                             "--r ",
                             "--z0 ",
                             "--h ",
                             "--nf ",
                             "--variant ",
                             "--decimal-separator ",
                             "--format ",
                             "--series ",
                             "--batch ",
                             "--language ",
                             "KNIFE_EDGE_LANGUAGE",
                             "--help",
                             "--version",
                             "--output ",
                             "--sweep ",
                             "--encoding ",
                             "--jobs ",
                             "--quiet",
                             "jsonl",
                             "-h is this option too",
                             "Examples:",
                             "knife-edge compute --variant 1"}) {
    EXPECT_NE(kComputeHelpText.find(option), std::string_view::npos) << option;
  }
}

}  // namespace
}  // namespace ke::cli
