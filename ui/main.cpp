// SPDX-License-Identifier: MIT
#include <unistd.h>
#include <sys/stat.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/decimal_separator.h"
#include "cli/compute_arguments.h"
#include "cli/language_choice.h"
#include "ui/report/pdf_report_sink.h"
#include "ui/report/report_commands.h"
#include "ui/window/application_title.h"
#include "ui/window/main_window.h"
#include "ui/texts/qt_translations.h"
#include "ui/texts/window_text.h"

using ke::ui::MainWindow;

namespace {

constexpr char kVersionText[] = "knife-edge " KNIFE_VERSION "\n";
constexpr char kUsageText[] =
    "Usage: knife-edge [--language ru|en] [--help | --version]\n"
    "       knife-edge compute [OPTIONS]\n"
    "\n"
    "Fresnel zones and knife-edge attenuation of a radio path: a teaching tool with one\n"
    "window. Choose a variant or type the inputs, then press Compute (\"Вычислить\").\n"
    "\n"
    "  --language LANG  ru (the default, in every locale) or en: the language of the\n"
    "                   window; the environment variable KNIFE_EDGE_LANGUAGE=en does\n"
    "                   the same (the option wins)\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "  compute          compute without a window and print the results;\n"
    "                   'knife-edge compute --help' tells more\n";

constexpr int kUsageStatus = 64;  // EX_USAGE, as for `knife-edge compute`

// The size of standard input when it is a regular file, for a batch's progress line.
std::optional<std::uint64_t> StandardInputBytes() {
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

// `knife-edge compute ...`: decided before any Qt object exists, so no display is opened;
// a report makes its pages on the offscreen platform (pdf_report_sink.h).
int RunCommandLine(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 2, argv + argc);
  ke::ui::PdfReportSink report;
  ke::cli::CommandLineStreams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                                      StandardInputBytes(), &report};
  return ke::cli::RunComputeCommandLine(arguments, ke::ReadDecimalSeparator(), streams,
                                        std::getenv(ke::cli::kLanguageVariable));
}

int UsageError(const std::string& error) {
  std::cerr << "knife-edge: " << error << "\nTry 'knife-edge --help' for more information.\n";
  return kUsageStatus;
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
  const ke::cli::LanguageChoice choice = ke::cli::ChooseWindowLanguage(
      std::vector<std::string>(argv + std::min(argc, 1), argv + argc), std::getenv(ke::cli::kLanguageVariable));
  if (!choice.error.empty()) return UsageError(choice.error);

  QApplication app(argc, argv);
  // Qt's own texts (the fields' menus, the boxes' buttons) follow the window's language.
  ke::ui::InstallQtTranslations(app, choice.language);
  if (!ke::ui::InstallWindowTranslation(app, choice.language))
    std::fputs("knife-edge: the window's translation cannot be loaded; its texts stay Russian\n", stderr);
  MainWindow form(QString::fromStdString(ke::ui::ApplicationTitle(argc > 0 ? argv[0] : "knife-edge")));
  new ke::ui::ReportCommands(form);  // owned by the window
  form.show();
  return app.exec();
}
