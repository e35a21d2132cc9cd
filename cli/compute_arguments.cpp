// SPDX-License-Identifier: MIT
#include "cli/compute_arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <array>

#include "cli/language_choice.h"

namespace ke::cli {

const std::string_view kComputeHelpText =
    "Usage: knife-edge compute [--variant N] [--f TEXT] [--r TEXT] [--z0 TEXT] [--h TEXT] [--nf TEXT]\n"
    "                          [--format text|csv|json] [--series FILE] [--decimal-separator C]\n"
    "                          [--language ru|en] [--report FILE.pdf]\n"
    "       knife-edge compute --batch FILE [--format csv|json] [--decimal-separator C]\n"
    "                          [--language ru|en] [--report FILE.pdf]\n"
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
    "                        the line of sight)\n"
    "  --nf TEXT             number of Fresnel zones NF (an integer, at most 10)\n"
    "  --variant N           load variant N (0 to 10) first; the options above then\n"
    "                        replace its texts\n"
    "  --decimal-separator C '.' or ','; the default is the user's, from the locale\n"
    "                        (LC_NUMERIC), as in the window\n"
    "\n"
    "Output.\n"
    "  --format FORMAT       text (the default): one line per result, with its caption\n"
    "                        and unit (when the command ends early, the results it\n"
    "                        reached); csv: a header line and one row; json: one object.\n"
    "                        csv and json hold the inputs, the results and the ending\n"
    "                        (completed, message or error) with its field and text\n"
    "  --series FILE         also write every chart point to FILE as CSV:\n"
    "                        chart,series,x,y,colour\n"
    "  --report FILE.pdf     also write the case's report page to FILE.pdf (A4): the\n"
    "                        inputs, the results and the three charts as the window\n"
    "                        shows them; with --batch one numbered page per row, in\n"
    "                        the order of the rows (a book of answer keys)\n"
    "  --language LANG       ru (the default, in every locale) or en: the language of\n"
    "                        the captions, the units and the window's messages; the\n"
    "                        environment variable KNIFE_EDGE_LANGUAGE=en does the same\n"
    "                        (the option wins). The error texts are English in both\n"
    "\n"
    "Batch.\n"
    "  --batch FILE          read the cases from the CSV file FILE (- for standard input):\n"
    "                        a header line naming any of the columns f, r, z0, h, nf and\n"
    "                        variant, then one case per line; an empty cell leaves the\n"
    "                        field as it is, \"\" is the empty text. Writes one row per case,\n"
    "                        CSV (the default) or a JSON array, each with the line it\n"
    "                        starts on and its ending; a row that cannot be read is\n"
    "                        reported as bad-row and the batch goes on\n"
    "\n"
    "  --help                show this text\n"
    "\n"
    "Exit status: 0 the command completed; 1 it ended with the window's message (missing\n"
    "input, too many zones), the message on standard error; 2 it ended with an error, the\n"
    "error box's text on standard error; for a batch, the worst of its rows (a bad row\n"
    "counts as 2). 64 the arguments cannot be used; 65 the batch's header cannot be read;\n"
    "66 the batch file cannot be opened; 73 the series or report file cannot be\n"
    "created; 74 an output cannot be written.\n"
    "\n"
    "Examples:\n"
    "  knife-edge compute --variant 1\n"
    "  knife-edge compute --variant 1 --language en\n"
    "  knife-edge compute --f 100 --r 100 --z0 10 --h 50 --nf 8 --format json\n"
    "  knife-edge compute --batch cases.csv > answers.csv\n"
    "  knife-edge compute --batch cases.csv --report answers.pdf > answers.csv\n";

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

QCommandLineOption ValueOption(const char* name, const char* alias, const char* valueName) {
  QStringList names{QString::fromLatin1(name)};
  if (alias != nullptr) names << QString::fromLatin1(alias);
  return QCommandLineOption(names, QString(), QString::fromLatin1(valueName));
}

std::string Dashed(const char* name) { return std::string("--") + name; }

ParsedArguments UsageError(std::string error) {
  ParsedArguments parsed;
  parsed.action = ParsedArguments::Action::UsageError;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

ParsedArguments ParseComputeArguments(const std::vector<std::string>& arguments, const char* languageVariable) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

  std::vector<QCommandLineOption> inputs;
  for (const InputOption& option : kInputOptions) inputs.push_back(ValueOption(option.name, option.alias, "text"));
  const QCommandLineOption variant = ValueOption("variant", nullptr, "N");
  const QCommandLineOption separator = ValueOption("decimal-separator", nullptr, "C");
  const QCommandLineOption format = ValueOption("format", nullptr, "format");
  const QCommandLineOption series = ValueOption("series", nullptr, "file");
  const QCommandLineOption batch = ValueOption("batch", nullptr, "file");
  const QCommandLineOption report = ValueOption("report", nullptr, "file");
  const QCommandLineOption language = ValueOption("language", nullptr, "language");
  const QCommandLineOption help(QStringList{QStringLiteral("help")});
  for (const QCommandLineOption& option : inputs) parser.addOption(option);
  for (const QCommandLineOption* option : {&variant, &separator, &format, &series, &batch, &report, &language, &help}) {
    parser.addOption(*option);
  }

  QStringList list{QStringLiteral("knife-edge compute")};
  for (const std::string& argument : arguments) list << ToQString(argument);
  if (!parser.parse(list)) return UsageError(parser.errorText().toStdString());
  if (parser.isSet(help)) {
    ParsedArguments parsed;
    parsed.action = ParsedArguments::Action::Help;
    return parsed;
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return UsageError("unexpected argument '" + extra.first().toStdString() + "'");
  }

  // Each option at most once.
  ParsedArguments parsed;
  ComputeOptions& options = parsed.options;
  std::string repeated;
  auto once = [&](const QCommandLineOption& option, const char* name) -> std::optional<std::string> {
    const QStringList values = parser.values(option);
    if (values.size() > 1 && repeated.empty()) repeated = Dashed(name) + " is given more than once";
    if (values.isEmpty()) return std::nullopt;
    return values.last().toStdString();
  };
  for (std::size_t i = 0; i < kInputOptions.size(); ++i) options.inputs.texts[i] = once(inputs[i], kInputOptions[i].name);
  const std::optional<std::string> variantText = once(variant, "variant");
  const std::optional<std::string> separatorText = once(separator, "decimal-separator");
  const std::optional<std::string> formatText = once(format, "format");
  options.seriesPath = once(series, "series");
  options.batchPath = once(batch, "batch");
  options.reportPath = once(report, "report");
  const std::optional<std::string> languageText = once(language, "language");
  if (!repeated.empty()) return UsageError(repeated);

  const LanguageChoice choice = ChooseLanguage(languageText, languageVariable);
  if (!choice.error.empty()) return UsageError(choice.error);
  options.language = choice.language;

  // Each value as its option takes it.
  if (variantText) {
    options.inputs.variant = ParseVariantNumber(*variantText);
    if (!options.inputs.variant) return UsageError("--variant takes a number from 0 to 10, not '" + *variantText + "'");
  }
  if (separatorText) {
    if (*separatorText != "." && *separatorText != ",") {
      return UsageError("--decimal-separator takes '.' or ',', not '" + *separatorText + "'");
    }
    options.decimalSeparator = separatorText->front();
  }
  if (formatText) {
    options.format = OutputFormatNamed(*formatText);
    if (!options.format) return UsageError("--format takes text, csv or json, not '" + *formatText + "'");
  }
  if (options.seriesPath && options.seriesPath->empty()) return UsageError("--series needs a file name");
  if (options.batchPath && options.batchPath->empty()) return UsageError("--batch needs a file name");
  if (options.reportPath && options.reportPath->empty()) return UsageError("--report needs a file name");

  // A batch takes its cases from its file.
  if (options.batchPath) {
    for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
      if (options.inputs.texts[i]) return UsageError(Dashed(kInputOptions[i].name) + " cannot be used with --batch");
    }
    if (options.inputs.variant) return UsageError("--variant cannot be used with --batch");
    if (options.seriesPath) return UsageError("--series cannot be used with --batch");
    if (options.format == OutputFormat::Text) return UsageError("--batch writes csv or json, not text");
  }
  return parsed;
}

int RunComputeCommandLine(const std::vector<std::string>& arguments, char userSeparator, CommandLineStreams& streams,
                          const char* languageVariable) {
  const ParsedArguments parsed = ParseComputeArguments(arguments, languageVariable);
  switch (parsed.action) {
    case ParsedArguments::Action::Help:
      streams.out << kComputeHelpText << std::flush;
      return streams.out ? 0 : kWriteErrorStatus;
    case ParsedArguments::Action::UsageError:
      streams.err << kErrorPrefix << parsed.error << "\n"
                  << "Try 'knife-edge compute --help' for more information.\n";
      return kUsageStatus;
    case ParsedArguments::Action::Run:
      break;
  }
  return RunCompute(parsed.options, userSeparator, streams);
}

}  // namespace ke::cli
