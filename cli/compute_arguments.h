// SPDX-License-Identifier: MIT
#pragma once

// The arguments of `knife-edge compute`, read with Qt's QCommandLineParser: each option
// once, its value the very next argument or the text after '=' ("--h -50", "--f=" for the
// empty text), one dash or two ("-nf 8", "--nf 8").

#include <string>
#include <string_view>
#include <vector>

#include "cli/compute_run.h"

namespace ke::cli {

extern const std::string_view kComputeHelpText;

struct ParsedArguments {
  enum class Action { Run, Help, UsageError };
  Action action = Action::Run;
  ComputeOptions options;
  std::string error;  // UsageError: what is wrong, one line without the program's name
};

// `arguments` are those after "compute", as bytes (UTF-8, as the window's texts are);
// `languageVariable` is the value of KNIFE_EDGE_LANGUAGE, nullptr when it is not set.
ParsedArguments ParseComputeArguments(const std::vector<std::string>& arguments,
                                      const char* languageVariable = nullptr);

// The whole command: reads the arguments, prints the help or a usage error (exit status
// 64), or runs the command.
int RunComputeCommandLine(const std::vector<std::string>& arguments, char userSeparator, CommandLineStreams& streams,
                          const char* languageVariable = nullptr);

}  // namespace ke::cli
