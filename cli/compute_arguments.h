// SPDX-License-Identifier: MIT
#pragma once

// The arguments of `knife-edge compute`, read with Qt's QCommandLineParser: each option
// once, its value the very next argument or the text after '=' ("--h -50", "--f=" for the
// empty text), one dash or two ("-nf 8", "--nf 8").

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/compute_run.h"

namespace ke::cli {

extern const std::string_view kComputeHelpText;

struct ParsedArguments {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  ComputeOptions options;
  std::string error;    // UsageError: what is wrong, one line without the program's name
  std::string warning;  // Run: told before the run, one line without the program's name
};

// `arguments` are those after "compute", as bytes (UTF-8, as the window's texts are, or
// any other bytes, kept as they are); `languageVariable` is the value of
// KNIFE_EDGE_LANGUAGE, nullptr when it is not set; `topLevelLanguage` the value of a
// --language given before "compute", which compute's own --language overrides.
ParsedArguments ParseComputeArguments(const std::vector<std::string>& arguments, const char* languageVariable = nullptr,
                                      const std::optional<std::string>& topLevelLanguage = std::nullopt);

// What the command takes from its surroundings besides its arguments.
struct CommandLineContext {
  char userSeparator = '.';                // the user's decimal separator
  const char* languageVariable = nullptr;  // KNIFE_EDGE_LANGUAGE
  std::optional<std::string> language;     // --language before "compute"
  std::string_view versionText;            // "knife-edge 1.1.0\n"
  ReportSink* report = nullptr;            // makes the pages of --report; none: it is refused
};

// The whole command: reads the arguments, prints the help, the version or a usage error
// (exit status 64), or runs the command.
int RunComputeCommandLine(const std::vector<std::string>& arguments, const CommandLineContext& context,
                          std::ostream& out, std::ostream& err);

}  // namespace ke::cli
