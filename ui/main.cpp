// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "calc/calc_error.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"

namespace {

constexpr char kVersionText[] = "knife-edge " KNIFE_VERSION "\n";
constexpr char kUsageText[] =
    "Usage: knife-edge [--help | --version]\n"
    "\n"
    "Fresnel zones and knife-edge attenuation of a radio path: a teaching tool with one\n"
    "window. Choose a variant or type the inputs, then press \"Вычислить\".\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char* argv[]) {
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
