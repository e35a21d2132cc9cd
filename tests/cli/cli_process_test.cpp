// SPDX-License-Identifier: MIT
// The program itself: `knife-edge compute` run as a process with no display at all
// (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), its standard output, standard
// error and exit status compared whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/compute_arguments.h"
#include "cli/ending_code.h"
#include "cli/series_file.h"
#include "command/compute_case.h"
#include "support/child_process.h"

namespace ke::test {
namespace {

// Both paths come from macros: the program to run, and the directory that holds cases.csv for the
// batch case.
const std::string kProgram = KNIFE_EDGE_PROGRAM;
const std::string kData = KNIFE_TEST_DATA_DIR;

// The environment of every run: a path and a locale, nothing of a display; and the
// sanitizers' settings of a sanitizer build, so its runs report as the tests' own do.
// LOCPATH too, where the locales are (the package build makes its own).
std::vector<std::string> Environment(const std::string& locale, std::vector<std::string> more = {}) {
  // LC_ALL takes precedence over LANG and the single LC_ variables, so the locale given here
  // decides the decimal separator even when a case adds a LANG of its own.
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=" + locale};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "LOCPATH"}) {
    // An unset variable is skipped, not passed on as empty; getenv returns null for it, and a null
    // pointer must not be appended to a string.
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  // A case's own variables go in last, after the fixed ones and those copied from the tests'
  // environment.
  environment.insert(environment.end(), more.begin(), more.end());
  return environment;
}

// Runs the compute subcommand with the given arguments and returns its output, error text and
// status. The vector is taken by value, so putting the program and subcommand in front changes
// only this copy. The input is what the child reads on standard input, which matters for a batch
// named "-".
ProcessResult Compute(std::vector<std::string> arguments, const std::string& locale = "C.UTF-8",
                      const std::string& input = {}, std::vector<std::string> moreEnvironment = {}) {
  arguments.insert(arguments.begin(), {kProgram, "compute"});
  return RunProcess(arguments, Environment(locale, std::move(moreEnvironment)), input);
}

// The text form's lines: each caption padded to one column, the field's text, its unit.
std::string Lines(const char* lam, const char* k, const char* h0, const char* hpr, const char* vf, const char* db) {
  // A null pointer stands for a result the command never reached, and its line is left out. The
  // division by zero case, for example, passes three texts and three nulls and expects three
  // lines.
  std::string out;
  if (lam) {
    // Lined up on the separator of the fixed texts ("   2.094"), the unit after the longest fraction.
    const std::string text = lam;
    // For "3" no separator is found, so min turns npos into the length 1: three blanks go before
    // the text and five after it. For "1.5" the whole part is again 1 and the fraction with its
    // point takes 2, leaving three blanks before the unit. The whole part, and the fraction with
    // its separator, may each take at most four characters; beyond that the unsigned blank counts
    // could wrap around.
    const std::size_t whole = std::min(text.find_first_of(".,"), text.size());
    out += "Длина волны                          " + std::string(4 - whole, ' ') + text +
           std::string(4 - (text.size() - whole) + 1, ' ') + "м\n";
  }
  // These texts are passed with their own padding, eight characters with the point at index 4, so
  // they are appended as they are. That index is the column the wavelength is aligned to above.
  if (k) out += std::string("Волновое число                       ") + k + "\n";
  if (h0) out += std::string("Величина просвета (множ.ослаб. = 1)  ") + h0 + " м\n";
  if (hpr) out += std::string("Приведенная величина просвета        ") + hpr + "\n";
  if (vf) out += std::string("Множитель ослабления                 ") + vf + " раз\n";
  if (db) out += std::string("Множитель ослабления                 ") + db + " дБ\n";
  return out;
}

// One run of the program and all that is expected of it. The name becomes part of the test's name,
// so it has to be unique in the list and made of letters, digits or underscores, as GoogleTest
// requires.
struct ProcessCase {
  const char* name;
  std::vector<std::string> arguments;
  // Chooses the separator for the text form unless --decimal-separator is given: the Russian
  // locale reads "30,0" and prints 1,5, while the C locale refuses "30,0". The CSV case shows the
  // point even under the Russian locale.
  const char* locale;
  std::string out;
  // Compared whole, so a successful run must leave standard error empty. For a single case the
  // message or error appears here even if the report on standard output carries it too; a batch
  // keeps the endings of its rows in the report.
  std::string err;
  // The cases expect 0 for a completed run, 1 for a message, 2 for an error, 64 for a usage error,
  // 66 when the batch file cannot be opened and 73 when the series file cannot be created. A batch
  // returns the worst ending of its rows: the one in cases.csv has completed rows, a message, an
  // error and a bad row, and gives 2.
  int status;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ProcessCase. Without it, a failure would show the struct as raw bytes.
void PrintTo(const ProcessCase& row, std::ostream* os) { *os << row.name; }

class ComputeProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ComputeProcess, OutputErrorAndStatus) {
  const ProcessCase& row = GetParam();
  const ProcessResult result = Compute(row.arguments, row.locale);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, row.err);
  EXPECT_EQ(result.status, row.status);
}

// The Russian cases need ru_RU.UTF-8 to be installed on the machine, or found through the LOCPATH
// passed on above, because the comma comes from that locale.
const char* const kC = "C.UTF-8";
const char* const kRu = "ru_RU.UTF-8";
// Ends the error text of each usage error of compute. The window has a hint of its own further
// down, so these cases also tell which of the two parsers refused the arguments.
const std::string kUsageHint = "Try 'knife-edge compute --help' for more information.\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeProcess,
    ::testing::Values(
        // The ten variants, as the window shows them ('.' as the decimal separator).
        ProcessCase{"variant1", {"--variant", "1"}, kC, Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"), "", 0},
        ProcessCase{"variant2", {"--variant", "2"}, kC, Lines("2", "   3.142", " 103.280", "   0.395", "   0.339", "  -9.384"), "", 0},
        ProcessCase{"variant3", {"--variant", "3"}, kC, Lines("1.5", "   4.189", " 102.470", "  -0.398", "   0.737", "  -2.653"), "", 0},
        ProcessCase{"variant4", {"--variant", "4"}, kC, Lines("3", "   2.094", "  94.868", "   0.430", "   0.328", "  -9.677"), "", 0},
        ProcessCase{"variant5", {"--variant", "5"}, kC, Lines("2", "   3.142", " 103.280", "  -0.395", "   0.735", "  -2.677"), "", 0},
        ProcessCase{"variant6", {"--variant", "6"}, kC, Lines("1.5", "   4.189", " 102.470", "   0.398", "   0.338", "  -9.409"), "", 0},
        ProcessCase{"variant7", {"--variant", "7"}, kC, Lines("3", "   2.094", " 126.491", "  -0.323", "   0.686", "  -3.267"), "", 0},
        ProcessCase{"variant8", {"--variant", "8"}, kC, Lines("2", "   3.142", " 118.322", "   0.345", "   0.356", "  -8.962"), "", 0},
        ProcessCase{"variant9", {"--variant", "9"}, kC, Lines("1.5", "   4.189", "  67.082", "  -0.609", "   0.885", "  -1.062"), "", 0},
        ProcessCase{"variant10", {"--variant", "10"}, kC, Lines("2", "   3.142", "  77.460", "   0.527", "   0.300", " -10.471"), "", 0},
        // The same case typed field by field.
        ProcessCase{"inputs", {"--f", "100", "--r", "100", "--z0", "10", "--h", "50", "--nf", "8"}, kC,
                    Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"), "", 0},
        // The window's messages: exit status 1, the message on standard error.
        ProcessCase{"missingInput", {}, kC, "", "knife-edge: " "Недостаточно входных данных!\n", 1},
        ProcessCase{"missingInputAfterVariant", {"--variant", "1", "--h", "0"}, kC, "", "knife-edge: " "Недостаточно входных данных!\n", 1},
        ProcessCase{"tooManyZones", {"--variant", "1", "--nf", "11"}, kC, "", "knife-edge: " "Число зон Френеля не может быть больше 10.\n", 1},
        // Errors: exit status 2, the error box's text on standard error, and what the
        // command had shown before it on standard output.
        ProcessCase{"conversionError", {"--variant", "1", "--f", "abc"}, kC, "", "knife-edge: " "'abc' is not a valid integer value.\n", 2},
        ProcessCase{"emptyText", {"--variant", "1", "--r="}, kC, "", "knife-edge: " "'' is not a valid floating point value.\n", 2},
        ProcessCase{"divisionByZero", {"--variant", "1", "--nf", "-1"}, kC, Lines("3", "   2.094", "  94.868", nullptr, nullptr, nullptr),
                    "knife-edge: " "Floating point division by zero.\n", 2},
        ProcessCase{"invalidOperation", {"--variant", "1", "--r", "10", "--z0", "20"}, kC,
                    Lines("3", "   2.094", nullptr, nullptr, nullptr, nullptr), "knife-edge: " "Invalid floating point operation.\n", 2},
        ProcessCase{"overflow", {"--variant", "1", "--r", "1e39"}, kC, "", "knife-edge: " "Floating point overflow.\n", 2},
        // A comma text under each separator, from the locale and from the option.
        ProcessCase{"commaUnderComma", {"--variant", "3", "--z0", "30,0"}, kRu,
                    Lines("1,5", "   4.189", " 102.470", "  -0.398", "   0.737", "  -2.653"), "", 0},
        ProcessCase{"commaUnderPoint", {"--variant", "3", "--z0", "30,0"}, kC, "", "knife-edge: " "'30,0' is not a valid floating point value.\n", 2},
        ProcessCase{"commaByOption", {"--variant", "3", "--z0", "30,0", "--decimal-separator", ","}, kC,
                    Lines("1,5", "   4.189", " 102.470", "  -0.398", "   0.737", "  -2.653"), "", 0},
        ProcessCase{"pointByOption", {"--variant", "3", "--z0", "30,0", "--decimal-separator", "."}, kRu, "",
                    "knife-edge: " "'30,0' is not a valid floating point value.\n", 2},
        // Usage errors: exit status 64.
        ProcessCase{"unknownOption", {"--bogus"}, kC, "", "knife-edge: unknown option '--bogus'\n" + kUsageHint, 64},
        ProcessCase{"variantOutOfRange", {"--variant", "11"}, kC, "",
                    "knife-edge: --variant takes a number from 0 to 10, not '11'\n" + kUsageHint, 64},
        ProcessCase{"batchWithInputs", {"--batch", "x.csv", "--f", "1"}, kC, "",
                    "knife-edge: --f cannot be used with --batch\n" + kUsageHint, 64},
        // The forms for programs.
        ProcessCase{"csv", {"--variant", "3", "--format", "csv"}, kRu,
                    "variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
                    "3,200,100,30,50,8,1.5,\"   4.189\",\" 102.470\",\"  -0.398\",\"   0.737\",\"  -2.653\",completed,,,\n",
                    "", 0},
        ProcessCase{"json", {"--variant", "1", "--nf", "0", "--format", "json"}, kC,
                    "{\"variant\":1,\"inputs\":{\"f\":\"100\",\"r\":\"100\",\"z0\":\"10\",\"h\":\"50\",\"nf\":\"0\"},"
                    "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
                    "\"values\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
                    "\"ending\":\"message\",\"code\":\"nf-zero\",\"field\":\"nf\",\"message\":\"Недостаточно входных данных!\"}\n",
                    "knife-edge: " "Недостаточно входных данных!\n", 1},
        // A batch with a bad row: every row reported, the worst ending the status.
        ProcessCase{"batch", {"--batch", kData + "/cases.csv"}, kC,
                    "row,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
                    "2,1,100,100,10,50,8,3,\"   2.094\",\"  94.868\",\"  -0.430\",\"   0.759\",\"  -2.397\",completed,,,\n"
                    "3,2,150,100,20,-50,11,,,,,,,message,nf-too-large,nf,Число зон Френеля не может быть больше 10.\n"
                    "4,3,200,100,\"1,5\",50,8,,,,,,,error,invalid-float,,\"'1,5' is not a valid floating point value.\"\n"
                    "5,,,,,,,,,,,,,bad-row,cell-count,,\"the row has 2 cells, the header 3\"\n"
                    "6,5,150,100,20,50,8,2,\"   3.142\",\" 103.280\",\"  -0.395\",\"   0.735\",\"  -2.677\",completed,,,\n",
                    "", 2},
        ProcessCase{"batchMissing", {"--batch", "/nonexistent/cases.csv"}, kC, "",
                    "knife-edge: cannot open '/nonexistent/cases.csv': No such file or directory\n", 66},
        ProcessCase{"seriesNotCreated", {"--variant", "1", "--series", "/nonexistent/points.csv"}, kC, "",
                    "knife-edge: cannot create '/nonexistent/points.csv': No such file or directory\n", 73}),
    [](const ::testing::TestParamInfo<ProcessCase>& test) { return std::string(test.param.name); });
// clang-format on

// The English lines of variant 1.
const std::string kEnglishVariant1 =
    "Wavelength                 3     m\n"
    "Wave number                2.094\n"
    "Clearance (factor = 1)    94.868 m\n"
    "Reduced clearance         -0.430\n"
    "Attenuation factor         0.759 ×\n"
    "Attenuation factor        -2.397 dB\n";

// Like ProcessCase, but the arguments do not imply compute, so a case may start the window
// instead, and variables take the place of the locale.
struct LanguageCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name
  // Added to the common environment. No case here names a display, which is why the window cases
  // can expect the "no display" text and status 1.
  std::vector<std::string> environment;
  std::string out;
  // Holds warnings as well as errors: an unknown language in the variable is reported here while
  // the run goes on in Russian and still ends with 0. The same mistake in the option is a usage
  // error with status 64.
  std::string err;
  int status;
};

// The overload for the second parameter type, for the same reason as the one above.
void PrintTo(const LanguageCase& row, std::ostream* os) { *os << row.name; }

// A fixture of its own is needed because a parameterized suite is tied to one parameter type.
class LanguageProcess : public ::testing::TestWithParam<LanguageCase> {};

// --language and KNIFE_EDGE_LANGUAGE, for compute and for the window, whose usage errors
// come before any display is opened (none is named here).
TEST_P(LanguageProcess, OutputErrorAndStatus) {
  const LanguageCase& row = GetParam();
  std::vector<std::string> arguments = row.arguments;
  // Only the program's path is put in front. A case for compute names the subcommand itself, and
  // an empty argument list starts the window.
  arguments.insert(arguments.begin(), kProgram);
  // The locale is the same for all these cases, so a difference in language can come only from the
  // option or from the case's variables.
  const ProcessResult result = RunProcess(arguments, Environment(kC, row.environment), {});
  EXPECT_EQ(result.out, row.out);
  // The order of the texts counts too: with an unknown language in the variable and no display,
  // the warning must come before the reason the window cannot open.
  EXPECT_EQ(result.err, row.err);
  EXPECT_EQ(result.status, row.status);
}

// Differs from the compute hint only in naming the program without the subcommand.
const std::string kWindowUsageHint = "Try 'knife-edge --help' for more information.\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageProcess,
    ::testing::Values(
        LanguageCase{"option", {"compute", "--variant", "1", "--language", "en"}, {}, kEnglishVariant1, "", 0},
        LanguageCase{"variable", {"compute", "--variant", "1"}, {"KNIFE_EDGE_LANGUAGE=en"}, kEnglishVariant1, "", 0},
        LanguageCase{"optionOverVariable", {"compute", "--variant", "1", "--language=ru"}, {"KNIFE_EDGE_LANGUAGE=en"},
                     Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"), "", 0},
        // An English-speaking user's locale does not change the language.
        LanguageCase{"englishLocaleStaysRussian", {"compute", "--variant", "1"},
                     {"LANG=en_US.UTF-8", "LANGUAGE=en_US:en"},
                     Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"), "", 0},
        LanguageCase{"tooManyZones", {"compute", "--variant", "1", "--nf", "11", "--language", "en"}, {}, "",
                     "knife-edge: " "Number of Fresnel zones cannot exceed 10.\n", 1},
        LanguageCase{"missingInputAsJson", {"compute", "--format", "json", "--language", "en"}, {},
                     "{\"variant\":null,\"inputs\":{\"f\":\"0\",\"r\":\"0\",\"z0\":\"0\",\"h\":\"0\",\"nf\":\"0\"},"
                     "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
                     "\"values\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
                     "\"ending\":\"message\",\"code\":\"f-zero\",\"field\":\"f\",\"message\":\"Not enough input data!\"}\n",
                     "knife-edge: " "Not enough input data!\n", 1},
        LanguageCase{"errorTextsStayAsTheyAre", {"compute", "--variant", "1", "--f", "abc", "--language", "en"}, {}, "",
                     "knife-edge: " "'abc' is not a valid integer value.\n", 2},
        LanguageCase{"unknownLanguage", {"compute", "--language", "de"}, {}, "",
                     "knife-edge: --language takes ru or en, not 'de'\n" + kUsageHint, 64},
        LanguageCase{"unknownLanguageInTheVariable", {"compute", "--variant", "1"}, {"KNIFE_EDGE_LANGUAGE=english"},
                     Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"),
                     "knife-edge: warning: KNIFE_EDGE_LANGUAGE is 'english', which is not a language of knife-edge: "
                     "it speaks ru (Russian) and en (English); the texts stay Russian\n", 0},
        LanguageCase{"windowUnknownLanguage", {"--language", "de"}, {}, "",
                     "knife-edge: --language takes ru or en, not 'de'\n" + kWindowUsageHint, 64},
        LanguageCase{"windowUnknownLanguageAfterEquals", {"--language=EN"}, {}, "",
                     "knife-edge: --language takes ru or en, not 'EN'\n" + kWindowUsageHint, 64},
        LanguageCase{"windowLanguageWithoutValue", {"--language"}, {}, "",
                     "knife-edge: --language needs a value\n" + kWindowUsageHint, 64},
        // Here without a display: the warning, then why the window cannot open.
        LanguageCase{"windowUnknownLanguageInTheVariable", {}, {"KNIFE_EDGE_LANGUAGE=xx"}, "",
                     "knife-edge: warning: KNIFE_EDGE_LANGUAGE is 'xx', which is not a language of knife-edge: it "
                     "speaks ru (Russian) and en (English); the texts stay Russian\n"
                     "knife-edge: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the window needs one; "
                     "'knife-edge compute' needs none\n", 1},
        LanguageCase{"windowWithoutADisplay", {"--language", "en"}, {}, "",
                     "knife-edge: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the window needs one; "
                     "'knife-edge compute' needs none\n", 1},
        LanguageCase{"windowOnX11WithoutADisplay", {"-platform", "xcb"}, {}, "",
                     "knife-edge: no display: DISPLAY is not set, and the window opens on X11 (xcb); 'knife-edge "
                     "compute' needs none\n", 1}),
    [](const ::testing::TestParamInfo<LanguageCase>& test) { return std::string(test.param.name); });
// clang-format on

TEST(ComputeProcessExtras, HelpIsTheWholeHelpText) {
  const ProcessResult result = Compute({"--help"});
  // The expected text is the constant compiled into the tests, so the help may be reworded in that
  // one place without touching this test.
  EXPECT_EQ(result.out, cli::kComputeHelpText);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(ComputeProcessExtras, BatchFromStandardInput) {
  // The header is split on a semicolon here, while the report of cases.csv shows the comma form.
  // The only data row is numbered 2, because the header counts as row 1. Columns the header does
  // not name are reported as "0", so r, z0 and h are zero along with the nf given. The message is
  // about r, the first zero after the valid f.
  const ProcessResult result = Compute({"--batch", "-", "--format", "json"}, "C.UTF-8", "f;nf\n100;0\n");
  EXPECT_EQ(
      result.out,
      "[\n{\"row\":2,\"variant\":null,\"inputs\":{\"f\":\"100\",\"r\":\"0\",\"z0\":\"0\",\"h\":\"0\",\"nf\":\"0\"},"
      "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
      "\"values\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
      "\"ending\":\"message\",\"code\":\"r-zero\",\"field\":\"r\",\"message\":\"Недостаточно входных данных!\"}\n]\n");
  // The message stays inside the report in a batch; the same ending in a single JSON run is also
  // written to standard error. The status is still that of the message.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
}

TEST(ComputeProcessExtras, SeriesFileHoldsWhatTheChartsDraw) {
  const std::string path = testing::TempDir() + "knife-edge-series.csv";
  // The path is the same on each run, so a file left by an earlier one is removed first; otherwise
  // it could stand in for a file the program failed to write.
  std::remove(path.c_str());
  const ProcessResult result = Compute({"--variant", "1", "--series", path});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");

  // The expected series is computed here by the same functions and not kept as fixed numbers. The
  // test therefore shows that the program writes what they produce, not that the points themselves
  // are right. RunCase has to come before AppendSeriesCsv, which reads what the view recorded.
  RecordedView view;
  CaseInputs inputs;
  inputs.variant = 1;
  // The point matches the separator of the C.UTF-8 locale the program ran under.
  RunCase(view, inputs, '.');
  std::string expected;
  cli::AppendSeriesCsv(expected, view);
  // Binary mode keeps the line endings as written, so the comparison is byte for byte.
  std::ifstream file(path, std::ios::binary);
  std::stringstream written;
  written << file.rdbuf();
  EXPECT_EQ(written.str(), expected);
  std::remove(path.c_str());
}

// A display named, and a platform that would need it: compute opens none, so neither is
// looked at.
TEST(ComputeProcessExtras, NoDisplayIsOpenedEvenWhenOneIsNamed) {
  const ProcessResult result =
      Compute({"--variant", "1"}, "C.UTF-8", {}, {"DISPLAY=:97", "WAYLAND_DISPLAY=none-here", "QT_QPA_PLATFORM=xcb"});
  // These are the lines of the variant 1 case run without any display variable; the added ones
  // must change nothing, not even by a warning on standard error.
  EXPECT_EQ(result.out, Lines("3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// The example of the README and of the manual page is what the program prints.
std::string DocumentedOutput(const std::string& path, const std::string& command, const std::string& end) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string raw = text.str();
  std::string document;  // with the manual page's "\-" read as "-"
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Drops just the backslash; the minus is added on the next pass, so "\-\-variant" becomes
    // "--variant". A backslash before anything else, or at the very end, is kept.
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '-') continue;
    document += raw[i];
  }
  // The newline belongs to the search: "--variant 1" also begins the longer commands with --sweep
  // and --language, and only the line that ends there is wanted.
  const std::size_t start = document.find(command + "\n");
  // The returned text can't equal the program's output, so the caller's comparison fails and shows
  // which document lacks the example.
  if (start == std::string::npos) return "(no example in " + path + ")";
  const std::size_t from = start + command.size() + 1;
  // The end mark is looked for only after the command line. If it is absent, the length is far too
  // large and substr takes the rest of the document, which then fails the comparison.
  return document.substr(from, document.find(end, from) - from);
}

TEST(ComputeProcessExtras, DocumentedExampleIsWhatTheProgramPrints) {
  const std::string printed = Compute({"--variant", "1"}).out;
  // The end marks differ by format: a README example closes with a code fence, one in the manual
  // page with the .EE macro. The paths are joined as adjacent literals, so KNIFE_SOURCE_DIR must
  // expand to a string literal.
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/README.md", "$ knife-edge compute --variant 1", "```"), printed);
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/packaging/knife-edge.1", "$ knife-edge compute --variant 1", ".EE"),
            printed);
  // The arguments run here and the command searched for in the documents are written separately,
  // so a change to one has to be made in the other, and in both documents as well.
  const std::string sweep = Compute({"--variant", "1", "--sweep", "h=-100:100:50", "--format", "csv"}).out;
  const std::string sweepCommand = "$ knife-edge compute --variant 1 --sweep h=-100:100:50 --format csv";
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/README.md", sweepCommand, "```"), sweep);
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/packaging/knife-edge.1", sweepCommand, ".EE"), sweep);
  const std::string english = Compute({"--variant", "1", "--language", "en"}).out;
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/README.md", "$ knife-edge compute --variant 1 --language en", "```"),
            english);
  EXPECT_EQ(DocumentedOutput(KNIFE_SOURCE_DIR "/packaging/knife-edge.1",
                             "$ knife-edge compute --variant 1 --language en", ".EE"),
            english);
}

TEST(ComputeProcessExtras, ManualPageListsEveryEndingCode) {
  std::ifstream file(KNIFE_SOURCE_DIR "/packaging/knife-edge.1", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string page = text.str();
  std::string plain;  // with the page's "\-" read as "-"
  // The same reading of "\-" as in DocumentedOutput; the ending codes contain hyphens and would
  // not be found in their escaped form.
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\\' && i + 1 < page.size() && page[i + 1] == '-') continue;
    plain += page[i];
  }
  const std::size_t section = plain.find(".SH ENDING CODES");
  // Stops the test at once, because substr with a start of npos would throw.
  ASSERT_NE(section, std::string::npos);
  // Takes the text from this heading to the next one. The search starts one character further on
  // so that it does not find the same heading again; if this is the last section, the rest of the
  // page is taken.
  const std::string codes = plain.substr(section, plain.find(".SH", section + 1) - section);
  for (const cli::EndingCode& code : cli::kEndingCodes) {
    // A missing code does not end the loop, so one run lists them all. The check goes from the
    // table to the page; a code that only the page has is not noticed.
    EXPECT_NE(codes.find(std::string(code.code)), std::string::npos) << code.code;
  }
}

TEST(ComputeProcessExtras, ClosedStandardOutputIsAWriteError) {
  // With "sh -c", the argument after the script becomes $0, which hands over the program's path
  // without writing it into the script; the quotes keep a path with blanks in one piece. The
  // redirection ">&-" starts the program with its standard output closed.
  std::vector<std::string> arguments = {"/bin/sh", "-c", "\"$0\" compute --variant 1 >&-", kProgram};
  const ProcessResult result = RunProcess(arguments, Environment("C.UTF-8"));
  // The reason is the system's text for a write to a closed descriptor. The shell exits with the
  // status of its last command, so 74 is the program's own.
  EXPECT_EQ(result.err, "knife-edge: cannot write standard output: Bad file descriptor\n");
  EXPECT_EQ(result.status, 74);
}

}  // namespace
}  // namespace ke::test
