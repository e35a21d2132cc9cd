// SPDX-License-Identifier: MIT
#include "ui/texts/window_text.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string>

// The embedded translations (ui/CMakeLists.txt), compiled into this static library: made
// known to Qt's resource system here, in the global namespace as Q_INIT_RESOURCE needs.
static void InitialiseResource() { Q_INIT_RESOURCE(knife_translations); }

namespace ke::ui {

QString WindowTranslationFile(Language language) {
  switch (language) {
    case Language::Russian:
      break;
    case Language::English:
      return QStringLiteral(":/translations/knife-edge_en.qm");
  }
  return {};
}

QString WindowText(std::string_view source) {
  const std::string text(source);  // translate() reads a NUL-terminated text
  return QCoreApplication::translate(kWindowTextContext, text.c_str());
}

bool InstallWindowTranslation(QCoreApplication& app, Language language) {
  InitialiseResource();
  const QString file = WindowTranslationFile(language);
  if (file.isEmpty()) return true;
  auto* translator = new QTranslator(&app);
  if (translator->load(file) && QCoreApplication::installTranslator(translator)) return true;
  delete translator;
  return false;
}

}  // namespace ke::ui
