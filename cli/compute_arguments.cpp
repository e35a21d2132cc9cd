// SPDX-License-Identifier: MIT
#include "cli/compute_arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <array>
#include <cstdint>
#include <ostream>
#include <utility>

#include "cli/language_choice.h"

namespace ke::cli {

// Turns the words after "compute" into a checked ComputeOptions, or into a single usage error, and
// then prints a text or starts the run. RunComputeCommandLine calls ParseComputeArguments, which
// fills a ComputeParser, lets Qt split the arguments, and then reads, converts and cross-checks
// the values itself. The first problem found ends the parse, so the order of the checks decides
// which message the user sees. Position i stands for the same input in kInputOptions, in the
// parser's inputs and in the texts of the options, and a sweep names its input by that index too.
// Files are not touched here: paths are compared only as text.
const std::string_view kComputeHelpText =
    "Usage: knife-edge compute [--variant N] [--f TEXT] [--r TEXT] [--z0 TEXT] [--h TEXT] [--nf TEXT]\n"
    "                          [--format text|csv|json|jsonl] [--series FILE] [--output FILE]\n"
    "                          [--report FILE.pdf] [--decimal-separator C] [--language ru|en]\n"
    "       knife-edge compute --sweep NAME=START:STOP:STEP... [inputs] [--format csv|json|jsonl]\n"
    "                          [--output FILE] [--report FILE.pdf] [--jobs N] [--quiet]\n"
    "                          [--decimal-separator C] [--language ru|en]\n"
    "       knife-edge compute --batch FILE [--encoding utf-8|windows-1251] [--format csv|json|jsonl]\n"
    "                          [--output FILE] [--report FILE.pdf] [--jobs N] [--quiet]\n"
    "                          [--decimal-separator C] [--language ru|en]\n"
    "\n"
    "Runs the Compute command of the knife-edge window without a window (no display is\n"
    "needed) and prints the six result fields exactly as the window shows them.\n"
    "\n"
    "Inputs. Each value is the text of its field, read as if typed into the window:\n"
    "\"10,5\", \" 7\", \"1e5\" and \"\" behave exactly as they do there. A field that is not\n"
    "given holds \"0\", as in a new window.\n"
    "  --f TEXT              transmitter frequency f, MHz (an integer)\n"
    "  --r TEXT              distance to the receiver r, km\n"
    "  --z0 TEXT             distance to the obstacle z0, km\n"
    "  --h TEXT              clearance h, m (positive when the obstacle's top lies below\n"
    "                        the line of sight); -h is this option too, not the help\n"
    "  --nf TEXT             number of Fresnel zones NF (an integer, at most 10); also\n"
    "                        spelt --NF, as the window's field is\n"
    "  --variant N           load variant N (0 to 10) first; the options above then\n"
    "                        replace its texts\n"
    "  --decimal-separator C '.' or ','. The default is '.' for a batch, a sweep and the\n"
    "                        csv, json and jsonl forms, so that a file gives the same\n"
    "                        answers on every machine; for the text form it is the\n"
    "                        user's, from the locale (LC_NUMERIC), as in the window\n"
    "\n"
    "Output.\n"
    "  --format FORMAT       text (the default): one line per result, with its caption\n"
    "                        and unit (when the command ends early, the results it\n"
    "                        reached); csv: a header line and one row; json: one object;\n"
    "                        jsonl: one object per line. csv, json and jsonl hold the\n"
    "                        inputs, the results (json also as numbers, \"values\") and the\n"
    "                        ending (completed, message, error) with its stable code,\n"
    "                        its field and its text\n"
    "  --output FILE         write the results to FILE instead of standard output; FILE\n"
    "                        is replaced only once everything was written. A link is\n"
    "                        written through to its file; a folder, a device, a FIFO, a\n"
    "                        socket, a dangling link and a write-protected file are\n"
    "                        refused, as is a file that is the batch or another output\n"
    "  --series FILE         also write every chart point to FILE as CSV\n"
    "                        (chart,series,x,y,colour); - is standard output, and the\n"
    "                        results then need --output\n"
    "  --report FILE.pdf     also write the case's report page to FILE.pdf (A4): the\n"
    "                        inputs, the results and the three charts as the window\n"
    "                        shows them; with --batch or --sweep one numbered page per\n"
    "                        row, in the order of the rows, a batch row's other\n"
    "                        columns (id, name) at the top of its page: a book of\n"
    "                        answer keys. FILE.pdf is replaced only once it is complete\n"
    "  --language LANG       ru (the default, in every locale) or en: the language of\n"
    "                        the captions, the units and the window's messages; the\n"
    "                        environment variable KNIFE_EDGE_LANGUAGE=en does the same\n"
    "                        (the option wins). The error texts are English in both\n"
    "\n"
    "Batch and sweep.\n"
    "  --batch FILE          read the cases from the CSV file FILE (- for standard input):\n"
    "                        a header line naming any of the columns f, r, z0, h, nf and\n"
    "                        variant, then one case per line; an empty cell leaves the\n"
    "                        field as it is, \"\" is the empty text; any other column\n"
    "                        (id, name) is carried through to each row, before the\n"
    "                        results. Writes one row per case, CSV (the default), a JSON\n"
    "                        array or JSON Lines, each with the line it starts on and its\n"
    "                        ending; a row that cannot be read is reported as bad-row and\n"
    "                        the batch goes on. Rows from a pipe are answered one by one.\n"
    "                        A header cell may give the unit after the name: f (MHz),\n"
    "                        h [m]; a column that looks like an input but is not one\n"
    "                        (f_MHz) is named in a warning\n"
    "  --encoding ENC        utf-8 (the default; a file that is not UTF-8 is refused with\n"
    "                        the line and byte where it stops being so) or windows-1251,\n"
    "                        the encoding a Russian spreadsheet saves CSV in\n"
    "  --sweep NAME=START:STOP:STEP\n"
    "                        one case per value of the input NAME (f, r, z0, h or nf), from\n"
    "                        START to STOP inclusive by STEP, on top of the other inputs,\n"
    "                        reported as a batch's rows; two sweeps run every pair\n"
    "  --jobs N              compute N cases at once (default: the cores this process may\n"
    "                        run on)\n"
    "  --quiet               no progress line, no summary and no warnings on standard\n"
    "                        error (the first two are written only when standard error\n"
    "                        is a terminal)\n"
    "\n"
    "  --help                show this text\n"
    "  --version             show the version\n"
    "\n"
    "Exit status: 0 the command completed; 1 it ended with the window's message (missing\n"
    "input, too many zones), the message on standard error; 2 it ended with an error, the\n"
    "error box's text on standard error; for a batch or a sweep, the worst of its rows (a\n"
    "bad row counts as 2). 64 the arguments cannot be used; 65 the batch's header cannot be\n"
    "read or the batch is not a text in its encoding; 66 the batch file cannot be opened;\n"
    "73 an output or report file cannot be created (or is refused); 74 an output cannot be\n"
    "written or the input cannot be read. Ended by SIGINT, SIGTERM or SIGHUP, it removes\n"
    "the temporary file of an output and ends by the signal (the shell's 128 + n).\n"
    "\n"
    "Examples:\n"
    "  knife-edge compute --variant 1\n"
    "  knife-edge compute --variant 1 --language en\n"
    "  knife-edge compute --f 100 --r 100 --z0 10 --h 50 --nf 8 --format json\n"
    "  knife-edge compute --variant 1 --sweep h=-100:100:50\n"
    "  knife-edge compute --batch cases.csv --output answers.csv\n"
    "  knife-edge compute --batch cases.csv --report answers.pdf --output answers.csv\n";

namespace {

// The upper bound of --jobs, itself allowed. It has four digits, and the length check in
// ParseComputeArguments relies on that.
constexpr unsigned kMaxJobs = 1024;

// The arguments go through Qt's parser as Latin-1, one character per byte, and come back
// as the same bytes: a value that is not UTF-8 stays as it was typed, as a batch cell does.
QString ToQString(std::string_view text) {
  // Latin-1 maps the bytes 0 to 255 to the characters U+0000 to U+00FF one to one, so no byte
  // sequence is invalid here. Decoding as UTF-8 would put replacement characters in place of bytes
  // it cannot read, and ToBytes could not bring those back.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The inverse of ToQString, exact as long as the text holds no character above U+00FF, which is so
// for whatever came in through ToQString.
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// One input's spellings, without dashes. Messages use name even when the user typed the alias.
struct InputOption {
  const char* name;
  const char* alias;  // another spelling, or nullptr
};

// In the order of kInputFields.
constexpr std::array<InputOption, kInputCount> kInputOptions = {{
    {"f", nullptr},
    {"r", nullptr},
    {"z0", nullptr},
    {"h", nullptr},
    {"nf", "NF"},
}};

// The non-empty value name is what makes Qt demand a value after the option; without one it would
// be a plain flag. The description stays empty because the help comes from kComputeHelpText and
// not from Qt.
QCommandLineOption ValueOption(const char* name, const char* alias, const char* valueName) {
  QStringList names{QString::fromLatin1(name)};
  if (alias != nullptr) names << QString::fromLatin1(alias);
  return QCommandLineOption(names, QString(), QString::fromLatin1(valueName));
}

// The spelling used in messages: two dashes, even if the user typed one.
std::string Dashed(const char* name) { return std::string("--") + name; }

// Starts from a fresh ParsedArguments, so options and a warning gathered before the error are
// dropped and a caller sees only the action and the error.
ParsedArguments UsageError(std::string error) {
  ParsedArguments parsed;
  parsed.action = ParsedArguments::Action::UsageError;
  parsed.error = std::move(error);
  return parsed;
}

// Qt's parser words its errors as sentences ("Unknown option 'bogus'."); the program's
// messages start in lower case and end without a full stop, and name an unknown option
// as it was typed.
std::string ParserError(const QCommandLineParser& parser, const std::vector<std::string>& arguments) {
  // Qt gives the unknown name without its dashes, so the arguments are searched for the spelling
  // that was typed. Only the first unknown option is reported.
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    const std::string name = ToBytes(unknown.first());
    for (const std::string& argument : arguments) {
      // The number of leading dashes. 0 means a plain word, npos an empty argument or one made of
      // dashes alone, and more than 2 is not an option's usual form; none of these can be the
      // match.
      const std::size_t dashes = argument.find_first_not_of('-');
      if (dashes == 0 || dashes == std::string::npos || dashes > 2) continue;
      // Compares the part between the dashes and '='. For "-bogus=3" dashes is 1 and '=' is at 6,
      // so five characters, "bogus", are compared and '-bogus' is reported. Without '=' find gives
      // npos, and npos minus one or two is still long enough for substr to run to the end.
      if (argument.substr(dashes, argument.find('=') - dashes) == name) {
        return "unknown option '" + argument.substr(0, argument.find('=')) + "'";
      }
    }
    // Reached when no argument matched; the name is then shown with two dashes.
    return "unknown option '--" + name + "'";
  }
  std::string error = ToBytes(parser.errorText());
  // Only an ASCII capital is changed, by arithmetic that does not depend on the locale: "Missing
  // value after '--f'." becomes "missing value after '--f'" once the full stop is dropped as well.
  // The empty check comes first because front and back need at least one character.
  if (!error.empty() && error.front() >= 'A' && error.front() <= 'Z')
    error.front() = static_cast<char>(error.front() - 'A' + 'a');
  if (!error.empty() && error.back() == '.') error.pop_back();
  return error;
}

// The options of `compute`, in one table: their spellings and what they take.
struct ComputeParser {
  // Holds the definitions and, after parse, the values found. The option members below serve as
  // keys to ask it for them, so they have to live as long as the queries do.
  QCommandLineParser parser;
  // Filled from kInputOptions in its order, so inputs[i] belongs to kInputOptions[i].
  std::vector<QCommandLineOption> inputs;
  QCommandLineOption variant = ValueOption("variant", nullptr, "N");
  QCommandLineOption separator = ValueOption("decimal-separator", nullptr, "C");
  QCommandLineOption format = ValueOption("format", nullptr, "format");
  QCommandLineOption series = ValueOption("series", nullptr, "file");
  QCommandLineOption batch = ValueOption("batch", nullptr, "file");
  QCommandLineOption output = ValueOption("output", nullptr, "file");
  QCommandLineOption sweep = ValueOption("sweep", nullptr, "sweep");
  QCommandLineOption report = ValueOption("report", nullptr, "file");
  QCommandLineOption language = ValueOption("language", nullptr, "language");
  QCommandLineOption encoding = ValueOption("encoding", nullptr, "encoding");
  QCommandLineOption jobs = ValueOption("jobs", nullptr, "N");
  // Built without a value name, so this and the two options after it are flags and do not swallow
  // the next argument.
  QCommandLineOption quiet{QStringList{QStringLiteral("quiet")}};
  // Defined by hand because Qt's addHelpOption would also claim -h, which is an input here.
  QCommandLineOption help{QStringList{QStringLiteral("help")}};
  QCommandLineOption version{QStringList{QStringLiteral("version")}};

