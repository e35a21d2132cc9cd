// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/decimal_separator.h"
#include "cli/compute_arguments.h"
#include "cli/display_check.h"
#include "cli/language_choice.h"
#include "cli/output_file.h"
#include "cli/top_level_arguments.h"
#include "ui/report/pdf_report_sink.h"
#include "ui/report/report_commands.h"
#include "ui/texts/qt_translations.h"
#include "ui/texts/window_text.h"
#include "ui/window/application_title.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

namespace {

// KNIFE_VERSION has to expand to a string literal, because the pieces are joined at compile time.
// The newline belongs to the text, since Print adds none.
constexpr char kVersionText[] = "knife-edge " KNIFE_VERSION "\n";
constexpr char kUsageText[] =
    "Usage: knife-edge [--language ru|en] [Qt's options]\n"
    "       knife-edge [--language ru|en] compute [OPTIONS]\n"
    "       knife-edge --help | --version\n"
    "\n"
    "Fresnel zones and knife-edge attenuation of a radio path: a teaching tool with one\n"
    "window. Choose a variant or type the inputs, then press Compute (\"Вычислить\").\n"
    "\n"
    "  --language LANG  ru (the default, in every locale) or en: the language of the\n"
    "                   window, and of compute after it; the environment variable\n"
    "                   KNIFE_EDGE_LANGUAGE=en does the same (the option wins)\n"
    "  -h, --help       show this text and exit\n"
    "  --version        show the version and exit\n"
    "  compute          compute without a window and print the results;\n"
    "                   'knife-edge compute --help' tells more\n"
    "\n"
    "Qt's own options (-style NAME, -platform NAME, -reverse, ...) go to the window.\n";

// Prints `text` on standard output: 0, or 74 with the reason when it cannot be written.
int Print(std::string_view text) {
  ke::cli::OutputFile out;
  out.Open("-");
  out.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  // The count sputn returns is not looked at, so Commit alone decides between status 0 and the
  // write error.
  if (out.Commit()) return 0;
  std::cerr << ke::cli::kErrorPrefix << "cannot write standard output: " << out.WriteError() << '\n';
  return ke::cli::kWriteErrorStatus;
}

// `knife-edge compute ...`: decided before any Qt object exists, so no display is opened;
// a report makes its pages on the offscreen platform, and only when one is asked for
// (pdf_report_sink.h).
int RunCommandLine(const ke::cli::TopLevelArguments& parsed) {
  // Has to come before any input or output on the standard streams; after that its effect is
  // implementation-defined. Once it is off, output through C stdio and through iostreams may
  // appear out of order.
  std::ios::sync_with_stdio(false);
  ke::ui::PdfReportSink report;
  ke::cli::CommandLineContext context;
  context.userSeparator = ke::ReadDecimalSeparator();
  context.languageVariable = std::getenv(ke::cli::kLanguageVariable);
  context.language = parsed.computeLanguage;
  context.versionText = kVersionText;
  // The context holds only the address, so the sink has to live until the run below has returned.
  context.report = &report;
  ke::cli::OutputFile standardOutput;
  standardOutput.Open("-");
  std::ostream out(&standardOutput);
  return ke::cli::RunComputeCommandLine(parsed.computeArguments, context, out, std::cerr);
}

int UsageError(const std::string& error) {
  std::cerr << ke::cli::kErrorPrefix << error << "\nTry 'knife-edge --help' for more information.\n";
  return ke::cli::kUsageStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
  using Action = ke::cli::TopLevelArguments::Action;
  const ke::cli::TopLevelArguments parsed = ke::cli::ParseTopLevelArguments(
      std::vector<std::string>(argv + std::min(argc, 1), argv + argc), std::getenv(ke::cli::kLanguageVariable));
  switch (parsed.action) {
    case Action::Compute:
      return RunCommandLine(parsed);
    case Action::Help:
      return Print(kUsageText);
    case Action::Version:
      return Print(kVersionText);
    case Action::UsageError:
      return UsageError(parsed.error);
    case Action::Window:
      break;
  }
  if (!parsed.warning.empty()) std::cerr << ke::cli::kErrorPrefix << parsed.warning << '\n';
  if (const std::optional<std::string> missing =
          ke::cli::MissingDisplay(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), std::getenv)) {
    std::cerr << ke::cli::kErrorPrefix << *missing << '\n';
    return ke::cli::kNoDisplayStatus;
  }

  QApplication app(argc, argv);
  // The window belongs to its desktop entry: the Wayland app_id is the entry's id, WM_CLASS's
  // class is the entry's StartupWMClass whatever name started the program, and the icon is
  // the entry's, so a task bar shows it and groups the window with its launcher.
  QApplication::setApplicationName(QStringLiteral("knife-edge"));
  QGuiApplication::setDesktopFileName(QStringLiteral(KNIFE_APP_ID));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral(KNIFE_APP_ID), QIcon(QStringLiteral(":/icons/" KNIFE_APP_ID ".svg"))));
  // Qt's own texts (the fields' menus, the boxes' buttons) follow the window's language.
  ke::ui::InstallQtTranslations(app, parsed.language);
  if (!ke::ui::InstallWindowTranslation(app, parsed.language))
    std::fputs("knife-edge: the window's translation cannot be loaded; its texts stay Russian\n", stderr);
  MainWindow form(QString::fromStdString(ke::ui::ApplicationTitle(argc > 0 ? argv[0] : "knife-edge")));
  new ke::ui::ReportCommands(form);  // owned by the window
  form.show();
  return app.exec();
}
