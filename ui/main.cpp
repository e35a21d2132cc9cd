// SPDX-License-Identifier: MIT
#include <unistd.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/decimal_separator.h"
#include "cli/compute_arguments.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"

namespace {

constexpr char kVersionText[] = "knife-edge " KNIFE_VERSION "\n";
constexpr char kUsageText[] =
    "Usage: knife-edge [--help | --version]\n"
    "       knife-edge compute [OPTIONS]\n"
    "\n"
    "Fresnel zones and knife-edge attenuation of a radio path: a teaching tool with one\n"
    "window. Choose a variant or type the inputs, then press \"Вычислить\".\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  compute    compute without a window and print the results;\n"
    "             'knife-edge compute --help' tells more\n";

// The size of standard input when it is a regular file, for a batch's progress line.
std::optional<std::uint64_t> StandardInputBytes() {
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

// `knife-edge compute ...`: decided before any Qt object exists, so no display is opened.
int RunCommandLine(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  ke::cli::CommandLineStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                                      StandardInputBytes()};
  return ke::cli::RunComputeCommandLine(arguments, ke::ReadDecimalSeparator(), streams);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 2 && std::strcmp(argv[1], "compute") == 0) return RunCommandLine(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs(kVersionText, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsageText, stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  ke::ui::InstallQtTranslations(app);
  MainWindow form(QString::fromStdString(ke::ApplicationTitle(argc > 0 ? argv[0] : "knife-edge")));
  form.show();
  return app.exec();
}