  ComputeParser() {
    // Makes "-nf 8" the option nf with the value 8. In Qt's default mode a single dash introduces
    // a cluster of one-letter options, and -nf would be read as -n and -f.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options are still recognised after a stray word, so "extra --help" shows the help instead of
    // treating --help as a second word.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const InputOption& option : kInputOptions) inputs.push_back(ValueOption(option.name, option.alias, "text"));
    for (const QCommandLineOption& option : inputs) parser.addOption(option);
    // The list holds pointers so that the options are not copied into it. A new option member has
    // to be added here too, or the parser reports it as unknown.
    for (const QCommandLineOption* option : {&variant, &separator, &format, &series, &batch, &output, &sweep, &report,
                                             &language, &encoding, &jobs, &quiet, &help, &version}) {
      parser.addOption(*option);
    }
  }
};

}  // namespace

// Works from the general to the particular: syntax, help and version, stray words, repeated
// options, language, each value by itself, and last the combinations. Later steps rely on earlier
// ones; the sweeps, for instance, need the decimal separator already settled.
ParsedArguments ParseComputeArguments(const std::vector<std::string>& arguments, const char* languageVariable,
                                      const std::optional<std::string>& topLevelLanguage) {
  ComputeParser table;
  QCommandLineParser& parser = table.parser;
  // Qt takes the first element for the program's name and skips it; without this entry the first
  // real argument would be lost.
  QStringList list{QStringLiteral("knife-edge compute")};
  for (const std::string& argument : arguments) list << ToQString(argument);
  // parse returns false on an error, where Qt's process would print its own message and end the
  // program. That leaves the wording and the exit status to this code.
  if (!parser.parse(list)) return UsageError(ParserError(parser, arguments));
  // Comes before the checks of values, so "--jobs x --help" still shows the help, but after the
  // syntax check, so an unknown option next to --help is an error. With both flags given, help
  // wins.
  if (parser.isSet(table.help) || parser.isSet(table.version)) {
    ParsedArguments parsed;
    parsed.action = parser.isSet(table.help) ? ParsedArguments::Action::Help : ParsedArguments::Action::Version;
    return parsed;
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return UsageError("unexpected argument '" + ToBytes(extra.first()) + "'");
  }

  // Each option at most once, but --sweep.
  ParsedArguments parsed;
  ComputeOptions& options = parsed.options;
  // Keeps the first repeat met in the order of the calls below, not in the order typed: with both
  // --jobs and --f doubled, --f is reported.
  std::string repeated;
  // Returns nothing when the option is absent and an empty string for "--f=". The two must stay
  // apart, since an empty text is a value for an input while an absent one leaves the field alone.
  // A repeat is only noted here and refused after the last call.
  auto once = [&](const QCommandLineOption& option, const char* name) -> std::optional<std::string> {
    // Both spellings of an option share one list of values, so "--nf 8 --NF 9" counts as two and
    // is reported under --nf.
    const QStringList values = parser.values(option);
    if (values.size() > 1 && repeated.empty()) repeated = Dashed(name) + " is given more than once";
    if (values.isEmpty()) return std::nullopt;
    return ToBytes(values.last());
  };
  for (std::size_t i = 0; i < kInputOptions.size(); ++i)
    options.inputs.texts[i] = once(table.inputs[i], kInputOptions[i].name);
  const std::optional<std::string> variantText = once(table.variant, "variant");
  const std::optional<std::string> separatorText = once(table.separator, "decimal-separator");
  const std::optional<std::string> formatText = once(table.format, "format");
  options.seriesPath = once(table.series, "series");
  options.batchPath = once(table.batch, "batch");
  options.outputPath = once(table.output, "output");
  options.reportPath = once(table.report, "report");
  const std::optional<std::string> languageText = once(table.language, "language");
  const std::optional<std::string> encodingText = once(table.encoding, "encoding");
  const std::optional<std::string> jobsText = once(table.jobs, "jobs");
  if (!repeated.empty()) return UsageError(repeated);
  // A flag has no value to read, so it does not go through once.
  options.quiet = parser.isSet(table.quiet);

  // Compute's own --language comes first, then the one given before the command; the environment's
  // value is handed over separately for ChooseLanguage to weigh.
  const LanguageChoice choice = ChooseLanguage(languageText ? languageText : topLevelLanguage, languageVariable);
  if (!choice.error.empty()) return UsageError(choice.error);
  options.language = choice.language;
  // Reaches the user only if the rest of the parse succeeds, because UsageError builds a new
  // result.
  parsed.warning = choice.warning;

  // Each value as its option takes it.
  if (variantText) {
    options.inputs.variant = ParseVariantNumber(*variantText);
    if (!options.inputs.variant) return UsageError("--variant takes a number from 0 to 10, not '" + *variantText + "'");
  }
  if (separatorText) {
    // Accepts exactly one of two one-byte texts, which is what makes front() below valid; an empty
    // value is refused here.
    if (*separatorText != "." && *separatorText != ",") {
      return UsageError("--decimal-separator takes '.' or ',', not '" + *separatorText + "'");
    }
    options.decimalSeparator = separatorText->front();
  }
  if (formatText) {
    // Stays unset when the option is absent, because the default depends on the kind of run: text
    // for one case, CSV for a batch or a sweep.
    options.format = OutputFormatNamed(*formatText);
    if (!options.format) return UsageError("--format takes text, csv, json or jsonl, not '" + *formatText + "'");
  }
  if (encodingText) {
    const std::optional<TextEncoding> encoding = TextEncodingNamed(*encodingText);
    if (!encoding) return UsageError("--encoding takes utf-8 or windows-1251, not '" + *encodingText + "'");
    options.encoding = *encoding;
  }
  if (jobsText) {
    unsigned jobs = 0;
    // At most four characters keeps the number at or below 9999, so the sum cannot overflow. A
    // sign or a space is not a digit and is refused.
    bool digits = !jobsText->empty() && jobsText->size() <= 4;
    for (const char c : *jobsText) {
      digits = digits && c >= '0' && c <= '9';
      // For "16" jobs goes 0, 1, 16. For "1x" digits turns false at the x, stays false and jobs
      // stops at 1, but the test below refuses the text whatever the number is.
      if (digits) jobs = jobs * 10 + static_cast<unsigned>(c - '0');
    }
    // Catches what the digits alone let through: "0" is below 1 and "2000" above kMaxJobs, while
    // "0008" passes as 8.
    if (!digits || jobs < 1 || jobs > kMaxJobs) {
      return UsageError("--jobs takes a number from 1 to " + std::to_string(kMaxJobs) + ", not '" + *jobsText + "'");
    }
    options.jobs = jobs;
  }
  const std::array<std::pair<const std::optional<std::string>*, const char*>, 4> paths = {{
      {&options.seriesPath, "--series"},
      {&options.batchPath, "--batch"},
      {&options.outputPath, "--output"},
      {&options.reportPath, "--report"},
  }};
  for (const auto& [path, name] : paths) {
    // Only an option given with an empty value, as in "--output=", is refused; an absent one has
    // no path to test.
    if (*path && (*path)->empty()) return UsageError(std::string(name) + " needs a file name");
  }
  // No --output and "--output -" mean the same, so both count as standard output in the check of
  // --series.
  const bool toStandardOutput = !options.outputPath || *options.outputPath == "-";
  // An absent --series never equals "-", so no separate test for it is needed. Points and results
  // on one stream would run into each other.
  if (options.seriesPath == "-" && toStandardOutput) {
    return UsageError("--series - writes the points to standard output: give the results a file with --output");
  }
  if (options.reportPath == "-")
    return UsageError("--report writes a PDF file, not standard output: give it a file name");

  // The sweeps, their values written with the separator of the run.
  const char sweepSeparator = options.decimalSeparator.value_or('.');
  // Starts at 1, the neutral factor, because the sweeps multiply: 5 values of h and 3 of f give 15
  // cases.
  std::uint64_t sweepCases = 1;
  for (const QString& text : parser.values(table.sweep)) {
    SweepParse sweep = ParseSweep(ToBytes(text), sweepSeparator);
    if (!sweep.sweep) return UsageError(sweep.error);
    const std::size_t input = sweep.sweep->input;
    // A swept input would overwrite a fixed text for the same field, so having both is refused.
    // --variant is allowed, as the sweep then replaces just its own field.
    if (options.inputs.texts[input]) {
      return UsageError(Dashed(kInputOptions[input].name) + " cannot be used with --sweep " + ToBytes(text));
    }
    // Looks only at sweeps accepted so far, which is enough because each one is checked before it
    // is added.
    for (const Sweep& other : options.sweeps) {
      if (other.input == input)
        return UsageError("--sweep " + std::string(kInputOptions[input].name) + " is given twice");
    }
    sweepCases *= sweep.sweep->values.size();
    // Tested after each factor, so the product never starts a multiplication above the limit. The
    // count in the message covers the sweeps up to this one, not those still to come.
    if (sweepCases > kMaxSweepCases) {
      return UsageError("the sweeps would give " + std::to_string(sweepCases) + " cases; at most 10⁷");
    }
    options.sweeps.push_back(std::move(*sweep.sweep));
  }

  // A batch takes its cases from its file; a batch and a sweep write rows.
  const char* rows = options.batchPath ? "--batch" : options.sweeps.empty() ? nullptr : "--sweep";
  // Each row of the file brings its own inputs, so any that are fixed on the command line are
  // refused instead of silently losing to the rows.
  if (options.batchPath) {
    for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
      if (options.inputs.texts[i]) return UsageError(Dashed(kInputOptions[i].name) + " cannot be used with --batch");
    }
    if (options.inputs.variant) return UsageError("--variant cannot be used with --batch");
    if (!options.sweeps.empty()) return UsageError("--sweep cannot be used with --batch");
  } else if (encodingText) {
    // Tests the text that was given and not options.encoding, which holds a value even when the
    // option is absent.
    return UsageError("--encoding is the encoding of a batch file: it needs --batch");
  }
  // rows is null for a single case, which may write chart points and text; otherwise it is the
  // option to name in the message, --batch or --sweep.
  if (rows != nullptr) {
    if (options.seriesPath) return UsageError(std::string("--series cannot be used with ") + rows);
    // An unset format does not equal Text, so it passes and RunSource later takes CSV.
    if (options.format == OutputFormat::Text)
      return UsageError(std::string(rows) + " writes csv, json or jsonl, not text");
  }
  return parsed;
}

// out receives only the help and the version. A run is given err alone and opens the place for its
// results from the options.
int RunComputeCommandLine(const std::vector<std::string>& arguments, const CommandLineContext& context,
                          std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseComputeArguments(arguments, context.languageVariable, context.language);
  switch (parsed.action) {
    case ParsedArguments::Action::Help:
    case ParsedArguments::Action::Version:
      // The flush pushes the text out before the stream is tested; a full disk or a closed pipe
      // might otherwise show only after success had been returned.
      out << (parsed.action == ParsedArguments::Action::Help ? kComputeHelpText : context.versionText) << std::flush;
      if (out) return 0;
      err << kErrorPrefix << "cannot write standard output\n";
      return kWriteErrorStatus;
    case ParsedArguments::Action::UsageError:
      err << kErrorPrefix << parsed.error << "\n"
          << "Try 'knife-edge compute --help' for more information.\n";
      return kUsageStatus;
    case ParsedArguments::Action::Run:
      break;
  }
  // Flushed before the run starts, so it stands ahead of whatever the run writes to standard
  // error.
  if (!parsed.warning.empty()) err << kErrorPrefix << parsed.warning << '\n' << std::flush;
  return RunCompute(parsed.options, context.userSeparator, err, context.report);
}

}  // namespace ke::cli
